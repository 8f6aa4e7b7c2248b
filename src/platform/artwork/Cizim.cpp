/*
 * Drawing helpers that the artwork drawers build on: colour shading, gradients, shapes such as
 * hearts, suits, stars and drops, a 3 x 5 pixel font, people and animal heads in a 16-unit box,
 * playing cards, tiles and tileable value noise. The heart, spade and club outlines are built once
 * in the unit square and mapped onto each target rectangle through birimden. Most painting helpers
 * leave the pen and brush they set on the painter. cizgi, the dot of soruIsareti, pikselYazi and
 * the rotated animal parts save and restore it, so callers set their own pen and brush before each
 * draw.
 */
#include "platform/artwork/Cizim.h"

#include <QHash>

#include <cmath>
#include <numbers>

namespace Artwork::Cizim {

// A new QImage holds undefined pixels, so the fill is what makes it fully transparent; Artwork
// hands it out for indexes outside a list.
QImage bos(QSize boyut)
{
    QImage sonuc(boyut, QImage::Format_ARGB32_Premultiplied);
    sonuc.fill(Qt::transparent);
    return sonuc;
}

// Moves each channel yuzde percent of the way to 255 with integer division and keeps alpha: red
// 100 at 60 gives 100 + 155 * 60 / 100 = 193. yuzde 0 leaves the colour unchanged and 100 gives
// white.
QColor acik(const QColor &renk, int yuzde)
{
    const auto kat = [yuzde](int c) { return c + (255 - c) * yuzde / 100; };
    return QColor(kat(renk.red()), kat(renk.green()), kat(renk.blue()), renk.alpha());
}

// Scales each channel down to (100 - yuzde) percent: 200 at 25 gives 150, and yuzde 100 gives
// black.
QColor koyu(const QColor &renk, int yuzde)
{
    const auto kat = [yuzde](int c) { return c * (100 - yuzde) / 100; };
    return QColor(kat(renk.red()), kat(renk.green()), kat(renk.blue()), renk.alpha());
}

// Copies the colour and replaces only its alpha, 0 to 255.
QColor saydam(const QColor &renk, int alfa)
{
    QColor sonuc = renk;
    sonuc.setAlpha(alfa);
    return sonuc;
}

const std::array<QColor, 8> &sekizRenk()
{
    // Built once on first use and returned by reference, so all callers share one array.
    static const std::array<QColor, 8> renkler = {
        QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
        QColor(0x00, 0xbf, 0xa5), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa), QColor(0xec, 0x40, 0x7a),
    };
    return renkler;
}

QLinearGradient dikey(const QRectF &r, const QColor &renk, int acikYuzde, int koyuYuzde)
{
    // Runs from the top edge of r to the bottom edge, lightened at the top and darkened at the
    // bottom. doldur passes only r and the colour, so it gets the default percentages.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, acik(renk, acikYuzde));
    g.setColorAt(1, koyu(renk, koyuYuzde));
    return g;
}

QRadialGradient kure(const QRectF &r, const QColor &renk)
{
    // The centre is the centre of r and the radius is 0.6 of its width, beyond the 0.5 of a circle
    // that fills r. The focal point sits 35 % across and 30 % down, which moves the light stop
    // toward the upper left.
    QRadialGradient g(r.center(), r.width() * 0.6, QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3));
    g.setColorAt(0, acik(renk, 60));
    g.setColorAt(0.6, renk);
    g.setColorAt(1, koyu(renk, 25));
    return g;
}

