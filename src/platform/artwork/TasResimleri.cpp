// The tile faces of the two tile strips: a cream tile with a thickness at its foot, the number in
// the tile's colour with the little ring below it, the false okey's clover mark and the blank face.
// Drawn in a 30 x 40 unit box; the small strip scales the same drawing.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <array>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

const std::array<QColor, 4> &tasRenkleri()
{
    static const std::array<QColor, 4> renkler = {
        QColor(0x14, 0x5d, 0xbf),   // blue
        QColor(0xe0, 0x95, 0x00),   // yellow: a deep amber that reads on cream
        QColor(0xc8, 0x1e, 0x1e),   // red
        QColor(0x1d, 0x1d, 0x1d),   // black
    };
    return renkler;
}

// Digit outlines in a 6 x 10 box, stroked with round ends.
QPainterPath rakamYolu(int d)
{
    QPainterPath y;
    switch (d) {
    case 0:
        y.addEllipse(QRectF(0.6, 0.5, 4.8, 9));
        break;
    case 1:
        y.moveTo(1.2, 2.4);
        y.lineTo(3.4, 0.5);
        y.lineTo(3.4, 9.5);
        break;
    case 2:
        y.arcMoveTo(QRectF(0.7, 0.5, 4.6, 4.8), 165);
        y.arcTo(QRectF(0.7, 0.5, 4.6, 4.8), 165, -195);
        y.cubicTo(4.6, 5.6, 1.6, 7.4, 0.6, 9.5);
        y.lineTo(5.5, 9.5);
        break;
    case 3:
        y.arcMoveTo(QRectF(0.9, 0.5, 4.3, 4.3), 155);
        y.arcTo(QRectF(0.9, 0.5, 4.3, 4.3), 155, -245);
        y.arcTo(QRectF(0.5, 4.8, 5, 4.7), 90, -255);
        break;
    case 4:
        y.moveTo(4.2, 9.5);
        y.lineTo(4.2, 0.5);
        y.lineTo(0.5, 6.9);
        y.lineTo(5.7, 6.9);
        break;
    case 5:
        y.moveTo(5.2, 0.5);
        y.lineTo(1.4, 0.5);
        y.lineTo(0.9, 4.6);
        y.arcTo(QRectF(0.5, 3.6, 5.1, 5.9), 130, -270);
        break;
    case 6:
        y.moveTo(4.8, 1.1);
        y.cubicTo(2.6, -0.4, 0.6, 1.6, 0.6, 6.7);
        y.addEllipse(QRectF(0.6, 4.4, 4.8, 5.1));
        break;
    case 7:
        y.moveTo(0.5, 0.5);
        y.lineTo(5.5, 0.5);
        y.cubicTo(3.6, 3.4, 2.6, 6.2, 2.3, 9.5);
        break;
    case 8:
        y.addEllipse(QRectF(1.0, 0.5, 4.0, 4.1));
        y.addEllipse(QRectF(0.6, 4.6, 4.8, 4.9));
        break;
    default: {   // 9: the 6 turned round
        QTransform ceviri;
        ceviri.translate(6, 10);
        ceviri.rotate(180);
        return ceviri.map(rakamYolu(6));
    }
    }
    return y;
}

// The number n (1..13) centred on `merkez`, each digit `boy` units tall.
void sayiCiz(QPainter &p, QPointF merkez, int n, qreal boy, const QColor &renk)
{
    const QString yazi = QString::number(n);
    const qreal olcek = boy / 10.0;
    const qreal aralik = n >= 10 ? 4.6 : 6;   // two digits stand closer
    const qreal genislik = olcek * (aralik * (yazi.size() - 1) + 6);
    p.save();
    p.translate(merkez.x() - genislik / 2, merkez.y() - boy / 2);
    p.scale(olcek, olcek);
    QPen kalem(renk, n >= 10 ? 1.75 : 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < yazi.size(); ++i) {
        p.save();
        p.translate(aralik * i, 0);
        if (n >= 10)
            p.scale(0.86, 1);   // narrower digits for 10..13
        p.drawPath(rakamYolu(yazi[i].digitValue()));
        p.restore();
    }
    p.restore();
}

void govde(QPainter &p)
{
    const QRectF yuz(0.5, 0.5, 29, 37);
    // The tile's thickness shows at its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb9, 0xa6, 0x80));
    p.drawRoundedRect(QRectF(0.5, 2.5, 29, 37), 4.2, 4.2);
    QLinearGradient g(yuz.topLeft(), yuz.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xfc, 0xf2));
    g.setColorAt(0.55, QColor(0xfb, 0xf3, 0xe0));
    g.setColorAt(1, QColor(0xee, 0xe1, 0xc3));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x9a, 0x8c, 0x6e), 0.8));
    p.drawRoundedRect(yuz, 4.2, 4.2);
    // A soft light along the top edge.
    p.setPen(QPen(saydam(Qt::white, 200), 1));
    p.drawLine(QPointF(4.5, 1.6), QPointF(25.5, 1.6));
}

