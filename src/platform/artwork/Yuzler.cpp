// The faces of the chat icons (codes 0 to 40) and the two treat glasses (9 and 10), in a
// 22-unit grid.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

// Eye shapes that gozCiz draws around a point it has already translated to, so every shape here is
// built about the origin; Ifade holds one for each eye.
enum class Goz { Nokta, Gulen, Kapali, Genis, Kalp, Yildiz, Carpi, Spiral, Yukari, Uykulu, Sikili };
// Mouth shapes for agizCiz; unlike the eyes, each is laid out in the absolute 22-unit face frame
// around the centre line x = 11, and Yok draws nothing.
enum class Agiz {
    Gulumseme, KucukGulumseme, Sirit, Kahkaha, Uzgun, CokUzgun, Feryat, Duz, O, BuyukO, Dil, Opucuk,
    Dalgali, Carpik, Disler, Esneme, Yok
};
// Brow pairs for kasCiz; Yok returns before anything is stroked.
enum class Kas { Yok, Kizgin, Uzgun, Kalkik, Saskin };
// Bit flags that are OR-ed together into Ifade::ekler. basEkleri draws most of them inside the
// head's transform; disEkler draws Ter, the Soru marks, Zzz, UcanKalp and Nota after it; yuzCiz
// draws Boynuz itself.
enum Ek : unsigned {
    Gozyasi = 1u << 0, Aglama = 1u << 1, NeseYasi = 1u << 2, Ter = 1u << 3, Allik = 1u << 4,
    GunesGozlugu = 1u << 5, Gozluk = 1u << 6, Soru1 = 1u << 7, Soru2 = 1u << 8, Soru3 = 1u << 9,
    Boynuz = 1u << 10, Hale = 1u << 11, Zzz = 1u << 12, UcanKalp = 1u << 13, Maske = 1u << 14,
    Sapka = 1u << 15, Nota = 1u << 16,
};
// Extras that need room above the head: the head is drawn a little smaller.
constexpr unsigned kUstteYer = Boynuz | Hale | Sapka | Soru2 | Soru3 | Zzz;

// Skin tones mapped by tenRengi; Sari is also the default member value in Ifade.
enum class Ten { Sari, Kirmizi, Yesil, Mor, Mavi };

// One face in the table, filled by aggregate initialisation in member order, so table rows may
// leave off the trailing kas, ekler and ten fields and get Yok, no extras and Sari.
struct Ifade {
    // Eye drawn at the viewer's left point (7.6, 9.6); sag is drawn at (14.4, 9.6) and is passed
    // sag = true, which mirrors the shapes that lean.
    Goz sol;
    Goz sag;
    Agiz agiz;
    Kas kas = Kas::Yok;
    // OR of Ek bits; zero means a bare face.
    unsigned ekler = 0;
    Ten ten = Ten::Sari;
};

// Sari has no case of its own and falls out of the switch to the default yellow, as would any
// value the switch does not name.
QColor tenRengi(Ten ten)
{
    switch (ten) {
    case Ten::Kirmizi: return QColor(0xf4, 0x6a, 0x4e);
    case Ten::Yesil: return QColor(0xb0, 0xd5, 0x5e);
    case Ten::Mor: return QColor(0xa0, 0x6c, 0xd5);
    case Ten::Mavi: return QColor(0x8f, 0xcb, 0xf2);
    case Ten::Sari: break;
    }
    return QColor(0xff, 0xc9, 0x2e);
}

// Ink for eyes, brows, mouth lines and outlines; the other three are the tear, inner mouth and
// tongue fills that several helpers share.
const QColor kKoyuKahve(0x3b, 0x25, 0x07);
const QColor kGozyasi(0x4f, 0xa8, 0xf0);
const QColor kAgizIci(0x7a, 0x1f, 0x1f);
const QColor kDilRengi(0xf2, 0x72, 0x8c);

// Strokes a path in the dark ink at width 1.2 unless told otherwise, through the shared cizgi
// helper.
void cizgiCiz(QPainter &p, const QPainterPath &yol, qreal kalem = 1.2) { cizgi(p, kKoyuKahve, kalem, yol); }

