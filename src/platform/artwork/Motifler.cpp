// The rows of eight chat icons that follow the faces: each row is one motif, its eight variants
// differ in colour or kind. This file holds nature, food and animals; EsyaMotifleri.cpp the things.
// All in a 22-unit grid.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

// v & 7 keeps the index between 0 and 7 for any int, negatives included. For example, renk(9) and
// renk(1) give the same colour.
QColor renk(int v) { return sekizRenk()[std::size_t(v & 7)]; }

// kYesil and kKahve are shared by the leaves, stems and stalks of several motifs below.
const QColor kYesil(0x43, 0xa0, 0x47);
const QColor kKahve(0x79, 0x55, 0x48);

// ---- nature -----------------------------------------------------------------------------------

void kalpler(QPainter &p, int v)
{
    // The heart fills an 18 × 17 box, and parilti puts its highlight near the upper left lobe.
    doldur(p, kalpYolu(QRectF(2, 3, 18, 17)), renk(v), 0.9);
    parilti(p, QPointF(6.4, 7.4), 1.8, 1.2);
}

void ikiKalp(QPainter &p, int v)
{
    // The lighter heart behind is drawn first, so the larger one in front overlaps its lower left
    // part.
    doldur(p, kalpYolu(QRectF(9, 1.5, 12, 11.5)), acik(renk(v), 35), 0.8);
    doldur(p, kalpYolu(QRectF(1, 7, 14, 13.5)), renk(v), 0.8);
    parilti(p, QPointF(4.6, 10.6), 1.4, 0.9);
}

void sapVeYaprak(QPainter &p)
{
    // The stem runs from the bottom edge up to y 10. lale and papatya call this first so that
    // their flower heads, drawn afterwards, cover the stem's top.
    QPainterPath sap;
    sap.moveTo(11, 21);
    sap.lineTo(11, 10);
    cizgi(p, koyu(kYesil, 15), 1.3, sap);
    QPainterPath yaprak;
    yaprak.moveTo(11, 19);
    yaprak.quadTo(5, 17, 4.6, 12);
    yaprak.quadTo(9.6, 13.6, 11, 19);
    doldur(p, yaprak, kYesil, 0.5);
}

void lale(QPainter &p, int v)
{
    sapVeYaprak(p);
    QPainterPath cicek;
    // Three points along the top give the zigzag rim, and two cubics close the shape into a bowl
    // down to y 12.6.
    cicek.moveTo(6, 3.4);
    cicek.lineTo(8.6, 6.2);
    cicek.lineTo(11, 2.2);
    cicek.lineTo(13.4, 6.2);
    cicek.lineTo(16, 3.4);
    cicek.cubicTo(16.6, 9.4, 15, 12.6, 11, 12.6);
    cicek.cubicTo(7, 12.6, 5.4, 9.4, 6, 3.4);
    doldur(p, cicek, renk(v), 0.7);
}

void papatya(QPainter &p, int v)
{
    sapVeYaprak(p);
    const QPointF m(11, 8.4);
    // Eight petals are drawn at 45° steps about m. save/restore resets the rotation each time, so
    // every petal turns from zero rather than from the previous petal.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(m);
        p.rotate(i * 45);
        QPainterPath yaprak;
        // Each petal spans from 7.8 to 2 units away from the centre. That leaves a 2-unit gap,
        // which the yellow centre of radius 2.6 covers.
        yaprak.addEllipse(QRectF(-1.8, -7.8, 3.6, 5.8));
        doldur(p, yaprak, renk(v), 0.5);
        p.restore();
    }
    boncuk(p, m, 2.6, QColor(0xff, 0xc1, 0x07), 0.5);
}

void gunes(QPainter &p, QPointF m, qreal r)
{
    QPainterPath isinlar;
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        // The rays start 1.2 units beyond r and end 3.2 beyond it. With r 5 at (11, 11), ray 0
        // runs from (17.2, 11) to (19.2, 11).
        isinlar.moveTo(m.x() + (r + 1.2) * std::cos(a), m.y() + (r + 1.2) * std::sin(a));
        isinlar.lineTo(m.x() + (r + 3.2) * std::cos(a), m.y() + (r + 3.2) * std::sin(a));
    }
    cizgi(p, QColor(0xff, 0xa0, 0x00), 1.3, isinlar);
    boncuk(p, m, r, QColor(0xff, 0xca, 0x28));
}

