// The rows of chat icons that show things: gifts, balloons, music, balls, cards, tiles, dice,
// awards, signs, arrows, clocks, phones, lamps, books, letters, keys, bells, cars, houses, flags,
// crowns and gems. All in a 22-unit grid.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

// Masks with 7 so any int picks one of the eight sekizRenk() entries; for example v = 11 gives 3,
// and -1 gives 7 because of two's complement.
QColor renk(int v) { return sekizRenk()[std::size_t(v & 7)]; }

// Draws the box, then a wider and lighter lid, then one ribbon strip over both, then the two bow
// loops. Each later shape covers the ones before it.
void hediye(QPainter &p, int v)
{
    const QColor c = renk(v);
    // Because of the +3 offset, (v + 3) & 7 never equals v & 7, so the ribbon colour always
    // differs from the box colour.
    const QColor kurdele = renk(v + 3);
    doldur(p, yuvarlakDikdortgen(QRectF(3, 9, 16, 12), 1), c, 0.8);
    doldur(p, yuvarlakDikdortgen(QRectF(2, 6, 18, 4), 1), acik(c, 15), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kurdele);
    // The strip is centred on x = 11 (9.6 + 2.8 / 2). It runs from y 6 to 21, so it spans both the
    // lid and the body.
    p.drawRect(QRectF(9.6, 6, 2.8, 15));
    QPainterPath fiyonk;
    fiyonk.addEllipse(QRectF(5, 2, 6, 4.6));
    fiyonk.addEllipse(QRectF(11, 2, 6, 4.6));
    doldur(p, fiyonk, kurdele, 0.6);
}

// The string is stroked first so that the body, drawn next, hides its top end at (11, 16). The
// knot triangle and the highlight come last.
void balon(QPainter &p, int v)
{
    QPainterPath ip;
    ip.moveTo(11, 16);
    // Starts at the body's bottom tip (11, 16) and ends at (11, 21.6). The control points swing
    // left and then right, which makes the line wiggle.
    ip.cubicTo(9, 18, 13, 19.4, 11, 21.6);
    cizgi(p, QColor(0x75, 0x75, 0x75), 0.7, ip);
    QPainterPath govde;
    // Four cubics start and end at (11, 16), which becomes the bottom tip. The outline is
    // symmetric about x = 11 and reaches x 3.6 to 18.4 at its widest.
    govde.moveTo(11, 16);
    govde.cubicTo(5, 14.6, 3.6, 9.6, 3.6, 7.6);
    govde.cubicTo(3.6, 3.4, 7, 0.6, 11, 0.6);
    govde.cubicTo(15, 0.6, 18.4, 3.4, 18.4, 7.6);
    govde.cubicTo(18.4, 9.6, 17, 14.6, 11, 16);
    doldur(p, govde, renk(v), 0.7);
    // The knot's apex at y 15.6 sits just inside the body's tip at 16, so the two shapes join with
    // no gap.
    doldur(p, cokgen({{11, 15.6}, {9.6, 17.6}, {12.4, 17.6}}), renk(v), 0.5);
    parilti(p, QPointF(7.8, 5.4), 1.4, 2.2);
}

// Stroked stems come first, then a slanted beam over their tops, then two tilted oval heads at the
// stem feet.
void nota(QPainter &p, int v)
{
    const QColor c = renk(v);
    QPainterPath saplar;
    saplar.moveTo(8.6, 17);
    saplar.lineTo(8.6, 4.6);
    saplar.moveTo(18.2, 15);
    saplar.lineTo(18.2, 2.6);
    cizgi(p, koyu(c, 30), 1.2, saplar);
    // The beam spans y 2 to 7.2, which covers both stem tops (4.6 and 2.6).
    doldur(p, cokgen({{8, 4}, {18.8, 2}, {18.8, 5.2}, {8, 7.2}}), c, 0.6);
    for (const QPointF m : {QPointF(6, 17.4), QPointF(15.6, 15.4)}) {
        // Translating to the head centre before rotating makes the origin-centred ellipse tilt
        // about its own middle. Restore stops the transform from carrying over to the next head.
        p.save();
        p.translate(m);
        p.rotate(-22);
        doldur(p, [] { QPainterPath y; y.addEllipse(QPointF(0, 0), 3, 2.2); return y; }(), c, 0.6);
        p.restore();
    }
}