// Draws one eye centred on m. The save/translate/restore pair keeps the shift local, so the
// caller's scaling for kUstteYer still applies and the next eye starts from the same frame.
void gozCiz(QPainter &p, Goz goz, QPointF m, bool sag)
{
    p.save();
    p.translate(m);
    QPainterPath yol;
    switch (goz) {
    case Goz::Nokta:
        p.setPen(Qt::NoPen);
        p.setBrush(kKoyuKahve);
        p.drawEllipse(QPointF(0, 0), 1.25, 1.7);
        p.setBrush(Qt::white);
        // White catch-light set up and left of the pupil so the eye seems lit from the same side
        // as the head's gradient.
        p.drawEllipse(QPointF(-0.4, -0.6), 0.45, 0.5);
        break;
    case Goz::Gulen:
        // The control point lies above the ends, so the stroke is an upward arch, the closed
        // laughing eye; Kapali below flips the control point to give a downward, sleeping curve.
        yol.moveTo(-1.9, 0.9);
        yol.quadTo(0, -2, 1.9, 0.9);
        cizgiCiz(p, yol);
        break;
    case Goz::Kapali:
        yol.moveTo(-1.9, -0.3);
        yol.quadTo(0, 1.9, 1.9, -0.3);
        cizgiCiz(p, yol);
        break;
    case Goz::Genis:
    // Genis and Yukari share the white and differ only in the pupil's height: -1.2 rolls it up to
    // the top, 0.2 keeps it just below centre.
    case Goz::Yukari:
        p.setPen(QPen(kKoyuKahve, 0.6));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 2.1, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kKoyuKahve);
        p.drawEllipse(QPointF(0, goz == Goz::Yukari ? -1.2 : 0.2), 1.1, 1.1);
        break;
    case Goz::Kalp:
        doldur(p, kalpYolu(QRectF(-2.5, -2.3, 5, 4.6)), QColor(0xe5, 0x39, 0x35), 0.5);
        break;
    case Goz::Yildiz:
        doldur(p, yildizYolu(QPointF(0, 0), 2.8, 1.2), QColor(0xff, 0xf1, 0x76), 0.6);
        break;
    case Goz::Carpi:
        yol.moveTo(-1.5, -1.5);
        yol.lineTo(1.5, 1.5);
        yol.moveTo(1.5, -1.5);
        yol.lineTo(-1.5, 1.5);
        cizgiCiz(p, yol, 1.1);
        break;
    case Goz::Spiral:
        // 41 points with t running from 0 to 3.2π, about 1.6 turns, while the radius grows
        // linearly from 0.2 to 0.2 + 0.55 × 3.2 ≈ 1.96. The x sign flips for the right eye, so the
        // two spirals mirror each other.
        for (int i = 0; i <= 40; ++i) {
            const double t = i * 3.2 * std::numbers::pi / 40;
            const double r = 0.2 + 0.55 * t / std::numbers::pi;
            const QPointF n(r * std::cos(t) * (sag ? -1 : 1), r * std::sin(t));
            if (i == 0)
                yol.moveTo(n);
            else
                yol.lineTo(n);
        }
        cizgiCiz(p, yol, 0.7);
        break;
    case Goz::Uykulu:
        p.setPen(Qt::NoPen);
        p.setBrush(kKoyuKahve);
        // Qt chord angles are in sixteenths of a degree, and a negative span runs clockwise from
        // three o'clock. So 0 to -180 × 16 fills the lower half of the eye, under the flat lid
        // line drawn at y 0.1.
        p.drawChord(QRectF(-1.4, -1.5, 2.8, 3.2), 0, -180 * 16);
        yol.moveTo(-2, 0.1);
        yol.lineTo(2, 0.1);
        cizgiCiz(p, yol, 1.0);
        break;
    case Goz::Sikili: {
        // The factor is 1 for the left eye and -1 for the right. The left eye becomes a '>'
        // pointing to the nose and the right a '<', both squeezed toward the middle.
        const qreal y = sag ? -1 : 1;
        yol.moveTo(-1.6 * y, -1.4);
        yol.lineTo(1.3 * y, 0);
        yol.lineTo(-1.6 * y, 1.4);
        cizgiCiz(p, yol, 1.1);
        break;
    }
    }
    p.restore();
}

// An open mouth: the dark inside, a row of teeth along the top and the tongue at the bottom.
void acikAgiz(QPainter &p, const QPainterPath &agiz, const QRectF &kutu)
{
    // Fills the mouth, then clips to that same shape so the teeth strip and the tongue can be
    // drawn as plain rectangle and ellipse without spilling outside it.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAgizIci);
    p.drawPath(agiz);
    p.setClipPath(agiz);
    p.setBrush(Qt::white);
    // The teeth band takes the top 28 % of the box; for Sirit's 9.2 × 6 box that is 1.68 units
    // tall.
    p.drawRect(QRectF(kutu.left(), kutu.top(), kutu.width(), kutu.height() * 0.28));
    p.setBrush(kDilRengi);
    // Centred on the box's bottom edge, so only the upper half of the tongue shows inside the
    // clip; for Sirit its radii are 2.576 by 2.04.
    p.drawEllipse(QPointF(kutu.center().x(), kutu.bottom()), kutu.width() * 0.28, kutu.height() * 0.34);
    p.restore();
    // The outline is drawn after restore so it is not clipped, otherwise half of the stroke width
    // would be cut away.
    cizgiCiz(p, agiz, 0.8);
}

