// The 16 x 16 lists: the room window's main list, the star list, the top-10 medals, the member
// icons of the web server and the small button pictures.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <array>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

// Side of the square cell, kListeBoyu on each side. Every picture in this file is built at this
// size except programIkonu, which takes its side as an argument.
constexpr QSize kBoyut(kListeBoyu, kListeBoyu);

// uye picks kKadinRengi when the index is kUyeKadin or kKoltukYoneticiKadin, and kErkekRengi for
// every other index it gets.
const QColor kErkekRengi(0x2f, 0x74, 0xd0);
const QColor kKadinRengi(0xe0, 0x4f, 0x95);

// Draws the yildizYolu star with an inner radius of 0.45 × dis, then lays a white ellipse with
// alpha 110 up and to the left of the centre. With dis 7.4 the inner radius is 3.33, and the
// ellipse sits 0.89 left and 1.48 above m, with radii 1.63 × 1.18. kalem is passed to doldur
// unchanged.
void yildizCiz(QPainter &p, QPointF m, qreal dis, const QColor &renk, qreal kalem = 0.7)
{
    doldur(p, yildizYolu(m, dis, dis * 0.45), renk, kalem);
    // The pen is turned off so the translucent ellipse is drawn with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(saydam(Qt::white, 110));
    p.drawEllipse(QPointF(m.x() - dis * 0.12, m.y() - dis * 0.2), dis * 0.22, dis * 0.16);
}

// The avatars: sixteen heads on sixteen background colours (the last pair is not used).
const std::array<QColor, 16> &avatarZeminleri()
{
    // This is a function-local static, so the array is built once, on the first call. Its index is
    // (a - 1) / kHayvanTuruSayisi, so it holds one colour for each block of kHayvanTuruSayisi
    // avatars.
    static const std::array<QColor, 16> renkler = {
        QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x9c, 0xcc, 0x65),
        QColor(0x2e, 0x7d, 0x32), QColor(0x00, 0x89, 0x7b), QColor(0x4d, 0xd0, 0xe1), QColor(0x1e, 0x88, 0xe5),
        QColor(0x1a, 0x23, 0x7e), QColor(0x8e, 0x24, 0xaa), QColor(0xec, 0x40, 0x7a), QColor(0xf8, 0xbb, 0xd0),
        QColor(0x79, 0x55, 0x48), QColor(0x9e, 0x9e, 0x9e), QColor(0x26, 0x32, 0x38), QColor(0xff, 0xf3, 0xe0),
    };
    return renkler;
}

// a is counted from 1. The head kind changes fastest and the background changes once per full
// cycle of kinds. For example, a = kHayvanTuruSayisi + 2 gives tur 1 on background 1. (a - 1) /
// kHayvanTuruSayisi must stay below 16, because std::array's operator[] does no range check.
// anaResim only calls this for indices between avatarIndeksi(1) and avatarIndeksi(kAvatarSayisi).
QImage avatar(int a)
{
    const int tur = (a - 1) % kHayvanTuruSayisi;
    const QColor zemin = avatarZeminleri()[std::size_t((a - 1) / kHayvanTuruSayisi)];
    return resim(kBoyut, 16, [&](QPainter &p) {
        p.setPen(QPen(koyu(zemin, 35), 0.6));
        p.setBrush(dikey(QRectF(0, 0, 16, 16), zemin, 30, 15));
        // The rectangle is inset 0.4, so the 0.6 pen, which extends 0.3 on each side of the path,
        // stays inside the cell.
        p.drawRoundedRect(QRectF(0.4, 0.4, 15.2, 15.2), 3.2, 3.2);
        // hayvan draws kind tur inside a box slightly smaller than the tile, which leaves the
        // rounded frame visible around the head.
        icinde(p, QRectF(1.1, 1.3, 13.8, 13.8), 16, [&](QPainter &q) { hayvan(q, tur); });
    });
}