// v picks one ball type, 0 to 6. Any other value falls to the default. Most balls are a disc of
// radius 9 around (11, 11), filling the grid from 2 to 20.
void top(QPainter &p, int v)
{
    const QPointF m(11, 11);
    switch (v) {
    case 0: { // football
        boncuk(p, m, 9, QColor(0xfa, 0xfa, 0xfa));
        doldur(p, yildizYolu(m, 3.4, 3.0, 5), QColor(0x21, 0x21, 0x21), 0);
        for (int i = 0; i < 5; ++i) {
            // The angles start at -pi/2 (straight up) and step by 72 degrees. For i = 1 the angle
            // is -18 degrees. Each patch centre lies 8.2 out, near the rim.
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            const QPointF u(m.x() + 8.2 * std::cos(a), m.y() + 8.2 * std::sin(a));
            p.save();
            // The patches near the rim stick out past the ball, so the clip to the radius-9 circle
            // trims them. Setting it inside save lets restore drop it on every pass.
            p.setClipPath(daireYolu(m, 9));
            doldur(p, yildizYolu(u, 2.6, 2.3, 5), QColor(0x21, 0x21, 0x21), 0);
            p.restore();
        }
        break;
    }
    case 1: { // basketball
        boncuk(p, m, 9, QColor(0xf5, 0x7c, 0x00));
        QPainterPath cizgiler;
        // One horizontal and one vertical line through the centre, plus two curves that bow in
        // toward the middle.
        cizgiler.moveTo(2, 11);
        cizgiler.lineTo(20, 11);
        cizgiler.moveTo(11, 2);
        cizgiler.lineTo(11, 20);
        cizgiler.moveTo(5, 4.4);
        cizgiler.quadTo(10, 11, 5, 17.6);
        cizgiler.moveTo(17, 4.4);
        cizgiler.quadTo(12, 11, 17, 17.6);
        cizgi(p, QColor(0x4e, 0x34, 0x2e), 0.7, cizgiler);
        break;
    }
    case 2: { // beach ball
        boncuk(p, m, 9, Qt::white);
        p.save();
        p.setClipPath(daireYolu(m, 9));
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::NoPen);
            // The colour index is i * 2, plus 1 when i is 2, which gives entries 0, 2 and 5.
            p.setBrush(renk(i * 2 + (i == 2 ? 1 : 0)));
            // drawPie angles are in sixteenths of a degree. The three wedges start at 90, 210 and
            // 330 degrees and each spans 60, leaving white gaps between them. The pie rect has
            // radius 10, so the clip cuts it back to the ball.
            p.drawPie(QRectF(1, 1, 20, 20), (90 + i * 120) * 16, 60 * 16);
        }
        p.restore();
        // A small white cap of radius 2 is drawn over the point where the three wedges meet.
        boncuk(p, m, 2, Qt::white, 0.4);
        break;
    }
    case 3: { // tennis ball
        boncuk(p, m, 8.4, QColor(0xd4, 0xe1, 0x57));
        QPainterPath dikis;
        dikis.moveTo(4, 4.6);
        dikis.quadTo(10, 11, 4, 17.4);
        dikis.moveTo(18, 4.6);
        dikis.quadTo(12, 11, 18, 17.4);
        cizgi(p, Qt::white, 1.1, dikis);
        break;
    }
    case 4: { // volleyball
        boncuk(p, m, 9, QColor(0xff, 0xf8, 0xe1));
        QPainterPath dikis;
        dikis.moveTo(11, 11);
        dikis.quadTo(6, 6, 8, 2.4);
        dikis.moveTo(11, 11);
        dikis.quadTo(17, 10, 19.6, 13);
        dikis.moveTo(11, 11);
        dikis.quadTo(10, 17, 5, 18);
        cizgi(p, QColor(0x1e, 0x88, 0xe5), 1.0, dikis);
        break;
    }
    case 5: { // the eight ball
        boncuk(p, m, 9, QColor(0x26, 0x26, 0x26));
        // The white spot is offset up and to the left of the ball centre, and the label is centred
        // on that same spot.
        boncuk(p, QPointF(10, 9.6), 3.8, Qt::white, 0);
        pikselYaziOrtala(p, QPointF(10, 9.6), QStringLiteral("8"), QColor(0x21, 0x21, 0x21), 1);
        break;
    }
    case 6: { // baseball
        boncuk(p, m, 8.6, QColor(0xfa, 0xfa, 0xfa));
        QPainterPath dikis;
        dikis.moveTo(5, 3.6);
        dikis.quadTo(9.6, 11, 5, 18.4);
        dikis.moveTo(17, 3.6);
        dikis.quadTo(12.4, 11, 17, 18.4);
        cizgi(p, QColor(0xd3, 0x2f, 0x2f), 0.9, dikis);
        break;
    }
    // Catches every v outside 0 to 6. Through esya, that can only be 7.
    default: { // bowling ball
        boncuk(p, m, 9, QColor(0x3f, 0x51, 0xb5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x23, 0x7e));
        for (const QPointF d : {QPointF(9, 7), QPointF(13, 7), QPointF(11, 10.6)})
            p.drawEllipse(d, 1.2, 1.2);
        break;
    }
    }
}