// Draws the mouth in face coordinates. The open mouths pass their path plus the box that acikAgiz
// scales the teeth and tongue from, and each box matches the path's extent.
void agizCiz(QPainter &p, Agiz agiz)
{
    QPainterPath yol;
    switch (agiz) {
    case Agiz::Gulumseme:
        yol.moveTo(6.6, 14.2);
        yol.quadTo(11, 19.6, 15.4, 14.2);
        cizgiCiz(p, yol);
        break;
    case Agiz::KucukGulumseme:
        yol.moveTo(8.4, 15.2);
        yol.quadTo(11, 17.8, 13.6, 15.2);
        cizgiCiz(p, yol);
        break;
    // A flat upper lip with a rounded lower edge; Kahkaha below is the same shape made wider and
    // deeper.
    case Agiz::Sirit:
        yol.moveTo(6.4, 13.8);
        yol.lineTo(15.6, 13.8);
        yol.quadTo(15.4, 19.8, 11, 19.8);
        yol.quadTo(6.6, 19.8, 6.4, 13.8);
        acikAgiz(p, yol, QRectF(6.4, 13.8, 9.2, 6));
        break;
    case Agiz::Kahkaha:
        yol.moveTo(5.4, 13.2);
        yol.lineTo(16.6, 13.2);
        yol.quadTo(16.4, 20.8, 11, 20.8);
        yol.quadTo(5.6, 20.8, 5.4, 13.2);
        acikAgiz(p, yol, QRectF(5.4, 13.2, 11.2, 7.6));
        break;
    case Agiz::Uzgun:
        yol.moveTo(7.2, 18.0);
        yol.quadTo(11, 13.6, 14.8, 18.0);
        cizgiCiz(p, yol);
        break;
    case Agiz::CokUzgun:
        yol.moveTo(6.4, 18.4);
        yol.quadTo(11, 12.6, 15.6, 18.4);
        cizgiCiz(p, yol, 1.4);
        break;
    // A raised arch closed by a flatter lower curve, giving a wailing mouth that is open downward.
    // Its box starts at 14.8, so the teeth band sits at the arch's peak.
    case Agiz::Feryat:
        yol.moveTo(6.6, 19);
        yol.quadTo(11, 12.2, 15.4, 19);
        yol.quadTo(11, 17.4, 6.6, 19);
        acikAgiz(p, yol, QRectF(6.6, 14.8, 8.8, 4.6));
        break;
    case Agiz::Duz:
        yol.moveTo(8.4, 15.8);
        yol.lineTo(13.6, 15.8);
        cizgiCiz(p, yol);
        break;
    case Agiz::O:
        p.setPen(Qt::NoPen);
        p.setBrush(kAgizIci);
        p.drawEllipse(QPointF(11, 16.4), 1.6, 1.9);
        break;
    case Agiz::BuyukO:
        p.setPen(QPen(kKoyuKahve, 0.7));
        p.setBrush(kAgizIci);
        p.drawEllipse(QPointF(11, 16.6), 2.4, 3.1);
        break;
    // The tongue is drawn first, right of centre, and the smile line over it, so the line crosses
    // the tongue's top.
    case Agiz::Dil:
        p.setPen(QPen(koyu(kDilRengi, 35), 0.6));
        p.setBrush(kDilRengi);
        p.drawRoundedRect(QRectF(11, 15.2, 3.6, 4.6), 1.7, 1.7);
        yol.moveTo(6.6, 14.6);
        yol.quadTo(11, 18.4, 15.4, 14.6);
        cizgiCiz(p, yol);
        break;
    case Agiz::Opucuk:
        yol.moveTo(10.4, 14.4);
        yol.quadTo(13.2, 15, 11, 16.2);
        yol.quadTo(13.4, 17.4, 10.4, 18.2);
        cizgiCiz(p, yol, 1.1);
        break;
    case Agiz::Dalgali:
        yol.moveTo(6.8, 16.6);
        yol.cubicTo(8.4, 14.8, 9.4, 14.8, 11, 16.6);
        yol.cubicTo(12.6, 18.4, 13.6, 18.4, 15.2, 16.6);
        cizgiCiz(p, yol, 1.1);
        break;
    case Agiz::Carpik:
        yol.moveTo(7.4, 16.8);
        yol.quadTo(11.4, 17.6, 14.8, 14.6);
        cizgiCiz(p, yol);
        break;
    // A white bar with one horizontal line and three vertical lines at 8.8, 11 and 13.2 that split
    // it into rows of teeth.
    case Agiz::Disler:
        p.setPen(QPen(kKoyuKahve, 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(6.6, 14, 8.8, 3.8), 1.3, 1.3);
        yol.moveTo(6.8, 15.9);
        yol.lineTo(15.2, 15.9);
        for (const qreal x : {8.8, 11.0, 13.2}) {
            yol.moveTo(x, 14.1);
            yol.lineTo(x, 17.7);
        }
        cizgiCiz(p, yol, 0.5);
        break;
    case Agiz::Esneme:
        p.setPen(QPen(kKoyuKahve, 0.7));
        p.setBrush(kAgizIci);
        p.drawEllipse(QPointF(11, 16.6), 2.3, 3.2);
        p.setPen(Qt::NoPen);
        p.setBrush(kDilRengi);
        p.drawEllipse(QPointF(11, 18.6), 1.5, 1.0);
        break;
    case Agiz::Yok:
        break;
    }
}

// Two strokes, one over each eye, in one path. Kizgin slopes down toward the nose and Uzgun up
// toward it; Kalkik raises only the right brow.
void kasCiz(QPainter &p, Kas kas)
{
    QPainterPath yol;
    switch (kas) {
    // An early return so an empty path is never stroked.
    case Kas::Yok: return;
    case Kas::Kizgin:
        yol.moveTo(5.2, 6.2);
        yol.lineTo(9.4, 8.0);
        yol.moveTo(16.8, 6.2);
        yol.lineTo(12.6, 8.0);
        break;
    case Kas::Uzgun:
        yol.moveTo(5.4, 7.6);
        yol.lineTo(9.2, 6.2);
        yol.moveTo(16.6, 7.6);
        yol.lineTo(12.8, 6.2);
        break;
    case Kas::Kalkik:
        yol.moveTo(5.8, 6.8);
        yol.lineTo(9.2, 6.8);
        yol.moveTo(12.6, 6.0);
        yol.quadTo(14.4, 4.2, 16.4, 5.8);
        break;
    case Kas::Saskin:
        yol.moveTo(5.6, 6.2);
        yol.quadTo(7.6, 4.2, 9.4, 5.8);
        yol.moveTo(12.6, 5.8);
        yol.quadTo(14.4, 4.2, 16.4, 6.2);
        break;
    }
    cizgiCiz(p, yol, 1.0);
}

// A tear with its tip at uc, shaded by a sphere gradient over a boy-sized square that hangs below
// the tip.
void damla(QPainter &p, QPointF uc, qreal boy)
{
    p.setPen(QPen(koyu(kGozyasi, 30), 0.5));
    p.setBrush(kure(QRectF(uc.x() - boy / 2, uc.y(), boy, boy), kGozyasi));
    p.drawPath(damlaYolu(uc, boy));
}

// A question mark with a thin white edge, so that it reads on the face too.
void soru(QPainter &p, const QRectF &r, qreal kalem)
{
    // The white pass is one unit wider and is painted first, so after the blue goes on top a
    // half-unit white edge shows on each side.
    soruIsareti(p, r, Qt::white, kalem + 1.0);
    soruIsareti(p, r, QColor(0x15, 0x65, 0xc0), kalem);
}

// Extras drawn in the head's own, possibly shrunken frame, in the order written. Later ones cover
// earlier ones: glasses and the mask go over the tears and blush.
void basEkleri(QPainter &p, unsigned ekler)
{
    if (ekler & Gozyasi)
        damla(p, QPointF(7.4, 11.2), 3.6);
    if (ekler & Aglama) {
        p.setPen(Qt::NoPen);
        p.setBrush(saydam(kGozyasi, 215));
        // Two streams run from under each eye down the cheeks, for the crying face.
        p.drawRoundedRect(QRectF(6.5, 10.6, 2, 8.6), 1, 1);
        p.drawRoundedRect(QRectF(13.5, 10.6, 2, 8.6), 1, 1);
    }
    if (ekler & NeseYasi) {
        damla(p, QPointF(3.6, 8.6), 3.4);
        damla(p, QPointF(18.4, 8.6), 3.4);
    }
    if (ekler & Allik) {
        p.setPen(Qt::NoPen);
        p.setBrush(saydam(QColor(0xff, 0x6f, 0x8a), 130));
        p.drawEllipse(QPointF(5.8, 13.8), 1.9, 1.1);
        p.drawEllipse(QPointF(16.2, 13.8), 1.9, 1.1);
    }
    // yuzCiz skips the eyes when this flag is set, so the dark lenses are not drawn over pupils.
    if (ekler & GunesGozlugu) {
        QPainterPath camlar;
        camlar.addRoundedRect(QRectF(4.2, 7.4, 6, 4.2), 1.6, 1.6);
        camlar.addRoundedRect(QRectF(11.8, 7.4, 6, 4.2), 1.6, 1.6);
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.6));
        p.setBrush(QColor(0x21, 0x21, 0x21));
        p.drawPath(camlar);
        QPainterPath kopru;
        // The bridge between the lenses and the two arms out to the head's sides are open strokes
        // in one path.
        kopru.moveTo(10.2, 8.4);
        kopru.lineTo(11.8, 8.4);
        kopru.moveTo(4.2, 8.2);
        kopru.lineTo(2.2, 7.4);
        kopru.moveTo(17.8, 8.2);
        kopru.lineTo(19.8, 7.4);
        cizgi(p, QColor(0x10, 0x10, 0x10), 0.9, kopru);
        QPainterPath parilti;
        parilti.moveTo(5.4, 9.6);
        parilti.lineTo(7.2, 8.2);
        parilti.moveTo(13, 9.6);
        parilti.lineTo(14.8, 8.2);
        cizgi(p, saydam(Qt::white, 170), 0.6, parilti);
    }
    // The rims are centred on the same points as the eyes, with a pale see-through fill so the
    // eyes still show.
    if (ekler & Gozluk) {
        QPainterPath cerceve;
        cerceve.addEllipse(QPointF(7.6, 9.6), 2.9, 2.9);
        cerceve.addEllipse(QPointF(14.4, 9.6), 2.9, 2.9);
        cerceve.moveTo(10.5, 9.4);
        cerceve.quadTo(11, 8.6, 11.5, 9.4);
        p.setBrush(saydam(QColor(0xbb, 0xde, 0xfb), 90));
        p.setPen(QPen(QColor(0x26, 0x32, 0x38), 0.9));
        p.drawPath(cerceve);
    }
    if (ekler & Maske) {
        QPainterPath ipler;
        // The ear strings are drawn before the mask body, which then hides their inner ends.
        ipler.moveTo(5.4, 14.2);
        ipler.lineTo(2.6, 11.2);
        ipler.moveTo(16.6, 14.2);
        ipler.lineTo(19.4, 11.2);
        cizgi(p, QColor(0x90, 0xa4, 0xae), 0.6, ipler);
        p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 0.6));
        p.setBrush(QColor(0xf5, 0xfb, 0xff));
        p.drawRoundedRect(QRectF(5.2, 12.6, 11.6, 6.6), 2.6, 2.6);
        QPainterPath kat;
        kat.moveTo(6.6, 15);
        kat.lineTo(15.4, 15);
        kat.moveTo(6.6, 17);
        kat.lineTo(15.4, 17);
        cizgi(p, QColor(0xb0, 0xc4, 0xce), 0.5, kat);
    }
    if (ekler & Hale) {
        QPainterPath hale;
        // A flat ellipse floating over the top of the head, which sits at y 2.1 before any
        // shrinking.
        hale.addEllipse(QPointF(11, 2.6), 5.8, 1.6);
        cizgi(p, QColor(0xff, 0xc1, 0x07), 1.3, hale);
    }
    if (ekler & Sapka) {
        QPainterPath sapka;
        // A triangle reaching y -3.6. It is clipped so the yellow stripes stay inside, then
        // outlined after restore so the border is not halved. With the 0.86 shrink its tip lands
        // near y 0.
        sapka.moveTo(6.6, 5.2);
        sapka.lineTo(14.6, 3.6);
        sapka.lineTo(8.6, -3.6);
        sapka.closeSubpath();
        p.save();
        p.setClipPath(sapka);
        doldur(p, sapka, QColor(0x7e, 0x57, 0xc2), 0);
        QPainterPath seritler;
        seritler.moveTo(5, 2);
        seritler.lineTo(15, 0);
        seritler.moveTo(5, -1);
        seritler.lineTo(15, -3);
        cizgi(p, QColor(0xff, 0xee, 0x58), 1.0, seritler);
        p.restore();
        cizgi(p, koyu(QColor(0x7e, 0x57, 0xc2), 40), 0.6, sapka);
    }
}