// A tile with a short mark in the colour of the game and the dot that okey tiles carry.
QImage oyunTasi(const QString &isaret, const QColor &renk)
{
    // The mark is centred at (8, 6) and the dot at (8, 11.6), both in renk. The mark's colour is
    // the only thing that tells the five tile games apart.
    return resim(kBoyut, 16, [&](QPainter &p) {
        tas(p, QRectF(1.5, 0.8, 13, 14.6));
        pikselYaziOrtala(p, QPointF(8, 6), isaret, renk, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawEllipse(QPointF(8, 11.6), 1.5, 1.5);
    });
}

// 6 and 7 each draw one upright card. 8 and 9 draw a card back with a card overlapping it. Every
// other value, including 0 and negatives, draws two cards fanned ±14° from pivots on the bottom
// edge.
QImage kartOyunu(int oyunTuru)
{
    return resim(kBoyut, 16, [&](QPainter &p) {
        switch (oyunTuru) {
        case 6: kart(p, QRectF(2.6, 0.6, 10.8, 14.8), 2); break;
        case 7: kart(p, QRectF(2.6, 0.6, 10.8, 14.8), 3); break;
        case 8:
        case 9:
            // Cases 8 and 9 share one layout; only the colour of the back and the kart argument
            // change.
            kartArkasi(p, QRectF(0.6, 0.6, 9, 12.4), oyunTuru == 8 ? QColor(0x1e, 0x5f, 0xb4) : QColor(0xc6, 0x28, 0x28));
            kart(p, QRectF(6.2, 3, 9.2, 12.6), oyunTuru == 8 ? 2 : 3);
            break;
        default:
            // Each card is wrapped in its own save/restore. Without it, the second translate and
            // rotate would add to the first card's transform instead of starting from the
            // untransformed painter.
            p.save();
            p.translate(6, 14);
            p.rotate(-14);
            // The rectangle runs from y -12.6 to -0.6 around the translated origin, so the card
            // stands above its pivot at (6, 14) and turns about its bottom.
            kart(p, QRectF(-4.6, -12.6, 8.8, 12), 4);
            p.restore();
            p.save();
            p.translate(10, 14);
            p.rotate(14);
            kart(p, QRectF(-4.2, -12.6, 8.8, 12), 1);
            p.restore();
            break;
        }
    });
}

// Types 1 to 5 are tiles, each with a short mark and its own colour. Any other value goes to
// kartOyunu, which has a default branch, so every int gives a picture.
QImage oyunTuru(int tur)
{
    switch (tur) {
    case 1: return oyunTasi(QStringLiteral("101"), QColor(0xd3, 0x2f, 0x2f));
    case 2: return oyunTasi(QStringLiteral("OK"), QColor(0x15, 0x65, 0xc0));
    case 3: return oyunTasi(QStringLiteral("KS"), QColor(0x21, 0x21, 0x21));
    case 4: return oyunTasi(QStringLiteral("51"), QColor(0xe0, 0x82, 0x00));
    case 5: return oyunTasi(QStringLiteral("BK"), QColor(0x2e, 0x7d, 0x32));
    default: return kartOyunu(tur);
    }
}

QImage uyeKarti()
{
    return resim(kBoyut, 16, [](QPainter &p) {
        const QColor mavi(0x1e, 0x88, 0xe5);
        p.setPen(QPen(koyu(mavi, 10), 0.8));
        p.setBrush(QColor(0xe8, 0xf3, 0xfd));
        p.drawRoundedRect(QRectF(0.8, 2.6, 14.4, 10.8), 1.8, 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(mavi);
        p.drawEllipse(QPointF(4.7, 6.4), 1.6, 1.6);
        QPainterPath omuz;
        omuz.moveTo(2.2, 11.6);
        // The cubic runs from (2.2, 11.6) to (7.2, 11.6) with both control points at y 8.4, which
        // makes a dome. closeSubpath then adds its flat base.
        omuz.cubicTo(2.2, 8.4, 7.2, 8.4, 7.2, 11.6);
        omuz.closeSubpath();
        p.drawPath(omuz);
        // A moveTo before each segment keeps the three lines as separate strokes rather than one
        // connected polyline. The last line is shorter, ending at x 11.6.
        QPainterPath satirlar;
        satirlar.moveTo(8.8, 5.6);
        satirlar.lineTo(13.2, 5.6);
        satirlar.moveTo(8.8, 8);
        satirlar.lineTo(13.2, 8);
        satirlar.moveTo(8.8, 10.4);
        satirlar.lineTo(11.6, 10.4);
        cizgi(p, koyu(mavi, 20), 1.0, satirlar);
    });
}

QImage sandalye()
{
    // The legs are stroked first so that the seat, from y 8.6 to 11.4, paints over their top ends
    // at y 11.
    return resim(kBoyut, 16, [](QPainter &p) {
        const QColor yesil(0x43, 0xa0, 0x47);
        QPainterPath ayaklar;
        ayaklar.moveTo(4.2, 11);
        ayaklar.lineTo(3.6, 15.2);
        ayaklar.moveTo(11.8, 11);
        ayaklar.lineTo(12.4, 15.2);
        cizgi(p, koyu(yesil, 30), 1.3, ayaklar);
        doldur(p, yuvarlakDikdortgen(QRectF(4.2, 1, 7.6, 7.4), 1.8), yesil, 0.7);
        doldur(p, yuvarlakDikdortgen(QRectF(2.6, 8.6, 10.8, 2.8), 1.0), acik(yesil, 10), 0.7);
    });
}

QImage uye(int index)
{
    // Two of the index constants set kadin and two set yonetici, and kKoltukYoneticiKadin sets
    // both. An index matching none of them gets the kErkekRengi figure with no star.
    const bool kadin = index == kUyeKadin || index == kKoltukYoneticiKadin;
    const bool yonetici = index == kKoltukYoneticiErkek || index == kKoltukYoneticiKadin;
    return resim(kBoyut, 16, [&](QPainter &p) {
        kisi(p, kadin ? kKadinRengi : kErkekRengi, kadin);
        if (yonetici)
            yildizCiz(p, QPointF(12.3, 12.3), 3.7, kAltin, 0.6);
    });
}

// A head-and-shoulders figure with a status dot, for the friend list.
QImage arkadas(const QColor &renk, const QColor &durum)
{
    return resim(kBoyut, 16, [&](QPainter &p) {
        QPainterPath figur;
        // The head ellipse ends at y 7.9 and the body begins at 8.8, so the two subpaths do not
        // touch.
        figur.addEllipse(QPointF(7, 4.6), 3.2, 3.3);
        figur.moveTo(1.2, 15.2);
        figur.cubicTo(1.2, 9.8, 3.8, 8.8, 7, 8.8);
        figur.cubicTo(10.2, 8.8, 12.8, 9.8, 12.8, 15.2);
        figur.closeSubpath();
        figur.setFillRule(Qt::WindingFill);
        doldur(p, figur, renk, 0.7);
        // The status dot overlaps the body, which reaches x 12.8. The white 1.0 pen keeps a
        // visible edge between the dot and the figure.
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(kure(QRectF(9.6, 9.6, 6, 6), durum));
        p.drawEllipse(QPointF(12.6, 12.6), 2.8, 2.8);
    });
}

QImage rozet(const QColor &zemin, const QColor &yildizRengi, bool halka)
{
    return resim(kBoyut, 16, [&](QPainter &p) {
        // When halka is true the outline becomes kAltin with a 1.1 pen; otherwise it is a darker
        // shade of zemin at 0.7. In the shown code only kYildizSiyahRozet passes true.
        p.setPen(QPen(halka ? kAltin : koyu(zemin, 35), halka ? 1.1 : 0.7));
        p.setBrush(kure(QRectF(0.8, 0.8, 14.4, 14.4), zemin));
        p.drawEllipse(QPointF(8, 8), 7.1, 7.1);
        // The star is centred half a unit below the disc centre, at (8, 8.5), with radii 5.3 and
        // 2.2.
        doldur(p, yildizYolu(QPointF(8, 8.5), 5.3, 2.2), yildizRengi, 0.5);
    });
}

// The gold cup and the crown of the chat icons, at 16 x 16.
constexpr int kKupaIkonu = 225;
constexpr int kTacIkonu = 232;

QImage sohbetIkonu(int kod)
{
    // Unlike the hand-drawn pictures, which use 16, this passes kIkonBoyu to resim. kod is
    // captured by value.
    return resim(kBoyut, kIkonBoyu, [kod](QPainter &p) { ikon(p, kod); });
}

QImage goz()
{
    return resim(kBoyut, 16, [](QPainter &p) {
        QPainterPath badem;
        badem.moveTo(0.8, 8);
        // Two quadratic curves meet at (0.8, 8) and (15.2, 8), one bulging up and one down, and
        // together they form the closed outline.
        badem.quadTo(8, 0.6, 15.2, 8);
        badem.quadTo(8, 15.4, 0.8, 8);
        p.setPen(QPen(QColor(0x26, 0x3d, 0x5c), 0.9));
        p.setBrush(Qt::white);
        p.drawPath(badem);
        p.setPen(Qt::NoPen);
        // The iris, pupil and highlight are drawn in that order, each over the last, so moving a
        // step changes what stays visible.
        p.setBrush(kure(QRectF(5, 5, 6, 6), QColor(0x2e, 0x86, 0xde)));
        p.drawEllipse(QPointF(8, 8), 3.1, 3.1);
        p.setBrush(QColor(0x10, 0x18, 0x20));
        p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(7, 7), 0.7, 0.7);
    });
}

} // namespace