// takim runs from 1 to 4, so v = 0 gives 1 and v = 5 gives 2. Values 0 to 3 draw a bare suit
// shape; values 4 to 7 draw a tilted card of suit takim.
void takimlar(QPainter &p, int v)
{
    const int takim = v % 4 + 1;
    if (v < 4) {
        const QRectF r(2.4, 2.4, 17.2, 17.2);
        const QPainterPath yol = takim == 1 ? karoYolu(r) : takim == 2 ? macaYolu(r) : takim == 3 ? kalpYolu(r) : sinekYolu(r);
        // Odd takim (karoYolu, kalpYolu) takes the first colour and even takim takes the second.
        doldur(p, yol, takim % 2 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x30, 0x30, 0x30), 0.7);
    } else {
        p.save();
        p.translate(11, 11);
        static constexpr std::array<int, 4> kAci = {-14, 10, -4, 18};
        // v - 4 is a valid index only for v 4 to 7, which the branch and esya's guard ensure.
        p.rotate(kAci[std::size_t(v - 4)]);
        // The rect is centred on the origin, so after the translate the card sits centred at (11,
        // 11).
        kart(p, QRectF(-7, -9.8, 14, 19.6), takim);
        p.restore();
    }
}

// The table is indexed directly by v, so v must be 0 to 7.
void okeyTasi(QPainter &p, int v)
{
    static const std::array<std::pair<const char *, QColor>, 8> taslar = {{
        {"1", QColor(0xd3, 0x2f, 0x2f)}, {"13", QColor(0x15, 0x65, 0xc0)}, {"7", QColor(0x21, 0x21, 0x21)},
        {"5", QColor(0xe0, 0x82, 0x00)}, {"12", QColor(0xd3, 0x2f, 0x2f)}, {"3", QColor(0x15, 0x65, 0xc0)},
        {"9", QColor(0x21, 0x21, 0x21)}, {"", QColor(0x2e, 0x7d, 0x32)},
    }};
    const auto &[yazi, c] = taslar[std::size_t(v)];
    tas(p, QRectF(3.4, 1, 15.2, 20.4));
    // A label whose first character is the terminator takes the else branch: it gets the sinekYolu
    // shape instead of a number and a dot.
    if (*yazi) {
        pikselYaziOrtala(p, QPointF(11, 7.6), QString::fromLatin1(yazi), c, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(11, 15.4), 1.9, 1.9);
    } else {
        doldur(p, sinekYolu(QRectF(6, 5, 10, 10)), c, 0);
    }
}