// Extras drawn after yuzCiz's restore, in the full unshrunk 22-unit frame, placed in the corners
// and over the top, where the shrunken head leaves room.
void disEkler(QPainter &p, unsigned ekler)
{
    if (ekler & Ter)
        damla(p, QPointF(18.2, 2.4), 4.6);
    if (ekler & Soru1)
        soru(p, QRectF(16.4, 0.6, 5, 7.6), 1.4);
    if (ekler & Soru2) {
        // Two, then three, smaller marks spread across the top for the more puzzled faces.
        soru(p, QRectF(12.6, 0.4, 4.2, 6.6), 1.2);
        soru(p, QRectF(17.2, 1.2, 4.2, 6.6), 1.2);
    }
    if (ekler & Soru3) {
        soru(p, QRectF(1.0, 0.8, 4, 6.4), 1.1);
        soru(p, QRectF(9.0, 0.2, 4, 6.4), 1.1);
        soru(p, QRectF(17.0, 0.8, 4, 6.4), 1.1);
    }
    if (ekler & Zzz) {
        pikselYazi(p, QPointF(13.6, 3.2), QStringLiteral("Z"), QColor(0x39, 0x49, 0xab), 0.8);
        pikselYazi(p, QPointF(17.2, 0.4), QStringLiteral("Z"), QColor(0x39, 0x49, 0xab), 1.0);
    }
    if (ekler & UcanKalp)
        doldur(p, kalpYolu(QRectF(15.6, 12.8, 5.8, 5.4)), QColor(0xe5, 0x39, 0x35), 0.5);
    if (ekler & Nota) {
        const QColor renk(0x39, 0x49, 0xab);
        QPainterPath sap;
        sap.moveTo(19.8, 17.4);
        // The stem rises from the note head and ends in a short flag curl.
        sap.lineTo(19.8, 11.2);
        sap.quadTo(21.4, 12.6, 21.4, 14.2);
        cizgi(p, renk, 0.8, sap);
        p.save();
        p.translate(18.6, 17.6);
        // The note head is tilted 20° back around its own centre.
        p.rotate(-20);
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawEllipse(QPointF(0, 0), 1.5, 1.1);
        p.restore();
    }
}