// o scales every offset and radius. The default colour is used by the sun-and-cloud and the small
// clouds of the last variant.
void bulut(QPainter &p, QPointF m, qreal o, const QColor &c = QColor(0xec, 0xef, 0xf1))
{
    QPainterPath yol;
    yol.addEllipse(QPointF(m.x() - 3.6 * o, m.y() + 0.6 * o), 3.2 * o, 2.8 * o);
    yol.addEllipse(QPointF(m.x(), m.y() - 1.2 * o), 4.2 * o, 4.0 * o);
    yol.addEllipse(QPointF(m.x() + 4.0 * o, m.y() + 0.6 * o), 3.2 * o, 2.8 * o);
    yol.addRoundedRect(QRectF(m.x() - 6.4 * o, m.y(), 12.8 * o, 3.4 * o), 1.6 * o, 1.6 * o);
    // The three lobes and the base overlap. WindingFill followed by simplified() merges them into
    // one outline, so doldur strokes the edge of the union and not the seams inside it.
    yol.setFillRule(Qt::WindingFill);
    doldur(p, yol.simplified(), c, 0.7);
}

void hava(QPainter &p, int v)
{
    switch (v) {
    case 0: gunes(p, QPointF(11, 11), 5); break;
    case 1:
        // The cloud is drawn after the sun, so it covers the sun's lower right.
        gunes(p, QPointF(8, 8), 4.2);
        bulut(p, QPointF(13, 14), 1.0);
        break;
    case 2: bulut(p, QPointF(11, 11), 1.35, QColor(0xcf, 0xd8, 0xdc)); break;
    case 3:
    case 4:
    case 5: {
        // Variants 3 to 5 share this cloud and differ only in what is drawn beneath it.
        bulut(p, QPointF(11, 7.5), 1.2, QColor(0xb0, 0xbe, 0xc5));
        if (v == 3) {
            QPainterPath damlalar;
            for (const qreal x : {6.5, 10.5, 14.5}) {
                damlalar.moveTo(x, 14.6);
                damlalar.lineTo(x - 1.4, 19.4);
            }
            cizgi(p, QColor(0x1e, 0x88, 0xe5), 1.3, damlalar);
        } else if (v == 4) {
            doldur(p, cokgen({{11.6, 12.4}, {8, 17.2}, {10.6, 17.2}, {9, 21.4}, {14.4, 15.6}, {11.8, 15.6}, {13.6, 12.4}}),
                   QColor(0xff, 0xd6, 0x00), 0.5);
        } else {
            QPainterPath kar;
            // Each flake is three strokes through m at 0°, 60° and 120°, which gives six arms.
            for (const QPointF m : {QPointF(7, 17), QPointF(15, 17), QPointF(11, 19.4)})
                for (int i = 0; i < 3; ++i) {
                    const double a = i * std::numbers::pi / 3;
                    kar.moveTo(m.x() - 1.6 * std::cos(a), m.y() - 1.6 * std::sin(a));
                    kar.lineTo(m.x() + 1.6 * std::cos(a), m.y() + 1.6 * std::sin(a));
                }
            cizgi(p, QColor(0x42, 0xa5, 0xf5), 0.8, kar);
        }
        break;
    }
    case 6: {
        // Subtracting a disc shifted right 4 and up 3 from the first disc leaves a crescent open
        // toward the upper right.
        QPainterPath ay = daireYolu(QPointF(11, 11), 8).subtracted(daireYolu(QPointF(15, 8), 7));
        doldur(p, ay, QColor(0xff, 0xe0, 0x82), 0.7);
        doldur(p, yildizYolu(QPointF(16.4, 14.6), 2.8, 1.2), QColor(0xff, 0xe0, 0x82), 0.5);
        break;
    }
    default: {
        // Default covers variant 7 and any other value.
        const std::array<QColor, 5> serit = {QColor(0xe5, 0x39, 0x35), QColor(0xff, 0x98, 0x00), QColor(0xfd, 0xd8, 0x35),
                                             QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5)};
        for (std::size_t i = 0; i < serit.size(); ++i) {
            // The radii are 10, 8.4, 6.8, 5.2 and 3.6. The 1.7 pen is wider than the 1.6 step, so
            // neighbouring bands touch.
            const qreal r = 10 - i * 1.6;
            QPainterPath yay;
            // The arc starts at 180°, the left end, and its sweep of -180° runs clockwise over the
            // top. That draws the upper half around (11, 17), whose outer band peaks at y 7.
            yay.arcMoveTo(QRectF(11 - r, 17 - r, 2 * r, 2 * r), 180);
            yay.arcTo(QRectF(11 - r, 17 - r, 2 * r, 2 * r), 180, -180);
            cizgi(p, serit[i], 1.7, yay);
        }
        bulut(p, QPointF(4.6, 17.4), 0.6);
        bulut(p, QPointF(17.4, 17.4), 0.6);
        break;
    }
    }
}