void zar(QPainter &p, int v)
{
    // The pip offsets in duzen are in units of a = width / 4. For an 18-wide face, a = 4.5, so
    // corner pips sit 4.5 from the centre. Pip radius is width × 0.1, which is 1.8.
    const auto yuz = [&](const QRectF &r, int sayi, const QColor &zemin, const QColor &nokta) {
        doldur(p, yuvarlakDikdortgen(r, r.width() * 0.2), zemin, 0.7);
        const qreal a = r.width() / 4;
        const QPointF m = r.center();
        // Indexed by pip count; entry 0 is empty, so sayi must be 0 to 6.
        static const std::array<std::vector<QPointF>, 7> duzen = {{
            {}, {{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
            {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        }};
        p.setPen(Qt::NoPen);
        p.setBrush(nokta);
        for (const QPointF d : duzen[std::size_t(sayi)])
            p.drawEllipse(m + d * a, r.width() * 0.1, r.width() * 0.1);
    };
    // v 0 to 5 shows faces 1 to 6. v 6 is a six with swapped colours. v 7 draws two small dice
    // whose rects overlap from 9 to 13, with the second drawn on top.
    if (v < 6) {
        yuz(QRectF(2, 2, 18, 18), v + 1, QColor(0xfa, 0xfa, 0xfa), QColor(0x21, 0x21, 0x21));
    } else if (v == 6) {
        yuz(QRectF(2, 2, 18, 18), 6, QColor(0xe5, 0x39, 0x35), Qt::white);
    } else {
        yuz(QRectF(1, 1, 12, 12), 3, QColor(0xfa, 0xfa, 0xfa), QColor(0x21, 0x21, 0x21));
        yuz(QRectF(9, 9, 12, 12), 5, QColor(0xfa, 0xfa, 0xfa), QColor(0xd3, 0x2f, 0x2f));
    }
}

void odul(QPainter &p, int v)
{
    // The three metals are indexed by v for cups (0 to 2) and by v - 3 for medals (3 to 5). v 6
    // and 7 draw other shapes.
    const std::array<QColor, 3> metal = {kAltin, QColor(0xc4, 0xca, 0xd0), QColor(0xd0, 0x85, 0x3c)};
    if (v < 3) {
        const QColor c = metal[std::size_t(v)];
        QPainterPath kulplar;
        // The handles are stroked before the body, so the body hides their inner ends.
        kulplar.moveTo(5.6, 4);
        kulplar.cubicTo(0.4, 4, 1.6, 11.4, 7, 11);
        kulplar.moveTo(16.4, 4);
        kulplar.cubicTo(21.6, 4, 20.4, 11.4, 15, 11);
        cizgi(p, koyu(c, 25), 1.4, kulplar);
        QPainterPath govde;
        // A flat rim from x 5 to 17, then two cubics that meet at (11, 13.6) for a rounded bottom.
        // The stem starts at 13 and overlaps it.
        govde.moveTo(5, 2);
        govde.lineTo(17, 2);
        govde.cubicTo(17, 10.6, 14, 13.6, 11, 13.6);
        govde.cubicTo(8, 13.6, 5, 10.6, 5, 2);
        doldur(p, govde, c, 0.8);
        doldur(p, yuvarlakDikdortgen(QRectF(9.6, 13, 2.8, 4), 0.4), c, 0.5);
        doldur(p, yuvarlakDikdortgen(QRectF(5.6, 16.6, 10.8, 4), 1), QColor(0x8d, 0x5a, 0x2b), 0.6);
    } else if (v < 6) {
        const QColor c = metal[std::size_t(v - 3)];
        // The two strips cross, and they are drawn first so the disc, whose top is at y 7, covers
        // their lower ends at y 9.
        doldur(p, cokgen({{5, 0.6}, {9.4, 0.6}, {12.4, 9}, {8, 9}}), QColor(0xd3, 0x2f, 0x2f), 0.5);
        doldur(p, cokgen({{17, 0.6}, {12.6, 0.6}, {9.6, 9}, {14, 9}}), QColor(0x1e, 0x88, 0xe5), 0.5);
        boncuk(p, QPointF(11, 14), 7, c);
        doldur(p, yildizYolu(QPointF(11, 14.4), 4, 1.7), acik(c, 25), 0.5);
    } else if (v == 6) {
        // The two tails are drawn before the 12-point rosette and its centre disc, so only their
        // lower ends show.
        doldur(p, cokgen({{7, 12}, {4, 21}, {8, 19}, {10, 21.6}, {11, 13}}), QColor(0x1e, 0x88, 0xe5), 0.5);
        doldur(p, cokgen({{15, 12}, {18, 21}, {14, 19}, {12, 21.6}, {11, 13}}), QColor(0x1e, 0x88, 0xe5), 0.5);
        doldur(p, yildizYolu(QPointF(11, 9), 8.4, 6.6, 12), QColor(0x1e, 0x88, 0xe5), 0.6);
        boncuk(p, QPointF(11, 9), 4.6, kAltin, 0.5);
    } else {
        doldur(p, cokgen({{2, 18}, {1.6, 5}, {7, 11}, {11, 3}, {15, 11}, {20.4, 5}, {20, 18}}), kAltin, 0.8);
        doldur(p, yuvarlakDikdortgen(QRectF(2, 16, 18, 4), 0.8), koyu(kAltin, 8), 0.6);
        boncuk(p, QPointF(11, 18), 1.4, QColor(0xd3, 0x2f, 0x2f), 0.3);
    }
}

void sembol(QPainter &p, int v)
{
    static const std::array<QColor, 8> zemin = {
        QColor(0x43, 0xa0, 0x47), QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0x1e, 0x88, 0xe5),
        QColor(0x00, 0x89, 0x7b), QColor(0x75, 0x75, 0x75), QColor(0x39, 0x49, 0xab), QColor(0xc6, 0x28, 0x28),
    };
    // zemin is indexed by v without masking, so v must be 0 to 7.
    boncuk(p, QPointF(11, 11), 9.4, zemin[std::size_t(v)]);
    QPainterPath yol;
    // Cases that build yol break to the shared white stroke at the end. Cases that draw for
    // themselves return early so nothing is drawn twice.
    switch (v) {
    case 0:
        yol.moveTo(6, 11.4);
        yol.lineTo(9.6, 15);
        yol.lineTo(16.4, 7.4);
        break;
    case 1:
        yol.moveTo(7, 7);
        yol.lineTo(15, 15);
        yol.moveTo(15, 7);
        yol.lineTo(7, 15);
        break;
    case 2:
        // A stroked bar with a dot below it, finished here.
        yol.moveTo(11, 5.4);
        yol.lineTo(11, 12.4);
        cizgi(p, Qt::white, 2.4, yol);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11, 16.4), 1.4, 1.4);
        return;
    case 3: soruIsareti(p, QRectF(7, 4.4, 8, 13.6), Qt::white, 2.0); return;
    case 4:
    case 5:
        // Cases 4 and 5 share the horizontal bar; only 4 adds the vertical one.
        yol.moveTo(6, 11);
        yol.lineTo(16, 11);
        if (v == 4) {
            yol.moveTo(11, 6);
            yol.lineTo(11, 16);
        }
        break;
    case 6:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11, 6.4), 1.5, 1.5);
        p.drawRoundedRect(QRectF(9.6, 9, 2.8, 8), 0.8, 0.8);
        return;
    // Through esya, the default is reached only by v = 7.
    default:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5, 9.4, 12, 3.2), 0.8, 0.8);
        return;
    }
    cizgi(p, Qt::white, 2.4, yol);
}