// One horn per side. The sign y is 1 on the left, so x0 = 4, and -1 on the right, so x0 = 18;
// every x offset flips with it, making the two horns mirror images.
void boynuzlar(QPainter &p, const QColor &ten)
{
    for (const bool sag : {false, true}) {
        QPainterPath yol;
        const qreal y = sag ? -1 : 1;
        const qreal x0 = 11 - 7 * y;
        yol.moveTo(x0 - 0.6 * y, 6.4);
        yol.quadTo(x0 - 3.2 * y, 2.6, x0 - 1.8 * y, -0.2);
        yol.quadTo(x0 + 1.6 * y, 2.4, x0 + 3.4 * y, 4.0);
        yol.closeSubpath();
        // A darker tone of the face's skin. yuzCiz calls this before drawing the head, so the head
        // covers the horn roots.
        doldur(p, yol, koyu(ten, 25), 0.6);
    }
}

// Draws one face. An invalid QColor, the default, means the table's skin tone is used. The head
// frame is shrunk and restored before disEkler, so outside extras are never scaled.
void yuzCiz(QPainter &p, const Ifade &ifade, const QColor &tenYerine = QColor())
{
    const QColor ten = tenYerine.isValid() ? tenYerine : tenRengi(ifade.ten);
    p.save();
    // Scaling about (11, 21.6) pins the bottom centre. For example the hat tip at -3.6 maps to
    // 21.6 − 25.2 × 0.86 ≈ -0.07, and the horn tip at -0.2 maps to about 2.85.
    if (ifade.ekler & kUstteYer) {
        p.translate(11, 21.6);
        p.scale(0.86, 0.86);
        p.translate(-11, -21.6);
    }
    if (ifade.ekler & Boynuz)
        boynuzlar(p, ten);
    // The focal point sits up and left of the centre, so the lighter tone lands on the upper left
    // of the head.
    QRadialGradient g(QPointF(11, 11.6), 10.5, QPointF(8, 7.6));
    g.setColorAt(0, acik(ten, 55));
    g.setColorAt(0.55, ten);
    g.setColorAt(1, koyu(ten, 18));
    p.setPen(QPen(koyu(ten, 50), 0.9));
    p.setBrush(g);
    p.drawEllipse(QPointF(11, 11.6), 9.5, 9.5);
    kasCiz(p, ifade.kas);
    if (!(ifade.ekler & GunesGozlugu)) {
        gozCiz(p, ifade.sol, QPointF(7.6, 9.6), false);
        gozCiz(p, ifade.sag, QPointF(14.4, 9.6), true);
    }
    agizCiz(p, ifade.agiz);
    basEkleri(p, ifade.ekler);
    p.restore();
    disEkler(p, ifade.ekler);
}