void doldur(QPainter &p, const QPainterPath &yol, const QColor &renk, qreal kalem)
{
    // The gradient spans the path's own bounding box, so any shape gets the same light-to-dark run
    // from its top to its bottom.
    p.setBrush(dikey(yol.boundingRect(), renk));
    // The outline is the fill colour darkened by 45 %; kalem 0 or less draws none. Pen and brush
    // stay set after the call.
    if (kalem > 0)
        p.setPen(QPen(koyu(renk, 45), kalem, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(yol);
}

void cizgi(QPainter &p, const QColor &renk, qreal kalem, const QPainterPath &yol)
{
    // Saves and restores the painter so the caller's pen and brush survive; round caps and joins
    // round off line ends and corners.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(renk, kalem, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(yol);
    p.restore();
}

QPainterPath yildizYolu(QPointF merkez, qreal dis, qreal ic, int kose)
{
    QPainterPath yol;
    for (int i = 0; i < 2 * kose; ++i) {
        // 2 * kose points alternate between the outer and inner radius, starting straight up at
        // -pi/2 and stepping pi / kose: kose 5 gives 10 points 36 degrees apart, the first at the
        // top.
        const double aci = -std::numbers::pi / 2 + i * std::numbers::pi / kose;
        const qreal r = i % 2 == 0 ? dis : ic;
        const QPointF n(merkez.x() + r * std::cos(aci), merkez.y() + r * std::sin(aci));
        if (i == 0)
            yol.moveTo(n);
        else
            yol.lineTo(n);
    }
    yol.closeSubpath();
    return yol;
}

namespace {

// Maps the unit square onto r.
QPainterPath birimden(const QPainterPath &birim, const QRectF &r)
{
    // Qt applies the scale before the translation, so the unit point (0.5, 1) in r = (10, 20, 40,
    // 40) lands at (10 + 20, 20 + 40) = (30, 60).
    QTransform t;
    t.translate(r.left(), r.top());
    t.scale(r.width(), r.height());
    return t.map(birim);
}

QPainterPath birimKalp()
{
    QPainterPath yol;
    // Starts at the 0-degree point of the left lobe's circle and sweeps 200 degrees over its top;
    // two cubics then run down to the tip at (0.5, 1) and back up.
    yol.moveTo(0.5, 0.25);
    yol.arcTo(QRectF(0, 0, 0.5, 0.5), 0, 200);
    yol.cubicTo(0.03, 0.55, 0.3, 0.75, 0.5, 1.0);
    // (0.985, 0.335) is the point at -20 degrees on the right lobe's circle (centre (0.75, 0.25),
    // radius 0.25), where the next arc starts, so the two join. That arc ends at 180 degrees, back
    // at the start point (0.5, 0.25).
    yol.cubicTo(0.7, 0.75, 0.97, 0.55, 0.985, 0.335);
    yol.arcTo(QRectF(0.5, 0, 0.5, 0.5), -20, 200);
    yol.closeSubpath();
    return yol;
}

} // namespace

QPainterPath kalpYolu(const QRectF &r)
{
    // The unit heart is built once, thread-safely, and each call only maps it onto r.
    static const QPainterPath birim = birimKalp();
    return birimden(birim, r);
}

QPainterPath macaYolu(const QRectF &r)
{
    static const QPainterPath birim = [] {
        // Translating and then scaling gives y' = 0.78 - 0.78 * y. The heart turns upside down:
        // its tip at y 1 goes to 0 and the top of its lobes at 0 goes to 0.78. The stem starts at
        // 0.55, inside the body, and reaches the bottom edge.
        QTransform ters;
        ters.translate(0, 0.78);
        ters.scale(1, -0.78);
        QPainterPath govde = ters.map(birimKalp());
        QPainterPath sap;
        sap.moveTo(0.5, 0.55);
        sap.quadTo(0.5, 0.9, 0.25, 1.0);
        sap.lineTo(0.75, 1.0);
        sap.quadTo(0.5, 0.9, 0.5, 0.55);
        // united merges the stem into the body as one outline, and simplified removes the inner
        // edges, so the mark fills as a single shape.
        return govde.united(sap).simplified();
    }();
    return birimden(birim, r);
}

QPainterPath sinekYolu(const QRectF &r)
{
    static const QPainterPath birim = [] {
        // Three circles of radius 0.23 and a bar between them. WindingFill keeps the overlaps
        // filled, then the stem is united in as with the spade.
        QPainterPath yol;
        yol.addEllipse(QPointF(0.5, 0.26), 0.23, 0.23);
        yol.addEllipse(QPointF(0.25, 0.58), 0.23, 0.23);
        yol.addEllipse(QPointF(0.75, 0.58), 0.23, 0.23);
        yol.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
        QPainterPath sap;
        sap.moveTo(0.5, 0.5);
        sap.quadTo(0.5, 0.9, 0.27, 1.0);
        sap.lineTo(0.73, 1.0);
        sap.quadTo(0.5, 0.9, 0.5, 0.5);
        yol.setFillRule(Qt::WindingFill);
        return yol.united(sap).simplified();
    }();
    return birimden(birim, r);
}

QPainterPath karoYolu(const QRectF &r)
{
    // Four curves bow inward between the four points; unlike the other marks, the diamond is built
    // anew on each call.
    QPainterPath birim;
    birim.moveTo(0.5, 0);
    birim.quadTo(0.62, 0.3, 0.92, 0.5);
    birim.quadTo(0.62, 0.7, 0.5, 1);
    birim.quadTo(0.38, 0.7, 0.08, 0.5);
    birim.quadTo(0.38, 0.3, 0.5, 0);
    return birimden(birim, r);
}

QPainterPath damlaYolu(QPointF uc, qreal boy)
{
    // The round end has radius 0.34 * boy and its lowest point at uc.y + boy: boy 10 gives r 3.4
    // and a centre 6.6 below the tip.
    const qreal r = boy * 0.34;
    const QPointF m(uc.x(), uc.y() + boy - r);
    QPainterPath yol;
    yol.moveTo(uc);
    yol.quadTo(uc.x() + r * 0.9, uc.y() + boy * 0.4, m.x() + r, m.y());
    // From the circle's right point, a sweep of -180 degrees runs through the bottom to the left
    // point, and the last curve returns to the tip.
    yol.arcTo(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), 0, -180);
    yol.quadTo(uc.x() - r * 0.9, uc.y() + boy * 0.4, uc.x(), uc.y());
    return yol;
}

QPainterPath yuvarlakDikdortgen(const QRectF &r, qreal yaricap)
{
    QPainterPath yol;
    // yaricap is used for both corner radii, in absolute units.
    yol.addRoundedRect(r, yaricap, yaricap);
    return yol;
}

QPainterPath daireYolu(QPointF merkez, qreal yaricap)
{
    QPainterPath yol;
    yol.addEllipse(merkez, yaricap, yaricap);
    return yol;
}

QPainterPath cokgen(std::initializer_list<QPointF> noktalar)
{
    QPainterPath yol;
    bool ilk = true;
    for (const QPointF n : noktalar) {
        if (ilk)
            yol.moveTo(n);
        else
            yol.lineTo(n);
        ilk = false;
    }
    yol.closeSubpath();
    return yol;
}

void boncuk(QPainter &p, QPointF merkez, qreal yaricap, const QColor &renk, qreal kalem)
{
    // A shaded ball from kure, outlined in the colour darkened by 40 % when kalem is above 0.
    p.setPen(kalem > 0 ? QPen(koyu(renk, 40), kalem) : QPen(Qt::NoPen));
    p.setBrush(kure(QRectF(merkez.x() - yaricap, merkez.y() - yaricap, 2 * yaricap, 2 * yaricap), renk));
    p.drawEllipse(merkez, yaricap, yaricap);
}

void parilti(QPainter &p, QPointF merkez, qreal rx, qreal ry)
{
    p.setPen(Qt::NoPen);
    // White at alpha 150 of 255 lets the colour below show through as a highlight.
    p.setBrush(saydam(Qt::white, 150));
    p.drawEllipse(merkez, rx, ry);
}

void soruIsareti(QPainter &p, const QRectF &r, const QColor &renk, qreal kalem)
{
    const qreal rx = r.width() * 0.36;
    const qreal ry = r.height() * 0.24;
    // The hook's centre sits ry + kalem / 2 below the top of r, so the top edge of the stroke
    // reaches the top of r and no higher.
    const QPointF m(r.center().x(), r.top() + ry + kalem / 2);
    QPainterPath yol;
    yol.moveTo(m.x() - rx, m.y());
    // From the left (180 degrees) the arc sweeps 250 degrees clockwise over the top and around the
    // right side, then a curve takes the stroke down to 70 % of the height.
    yol.arcTo(QRectF(m.x() - rx, m.y() - ry, 2 * rx, 2 * ry), 180, -250);
    yol.quadTo(m.x(), m.y() + ry * 1.2, m.x(), r.top() + r.height() * 0.7);
    cizgi(p, renk, kalem, yol);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    // The dot is filled, not stroked, in the same colour; restore brings back the caller's pen and
    // brush.
    p.drawEllipse(QPointF(m.x(), r.bottom() - kalem * 0.6), kalem * 0.65, kalem * 0.65);
    p.restore();
}

// ---- pixel font -------------------------------------------------------------------------------

namespace {

// Five rows of three cells, the top row first, the left cell in the highest bit.
const QHash<QChar, std::array<int, 5>> &glifler()
{
    // Each character is looked up in this table; a character missing from it draws no cells but
    // still takes up its width.
    static const QHash<QChar, std::array<int, 5>> tablo = {
        {u'0', {7, 5, 5, 5, 7}}, {u'1', {2, 6, 2, 2, 7}}, {u'2', {7, 1, 7, 4, 7}}, {u'3', {7, 1, 3, 1, 7}},
        {u'4', {5, 5, 7, 1, 1}}, {u'5', {7, 4, 7, 1, 7}}, {u'6', {7, 4, 7, 5, 7}}, {u'7', {7, 1, 1, 2, 2}},
        {u'8', {7, 5, 7, 5, 7}}, {u'9', {7, 5, 7, 1, 7}}, {u'O', {2, 5, 5, 5, 2}}, {u'K', {5, 5, 6, 5, 5}},
        {u'S', {3, 4, 2, 1, 6}}, {u'B', {6, 5, 6, 5, 6}}, {u'P', {6, 5, 6, 4, 4}}, {u'i', {2, 0, 2, 2, 2}},
        {u'Z', {7, 1, 2, 4, 7}}, {u'G', {3, 4, 5, 5, 3}}, {u'!', {2, 2, 2, 0, 2}}, {u'?', {6, 1, 2, 0, 2}},
        {u'A', {2, 5, 7, 5, 5}}, {u'+', {0, 2, 7, 2, 0}}, {u'-', {0, 0, 7, 0, 0}},
    };
    return tablo;
}

} // namespace

qreal pikselYaziGenisligi(const QString &yazi, qreal nokta)
{
    // Each character is 3 cells plus a 1-cell gap, with no gap after the last: "12" at nokta 2 is
    // (2 * 4 - 1) * 2 = 14. The count is in UTF-16 units of the QString.
    return yazi.isEmpty() ? 0 : (yazi.size() * 4 - 1) * nokta;
}

void pikselYazi(QPainter &p, QPointF solUst, const QString &yazi, const QColor &renk, qreal nokta)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    // Antialiasing is turned off so the cells are drawn with hard edges; restore turns it back on.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath yol;
    qreal x = solUst.x();
    for (const QChar c : yazi) {
        const auto it = glifler().constFind(c);
        if (it != glifler().constEnd()) {
            // Bit 4 >> sutun picks the column: 4 for the left cell, 2 for the middle, 1 for the
            // right.
            for (int satir = 0; satir < 5; ++satir)
                for (int sutun = 0; sutun < 3; ++sutun)
                    if ((*it)[satir] & (4 >> sutun))
                        yol.addRect(QRectF(x + sutun * nokta, solUst.y() + satir * nokta, nokta, nokta));
        }
        // Advances 4 cells (3 for the glyph and 1 for the gap), matching pikselYaziGenisligi.
        x += 4 * nokta;
    }
    // All cells go into one path and one draw; WindingFill makes sure no overlap between cell
    // rectangles can cancel out into a hole.
    yol.setFillRule(Qt::WindingFill);
    p.drawPath(yol);
    p.restore();
}