// The arrow points up around the origin. Rotating by v × 45 degrees gives eight headings; with y
// pointing down, v = 2 turns it 90 degrees clockwise.
void ok(QPainter &p, int v)
{
    p.save();
    p.translate(11, 11);
    p.rotate(v * 45);
    doldur(p, cokgen({{0, -9.4}, {8, -1.4}, {3.4, -1.4}, {3.4, 9}, {-3.4, 9}, {-3.4, -1.4}, {-8, -1.4}}), renk(v), 0.8);
    p.restore();
}

void saat(QPainter &p, int v)
{
    const QColor c = renk(v);
    boncuk(p, QPointF(11, 11), 9.6, c);
    p.setPen(QPen(koyu(c, 30), 0.5));
    p.setBrush(QColor(0xfd, 0xfd, 0xfd));
    p.drawEllipse(QPointF(11, 11), 7.4, 7.4);
    QPainterPath cizikler;
    // Ticks at i = 0, 3, 6 and 9, one at each quarter of the face. The angle is measured clockwise
    // from the top, using sin for x and -cos for y.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * std::numbers::pi / 6;
        cizikler.moveTo(11 + 6 * std::sin(a), 11 - 6 * std::cos(a));
        cizikler.lineTo(11 + 6.8 * std::sin(a), 11 - 6.8 * std::cos(a));
    }
    cizgi(p, QColor(0x61, 0x61, 0x61), 0.8, cizikler);
    // The hour angle is (v × 1.5 + 1) × 30 degrees: v = 0 gives 30 and v = 2 gives 120. The minute
    // angle is (v × 3 % 12) × 30: v = 2 gives 180 (down) and v = 4 wraps to 0 (up).
    const double saatAci = (v * 1.5 + 1) * std::numbers::pi / 6;
    const double dakikaAci = (v * 3 % 12) * std::numbers::pi / 6;
    QPainterPath akrep;
    akrep.moveTo(11, 11);
    akrep.lineTo(11 + 3.6 * std::sin(saatAci), 11 - 3.6 * std::cos(saatAci));
    cizgi(p, QColor(0x21, 0x21, 0x21), 1.4, akrep);
    QPainterPath yelkovan;
    yelkovan.moveTo(11, 11);
    yelkovan.lineTo(11 + 5.6 * std::sin(dakikaAci), 11 - 5.6 * std::cos(dakikaAci));
    cizgi(p, QColor(0x21, 0x21, 0x21), 0.9, yelkovan);
}