QImage anaResim(int index)
{
    // The ranges are tested in order. This first test catches every index up to
    // kKoltukYoneticiKadin, negatives included.
    if (index <= kKoltukYoneticiKadin)
        return uye(index);
    if (index == kKoltukBos)
        return sandalye();
    // The avatar range is inclusive at both ends, and index - 9 is passed as avatar's 1-based
    // number.
    if (index >= avatarIndeksi(1) && index <= avatarIndeksi(kAvatarSayisi))
        return avatar(index - 9);
    if (index == kUyeKarti)
        return uyeKarti();
    // The lower bound is exclusive, so kOyunTuruTabani + 1 reaches oyunTuru as type 1.
    if (index > kOyunTuruTabani && index <= oyunTuruIndeksi(kOyunTuruSayisi))
        return oyunTuru(index - kOyunTuruTabani);
    // Any index that matches no range gets bos(kBoyut) instead of failing.
    return bos(kBoyut);
}

QImage yildiz(int index)
{
    switch (index) {
    case kYildizBronz:
        // The bronze and gold stars use the same centre and differ only in colour and outer
        // radius: 7.4 for bronze, 7.6 for gold.
        return resim(kBoyut, 16, [](QPainter &p) { yildizCiz(p, QPointF(8, 8.6), 7.4, QColor(0xcd, 0x7f, 0x32)); });
    case kYildizBoncuk:
        return resim(kBoyut, 16, [](QPainter &p) {
            const QColor mavi(0x4f, 0x86, 0xc6);
            p.setPen(QPen(koyu(mavi, 35), 0.7));
            p.setBrush(kure(QRectF(3, 3, 10, 10), mavi));
            p.drawEllipse(QPointF(8, 8), 4.6, 4.6);
        });
    case kYildizAltin:
        return resim(kBoyut, 16, [](QPainter &p) { yildizCiz(p, QPointF(8, 8.6), 7.6, kAltin); });
    case kYildizKupa: return sohbetIkonu(kKupaIkonu);
    case kYildizIzleyici: return goz();
    case kYildizKirmizi:
        return resim(kBoyut, 16, [](QPainter &p) {
            // The fill is drawn with pen width 0. The yellow outline follows a slightly smaller
            // star (7.2 and 3.2 against 7.6 and 3.4), so it runs just inside the red edge.
            doldur(p, yildizYolu(QPointF(8, 8.6), 7.6, 3.4), QColor(0xe5, 0x39, 0x35), 0);
            cizgi(p, QColor(0xff, 0xc1, 0x07), 0.9, yildizYolu(QPointF(8, 8.6), 7.2, 3.2));
        });
    case kYildizArkadasCevrimdisi: return arkadas(QColor(0x9e, 0x9e, 0x9e), QColor(0x9e, 0x9e, 0x9e));
    case kYildizGoldUye: return sohbetIkonu(kTacIkonu);
    case kYildizTuruncu:
        return resim(kBoyut, 16, [](QPainter &p) {
            // cizgi needs a path, so the ring is built by a lambda that is called on the spot.
            cizgi(p, QColor(0xff, 0xb3, 0x00), 1.1, [] { QPainterPath y; y.addEllipse(QPointF(8, 8), 7, 7); return y; }());
            yildizCiz(p, QPointF(8, 8.5), 5.6, QColor(0xff, 0x8f, 0x00), 0.6);
        });
    // Among the four rozet calls, the green and blue badges carry white stars, and the purple and
    // black ones carry kAltin stars.
    case kYildizYesilRozet: return rozet(QColor(0x43, 0xa0, 0x47), Qt::white, false);
    case kYildizMaviRozet: return rozet(QColor(0x1e, 0x88, 0xe5), Qt::white, false);
    case kYildizMorRozet: return rozet(QColor(0x8e, 0x24, 0xaa), kAltin, false);
    case kYildizSiyahRozet: return rozet(QColor(0x26, 0x26, 0x26), kAltin, true);
    case kYildizArkadasCevrimici: return arkadas(QColor(0x2e, 0x7d, 0x32), QColor(0x4c, 0xe0, 0x50));
    default: return bos(kBoyut);
    }
}