void pikselYaziOrtala(QPainter &p, QPointF merkez, const QString &yazi, const QColor &renk, qreal nokta,
                      const QColor &kenar)
{
    // Centres the text's width on merkez.x and its 5-row height on merkez.y (2.5 rows up),
    // rounding the corner to whole units.
    const QPointF sol(std::round(merkez.x() - pikselYaziGenisligi(yazi, nokta) / 2),
                      std::round(merkez.y() - 2.5 * nokta));
    // The outline is made by drawing the text in kenar shifted one cell left, right, up and down,
    // then drawing the main colour on top; an invalid kenar skips it.
    if (kenar.isValid()) {
        for (const QPointF k : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            pikselYazi(p, sol + k * nokta, yazi, kenar, nokta);
    }
    pikselYazi(p, sol, yazi, renk, nokta);
}

// ---- people, animals, cards, tiles ------------------------------------------------------------

void kisi(QPainter &p, const QColor &renk, bool kadin)
{
    // A figure in a 16-unit box: the body runs from y 9.6 to 15.6 and the head is centred at (8,
    // 5.6). Each part is painted over the one before it, so the woman's long hair comes first and
    // only its edges show past the head and body; the fringe and eyes go last.
    const QColor ten(0xff, 0xdb, 0xb8);
    const QColor sac = kadin ? QColor(0x7a, 0x3e, 0x1d) : QColor(0x4e, 0x34, 0x2e);
    QPainterPath govde;
    govde.moveTo(2.2, 15.6);
    govde.cubicTo(2.2, 10.6, 4.8, 9.6, 8, 9.6);
    govde.cubicTo(11.2, 9.6, 13.8, 10.6, 13.8, 15.6);
    govde.closeSubpath();
    if (kadin) {
        QPainterPath uzunSac;
        uzunSac.addRoundedRect(QRectF(3.9, 1.2, 8.2, 9.6), 3.8, 3.8);
        doldur(p, uzunSac, sac, 0.6);
    }
    doldur(p, govde, renk, 0.7);
    QPainterPath bas;
    bas.addEllipse(QPointF(8, 5.6), 3.2, 3.5);
    doldur(p, bas, ten, 0.6);
    QPainterPath perce;
    perce.moveTo(4.8, 5.4);
    perce.cubicTo(4.6, 1.4, 11.4, 1.4, 11.2, 5.4);
    perce.cubicTo(10, 3.6, 7.2, 3.4, 4.8, 5.4);
    doldur(p, perce, sac, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x23, 0x00));
    p.drawEllipse(QPointF(6.8, 6.2), 0.45, 0.55);
    p.drawEllipse(QPointF(9.2, 6.2), 0.45, 0.55);
}