void yildizlar(QPainter &p, int v)
{
    doldur(p, yildizYolu(QPointF(11, 11.8), 10, 4.3), renk(v), 0.9);
    parilti(p, QPointF(9.6, 9), 1.8, 1.1);
}

void hayvanlar(QPainter &p, int tur)
{
    // This is the same hayvan drawing used for the avatars, fitted into the 20-unit box at (1, 1).
    icinde(p, QRectF(1, 1, 20, 20), 16, [tur](QPainter &q) { hayvan(q, tur); });
}

// ---- food and drink ---------------------------------------------------------------------------

void meyve(QPainter &p, int v)
{
    switch (v) {
    case 0:
    // Both bodies are symmetric about x = 11. The stem, leaf and highlight are drawn after the
    // body so they sit on top of it.
    case 1: { // apple, pear
        const QColor c = v == 0 ? QColor(0xe5, 0x39, 0x35) : QColor(0x9c, 0xcc, 0x35);
        QPainterPath govde;
        if (v == 0) {
            // Four cubics make the apple, with a dip at the top at (11, 6.4) and a notch at the
            // bottom at (11, 19.4).
            govde.moveTo(11, 6.4);
            govde.cubicTo(5, 3.4, 1.6, 10, 4.6, 16.4);
            govde.cubicTo(6.6, 20.6, 9.4, 20.6, 11, 19.4);
            govde.cubicTo(12.6, 20.6, 15.4, 20.6, 17.4, 16.4);
            govde.cubicTo(20.4, 10, 17, 3.4, 11, 6.4);
        } else {
            govde.moveTo(11, 4);
            govde.cubicTo(8, 4, 8.6, 9, 6, 12);
            govde.cubicTo(3, 16, 6, 21, 11, 21);
            govde.cubicTo(16, 21, 19, 16, 16, 12);
            govde.cubicTo(13.4, 9, 14, 4, 11, 4);
        }
        doldur(p, govde, c, 0.8);
        QPainterPath sap;
        sap.moveTo(11, 6);
        sap.quadTo(11.2, 3, 12.6, 1.4);
        cizgi(p, kKahve, 1.1, sap);
        QPainterPath yaprak;
        yaprak.moveTo(12, 3.6);
        yaprak.quadTo(15, 1, 17.6, 3);
        yaprak.quadTo(14.6, 5.4, 12, 3.6);
        doldur(p, yaprak, kYesil, 0.5);
        parilti(p, QPointF(7.4, 10.4), 1.4, 2.0);
        break;
    }
    case 2: { // cherries
        // Both stems meet at (14, 2). The cherries are drawn after the stems so they hide the
        // stems' lower ends.
        QPainterPath saplar;
        saplar.moveTo(7, 14);
        saplar.quadTo(9, 6, 14, 2);
        saplar.moveTo(15, 15);
        saplar.quadTo(14, 7, 14, 2);
        cizgi(p, QColor(0x55, 0x8b, 0x2f), 1.0, saplar);
        boncuk(p, QPointF(7, 16), 4.2, QColor(0xc6, 0x28, 0x28));
        boncuk(p, QPointF(15, 16.6), 4.2, QColor(0xd3, 0x2f, 0x2f));
        break;
    }
    case 3: { // strawberry
        QPainterPath govde;
        govde.moveTo(11, 21);
        govde.cubicTo(5, 17, 2.6, 11, 4.6, 7.6);
        govde.cubicTo(6.4, 5, 15.6, 5, 17.4, 7.6);
        govde.cubicTo(19.4, 11, 17, 17, 11, 21);
        doldur(p, govde, QColor(0xe5, 0x39, 0x35), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf1, 0x76));
        // The eight seeds are drawn with no pen; the leafy top comes last, over the upper edge of
        // the body.
        for (const QPointF m : {QPointF(8, 10), QPointF(12, 9.6), QPointF(15, 11), QPointF(7, 13.6), QPointF(11, 13),
                                QPointF(14.6, 14.4), QPointF(9.6, 16.6), QPointF(12.4, 17.6)})
            p.drawEllipse(m, 0.5, 0.7);
        doldur(p, yildizYolu(QPointF(11, 6.4), 5, 2, 6), kYesil, 0.5);
        break;
    }
    case 4: { // orange
        boncuk(p, QPointF(11, 12), 8.4, QColor(0xfb, 0x8c, 0x00));
        QPainterPath yaprak;
        yaprak.moveTo(11, 4);
        yaprak.quadTo(14, 0.6, 17, 2.6);
        yaprak.quadTo(14, 5, 11, 4);
        doldur(p, yaprak, kYesil, 0.5);
        break;
    }
    case 5: { // banana
        QPainterPath muz;
        muz.moveTo(3, 6);
        muz.cubicTo(3, 16, 12, 21, 20, 15);
        muz.cubicTo(13, 16.4, 7, 12, 5.6, 5);
        muz.closeSubpath();
        doldur(p, muz, QColor(0xfd, 0xd8, 0x35), 0.8);
        cizgi(p, kKahve, 1.4, [] { QPainterPath y; y.moveTo(3.4, 6.4); y.lineTo(4, 3.8); return y; }());
        break;
    }
    case 6: { // grapes
        const QColor mor(0x7b, 0x1f, 0xa2);
        // Berries are listed top row first, so each lower berry overlaps the ones above it. Every
        // berry is drawn 0.6 higher than its listed point.
        for (const QPointF m : {QPointF(7, 7), QPointF(11, 7), QPointF(15, 7), QPointF(9, 10.6), QPointF(13, 10.6),
                                QPointF(7, 14.2), QPointF(11, 14.2), QPointF(15, 14.2), QPointF(9, 17.8), QPointF(13, 17.8),
                                QPointF(11, 21)})
            boncuk(p, QPointF(m.x(), m.y() - 0.6), 2.3, mor, 0.5);
        cizgi(p, kKahve, 1.1, [] { QPainterPath y; y.moveTo(11, 4.6); y.quadTo(11, 2, 13, 0.8); return y; }());
        break;
    }
    default: { // a slice of watermelon
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.8));
        p.setBrush(QColor(0x43, 0xa0, 0x47));
        // Angles are in sixteenths of a degree. The pie starts at 180° and sweeps 180°
        // counter-clockwise, which gives the lower half. Each of the three pies is smaller than
        // the one before, nesting rind, pale band and flesh.
        p.drawPie(QRectF(1, -5, 20, 24), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf1, 0xf8, 0xe9));
        p.drawPie(QRectF(2.4, -3.6, 17.2, 21.4), 180 * 16, 180 * 16);
        p.setBrush(QColor(0xef, 0x53, 0x50));
        p.drawPie(QRectF(3.4, -2.6, 15.2, 19.6), 180 * 16, 180 * 16);
        p.setBrush(QColor(0x21, 0x21, 0x21));
        for (const QPointF m : {QPointF(7, 11), QPointF(11, 13.4), QPointF(15, 11), QPointF(9, 8.4), QPointF(13, 8.4)})
            p.drawEllipse(m, 0.6, 0.9);
        break;
    }
    }
}