void telefon(QPainter &p, int v)
{
    const QColor c = renk(v);
    doldur(p, yuvarlakDikdortgen(QRectF(5.4, 1, 11.2, 20), 2.2), c, 0.8);
    p.setPen(Qt::NoPen);
    // The gradient runs diagonally from the screen's top-left corner toward its lower right.
    QLinearGradient ekran(QPointF(7, 3.4), QPointF(15, 16));
    ekran.setColorAt(0, QColor(0xbb, 0xde, 0xfb));
    ekran.setColorAt(1, QColor(0x42, 0x7a, 0xb8));
    p.setBrush(ekran);
    p.drawRect(QRectF(7, 3.4, 8, 13.2));
    p.setBrush(acik(c, 45));
    p.drawEllipse(QPointF(11, 18.8), 1.1, 1.1);
}

void ampul(QPainter &p, int v)
{
    const QColor c = acik(renk(v), 20);
    QPainterPath isinlar;
    // Subtracting 90 makes 0 degrees point up. For a = 0 the ray runs from (11, 0.6) upward,
    // between radii 8.4 and 10.4 around (11, 9).
    for (const double a : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
        const double r = (a - 90) * std::numbers::pi / 180;
        isinlar.moveTo(11 + 8.4 * std::cos(r), 9 + 8.4 * std::sin(r));
        isinlar.lineTo(11 + 10.4 * std::cos(r), 9 + 10.4 * std::sin(r));
    }
    cizgi(p, c, 1.1, isinlar);
    QPainterPath cam;
    // Starts at the left side of the neck, goes around the bulb to (14, 15), and closeSubpath runs
    // the flat neck edge back. The base rect starts at the same y, 15.
    cam.moveTo(8, 15);
    cam.cubicTo(8, 12, 4.4, 11, 4.4, 7.6);
    cam.cubicTo(4.4, 3.8, 7.4, 1.6, 11, 1.6);
    cam.cubicTo(14.6, 1.6, 17.6, 3.8, 17.6, 7.6);
    cam.cubicTo(17.6, 11, 14, 12, 14, 15);
    cam.closeSubpath();
    doldur(p, cam, c, 0.7);
    doldur(p, yuvarlakDikdortgen(QRectF(7.8, 15, 6.4, 5), 1), QColor(0x90, 0xa4, 0xae), 0.6);
    parilti(p, QPointF(8.4, 6), 1.2, 2.0);
}

void kitap(QPainter &p, int v)
{
    const QColor c = renk(v);
    doldur(p, yuvarlakDikdortgen(QRectF(3, 2, 15, 18), 1.2), c, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xfa, 0xf0));
    // The page strip starts inside the cover's right edge (17.2 against 18) and sticks out past
    // it. The darker spine is drawn over the left side next.
    p.drawRect(QRectF(17.2, 3.4, 2, 15.6));
    p.setBrush(koyu(c, 25));
    p.drawRect(QRectF(3, 2, 2.6, 18));
    p.setBrush(acik(c, 55));
    p.drawRoundedRect(QRectF(8, 5.6, 7.4, 3.4), 0.6, 0.6);
}

void zarf(QPainter &p, int v)
{
    const QColor c = acik(renk(v), 15);
    doldur(p, yuvarlakDikdortgen(QRectF(1.6, 4.6, 18.8, 13.4), 1.2), c, 0.8);
    QPainterPath kapak;
    kapak.moveTo(2, 5.4);
    kapak.lineTo(11, 12.4);
    kapak.lineTo(20, 5.4);
    cizgi(p, koyu(c, 35), 0.9, kapak);
    // The heart uses the unlightened renk(v), so it stands out against the body, which is
    // lightened by 15.
    doldur(p, kalpYolu(QRectF(8.6, 10.2, 4.8, 4.4)), renk(v), 0.4);
}