namespace {

// Helpers for the figures below; each one sets the pen and brush and leaves them set.
void oval(QPainter &p, const QRectF &r, const QColor &renk, qreal kalem = 0.6)
{
    QPainterPath yol;
    yol.addEllipse(r);
    doldur(p, yol, renk, kalem);
}

void daire(QPainter &p, QPointF m, qreal r, const QColor &renk, qreal kalem = 0.6)
{
    // A circle of radius r about m, drawn as an oval in its bounding square.
    oval(p, QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), renk, kalem);
}

void duz(QPainter &p, const QPainterPath &yol, const QColor &renk)
{
    // A flat fill with no outline, for inner details such as ears and noses.
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawPath(yol);
}

void nokta(QPainter &p, QPointF m, qreal r, const QColor &renk)
{
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawEllipse(m, r, r);
}

void gozler(QPainter &p, QPointF sol, QPointF sag, qreal r = 0.95)
{
    // A dark pupil with a small white catch light 0.35 r up and to the left, radius 0.38 r; the
    // order of the draws puts the light on top of the pupil.
    for (const QPointF m : {sol, sag}) {
        nokta(p, m, r, QColor(0x1b, 0x14, 0x10));
        nokta(p, m + QPointF(-r * 0.35, -r * 0.35), r * 0.38, Qt::white);
    }
}

QPainterPath ucgen(QPointF a, QPointF b, QPointF c)
{
    QPainterPath yol;
    yol.moveTo(a);
    yol.lineTo(b);
    yol.lineTo(c);
    yol.closeSubpath();
    return yol;
}

QPainterPath elips(const QRectF &r)
{
    QPainterPath yol;
    yol.addEllipse(r);
    return yol;
}

void biyik(QPainter &p, const QColor &renk)
{
    // Two whiskers on each side of the nose, built as one path of separate segments (each moveTo
    // starts a new one) and stroked in one call.
    QPainterPath yol;
    yol.moveTo(5.2, 10.8);
    yol.lineTo(2.2, 10.2);
    yol.moveTo(5.2, 11.6);
    yol.lineTo(2.4, 12.2);
    yol.moveTo(10.8, 10.8);
    yol.lineTo(13.8, 10.2);
    yol.moveTo(10.8, 11.6);
    yol.lineTo(13.6, 12.2);
    cizgi(p, renk, 0.4, yol);
}

void gulumse(QPainter &p, QPointF m, qreal w, const QColor &renk, qreal kalem = 0.6)
{
    QPainterPath yol;
    // Two curves meet at m, each sinking between one end and m, so the mouth runs from m.x - w / 2
    // to m.x + w / 2. Each half dips at most 0.225 w below m.y: 0.45 for w 2.
    yol.moveTo(m.x() - w / 2, m.y());
    yol.quadTo(m.x() - w / 4, m.y() + w * 0.45, m.x(), m.y());
    yol.quadTo(m.x() + w / 4, m.y() + w * 0.45, m.x() + w / 2, m.y());
    cizgi(p, renk, kalem, yol);
}

const QColor kPembe(0xf4, 0x8f, 0xb1);
const QColor kKoyu(0x2b, 0x1d, 0x14);

} // namespace