QImage topon(int index)
{
    // index counts from 0, and sira is the place shown on the medal. Places 1, 2 and 3 each get
    // their own medal and text colours; every later place shares one pair. For example, index 9
    // gives sira 10, the shared colours and text scale 1.
    const int sira = index + 1;
    const QColor zemin = sira == 1 ? kAltin : sira == 2 ? QColor(0xc4, 0xca, 0xd0)
                       : sira == 3 ? QColor(0xd0, 0x85, 0x3c) : QColor(0x42, 0x8b, 0xdc);
    const QColor yazi = sira == 1 ? QColor(0x6d, 0x4c, 0x00) : sira == 2 ? QColor(0x37, 0x47, 0x4f)
                      : sira == 3 ? QColor(0x4e, 0x2a, 0x0a) : QColor(Qt::white);
    // The ribbon colour changes after third place.
    const QColor kurdele = sira <= 3 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x1a, 0x3c, 0x7a);
    return resim(kBoyut, 16, [&](QPainter &p) {
        QPainterPath sol;
        // The two ribbon halves mirror each other about x = 8: each x in sol and its partner in
        // sag add up to 16. The right half is drawn in a darker shade.
        sol.moveTo(3.6, 0);
        sol.lineTo(6.6, 0);
        sol.lineTo(8.6, 4);
        sol.lineTo(5.6, 4);
        sol.closeSubpath();
        QPainterPath sag;
        sag.moveTo(12.4, 0);
        sag.lineTo(9.4, 0);
        sag.lineTo(7.4, 4);
        sag.lineTo(10.4, 4);
        sag.closeSubpath();
        // The ribbon is drawn first, so the medal disc, whose top is at y 3.3, covers the ribbon's
        // lower ends at y 4.
        doldur(p, sol, kurdele, 0.5);
        doldur(p, sag, koyu(kurdele, 15), 0.5);
        p.setPen(QPen(koyu(zemin, 40), 0.7));
        p.setBrush(kure(QRectF(1.6, 3.2, 12.8, 12.8), zemin));
        p.drawEllipse(QPointF(8, 9.6), 6.3, 6.3);
        // One digit large enough to read at a glance; "10" in the small cells.
        pikselYaziOrtala(p, QPointF(8, 9.6), QString::number(sira), yazi, sira < 10 ? 2 : 1);
    });
}