void fincan(QPainter &p, const QColor &c, const QColor &icecek)
{
    // The handle ring is stroked first, so the cup body painted later covers its left half.
    QPainterPath kulp;
    kulp.addEllipse(QPointF(16.6, 11.6), 2.8, 2.6);
    cizgi(p, koyu(c, 25), 1.3, kulp);
    p.setPen(QPen(koyu(c, 40), 0.6));
    p.setBrush(acik(c, 30));
    p.drawEllipse(QPointF(11, 19.2), 9, 1.9);
    QPainterPath govde;
    govde.moveTo(3.6, 6.6);
    govde.lineTo(16.4, 6.6);
    govde.cubicTo(16.4, 15, 14, 18.6, 10, 18.6);
    govde.cubicTo(6, 18.6, 3.6, 15, 3.6, 6.6);
    doldur(p, govde, c, 0.7);
    p.setPen(QPen(koyu(c, 40), 0.5));
    p.setBrush(icecek);
    // The drink surface is an ellipse laid on the rim after the body is filled.
    p.drawEllipse(QPointF(10, 6.8), 6.2, 1.5);
    QPainterPath buhar;
    buhar.moveTo(8, 4.4);
    buhar.cubicTo(7, 3, 9, 2, 8, 0.4);
    buhar.moveTo(12, 4.4);
    buhar.cubicTo(11, 3, 13, 2, 12, 0.4);
    // The steam is a darker grey with alpha 200, drawn last above the rim.
    cizgi(p, saydam(QColor(0x90, 0xa4, 0xae), 200), 0.7, buhar);
}