// tur 0 to 14 picks an animal and any other value picks the alien, each in a 16-unit box. Within
// each case the parts are painted back to front, since later fills cover earlier ones.
void hayvan(QPainter &p, int tur)
{
    switch (tur) {
    case 0: { // cat
        const QColor kurk(0xf2, 0x9b, 0x38);
        // The ears come first, so the head oval drawn after them covers their bases; the pink
        // inner ears are drawn before the head for the same reason.
        doldur(p, ucgen({2.6, 7}, {3.4, 1.2}, {7.4, 4.4}), kurk, 0.6);
        doldur(p, ucgen({13.4, 7}, {12.6, 1.2}, {8.6, 4.4}), kurk, 0.6);
        duz(p, ucgen({3.6, 5.6}, {4, 2.6}, {6.2, 4.4}), kPembe);
        duz(p, ucgen({12.4, 5.6}, {12, 2.6}, {9.8, 4.4}), kPembe);
        oval(p, QRectF(2.2, 3.6, 11.6, 10.8), kurk);
        // Three forehead stripes, built as one path of separate segments.
        cizgi(p, koyu(kurk, 20), 0.7, [] { QPainterPath y; y.moveTo(8, 3.9); y.lineTo(8, 5.6); y.moveTo(6.6, 4.1); y.lineTo(6.9, 5.4); y.moveTo(9.4, 4.1); y.lineTo(9.1, 5.4); return y; }());
        gozler(p, {5.8, 8.6}, {10.2, 8.6});
        duz(p, ucgen({7.2, 10.3}, {8.8, 10.3}, {8, 11.2}), QColor(0xe9, 0x5b, 0x7e));
        gulumse(p, {8, 11.4}, 2.6, kKoyu, 0.45);
        biyik(p, koyu(kurk, 55));
        break;
    }
    case 1: { // dog
        const QColor kurk(0xd9, 0xa0, 0x66);
        const QColor kulak(0x8b, 0x5a, 0x2b);
        oval(p, QRectF(3, 3, 10, 11), kurk);
        // Each ear is drawn about its own top point: translate there, rotate 18 degrees outward
        // (left +18, right -18), draw, then restore, so the next ear starts from the plain
        // coordinates.
        p.save();
        p.translate(3.2, 4.2);
        p.rotate(18);
        oval(p, QRectF(-2, -1, 3.6, 8), kulak);
        p.restore();
        p.save();
        p.translate(12.8, 4.2);
        p.rotate(-18);
        oval(p, QRectF(-1.6, -1, 3.6, 8), kulak);
        p.restore();
        // Drawn after the head, so the ears hang over its sides and the light muzzle sits on top.
        oval(p, QRectF(5.1, 8.8, 5.8, 4.6), QColor(0xf6, 0xe2, 0xc8), 0.5);
        nokta(p, {8, 9.8}, 1.05, kKoyu);
        gozler(p, {6, 7.3}, {10, 7.3});
        duz(p, elips(QRectF(7.4, 11.8, 1.6, 1.9)), QColor(0xe5, 0x5c, 0x6e));
        gulumse(p, {8, 11.2}, 2.8, kKoyu, 0.45);
        break;
    }
    case 2: { // bear
        const QColor kurk(0x9b, 0x6b, 0x43);
        daire(p, {4.2, 4.6}, 2.2, kurk);
        daire(p, {11.8, 4.6}, 2.2, kurk);
        // The lighter inner ears lie over the ear circles, and the head drawn next covers their
        // lower parts.
        nokta(p, {4.2, 4.6}, 1.1, acik(kurk, 35));
        nokta(p, {11.8, 4.6}, 1.1, acik(kurk, 35));
        oval(p, QRectF(2.4, 3.6, 11.2, 10.8), kurk);
        oval(p, QRectF(5.4, 8.8, 5.2, 4.2), QColor(0xe8, 0xcc, 0xa6), 0.4);
        duz(p, elips(QRectF(7, 9.2, 2, 1.4)), kKoyu);
        gozler(p, {5.9, 7.7}, {10.1, 7.7});
        gulumse(p, {8, 11}, 2.2, kKoyu, 0.45);
        break;
    }
    case 3: { // rabbit
        const QColor kurk(0xee, 0xee, 0xf0);
        oval(p, QRectF(4.2, 0.2, 3, 8), kurk);
        oval(p, QRectF(8.8, 0.2, 3, 8), kurk);
        duz(p, elips(QRectF(5.1, 1.4, 1.2, 5.4)), kPembe);
        duz(p, elips(QRectF(9.7, 1.4, 1.2, 5.4)), kPembe);
        oval(p, QRectF(3, 5.2, 10, 10), kurk);
        gozler(p, {6.2, 9.4}, {9.8, 9.4});
        duz(p, ucgen({7.3, 11}, {8.7, 11}, {8, 11.8}), QColor(0xe9, 0x5b, 0x7e));
        nokta(p, {5.2, 11.6}, 0.9, saydam(kPembe, 150));
        nokta(p, {10.8, 11.6}, 0.9, saydam(kPembe, 150));
        gulumse(p, {8, 12}, 2, kKoyu, 0.4);
        break;
    }
    case 4: { // panda
        daire(p, {4.2, 5}, 2.1, QColor(0x26, 0x26, 0x26));
        daire(p, {11.8, 5}, 2.1, QColor(0x26, 0x26, 0x26));
        oval(p, QRectF(2.4, 3.6, 11.2, 10.8), QColor(0xfa, 0xfa, 0xfa));
        // The eye patches tilt 30 degrees toward the middle of the face: x < 8 picks +30 for the
        // left patch and -30 for the right.
        for (const qreal x : {5.8, 10.2}) {
            p.save();
            p.translate(x, 8.6);
            p.rotate(x < 8 ? 30 : -30);
            duz(p, elips(QRectF(-1.5, -1.9, 3, 3.8)), QColor(0x26, 0x26, 0x26));
            p.restore();
        }
        // White eyes, then dark pupils, go on top of the patches.
        nokta(p, {6.0, 8.3}, 0.7, Qt::white);
        nokta(p, {10.0, 8.3}, 0.7, Qt::white);
        nokta(p, {6.0, 8.3}, 0.4, kKoyu);
        nokta(p, {10.0, 8.3}, 0.4, kKoyu);
        duz(p, elips(QRectF(7.1, 10.3, 1.8, 1.2)), QColor(0x26, 0x26, 0x26));
        gulumse(p, {8, 11.9}, 2, kKoyu, 0.4);
        break;
    }
    case 5: { // fox
        const QColor kurk(0xef, 0x7d, 0x22);
        doldur(p, ucgen({2.2, 7.4}, {2.6, 0.8}, {7.2, 4.4}), kurk, 0.6);
        doldur(p, ucgen({13.8, 7.4}, {13.4, 0.8}, {8.8, 4.4}), kurk, 0.6);
        duz(p, ucgen({3.3, 5.8}, {3.2, 2.2}, {5.8, 4.4}), QColor(0x3e, 0x27, 0x23));
        duz(p, ucgen({12.7, 5.8}, {12.8, 2.2}, {10.2, 4.4}), QColor(0x3e, 0x27, 0x23));
        // One outline for the whole head: wide cheeks at y 6.4, narrowing to the chin at (8,
        // 14.6).
        QPainterPath bas;
        bas.moveTo(1.8, 6.4);
        bas.quadTo(2.4, 3.6, 5.4, 3.8);
        bas.lineTo(10.6, 3.8);
        bas.quadTo(13.6, 3.6, 14.2, 6.4);
        bas.quadTo(13.8, 10.4, 8, 14.6);
        bas.quadTo(2.2, 10.4, 1.8, 6.4);
        doldur(p, bas, kurk, 0.6);
        // The pale lower face, drawn flat over the lower half of the head.
        QPainterPath yanak;
        yanak.moveTo(2.6, 8.6);
        yanak.quadTo(5.4, 8, 8, 10.2);
        yanak.quadTo(10.6, 8, 13.4, 8.6);
        yanak.quadTo(12, 11.8, 8, 14.4);
        yanak.quadTo(4, 11.8, 2.6, 8.6);
        duz(p, yanak, QColor(0xfb, 0xf3, 0xe8));
        gozler(p, {5.7, 7.6}, {10.3, 7.6}, 0.85);
        nokta(p, {8, 13.3}, 0.9, kKoyu);
        break;
    }
    case 6: { // frog
        const QColor deri(0x6c, 0xc0, 0x4a);
        // Eye domes and head go first; the white eyes are then drawn again on top of the head,
        // since the head covers the lower halves of the domes.
        daire(p, {4.8, 5.6}, 2.7, deri);
        daire(p, {11.2, 5.6}, 2.7, deri);
        oval(p, QRectF(1.4, 5.4, 13.2, 9.4), deri);
        daire(p, {4.8, 5.4}, 1.7, Qt::white, 0.3);
        daire(p, {11.2, 5.4}, 1.7, Qt::white, 0.3);
        nokta(p, {5.0, 5.6}, 0.9, kKoyu);
        nokta(p, {11.0, 5.6}, 0.9, kKoyu);
        QPainterPath agiz;
        agiz.moveTo(3.8, 10.2);
        agiz.quadTo(8, 13.8, 12.2, 10.2);
        cizgi(p, koyu(deri, 55), 0.6, agiz);
        nokta(p, {3.6, 11.6}, 0.9, saydam(kPembe, 170));
        nokta(p, {12.4, 11.6}, 0.9, saydam(kPembe, 170));
        break;
    }
    case 7: { // owl
        const QColor tuy(0x8d, 0x6e, 0x63);
        doldur(p, ucgen({2.6, 5.4}, {3, 1.2}, {6, 3.6}), tuy, 0.5);
        doldur(p, ucgen({13.4, 5.4}, {13, 1.2}, {10, 3.6}), tuy, 0.5);
        oval(p, QRectF(2, 2.6, 12, 12.6), tuy);
        duz(p, elips(QRectF(2.8, 4.4, 5.4, 5.6)), QColor(0xe6, 0xd5, 0xc8));
        duz(p, elips(QRectF(7.8, 4.4, 5.4, 5.6)), QColor(0xe6, 0xd5, 0xc8));
        // Yellow rings under the eyes; gozler then draws the pupils at the same centres.
        daire(p, {5.5, 7.2}, 1.9, QColor(0xff, 0xd5, 0x4f), 0.4);
        daire(p, {10.5, 7.2}, 1.9, QColor(0xff, 0xd5, 0x4f), 0.4);
        gozler(p, {5.5, 7.2}, {10.5, 7.2}, 1.0);
        duz(p, ucgen({7.1, 9}, {8.9, 9}, {8, 11.2}), QColor(0xf5, 0x7c, 0x00));
        QPainterPath karin;
        // Three small arcs for the belly feathers, each started by its own moveTo so they are not
        // joined.
        for (const QPointF m : {QPointF(6.4, 12.4), QPointF(9.6, 12.4), QPointF(8, 13.6)}) {
            karin.moveTo(m.x() - 0.8, m.y());
            karin.quadTo(m.x(), m.y() + 0.8, m.x() + 0.8, m.y());
        }
        cizgi(p, koyu(tuy, 40), 0.45, karin);
        break;
    }
    case 8: { // mouse
        const QColor kurk(0xa4, 0xa9, 0xb0);
        daire(p, {3.8, 5}, 3, kurk);
        daire(p, {12.2, 5}, 3, kurk);
        nokta(p, {3.8, 5}, 1.9, kPembe);
        nokta(p, {12.2, 5}, 1.9, kPembe);
        oval(p, QRectF(3.4, 5, 9.2, 9.6), kurk);
        gozler(p, {6.3, 8.8}, {9.7, 8.8}, 0.85);
        nokta(p, {8, 11.4}, 0.85, QColor(0xe9, 0x5b, 0x7e));
        biyik(p, koyu(kurk, 50));
        break;
    }
    case 9: { // pig
        const QColor deri(0xf7, 0xaa, 0xbd);
        doldur(p, ucgen({2.6, 6.4}, {2.4, 1.8}, {6.4, 4}), deri, 0.6);
        doldur(p, ucgen({13.4, 6.4}, {13.6, 1.8}, {9.6, 4}), deri, 0.6);
        oval(p, QRectF(2.2, 3.4, 11.6, 11), deri);
        oval(p, QRectF(5.4, 8.4, 5.2, 3.6), koyu(deri, 12), 0.5);
        duz(p, elips(QRectF(6.5, 9.5, 1, 1.4)), koyu(deri, 55));
        duz(p, elips(QRectF(8.5, 9.5, 1, 1.4)), koyu(deri, 55));
        gozler(p, {5.6, 7}, {10.4, 7}, 0.85);
        gulumse(p, {8, 12.8}, 2, koyu(deri, 55), 0.45);
        break;
    }
    case 10: { // chick
        const QColor tuy(0xff, 0xd9, 0x3b);
        // Two strokes from the same base point (8, 3.4) make the tuft; the head oval drawn next
        // hides their lower ends.
        QPainterPath tepe;
        tepe.moveTo(8, 3.4);
        tepe.quadTo(6.8, 0.8, 7.2, 0.6);
        tepe.moveTo(8, 3.4);
        tepe.quadTo(9.4, 0.8, 9.2, 0.8);
        cizgi(p, koyu(tuy, 30), 0.8, tepe);
        oval(p, QRectF(2.4, 3, 11.2, 11.8), tuy);
        gozler(p, {6, 7.6}, {10, 7.6});
        QPainterPath gaga;
        gaga.moveTo(6.6, 9.4);
        gaga.lineTo(9.4, 9.4);
        gaga.lineTo(8, 11.4);
        gaga.closeSubpath();
        doldur(p, gaga, QColor(0xff, 0x8f, 0x00), 0.4);
        nokta(p, {4.6, 10.4}, 1.0, saydam(QColor(0xff, 0x70, 0x43), 120));
        nokta(p, {11.4, 10.4}, 1.0, saydam(QColor(0xff, 0x70, 0x43), 120));
        break;
    }
    case 11: { // monkey
        const QColor kurk(0x8d, 0x5a, 0x3b);
        const QColor yuz(0xf0, 0xc9, 0xa0);
        daire(p, {2.6, 8.2}, 2.2, kurk);
        daire(p, {13.4, 8.2}, 2.2, kurk);
        nokta(p, {2.6, 8.2}, 1.2, yuz);
        nokta(p, {13.4, 8.2}, 1.2, yuz);
        oval(p, QRectF(3, 2.8, 10, 11.4), kurk);
        QPainterPath maske;
        maske.addEllipse(QRectF(4.2, 5, 4, 4.4));
        maske.addEllipse(QRectF(7.8, 5, 4, 4.4));
        maske.addEllipse(QRectF(4.4, 7.6, 7.2, 5.8));
        // Two eye areas and a muzzle in one path; WindingFill fills their overlaps instead of
        // leaving the holes an odd-even fill would.
        maske.setFillRule(Qt::WindingFill);
        duz(p, maske, yuz);
        gozler(p, {6.3, 7.4}, {9.7, 7.4}, 0.85);
        nokta(p, {7.4, 9.8}, 0.35, kKoyu);
        nokta(p, {8.6, 9.8}, 0.35, kKoyu);
        gulumse(p, {8, 11}, 3, kKoyu, 0.45);
        break;
    }
    case 12: { // lion
        // With 14 points and radii of 7.8 and 6.2 that differ little, the star reads as a ruffled
        // mane behind the face.
        doldur(p, yildizYolu({8, 8.4}, 7.8, 6.2, 14), QColor(0xc6, 0x6a, 0x1b), 0.5);
        const QColor yuz(0xf7, 0xc5, 0x4f);
        daire(p, {4.8, 4.8}, 1.5, yuz, 0.4);
        daire(p, {11.2, 4.8}, 1.5, yuz, 0.4);
        daire(p, {8, 8.8}, 5, yuz);
        oval(p, QRectF(5.8, 9.4, 4.4, 3.2), QColor(0xfb, 0xe9, 0xc0), 0.3);
        duz(p, ucgen({7, 9.6}, {9, 9.6}, {8, 10.8}), QColor(0x5d, 0x40, 0x37));
        gozler(p, {6.2, 7.6}, {9.8, 7.6}, 0.85);
        gulumse(p, {8, 11}, 2, kKoyu, 0.4);
        break;
    }
    case 13: { // penguin
        const QColor tuy(0x26, 0x32, 0x38);
        oval(p, QRectF(2.4, 2.4, 11.2, 12.2), tuy);
        QPainterPath yuz;
        yuz.addEllipse(QRectF(3.6, 5, 4.8, 7.8));
        yuz.addEllipse(QRectF(7.6, 5, 4.8, 7.8));
        // As with the monkey, WindingFill fills the area where the two ellipses overlap.
        yuz.setFillRule(Qt::WindingFill);
        duz(p, yuz, QColor(0xfa, 0xfa, 0xfa));
        gozler(p, {6.2, 8}, {9.8, 8}, 0.85);
        doldur(p, ucgen({6.8, 9.6}, {9.2, 9.6}, {8, 11.4}), QColor(0xff, 0x98, 0x00), 0.4);
        nokta(p, {4.8, 10.8}, 0.8, saydam(kPembe, 170));
        nokta(p, {11.2, 10.8}, 0.8, saydam(kPembe, 170));
        break;
    }
    case 14: { // robot
        const QColor metal(0xb0, 0xbe, 0xc5);
        // The antenna stalk and bulb go first, then the side ears, then the head, which covers the
        // base of the stalk and the inner ends of the ears.
        cizgi(p, koyu(metal, 40), 0.7, [] { QPainterPath y; y.moveTo(8, 4); y.lineTo(8, 1.8); return y; }());
        daire(p, {8, 1.6}, 1.1, QColor(0xe5, 0x39, 0x35), 0.4);
        doldur(p, yuvarlakDikdortgen(QRectF(1.6, 7, 1.8, 4), 0.6), koyu(metal, 15), 0.4);
        doldur(p, yuvarlakDikdortgen(QRectF(12.6, 7, 1.8, 4), 0.6), koyu(metal, 15), 0.4);
        doldur(p, yuvarlakDikdortgen(QRectF(3, 4, 10, 10), 2), metal, 0.7);
        doldur(p, yuvarlakDikdortgen(QRectF(4.6, 6.4, 2.6, 2.6), 0.6), QColor(0x26, 0xc6, 0xda), 0.4);
        doldur(p, yuvarlakDikdortgen(QRectF(8.8, 6.4, 2.6, 2.6), 0.6), QColor(0x26, 0xc6, 0xda), 0.4);
        doldur(p, yuvarlakDikdortgen(QRectF(5.2, 10.4, 5.6, 1.8), 0.4), QColor(0x45, 0x5a, 0x64), 0.3);
        // Three vertical lines over the dark mouth plate suggest teeth.
        cizgi(p, metal, 0.4, [] { QPainterPath y; for (const qreal x : {6.6, 8.0, 9.4}) { y.moveTo(x, 10.5); y.lineTo(x, 12.1); } return y; }());
        break;
    }
    default: { // a friendly alien
        const QColor deri(0x9c, 0xcc, 0x65);
        QPainterPath bas;
        bas.moveTo(8, 14.8);
        bas.cubicTo(3.6, 14.6, 1.4, 8.4, 2, 5.8);
        bas.cubicTo(2.6, 2.2, 13.4, 2.2, 14, 5.8);
        bas.cubicTo(14.6, 8.4, 12.4, 14.6, 8, 14.8);
        doldur(p, bas, deri, 0.6);
        for (const qreal x : {5.4, 10.6}) {
            p.save();
            p.translate(x, 8);
            // The eyes tilt 35 degrees toward the middle (left +35, right -35), and each catch
            // light is placed in the rotated frame.
            p.rotate(x < 8 ? 35 : -35);
            duz(p, elips(QRectF(-1.3, -2.1, 2.6, 4.2)), QColor(0x1b, 0x1b, 0x2f));
            nokta(p, {-0.4, -0.9}, 0.45, Qt::white);
            p.restore();
        }
        gulumse(p, {8, 11.8}, 2, koyu(deri, 60), 0.45);
        break;
    }
    }
}