QImage uyeIkonu(int n)
{
    // kSistemIkonu is tested before the range check, so it gets its picture even if it lies
    // outside 265 to kUyeIkonuSayisi.
    if (n == kSistemIkonu) {
        return resim(kBoyut, 16, [](QPainter &p) {
            const QColor mavi(0x1e, 0x6f, 0xd9);
            p.setPen(QPen(koyu(mavi, 35), 0.7));
            // The pictures are a filled disc, then a white dot over a white rounded bar.
            p.setBrush(kure(QRectF(0.8, 0.8, 14.4, 14.4), mavi));
            p.drawEllipse(QPointF(8, 8), 7.1, 7.1);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 4.6), 1.3, 1.3);
            p.drawRoundedRect(QRectF(6.8, 6.8, 2.4, 6.2), 0.6, 0.6);
        });
    }
    // Values below 265, and values at or above kUyeIkonuSayisi, give an empty cell.
    if (n < 265 || n >= kUyeIkonuSayisi)
        return bos(kBoyut);
    // 265 to 300: a choice of chat icons that stay clear at 16 x 16.
    static constexpr std::array<int, 36> kSecme = {
        0, 1, 2, 3, 6, 7, 8, 13, 16, 17, 19, 20, 21, 23, 25,                            // faces
        41, 57, 73, 80, 83, 105, 109, 129, 137, 145,                                    // nature
        169, 177, 185, 193, 202, 209, 222, 225, 233, 305, 313,                          // things
    };
    // n - 265 indexes the 36-entry table, so n = 265 picks kSecme[0] and n = 300 picks the last
    // entry.
    return sohbetIkonu(kSecme[std::size_t(n - 265)]);
}