void bardak(QPainter &p, const QColor &icecek, bool kopuk)
{
    QPainterPath govde = cokgen({{5, 3}, {17, 3}, {15.6, 20.6}, {6.4, 20.6}});
    p.save();
    // The tapered glass is used as a clip path, so the plain rectangles below fill only its
    // inside.
    p.setClipPath(govde);
    p.setPen(Qt::NoPen);
    p.setBrush(saydam(QColor(0xe3, 0xf2, 0xfd), 170));
    // The top 7 units are the translucent empty part, and the drink fills everything below.
    p.drawRect(QRectF(0, 0, 22, 7));
    p.setBrush(dikey(QRectF(0, 7, 22, 14), icecek, 20, 15));
    p.drawRect(QRectF(0, 7, 22, 15));
    if (kopuk) {
        p.setBrush(QColor(0xff, 0xfd, 0xe7));
        // The foam band, from y 5.4 to 8.4, straddles the line at 7 where the drink begins.
        p.drawRect(QRectF(0, 5.4, 22, 3));
    }
    p.setBrush(saydam(Qt::white, 110));
    p.drawRect(QRectF(6.8, 4, 1.3, 16));
    // restore removes the clip before the outline is stroked. Otherwise the outer half of the
    // stroke would be cut off.
    p.restore();
    cizgi(p, QColor(0x90, 0xa4, 0xae), 0.7, govde);
}

void icecek(QPainter &p, int v)
{
    // Variants 0 to 3 are cups and the rest are glasses; 6 and the default add foam. The default
    // catches 7 and any other value.
    switch (v) {
    case 0: fincan(p, QColor(0xfa, 0xfa, 0xfa), QColor(0x5d, 0x40, 0x37)); break;
    case 1: fincan(p, QColor(0xe5, 0x39, 0x35), QColor(0x6d, 0x4c, 0x41)); break;
    case 2: fincan(p, QColor(0x1e, 0x88, 0xe5), QColor(0xd7, 0xa8, 0x6e)); break;
    case 3: fincan(p, QColor(0x43, 0xa0, 0x47), QColor(0xa1, 0x88, 0x7f)); break;
    case 4: bardak(p, QColor(0xbb, 0xde, 0xfb), false); break;
    case 5: bardak(p, QColor(0xfa, 0xfa, 0xfa), false); break;
    case 6: bardak(p, QColor(0x4e, 0x34, 0x2e), true); break;
    default: bardak(p, QColor(0xff, 0xf5, 0x9d), true); break;
    }
}