void kart(QPainter &p, const QRectF &r, int takim)
{
    // The corners are rounded by 16 % of the width; the suit mark is a centred square 62 % of the
    // width.
    const qreal yr = r.width() * 0.16;
    QPainterPath yuz = yuvarlakDikdortgen(r, yr);
    p.setPen(QPen(QColor(0x6d, 0x6d, 0x6d), 0.6));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xe8, 0xe8, 0xe8));
    p.setBrush(g);
    p.drawPath(yuz);
    const qreal w = r.width() * 0.62;
    const QRectF isaret(r.center().x() - w / 2, r.center().y() - w / 2, w, w);
    // takim 1 is a diamond, 2 a spade, 3 a heart and any other value a club; 1 and 3 are red, the
    // rest near-black.
    const bool kirmizi = takim == 1 || takim == 3;
    const QColor renk = kirmizi ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x21, 0x21, 0x21);
    QPainterPath yol = takim == 1 ? karoYolu(isaret) : takim == 2 ? macaYolu(isaret)
                     : takim == 3 ? kalpYolu(isaret) : sinekYolu(isaret);
    duz(p, yol, renk);
}

void kartArkasi(QPainter &p, const QRectF &r, const QColor &renk)
{
    const qreal yr = r.width() * 0.16;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.6));
    p.setBrush(Qt::white);
    p.drawPath(yuvarlakDikdortgen(r, yr));
    // The coloured panel is inset by 14 % of the width on every side, including the top and
    // bottom.
    const QRectF ic = r.adjusted(r.width() * 0.14, r.width() * 0.14, -r.width() * 0.14, -r.width() * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(dikey(ic, renk, 20, 15));
    p.drawRoundedRect(ic, yr / 2, yr / 2);
    p.save();
    p.setClipRect(ic);
    QPainterPath cizgiler;
    // The diagonals start from d = -height so the first ones still cross the panel's lower left
    // corner; each line moves right by the panel's height as it goes down. The lines are width /
    // 2.5 apart, and the clip cuts them off at the panel.
    for (qreal d = -ic.height(); d < ic.width(); d += ic.width() / 2.5) {
        cizgiler.moveTo(ic.left() + d, ic.top());
        cizgiler.lineTo(ic.left() + d + ic.height(), ic.bottom());
    }
    cizgi(p, acik(renk, 45), ic.width() * 0.12, cizgiler);
    p.restore();
}