void anahtar(QPainter &p, int v)
{
    // Even v is kAltin and odd v is the second metal. The tilt is -45 + (v / 2) × 8, so v 0 and 1
    // give -45 and v 6 and 7 give -21.
    const QColor c = v % 2 ? QColor(0xb0, 0xbe, 0xc5) : kAltin;
    p.save();
    p.translate(11, 11);
    p.rotate(-45 + (v / 2) * 8);
    QPainterPath govde = daireYolu(QPointF(-5.4, 0), 4.4).subtracted(daireYolu(QPointF(-6, 0), 1.6));
    govde.addRect(QRectF(-1.6, -1.2, 11.4, 2.4));
    govde.addRect(QRectF(6, 1, 1.6, 3));
    govde.addRect(QRectF(3.2, 1, 1.6, 2.2));
    // Under the default odd-even rule, the overlapping rects would cancel where they cross. With
    // winding, the overlaps count as filled, and simplified() merges everything into one outline.
    govde.setFillRule(Qt::WindingFill);
    doldur(p, govde.simplified(), c, 0.7);
    p.restore();
    // Drawn after restore, so the bead sits in the unrotated grid at the top right.
    boncuk(p, QPointF(17.6, 4.4), 2.2, renk(v), 0.4);
}

void zil(QPainter &p, int v)
{
    const QColor c = v == 0 ? QColor(0xb0, 0xbe, 0xc5) : renk(v);
    QPainterPath govde;
    govde.moveTo(2.6, 17);
    govde.cubicTo(5, 15, 5, 12, 5, 9.4);
    govde.cubicTo(5, 5, 8, 3, 11, 3);
    govde.cubicTo(14, 3, 17, 5, 17, 9.4);
    govde.cubicTo(17, 12, 17, 15, 19.4, 17);
    govde.closeSubpath();
    // The clapper goes first, so the body, whose rim is at y 17, hides its upper part.
    boncuk(p, QPointF(11, 18.6), 2, koyu(c, 10), 0.5);
    doldur(p, govde, c, 0.8);
    boncuk(p, QPointF(11, 2.4), 1.4, c, 0.5);
    parilti(p, QPointF(8, 8), 1.1, 2.4);
}