void yemek(QPainter &p, int v)
{
    switch (v) {
    case 0: { // a slice of cake
        // The cake body, its top layer and a thin middle band are filled in that order. The middle
        // band uses pen width 0.
        doldur(p, cokgen({{2, 10}, {20, 6}, {20, 19}, {2, 19}}), QColor(0xff, 0xe0, 0xb2), 0.7);
        doldur(p, cokgen({{2, 10}, {20, 6}, {20, 9}, {2, 13}}), QColor(0xf0, 0x62, 0x92), 0.6);
        doldur(p, cokgen({{2, 15}, {20, 13.4}, {20, 15}, {2, 16.6}}), QColor(0x8d, 0x6e, 0x63), 0);
        boncuk(p, QPointF(14, 5), 2.2, QColor(0xd3, 0x2f, 0x2f), 0.5);
        break;
    }
    case 1: { // ice cream
        doldur(p, cokgen({{6, 10}, {16, 10}, {11, 21.4}}), QColor(0xe0, 0xa8, 0x5e), 0.7);
        QPainterPath izgara;
        izgara.moveTo(7.6, 12);
        izgara.lineTo(12.6, 17.6);
        izgara.moveTo(10.6, 10.4);
        izgara.lineTo(14.6, 14.2);
        izgara.moveTo(14.4, 12);
        izgara.lineTo(9.4, 17.6);
        cizgi(p, QColor(0xb0, 0x7b, 0x3a), 0.5, izgara);
        boncuk(p, QPointF(11, 7.4), 5.4, QColor(0xf4, 0x8f, 0xb1));
        boncuk(p, QPointF(11, 2.6), 1.6, QColor(0xd3, 0x2f, 0x2f), 0.4);
        break;
    }
    case 2: { // doughnut
        // The ring is a radius-9 disc minus a radius-3 hole. The icing is a smaller disc shifted
        // 0.6 up, minus a slightly larger hole, so the dough shows around both edges.
        const QPainterPath halka = daireYolu(QPointF(11, 11), 9).subtracted(daireYolu(QPointF(11, 11), 3));
        doldur(p, halka, QColor(0xe0, 0xa8, 0x5e), 0.7);
        const QPainterPath krema = daireYolu(QPointF(11, 10.4), 7.6).subtracted(daireYolu(QPointF(11, 11), 3.6));
        doldur(p, krema, QColor(0xec, 0x40, 0x7a), 0);
        p.setPen(Qt::NoPen);
        int i = 0;
        for (const QPointF m : {QPointF(6, 8), QPointF(9, 5), QPointF(14, 5.4), QPointF(16.4, 9), QPointF(15, 14.6), QPointF(6.6, 14)}) {
            // The sprinkles use renk(0, 3, 6, 9, 12, 15), which after the & 7 gives colours 0, 3,
            // 6, 1, 4 and 7.
            p.setBrush(renk(i++ * 3));
            p.drawRoundedRect(QRectF(m.x() - 0.8, m.y() - 0.4, 1.6, 0.8), 0.4, 0.4);
        }
        break;
    }
    case 3: { // lollipop
        // The stick is drawn first, from y 12, so the candy disc of radius 7 at y 8 covers its
        // top.
        cizgi(p, QColor(0xee, 0xee, 0xee), 1.6, [] { QPainterPath y; y.moveTo(11, 12); y.lineTo(11, 21.4); return y; }());
        boncuk(p, QPointF(11, 8), 7, QColor(0xff, 0x70, 0x43));
        QPainterPath spiral;
        // The spiral has 41 points. t runs from 0 to 4π, two turns, while r grows from 0.3 to 5.9.
        // At i = 20, t is 2π and r is 3.1, giving the point (14.1, 8).
        for (int i = 0; i <= 40; ++i) {
            const double t = i * 4 * std::numbers::pi / 40;
            const double r = 0.3 + 5.6 * i / 40.0;
            const QPointF n(11 + r * std::cos(t), 8 + r * std::sin(t));
            if (i == 0)
                spiral.moveTo(n);
            else
                spiral.lineTo(n);
        }
        cizgi(p, QColor(0xff, 0xf3, 0xe0), 1.1, spiral);
        break;
    }
    case 4: { // cookie
        boncuk(p, QPointF(11, 11), 9, QColor(0xd7, 0xa8, 0x6e));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4e, 0x34, 0x2e));
        for (const QPointF m : {QPointF(7, 7), QPointF(13, 6), QPointF(15, 12), QPointF(9, 12.6), QPointF(12, 16.4), QPointF(6, 15)})
            p.drawEllipse(m, 1.2, 1.0);
        break;
    }
    case 5: { // cupcake
        // The wrapper is filled first. The two cream ellipses are then merged with WindingFill and
        // simplified(), so they get one shared outline.
        doldur(p, cokgen({{4, 11}, {18, 11}, {16, 21}, {6, 21}}), QColor(0x42, 0xa5, 0xf5), 0.7);
        QPainterPath krema;
        krema.addEllipse(QPointF(11, 9), 7.6, 3.8);
        krema.addEllipse(QPointF(11, 5.6), 5, 3.2);
        krema.setFillRule(Qt::WindingFill);
        doldur(p, krema.simplified(), QColor(0xff, 0xf8, 0xe1), 0.6);
        boncuk(p, QPointF(11, 2.4), 1.8, QColor(0xd3, 0x2f, 0x2f), 0.4);
        break;
    }
    case 6: { // a wrapped sweet
        // The two end triangles reach x 6 and x 16. The body ellipse, from 5 to 17, is drawn after
        // them and covers their inner points.
        doldur(p, cokgen({{1, 6}, {6, 11}, {1, 16}}), QColor(0xab, 0x47, 0xbc), 0.6);
        doldur(p, cokgen({{21, 6}, {16, 11}, {21, 16}}), QColor(0xab, 0x47, 0xbc), 0.6);
        QPainterPath govde;
        govde.addEllipse(QPointF(11, 11), 6, 4.6);
        doldur(p, govde, QColor(0xce, 0x93, 0xd8), 0.7);
        cizgi(p, Qt::white, 1.0, [] { QPainterPath y; y.moveTo(8, 8); y.lineTo(11, 14); y.moveTo(11, 7); y.lineTo(14, 13.4); return y; }());
        break;
    }
    default: { // a slice of pizza
        doldur(p, cokgen({{2, 3}, {20, 3}, {11, 21}}), QColor(0xff, 0xca, 0x28), 0.7);
        doldur(p, yuvarlakDikdortgen(QRectF(1.4, 1.4, 19.2, 3.4), 1.6), QColor(0xd7, 0xa0, 0x5e), 0.6);
        for (const QPointF m : {QPointF(8, 8), QPointF(14, 8), QPointF(11, 13)})
            boncuk(p, m, 1.8, QColor(0xd3, 0x2f, 0x2f), 0.4);
        break;
    }
    }
}

// ---- trees and animals -----------------------------------------------------------------------

