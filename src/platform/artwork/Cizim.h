// Drawing helpers shared by the picture lists. Shapes are drawn in a design grid (16 units for
// the 16 x 16 lists, 22 for the chat icons) and scaled to the target rectangle.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <initializer_list>

namespace Artwork::Cizim {

// A fully transparent picture.
QImage bos(QSize boyut);

// A picture of `boyut` on which `ciz(painter)` draws in a square grid of `izgara` units.
template <class F>
QImage resim(QSize boyut, qreal izgara, F &&ciz)
{
    QImage sonuc = bos(boyut);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boyut.width() / izgara, boyut.height() / izgara);
    ciz(p);
    return sonuc;
}

// Runs `ciz` with the painter moved and scaled so that a grid of `izgara` units fills `hedef`.
template <class F>
void icinde(QPainter &p, const QRectF &hedef, qreal izgara, F &&ciz)
{
    p.save();
    p.translate(hedef.topLeft());
    p.scale(hedef.width() / izgara, hedef.height() / izgara);
    ciz(p);
    p.restore();
}

// Colours.
QColor acik(const QColor &renk, int yuzde);   // towards white by yuzde percent
QColor koyu(const QColor &renk, int yuzde);   // towards black by yuzde percent
QColor saydam(const QColor &renk, int alfa);  // the same colour with alpha 0..255
// Eight clear colours for variants: red, orange, yellow, green, turquoise, blue, purple, pink.
const std::array<QColor, 8> &sekizRenk();
inline constexpr QColor kAltin(0xf4, 0xc2, 0x0d);

// A fill from a lighter top to a darker bottom of `r`.
QLinearGradient dikey(const QRectF &r, const QColor &renk, int acikYuzde = 35, int koyuYuzde = 20);
// A round fill lit from the upper left.
QRadialGradient kure(const QRectF &r, const QColor &renk);
// Fills `yol` with a vertical gradient of `renk` and outlines it a shade darker.
void doldur(QPainter &p, const QPainterPath &yol, const QColor &renk, qreal kalem = 0.8);
void cizgi(QPainter &p, const QColor &renk, qreal kalem, const QPainterPath &yol);

// Shapes.
QPainterPath yildizYolu(QPointF merkez, qreal dis, qreal ic, int kose = 5);
QPainterPath kalpYolu(const QRectF &r);
QPainterPath macaYolu(const QRectF &r);
QPainterPath sinekYolu(const QRectF &r);
QPainterPath karoYolu(const QRectF &r);
QPainterPath damlaYolu(QPointF uc, qreal boy);  // a drop hanging from its tip
QPainterPath yuvarlakDikdortgen(const QRectF &r, qreal yaricap);
QPainterPath daireYolu(QPointF merkez, qreal yaricap);
QPainterPath cokgen(std::initializer_list<QPointF> noktalar);
// A round bead lit from the upper left, outlined a shade darker when kalem > 0.
void boncuk(QPainter &p, QPointF merkez, qreal yaricap, const QColor &renk, qreal kalem = 0.7);
// A soft white highlight.
void parilti(QPainter &p, QPointF merkez, qreal rx, qreal ry);
// A question mark whose box is r, as a stroked outline path.
void soruIsareti(QPainter &p, const QRectF &r, const QColor &renk, qreal kalem);

// A small pixel font (3 x 5 cells) for digits and a few capitals; a cell is `nokta` units.
qreal pikselYaziGenisligi(const QString &yazi, qreal nokta);
void pikselYazi(QPainter &p, QPointF solUst, const QString &yazi, const QColor &renk, qreal nokta);
// The same, centred on `merkez`, with a one-cell outline in `kenar` when it is valid.
void pikselYaziOrtala(QPainter &p, QPointF merkez, const QString &yazi, const QColor &renk, qreal nokta,
                      const QColor &kenar = QColor());

// A person seen from the front (head and shoulders) in a 16-unit grid.
void kisi(QPainter &p, const QColor &renk, bool kadin);
// An animal or character head in a 16-unit grid, facing the viewer; tur 0 to 15.
inline constexpr int kHayvanTuruSayisi = 16;
void hayvan(QPainter &p, int tur);
// A playing card face in `r` with one suit mark (1 diamond, 2 spade, 3 heart, 4 club).
void kart(QPainter &p, const QRectF &r, int takim);
void kartArkasi(QPainter &p, const QRectF &r, const QColor &renk);
// An ivory tile in `r`.
void tas(QPainter &p, const QRectF &r);

// A simple deterministic hash for textures: the same inputs give the same value, 0..1.
double gurultu(int x, int y, int tohum);
// Smooth value noise that repeats every `donem` units in both directions.
double yumusakGurultu(double x, double y, int donem, int tohum);

} // namespace Artwork::Cizim