// Codes 0 to 40; the two glasses at 9 and 10 are placeholders here.
const std::array<Ifade, 41> &yuzler()
{
    using enum Goz;
    // Built once on first use; renkliYuz picks rows 2 and 3 from it as the base faces for its
    // recoloured icons.
    static const std::array<Ifade, 41> tablo = {{
        /* 0 :(( */ {Nokta, Nokta, Agiz::CokUzgun, Kas::Uzgun},
        /* 1 :))) */ {Gulen, Gulen, Agiz::Kahkaha, Kas::Yok, NeseYasi},
        /* 2 :) */ {Nokta, Nokta, Agiz::Gulumseme},
        /* 3 :)) */ {Nokta, Nokta, Agiz::Sirit},
        /* 4 wink */ {Nokta, Gulen, Agiz::Gulumseme, Kas::Kalkik},
        /* 5 :( */ {Nokta, Nokta, Agiz::Uzgun},
        /* 6 tongue */ {Nokta, Nokta, Agiz::Dil},
        /* 7 surprised */ {Genis, Genis, Agiz::O, Kas::Saskin},
        /* 8 cool */ {Nokta, Nokta, Agiz::Carpik, Kas::Yok, GunesGozlugu},
        /* 9 tea */ {Nokta, Nokta, Agiz::Yok},
        /* 10 juice */ {Nokta, Nokta, Agiz::Yok},
        /* 11 :? */ {Nokta, Nokta, Agiz::Duz, Kas::Kalkik, Soru1},
        /* 12 :??? */ {Spiral, Spiral, Agiz::Dalgali, Kas::Yok, Soru3},
        /* 13 angry */ {Nokta, Nokta, Agiz::Uzgun, Kas::Kizgin, 0, Ten::Kirmizi},
        /* 14 kiss */ {Kapali, Kapali, Agiz::Opucuk, Kas::Yok, UcanKalp | Allik},
        /* 15 :?? */ {Nokta, Nokta, Agiz::Dalgali, Kas::Saskin, Soru2},
        /* 16 in love */ {Kalp, Kalp, Agiz::Sirit},
        /* 17 asleep */ {Kapali, Kapali, Agiz::O, Kas::Yok, Zzz},
        /* 18 shy */ {Nokta, Nokta, Agiz::KucukGulumseme, Kas::Yok, Allik},
        /* 19 devil */ {Nokta, Nokta, Agiz::Carpik, Kas::Kizgin, Boynuz, Ten::Mor},
        /* 20 angel */ {Gulen, Gulen, Agiz::Gulumseme, Kas::Yok, Hale},
        /* 21 :((( */ {Sikili, Sikili, Agiz::Feryat, Kas::Uzgun, Aglama},
        /* 22 neutral */ {Nokta, Nokta, Agiz::Duz},
        /* 23 sick */ {Uykulu, Uykulu, Agiz::Dalgali, Kas::Yok, Ter, Ten::Yesil},
        /* 24 nerd */ {Nokta, Nokta, Agiz::Sirit, Kas::Yok, Gozluk},
        /* 25 shocked */ {Genis, Genis, Agiz::BuyukO, Kas::Saskin, 0, Ten::Mavi},
        /* 26 relieved */ {Gulen, Gulen, Agiz::Sirit, Kas::Yok, Ter},
        /* 27 eyes rolled */ {Yukari, Yukari, Agiz::Duz},
        /* 28 star-struck */ {Yildiz, Yildiz, Agiz::Sirit},
        /* 29 dizzy */ {Carpi, Carpi, Agiz::O},
        /* 30 smirk */ {Nokta, Nokta, Agiz::Carpik, Kas::Kalkik},
        /* 31 grimace */ {Genis, Genis, Agiz::Disler},
        /* 32 yawn */ {Kapali, Kapali, Agiz::Esneme},
        /* 33 mask */ {Nokta, Nokta, Agiz::Yok, Kas::Uzgun, Maske},
        /* 34 glad */ {Gulen, Gulen, Agiz::Gulumseme, Kas::Yok, Allik},
        /* 35 a tear */ {Nokta, Nokta, Agiz::Uzgun, Kas::Uzgun, Gozyasi},
        /* 36 unamused */ {Uykulu, Uykulu, Agiz::Carpik},
        /* 37 party */ {Gulen, Gulen, Agiz::Sirit, Kas::Yok, Sapka},
        /* 38 whistling */ {Nokta, Nokta, Agiz::O, Kas::Saskin, Nota},
        /* 39 cold */ {Nokta, Nokta, Agiz::Disler, Kas::Uzgun, 0, Ten::Mavi},
        /* 40 XD */ {Sikili, Sikili, Agiz::Kahkaha},
    }};
    return tablo;
}