// The false okey: a four-leaf clover in a ring.
void sahteOkeyIsareti(QPainter &p)
{
    const QColor yesil(0x1b, 0x7a, 0x3a);
    const QPointF m(15, 17);
    p.setPen(QPen(yesil, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 10.2, 10.2);
    QPainterPath yapraklar;
    for (int i = 0; i < 4; ++i) {
        QTransform t;
        t.translate(m.x(), m.y());
        t.rotate(45 + 90 * i);
        QPainterPath yaprak;
        yaprak.moveTo(0, 0);
        yaprak.cubicTo(-4.6, -2.4, -4.2, -7.8, 0, -6.4);
        yaprak.cubicTo(4.2, -7.8, 4.6, -2.4, 0, 0);
        yapraklar.addPath(t.map(yaprak));
    }
    p.setPen(QPen(koyu(yesil, 25), 0.6));
    p.setBrush(yesil);
    p.drawPath(yapraklar);
    p.setPen(QPen(yesil, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(m.x() + 0.8, m.y() + 1), QPointF(m.x() + 3.2, m.y() + 7.6));
    // And the ring of every tile below it.
    p.setPen(QPen(yesil, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 31.4), 2.4, 2.4);
}

} // namespace

void tasYuzu(QPainter &p, int v)
{
    if (v < 1 || v > 54)
        return;
    govde(p);
    if (v == 54)
        return;
    if (v == 53) {
        sahteOkeyIsareti(p);
        return;
    }
    const int renk = (v - 1) / 13;
    const int n = v - 13 * renk;
    const QColor c = tasRenkleri()[std::size_t(renk)];
    sayiCiz(p, QPointF(15, 14.5), n, 16, c);
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 30.6), 2.6, 2.6);
}

QImage istakaZemini(QSize boyut, int sira1Alt, int sira2Alt)
{
    QImage resim = bos(boyut);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tahta(0.5, 0.5, boyut.width() - 1, boyut.height() - 1);
    QLinearGradient g(tahta.topLeft(), tahta.bottomLeft());
    g.setColorAt(0, QColor(0x9a, 0x66, 0x33));
    g.setColorAt(1, QColor(0x74, 0x47, 0x1f));
    p.setPen(QPen(QColor(0x4a, 0x2c, 0x12), 1));
    p.setBrush(g);
    p.drawRoundedRect(tahta, 6, 6);
    // Grain: long wavy lines a shade darker and lighter than the wood.
    p.save();
    p.setClipRect(tahta.adjusted(2, 2, -2, -2));
    for (int i = 0; i < boyut.height() / 3; ++i) {
        QPainterPath cizgi;
        const qreal y0 = 3 * i + 1.5;
        cizgi.moveTo(0, y0);
        for (int x = 0; x <= boyut.width(); x += 8)
            cizgi.lineTo(x, y0 + 2.2 * (yumusakGurultu(x / 40.0, i * 0.7, 64, 11) - 0.5));
        const int ton = int(gurultu(i, 3, 5) * 60);
        p.setPen(QPen(i % 2 ? saydam(QColor(0x4a, 0x2a, 0x10), 40 + ton) : saydam(QColor(0xc8, 0x94, 0x5a), 30 + ton / 2),
                      0.8));
        p.drawPath(cizgi);
    }
    p.restore();
    // A groove under each row of tiles and the rack's front lip.
    for (const int alt : {sira1Alt, sira2Alt}) {
        p.setPen(QPen(QColor(0x3e, 0x24, 0x0e), 1.6));
        p.drawLine(QPointF(4, alt + 0.5), QPointF(boyut.width() - 4, alt + 0.5));
        p.setPen(QPen(saydam(QColor(0xe0, 0xb0, 0x78), 160), 1));
        p.drawLine(QPointF(4, alt + 2), QPointF(boyut.width() - 4, alt + 2));
    }
    QLinearGradient dudak(QPointF(0, sira2Alt + 2), QPointF(0, boyut.height()));
    dudak.setColorAt(0, QColor(0xa8, 0x74, 0x40));
    dudak.setColorAt(1, QColor(0x5e, 0x38, 0x16));
    p.setPen(Qt::NoPen);
    p.setBrush(dudak);
    p.drawRoundedRect(QRectF(1.5, sira2Alt + 2.5, boyut.width() - 3, boyut.height() - sira2Alt - 4), 4, 4);
    return resim;
}

} // namespace Artwork::Cizer
