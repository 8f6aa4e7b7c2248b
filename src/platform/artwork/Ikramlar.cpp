// The treats of the table chat: tea, coffee, juice and a cigarette, each with a little movement
// that runs round in kIkramKareSayisi frames.
#include "platform/artwork/Artwork.h"
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <QtMath>
#include <array>
#include <mutex>

namespace Artwork {

namespace {

using namespace Cizim;

const QColor kBuhar(0xb0, 0xbe, 0xc5);

// A wisp that rises from `taban` and fades: at phase 0 it starts, at phase 1 it is gone.
void tutam(QPainter &p, QPointF taban, qreal faz, qreal yukseklik, qreal kalinlik, const QColor &renk)
{
    const qreal y = taban.y() - faz * yukseklik;
    const qreal dalga = qSin(faz * 2 * M_PI) * 2.2;
    QPainterPath yol;
    yol.moveTo(taban.x() + dalga, y);
    yol.cubicTo(taban.x() - 2.5 + dalga, y - 3, taban.x() + 2.5 - dalga, y - 6, taban.x() - dalga, y - 9);
    cizgi(p, saydam(renk, int(220 * (1 - faz))), kalinlik, yol);
}

// A soft round place under each treat, so that it stands out on any table colour.
void altlik(QPainter &p)
{
    QRadialGradient g(QPointF(20, 26), 19);
    g.setColorAt(0, QColor(255, 255, 255, 150));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 7, 38, 38));
}

void cay(QPainter &p, qreal faz)
{
    icinde(p, QRectF(6, 10, 28, 28), 22, [](QPainter &q) { Cizer::ikon(q, 9); });
    for (int i = 0; i < 2; ++i)
        tutam(p, QPointF(16 + 8 * i, 13), std::fmod(faz + 0.5 * i, 1.0), 8, 1.4, kBuhar);
}

void kahve(QPainter &p, qreal faz)
{
    icinde(p, QRectF(5, 11, 28, 28), 22, [](QPainter &q) { Cizer::motif(q, 9, 0); });
    for (int i = 0; i < 3; ++i)
        tutam(p, QPointF(12 + 6 * i, 15), std::fmod(faz + i / 3.0, 1.0), 9, 1.3, kBuhar);
}

void meyveSuyu(QPainter &p, qreal faz)
{
    icinde(p, QRectF(4, 6, 32, 32), 22, [](QPainter &q) { Cizer::ikon(q, 10); });
    // Bubbles rising in the glass.
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
    p.setBrush(QColor(255, 255, 255, 90));
    for (int i = 0; i < 3; ++i) {
        const qreal f = std::fmod(faz + i / 3.0, 1.0);
        p.drawEllipse(QPointF(16.5 + 3 * i + qSin(f * 6) * 0.6, 33 - f * 15), 1.1, 1.1);
    }
}

void sigara(QPainter &p, qreal faz)
{
    // The ashtray.
    p.setPen(QPen(QColor(0x54, 0x6e, 0x7a), 0.8));
    p.setBrush(dikey(QRectF(4, 28, 32, 9), QColor(0x90, 0xa4, 0xae)));
    p.drawEllipse(QRectF(4, 28, 32, 9));
    p.setBrush(QColor(0x60, 0x7d, 0x8b));
    p.drawEllipse(QRectF(10, 29.5, 20, 5));
    // The cigarette, leaning on the rim: filter, paper and the glowing end.
    p.save();
    p.translate(20, 30);
    p.rotate(-24);
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 0.5));
    p.setBrush(QColor(0xef, 0x8a, 0x2c));
    p.drawRect(QRectF(-16, -2, 8, 4));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawRect(QRectF(-8, -2, 18, 4));
    const qreal kor = 0.5 + 0.5 * qSin(faz * 2 * M_PI);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x75, 0x75, 0x75));
    p.drawRect(QRectF(10, -2, 2, 4));
    p.setBrush(QColor(255, int(80 + 90 * kor), 0x20, int(170 + 85 * kor)));
    p.drawRect(QRectF(11.2, -1.6, 1.6, 3.2));
    p.restore();
    // Smoke curling up from the glowing end.
    for (int i = 0; i < 3; ++i)
        tutam(p, QPointF(30, 23), std::fmod(faz + i / 3.0, 1.0), 16, 1.6, QColor(0x9e, 0x9e, 0x9e));
}

QImage ciz(int ikram, int kare)
{
    const qreal faz = qreal(kare) / kIkramKareSayisi;
    return Cizim::resim(kIkramBoyutu, 40, [&](QPainter &p) {
        altlik(p);
        switch (ikram) {
        case 1: cay(p, faz); break;
        case 2: kahve(p, faz); break;
        case 3: meyveSuyu(p, faz); break;
        default: sigara(p, faz); break;
        }
    });
}

} // namespace

QImage ikramKaresi(int ikram, int kare)
{
    if (ikram < 1 || ikram > kIkramSayisi || kare < 0 || kare >= kIkramKareSayisi)
        return Cizim::bos(kIkramBoyutu);
    static std::array<std::once_flag, kIkramSayisi> bayraklar;
    static std::array<std::array<QImage, kIkramKareSayisi>, kIkramSayisi> kareler;
    const auto i = std::size_t(ikram - 1);
    std::call_once(bayraklar[i], [&] {
        for (int k = 0; k < kIkramKareSayisi; ++k)
            kareler[i][std::size_t(k)] = ciz(ikram, k);
    });
    return kareler[i][std::size_t(kare)];
}

} // namespace Artwork