// A Turkish tea glass on its saucer.
void cayBardagi(QPainter &p)
{
    p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 0.7));
    p.setBrush(Qt::white);
    // The saucer is drawn first so the glass's foot overlaps it.
    p.drawEllipse(QPointF(11, 19.4), 8, 2);
    QPainterPath bardak;
    bardak.moveTo(6.4, 3.6);
    bardak.lineTo(15.6, 3.6);
    // A waisted tulip shape: it narrows to about x 8.8–13.2 at y 12.2 and flares again at the
    // foot.
    bardak.cubicTo(15.4, 7.6, 12.8, 9.6, 13.2, 12.2);
    bardak.cubicTo(13.6, 14.8, 15.8, 16.4, 15, 19.2);
    bardak.lineTo(7, 19.2);
    bardak.cubicTo(6.2, 16.4, 8.4, 14.8, 8.8, 12.2);
    bardak.cubicTo(9.2, 9.6, 6.6, 7.6, 6.4, 3.6);
    bardak.closeSubpath();
    p.save();
    p.setClipPath(bardak);
    QLinearGradient cay(QPointF(0, 6), QPointF(0, 19));
    cay.setColorAt(0, QColor(0xd8, 0x5a, 0x1c));
    cay.setColorAt(1, QColor(0x8e, 0x24, 0x0c));
    p.setPen(Qt::NoPen);
    p.setBrush(saydam(QColor(0xe3, 0xf2, 0xfd), 160));
    // Inside the clip, the top 6 units are pale as empty glass, tea fills from y 6 down, and a
    // white stripe gives a highlight. The rectangles can be full width because the clip trims
    // them.
    p.drawRect(QRectF(0, 0, 22, 6));
    p.setBrush(cay);
    p.drawRect(QRectF(0, 6, 22, 16));
    p.setBrush(saydam(Qt::white, 110));
    p.drawRect(QRectF(7.6, 4, 1.3, 14));
    p.restore();
    cizgi(p, QColor(0x90, 0xa4, 0xae), 0.7, bardak);
    QPainterPath buhar;
    buhar.moveTo(9.4, 2.6);
    // Two wisps of steam rise from the rim to just above the top of the box.
    buhar.cubicTo(8.4, 1.6, 10.4, 1.0, 9.4, -0.2);
    buhar.moveTo(12.6, 2.6);
    buhar.cubicTo(11.6, 1.6, 13.6, 1.0, 12.6, -0.2);
    cizgi(p, saydam(QColor(0x90, 0xa4, 0xae), 200), 0.7, buhar);
}