void agac(QPainter &p, int v)
{
    // Variant 7 is drawn on its own and returns before the shared trunk.
    if (v == 7) { // cactus
        const QColor c(0x66, 0xbb, 0x6a);
        doldur(p, yuvarlakDikdortgen(QRectF(8.6, 2, 4.8, 18), 2.4), c, 0.7);
        doldur(p, yuvarlakDikdortgen(QRectF(3.6, 6, 3.2, 8), 1.6), c, 0.6);
        doldur(p, yuvarlakDikdortgen(QRectF(15.2, 4, 3.2, 8), 1.6), c, 0.6);
        doldur(p, yuvarlakDikdortgen(QRectF(4.4, 12, 5, 2.6), 1.2), c, 0.5);
        doldur(p, yuvarlakDikdortgen(QRectF(12.6, 10, 5, 2.6), 1.2), c, 0.5);
        doldur(p, yuvarlakDikdortgen(QRectF(6, 19, 10, 2.6), 0.8), QColor(0xd8, 0x7a, 0x3b), 0.5);
        return;
    }
    doldur(p, yuvarlakDikdortgen(QRectF(9.6, 13, 2.8, 8.4), 0.5), kKahve, 0.5);
    // Variants 1 and 6 use the stepped polygon; 6 adds white shapes at the peak and along the
    // middle step.
    if (v == 1 || v == 6) {
        const QColor c = v == 1 ? QColor(0x2e, 0x7d, 0x32) : QColor(0x38, 0x8e, 0x3c);
        doldur(p, cokgen({{11, 1}, {18, 9}, {14.6, 9}, {19.4, 15}, {2.6, 15}, {7.4, 9}, {4, 9}}), c, 0.7);
        if (v == 6) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(cokgen({{11, 1}, {14, 4.4}, {12, 4}, {11, 5}, {9.8, 4}, {8, 4.4}}));
            p.drawPath(cokgen({{6.8, 9.4}, {15.2, 9.4}, {13.6, 10.4}, {11, 10}, {8.4, 10.4}}));
        }
        return;
    }
    // Entries 1, 6 and 7 are default QColor placeholders. They are never read, because those
    // variants return earlier.
    static const std::array<QColor, 8> yaprak = {
        QColor(0x66, 0xbb, 0x6a), {}, QColor(0xff, 0xa7, 0x26), QColor(0xe5, 0x39, 0x35),
        QColor(0xf4, 0x8f, 0xb1), QColor(0x9c, 0xcc, 0x65), {}, {},
    };
    QPainterPath tepe;
    tepe.addEllipse(QPointF(11, 8), 7.6, 6.6);
    tepe.addEllipse(QPointF(6.4, 11.4), 4.4, 3.8);
    tepe.addEllipse(QPointF(15.6, 11.4), 4.4, 3.8);
    tepe.setFillRule(Qt::WindingFill);
    // The crown is three overlapping ellipses merged into one outline, coloured from the table by
    // v. v must lie between 0 and 7, which motif ensures.
    doldur(p, tepe.simplified(), yaprak[std::size_t(v)], 0.7);
    if (v == 5) {
        for (const QPointF m : {QPointF(8, 6), QPointF(14, 8), QPointF(10, 11)})
            boncuk(p, m, 1.2, QColor(0xe5, 0x39, 0x35), 0);
    }
}