void tas(QPainter &p, const QRectF &r)
{
    const qreal yr = r.width() * 0.18;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xa9, 0x8c));
    // A darker base shifted 0.8 down is drawn first, then the face, 0.8 shorter, on top of it, so
    // a 0.8 band of the base shows under the face as the tile's edge.
    p.drawRoundedRect(r.adjusted(0, 0.8, 0, 0), yr, yr);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xfd, 0xf6));
    g.setColorAt(1, QColor(0xef, 0xe5, 0xcf));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x9c, 0x8f, 0x78), 0.6));
    p.drawRoundedRect(r.adjusted(0, 0, 0, -0.8), yr, yr);
}

// ---- noise ------------------------------------------------------------------------------------

double gurultu(int x, int y, int tohum)
{
    // Unsigned arithmetic wraps on overflow, so any x, y and tohum, negatives included, mix into
    // 32 bits; the same inputs always give the same value.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(tohum) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by 0xffffff give a value from 0 to 1, both ends included.
    return (h & 0xffffff) / double(0xffffff);
}

double yumusakGurultu(double x, double y, int donem, int tohum)
{
    // Wraps a lattice coordinate into 0 to donem - 1, negatives included: -1 with donem 8 gives
    // ((-1 % 8) + 8) % 8 = 7. The noise therefore repeats every donem units; donem must be above
    // 0.
    const auto sar = [donem](int v) { return ((v % donem) + donem) % donem; };
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // The smoothstep t * t * (3 - 2 * t) has zero slope at 0 and 1, so the blend shows no creases
    // at lattice lines: t 0.5 stays 0.5 and t 0.25 becomes 0.15625.
    const auto yumusat = [](double t) { return t * t * (3 - 2 * t); };
    const double a = gurultu(sar(x0), sar(y0), tohum);
    const double b = gurultu(sar(x0 + 1), sar(y0), tohum);
    const double c = gurultu(sar(x0), sar(y0 + 1), tohum);
    const double d = gurultu(sar(x0 + 1), sar(y0 + 1), tohum);
    const double u = yumusat(fx);
    const double v = yumusat(fy);
    // A bilinear blend of the four corner values: at x 2.5, y 7 it is the mean of the values at
    // lattice points 2 and 3 of row 7.
    return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

} // namespace Artwork::Cizim