// A tall glass of orange juice with a straw and a slice on the rim.
void meyveSuyu(QPainter &p)
{
    // The straw is drawn before the glass, so the glass body hides its lower end.
    QPainterPath pipet;
    pipet.moveTo(12.4, 10);
    pipet.lineTo(16.8, 0.8);
    cizgi(p, QColor(0xe5, 0x39, 0x35), 1.3, pipet);
    QPainterPath bardak;
    bardak.moveTo(6.2, 4.6);
    bardak.lineTo(15.8, 4.6);
    bardak.lineTo(14.4, 20.6);
    bardak.lineTo(7.6, 20.6);
    bardak.closeSubpath();
    p.save();
    p.setClipPath(bardak);
    p.setPen(Qt::NoPen);
    p.setBrush(saydam(QColor(0xe3, 0xf2, 0xfd), 170));
    p.drawRect(QRectF(0, 0, 22, 8));
    QLinearGradient su(QPointF(0, 8), QPointF(0, 21));
    su.setColorAt(0, QColor(0xff, 0xb3, 0x00));
    su.setColorAt(1, QColor(0xf5, 0x7c, 0x00));
    p.setBrush(su);
    p.drawRect(QRectF(0, 8, 22, 14));
    p.setBrush(saydam(Qt::white, 110));
    p.drawRect(QRectF(7.6, 5, 1.2, 15));
    p.restore();
    cizgi(p, QColor(0x90, 0xa4, 0xae), 0.7, bardak);
    p.setPen(QPen(QColor(0xef, 0x6c, 0x00), 0.6));
    p.setBrush(QColor(0xff, 0xcc, 0x40));
    // A half-disc: the pie spans 0 to 180° counter-clockwise, the upper half centred on the rim
    // corner (6.2, 4.6).
    p.drawPie(QRectF(3, 1.4, 6.4, 6.4), 0, 180 * 16);
    p.setPen(QPen(QColor(0xff, 0xf3, 0xc4), 0.4));
    for (const int aci : {45, 90, 135}) {
        const double r = aci * std::numbers::pi / 180;
        // y is subtracted because screen y grows downward, so the three segment lines at 45°, 90°
        // and 135° point up into the slice.
        p.drawLine(QPointF(6.2, 4.6), QPointF(6.2 + 2.6 * std::cos(r), 4.6 - 2.6 * std::sin(r)));
    }
}

// Returns false for codes outside the table and for 9 and 10, so ikon can send those elsewhere.
bool yuz(QPainter &p, int kod)
{
    if (kod < 0 || kod >= int(yuzler().size()) || kod == 9 || kod == 10)
        return false;
    yuzCiz(p, yuzler()[std::size_t(kod)]);
    return true;
}

} // namespace

// Recolours a base face: satir 0 uses the smile row 2, any other value the grin row 3. `cesit & 7`
// wraps the variant into the eight tones, so cesit 10 takes tone 2.
void renkliYuz(QPainter &p, int satir, int cesit)
{
    static const std::array<QColor, 8> tenler = {
        QColor(0xff, 0x70, 0x43), QColor(0xf0, 0x62, 0x92), QColor(0xab, 0x47, 0xbc), QColor(0x42, 0xa5, 0xf5),
        QColor(0x26, 0xa6, 0x9a), QColor(0x9c, 0xcc, 0x65), QColor(0xa1, 0x88, 0x7f), QColor(0xe0, 0xe6, 0xea),
    };
    yuzCiz(p, yuzler()[satir == 0 ? 2 : 3], tenler[std::size_t(cesit & 7)]);
}

// Codes 9 and 10 draw the two glasses and 0–40 draw faces. Any code past the table counts from 41
// in groups of eight for motif: kod 50 gives sira 9, so motif(p, 1, 1).
void ikon(QPainter &p, int kod)
{
    if (kod == 9)
        cayBardagi(p);
    else if (kod == 10)
        meyveSuyu(p);
    else if (!yuz(p, kod)) {
        const int sira = kod - int(yuzler().size());
        motif(p, sira / 8, sira % 8);
    }
}

} // namespace Artwork::Cizer