QImage dugme(Dugme dugme)
{
    switch (dugme) {
    case Dugme::RadyoCal:
    case Dugme::RadyoKapat: {
        // Play and stop share the disc and differ only in colour and in the white shape on it.
        const bool cal = dugme == Dugme::RadyoCal;
        const QColor renk = cal ? QColor(0x2e, 0x9d, 0x4a) : QColor(0xd3, 0x3a, 0x2f);
        return resim(kBoyut, 16, [&](QPainter &p) {
            p.setPen(QPen(koyu(renk, 35), 0.7));
            p.setBrush(kure(QRectF(0.8, 0.8, 14.4, 14.4), renk));
            p.drawEllipse(QPointF(8, 8), 7.1, 7.1);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            if (cal) {
                QPainterPath ucgen;
                // The triangle's left edge is at x 6 and its point at 11.8, so it sits a little
                // right of centre.
                ucgen.moveTo(6, 4.4);
                ucgen.lineTo(11.8, 8);
                ucgen.lineTo(6, 11.6);
                ucgen.closeSubpath();
                p.drawPath(ucgen);
            } else {
                p.drawRoundedRect(QRectF(5, 5, 6, 6), 0.8, 0.8);
            }
        });
    }
    case Dugme::Sponsor:
        return resim(kBoyut, 16, [](QPainter &p) {
            const QColor turuncu(0xfb, 0x8c, 0x00);
            QPainterPath boru;
            boru.moveTo(2, 6);
            boru.lineTo(5, 6);
            boru.lineTo(12.6, 2);
            boru.lineTo(12.6, 14);
            boru.lineTo(5, 10);
            boru.lineTo(2, 10);
            boru.closeSubpath();
            // The closed six-point shape is filled first. The darker handle and the red curve to
            // the right are then drawn over it.
            doldur(p, boru, turuncu, 0.7);
            doldur(p, yuvarlakDikdortgen(QRectF(3.6, 9.6, 2.4, 4.8), 0.6), koyu(turuncu, 25), 0.5);
            QPainterPath ses;
            ses.moveTo(14.2, 5.8);
            ses.quadTo(15.6, 8, 14.2, 10.2);
            cizgi(p, QColor(0xd3, 0x2f, 0x2f), 0.9, ses);
        });
    case Dugme::ResimSec:
        // ResimSec reuses chat icon 2 and draws nothing of its own.
        return sohbetIkonu(2);
    }
    // Reached for any Dugme value the switch does not list.
    return bos(kBoyut);
}

QImage programIkonu(int boyut)
{
    // boyut is the side of the output in pixels. The drawing below uses 0–64 coordinates, matching
    // the 64 passed next to that size.
    return resim(QSize(boyut, boyut), 64, [](QPainter &p) {
        const QColor yesil(0x1b, 0x7a, 0x43);
        // The gradient is centred at (26, 22), up and to the left of the middle, with radius 48.
        // That is enough to reach past every corner of the 60-unit rounded square.
        QRadialGradient zemin(QPointF(26, 22), 48);
        zemin.setColorAt(0, acik(yesil, 25));
        zemin.setColorAt(1, koyu(yesil, 35));
        p.setPen(QPen(koyu(yesil, 55), 2));
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
        // The card is drawn first, rotated 14°, so the tile drawn after it, rotated -8°, overlaps
        // it. Each has its own save/restore so the rotations do not add up.
        p.save();
        p.translate(40, 38);
        p.rotate(14);
        kart(p, QRectF(-13, -19, 26, 36), 3);
        p.restore();
        p.save();
        p.translate(24, 34);
        p.rotate(-8);
        tas(p, QRectF(-12, -17, 24, 32));
        // The strokes form a flag, a stem and a foot, in coordinates relative to the tile's
        // translated centre.
        QPainterPath bir;
        bir.moveTo(-3.6, -8.6);
        bir.lineTo(0.6, -12);
        bir.lineTo(0.6, 2.4);
        bir.moveTo(-3.4, 2.4);
        bir.lineTo(4.6, 2.4);
        cizgi(p, QColor(0xd3, 0x2f, 0x2f), 3.4, bir);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd3, 0x2f, 0x2f));
        p.drawEllipse(QPointF(0, 9.4), 2.3, 2.3);
        p.restore();
    });
}

} // namespace Artwork::Cizer