void balik(QPainter &p, int v)
{
    const QColor c = renk(v);
    // The tail is filled first, so the body, which reaches x 16.6, covers the tail's point at (15,
    // 11).
    doldur(p, cokgen({{15, 11}, {21, 5}, {21, 17}}), koyu(c, 10), 0.7);
    QPainterPath govde;
    govde.moveTo(1.4, 11);
    govde.cubicTo(4, 4.4, 12, 4, 16.6, 11);
    govde.cubicTo(12, 18, 4, 17.6, 1.4, 11);
    doldur(p, govde, c, 0.8);
    boncuk(p, QPointF(5.8, 9.6), 1.5, Qt::white, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    // The dark pupil sits 0.2 to the left of the white eye's centre.
    p.drawEllipse(QPointF(5.6, 9.6), 0.7, 0.7);
    cizgi(p, koyu(c, 25), 0.7, [] { QPainterPath y; y.moveTo(9.6, 7.6); y.quadTo(11, 11, 9.6, 14.4); return y; }());
}

void kelebek(QPainter &p, int v)
{
    const QColor c = renk(v);
    for (const bool sag : {false, true}) {
        p.save();
        if (sag) {
            // translate(22, 0) followed by scale(-1, 1) maps x to 22 - x, so on the second pass
            // the same wing paths are mirrored about x = 11. save/restore keeps the mirror from
            // reaching the body.
            p.translate(22, 0);
            p.scale(-1, 1);
        }
        QPainterPath ust;
        ust.addEllipse(QRectF(1.4, 2.4, 9, 9));
        doldur(p, ust, c, 0.7);
        QPainterPath alt;
        alt.addEllipse(QRectF(3.4, 10.4, 7, 8));
        doldur(p, alt, acik(c, 25), 0.7);
        boncuk(p, QPointF(6, 7), 1.5, Qt::white, 0);
        p.restore();
    }
    // The body and feelers are drawn after both wings, so they lie over the wings' inner edges.
    doldur(p, yuvarlakDikdortgen(QRectF(10, 4.4, 2, 14), 1), QColor(0x4e, 0x34, 0x2e), 0);
    cizgi(p, QColor(0x4e, 0x34, 0x2e), 0.7, [] { QPainterPath y; y.moveTo(10.6, 4.8); y.quadTo(9, 1.6, 7.4, 1); y.moveTo(11.4, 4.8); y.quadTo(13, 1.6, 14.6, 1); return y; }());
}

void kus(QPainter &p, int v)
{
    const QColor c = renk(v);
    QPainterPath govde;
    // The body and head ellipses are merged into one outline. The darker wing, the beak and the
    // eye are drawn on top in that order.
    govde.addEllipse(QRectF(3, 7, 14, 12));
    govde.addEllipse(QRectF(10, 3, 9, 9));
    govde.setFillRule(Qt::WindingFill);
    doldur(p, govde.simplified(), c, 0.8);
    QPainterPath kanat;
    kanat.moveTo(5, 11);
    kanat.quadTo(9, 9.6, 12.6, 12.6);
    kanat.quadTo(8, 17.4, 5, 11);
    doldur(p, kanat, koyu(c, 15), 0.6);
    doldur(p, cokgen({{18.6, 6.6}, {21.6, 8}, {18.6, 9.4}}), QColor(0xff, 0x98, 0x00), 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(QPointF(15.6, 6.8), 0.9, 0.9);
}

void yaprak(QPainter &p, int v)
{
    static const std::array<QColor, 8> renkler = {
        QColor(0x2e, 0x7d, 0x32), QColor(0x9c, 0xcc, 0x35), QColor(0xfd, 0xd8, 0x35), QColor(0xfb, 0x8c, 0x00),
        QColor(0xc6, 0x28, 0x28), QColor(0x79, 0x55, 0x48), QColor(0x00, 0x89, 0x7b), QColor(0x7b, 0x1f, 0xa2),
    };
    // This motif uses its own eight-colour table instead of renk, with no masking of v. v has to
    // lie between 0 and 7, which motif checks.
    const QColor c = renkler[std::size_t(v)];
    QPainterPath govde;
    govde.moveTo(3, 19);
    govde.cubicTo(2, 9, 8, 2.6, 20, 2);
    govde.cubicTo(19.4, 14, 13, 20, 3, 19);
    doldur(p, govde, c, 0.8);
    // Three separate strokes: the long midrib and two short side veins.
    QPainterPath damarlar;
    damarlar.moveTo(2, 20);
    damarlar.lineTo(16, 6);
    damarlar.moveTo(8, 14);
    damarlar.lineTo(8, 9);
    damarlar.moveTo(11, 11);
    damarlar.lineTo(15, 11.6);
    cizgi(p, koyu(c, 30), 0.7, damarlar);
}

using MotifCizer = void (*)(QPainter &, int);

} // namespace

// Captureless lambdas convert to MotifCizer, which lets the two hayvanlar rows, kinds 0–7 and
// 8–15, sit in the same table as the named functions.
void motif(QPainter &p, int sira, int cesit)
{
    // Nature, food and animals first, then the rows of things, then faces in eight colours.
    static const std::array<MotifCizer, kDogaSirasi> satirlar = {
        kalpler, ikiKalp, lale, papatya, hava, yildizlar,
        [](QPainter &q, int v) { hayvanlar(q, v); }, [](QPainter &q, int v) { hayvanlar(q, v + 8); },
        meyve, icecek, yemek, agac, balik, kelebek, kus, yaprak,
    };
    // Variants outside 0 to 7, and any negative row, draw nothing. Rows at or above kMotifSirasi
    // also fall through every branch and draw nothing.
    if (cesit < 0 || cesit >= 8 || sira < 0)
        return;
    // The ranges follow each other, and each later group gets a row number counted from its own
    // start. For example, sira = kDogaSirasi + 2 calls esya(p, 2, cesit).
    if (sira < kDogaSirasi)
        satirlar[std::size_t(sira)](p, cesit);
    else if (sira < kDogaSirasi + kEsyaSirasi)
        esya(p, sira - kDogaSirasi, cesit);
    else if (sira < kMotifSirasi)
        renkliYuz(p, sira - kDogaSirasi - kEsyaSirasi, cesit);
}

} // namespace Artwork::Cizer