void araba(QPainter &p, int v)
{
    const QColor c = renk(v);
    QPainterPath govde;
    govde.moveTo(1.4, 15.6);
    govde.lineTo(1.4, 11.6);
    govde.quadTo(1.6, 10, 4, 9.6);
    govde.lineTo(6.4, 5.6);
    govde.quadTo(7, 4.8, 8.4, 4.8);
    govde.lineTo(14, 4.8);
    govde.quadTo(15.2, 4.8, 16, 5.8);
    govde.lineTo(18.4, 9.6);
    govde.quadTo(20.6, 10, 20.6, 12);
    govde.lineTo(20.6, 15.6);
    govde.closeSubpath();
    doldur(p, govde, c, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    p.drawPath(cokgen({{7, 9.4}, {8.6, 6.2}, {10.6, 6.2}, {10.6, 9.4}}));
    p.drawPath(cokgen({{11.8, 9.4}, {11.8, 6.2}, {14.4, 6.2}, {16.4, 9.4}}));
    // The wheels are centred at y 15.8, below the body's bottom edge at 15.6, and drawn last so
    // they cover it. Each hub goes on top of its tyre.
    for (const qreal x : {5.8, 16.2}) {
        boncuk(p, QPointF(x, 15.8), 2.8, QColor(0x30, 0x30, 0x30), 0.5);
        boncuk(p, QPointF(x, 15.8), 1.1, QColor(0xbd, 0xbd, 0xbd), 0);
    }
}

void ev(QPainter &p, int v)
{
    doldur(p, yuvarlakDikdortgen(QRectF(4, 9.4, 14, 11.4), 0.6), QColor(0xff, 0xf3, 0xe0), 0.8);
    // The roof base at y 10.6 overlaps the wall top at 9.4, so there is no gap. Only the roof
    // takes the varying colour.
    doldur(p, cokgen({{1.4, 10.6}, {11, 2}, {20.6, 10.6}}), renk(v), 0.8);
    doldur(p, yuvarlakDikdortgen(QRectF(9.2, 14, 3.6, 6.8), 0.5), QColor(0x8d, 0x6e, 0x63), 0.5);
    doldur(p, yuvarlakDikdortgen(QRectF(5.6, 12, 2.8, 2.8), 0.3), QColor(0x90, 0xca, 0xf9), 0.5);
    doldur(p, yuvarlakDikdortgen(QRectF(13.6, 12, 2.8, 2.8), 0.3), QColor(0x90, 0xca, 0xf9), 0.5);
}

void bayrak(QPainter &p, int v)
{
    cizgi(p, QColor(0x6d, 0x4c, 0x41), 1.4, [] { QPainterPath y; y.moveTo(4, 21.4); y.lineTo(4, 1.6); return y; }());
    QPainterPath bez;
    bez.moveTo(4.6, 2.4);
    // Each long edge is a cubic that bulges one way and then the other, so the cloth looks like it
    // is waving.
    bez.cubicTo(9, 0.4, 13, 4.6, 19.6, 2.4);
    bez.lineTo(19.6, 12.4);
    bez.cubicTo(13, 14.6, 9, 10.4, 4.6, 12.4);
    bez.closeSubpath();
    doldur(p, bez, renk(v), 0.7);
    boncuk(p, QPointF(4, 1.6), 1.2, kAltin, 0.4);
}

void tac(QPainter &p, int v)
{
    // Four metals, each with a tall and a low crown; the gems change colour too.
    static const std::array<QColor, 4> metaller = {kAltin, QColor(0xc4, 0xca, 0xd0), QColor(0xe8, 0x9e, 0x88),
                                                   QColor(0xd0, 0x85, 0x3c)};
    // v % 4 picks the metal and v < 4 picks the tall shape. Gem colours renk(v × 3 + 1) and renk(v
    // × 3 + 5) give entries 4 and 0 for v = 1.
    const QColor c = metaller[std::size_t(v % 4)];
    const bool uzun = v < 4;
    const qreal tepe = uzun ? 2.6 : 7.0;
    const qreal omuz = uzun ? 5.6 : 9.0;
    doldur(p, cokgen({{2, 18}, {1.6, omuz}, {7, 12}, {11, tepe}, {15, 12}, {20.4, omuz}, {20, 18}}), c, 0.8);
    doldur(p, yuvarlakDikdortgen(QRectF(2, 15.6, 18, 4.4), 0.8), koyu(c, 8), 0.6);
    boncuk(p, QPointF(11, 17.8), 1.7, renk(v * 3 + 1), 0.4);
    boncuk(p, QPointF(6, 17.8), 1.2, renk(v * 3 + 5), 0.3);
    boncuk(p, QPointF(16, 17.8), 1.2, renk(v * 3 + 5), 0.3);
    for (const QPointF m : {QPointF(1.6, omuz - 0.4), QPointF(11, tepe - 0.4), QPointF(20.4, omuz - 0.4)})
        boncuk(p, m, 1.4, uzun ? c : renk(v * 3 + 1), 0.4);
}

void mucevher(QPainter &p, int v)
{
    const QColor c = renk(v);
    doldur(p, cokgen({{5, 3}, {17, 3}, {21, 8.4}, {11, 20.6}, {1, 8.4}}), c, 0.8);
    p.setPen(QPen(acik(c, 45), 0.6));
    p.setBrush(Qt::NoBrush);
    // The lighter strokes are the facets: the girdle at y 8.4, lines from the top corners down to
    // the point, and a peak back up to the table.
    p.drawPolyline(QPolygonF({QPointF(1, 8.4), QPointF(21, 8.4)}));
    p.drawPolyline(QPolygonF({QPointF(5, 3), QPointF(7.6, 8.4), QPointF(11, 20.6), QPointF(14.4, 8.4), QPointF(17, 3)}));
    p.drawPolyline(QPolygonF({QPointF(7.6, 8.4), QPointF(11, 3), QPointF(14.4, 8.4)}));
    parilti(p, QPointF(6.4, 5.6), 1.0, 0.7);
}

using MotifCizer = void (*)(QPainter &, int);

} // namespace

void esya(QPainter &p, int sira, int cesit)
{
    static const std::array<MotifCizer, kEsyaSirasi> satirlar = {
        hediye, balon, nota, top, takimlar, okeyTasi, zar, odul, sembol, ok, saat,
        telefon, ampul, kitap, zarf, anahtar, zil, araba, ev, bayrak, tac, mucevher,
    };
    // Out-of-range sira or cesit draws nothing. Every row function therefore gets v from 0 to 7,
    // which the unmasked table lookups in takimlar, okeyTasi and sembol rely on.
    if (sira >= 0 && sira < kEsyaSirasi && cesit >= 0 && cesit < 8)
        satirlar[std::size_t(sira)](p, cesit);
}

} // namespace Artwork::Cizer
