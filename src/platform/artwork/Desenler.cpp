// Large pictures: the chat background tiles, the table patterns and the room list popup.
#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace Artwork::Cizer {

using namespace Cizim;

namespace {

QImage duzResim(QSize boyut, const QColor &renk)
{
    QImage sonuc(boyut, QImage::Format_RGB32);
    sonuc.fill(renk);
    return sonuc;
}

// Draws `sekil` around each point and again one tile away, so the tile repeats seamlessly.
// `sekil` gets the point and its number in the list.
void sarili(QSize karo, const std::vector<QPointF> &noktalar, const std::function<void(QPointF, int)> &sekil)
{
    // Each point is drawn nine times, shifted by -1, 0 and +1 tile in x and in y, so a shape that
    // crosses one edge reappears across the opposite edge. With n points, `sekil` runs 9n times.
    // All nine copies get the same index i, so shapes chosen by i % 4 match across the seam.
    for (std::size_t i = 0; i < noktalar.size(); ++i)
        for (const int dx : {-1, 0, 1})
            for (const int dy : {-1, 0, 1})
                sekil(noktalar[i] + QPointF(dx * karo.width(), dy * karo.height()), int(i));
}

// Evenly spread points, a little shaken, deterministic.
std::vector<QPointF> dagit(QSize alan, int adim, int tohum, bool kaydir = true)
{
    std::vector<QPointF> noktalar;
    // The grid has alan / adim cells each way, using integer division. A 128 tile with adim 32
    // gives 4 x 4 = 16 points, and any leftover strip gets none. Each point starts at the centre
    // of its cell (x * 32 + 16).
    for (int y = 0; y < alan.height() / adim; ++y)
        for (int x = 0; x < alan.width() / adim; ++x) {
            // Odd rows move half a step right to give a staggered layout. For 128 / 32 the last
            // point of an odd row lands near x = 128, and the wrapped copy from sarili brings it
            // back in at the left edge.
            const qreal ox = kaydir && y % 2 ? adim / 2.0 : 0;
            // The jitter is (gurultu - 0.5) * adim * 0.3, at most ±0.15 * adim (±4.8 units for
            // adim 32). x and y use seeds tohum and tohum + 1, so the two offsets differ, and
            // equal inputs always give the same points.
            noktalar.emplace_back(x * adim + adim / 2.0 + ox + (gurultu(x, y, tohum) - 0.5) * adim * 0.3,
                                  y * adim + adim / 2.0 + (gurultu(x, y, tohum + 1) - 0.5) * adim * 0.3);
        }
    return noktalar;
}

// Multiplies every pixel by about 1 +- ince / 2 from fine noise and 1 +- kaba / 2 from smooth
// noise of `hucre` pixels that repeats every `donem` cells.
void doku(QImage &resim, double ince, double kaba, int tohum, double hucre = 24, int donem = 1000)
{
    for (int y = 0; y < resim.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(resim.scanLine(y));
        for (int x = 0; x < resim.width(); ++x) {
            // The fine factor is worked out per pixel. With ince 0.10 and noise 0.8, k = 1 + 0.10
            // * 0.3 = 1.03, so a channel of 200 becomes 206.
            double k = 1 + ince * (gurultu(x, y, tohum) - 0.5);
            // The smooth noise call is skipped entirely when kaba is 0. It uses seed tohum + 7,
            // which differs from the seed of the fine noise.
            if (kaba > 0)
                k += kaba * (yumusakGurultu(x / hucre, y / hucre, donem, tohum + 7) - 0.5);
            const QRgb c = satir[x];
            const auto kat = [k](int v) { return std::clamp(int(v * k), 0, 255); };
            // Each channel is clamped to 0..255. qRgb writes alpha 255, which suits the opaque
            // RGB32 pictures passed in here.
            satir[x] = qRgb(kat(qRed(c)), kat(qGreen(c)), kat(qBlue(c)));
        }
    }
}

void golge(QPainter &p, QSize boyut, int alfa)
{
    // The radius is half the diagonal, so the fade reaches the corners. For 922 x 692 the radius
    // is about 576 px. Everything inside 55% of it (about 317 px from the centre) stays untouched,
    // and the black then rises to `alfa` at the corners.
    QRadialGradient g(QPointF(boyut.width() / 2.0, boyut.height() / 2.0), std::hypot(boyut.width(), boyut.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alfa));
    p.fillRect(QRect(QPoint(0, 0), boyut), g);
}

// ---- chat backgrounds (128 x 128 tiles) --------------------------------------------------------

QImage karo(const QColor &zemin, const std::function<void(QPainter &)> &ciz)
{
    QImage sonuc = duzResim(kArkaPlanBoyutu, zemin);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    ciz(p);
    return sonuc;
}

// Cases 1 to 15 each have their own pattern. Every other n, including negative ones, falls through
// to the striped default. arkaPlan handles 0 before calling here.
QImage sohbetZemini(int n)
{
    const QSize k = kArkaPlanBoyutu;
    switch (n) {
    case 1:
        return karo(QColor(0xf4, 0xf8, 0xfc), [k](QPainter &p) {
            p.setPen(QPen(QColor(0xe2, 0xeb, 0xf5), 1.2));
            // d runs from -128 to 256 in steps of 16, and each line has slope -1. A line that
            // enters at (d, 0) leaves at (d - 128, 128), which is another line's entry point, so
            // the stripes join across the top and bottom edges.
            for (int d = -k.width(); d <= 2 * k.width(); d += 16)
                p.drawLine(QPointF(d, 0), QPointF(d - k.height(), k.height()));
        });
    case 2:
        return karo(QColor(0xfd, 0xfa, 0xf2), [k](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf0, 0xe7, 0xd0));
            // A step of 16 gives 8 x 8 = 64 dots. Each dot is drawn nine times by sarili.
            sarili(k, dagit(k, 16, 2), [&](QPointF m, int) { p.drawEllipse(m, 1.6, 1.6); });
        });
    case 3:
        return karo(QColor(0xf2, 0xf9, 0xf0), [k](QPainter &p) {
            sarili(k, dagit(k, 32, 3), [&](QPointF m, int i) {
                p.save();
                p.translate(m);
                // Adding (i % 4) * 90 degrees cycles each leaf through four orientations by its
                // point index. save and restore keep the painter's transform from piling up
                // between points.
                p.rotate(45 + (i % 4) * 90);
                QPainterPath yaprak;
                yaprak.moveTo(0, -6);
                yaprak.quadTo(5, 0, 0, 6);
                yaprak.quadTo(-5, 0, 0, -6);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xdc, 0xee, 0xd6));
                p.drawPath(yaprak);
                p.restore();
            });
        });
    case 4:
        return karo(QColor(0xfd, 0xf3, 0xf6), [k](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf8, 0xdc, 0xe6));
            sarili(k, dagit(k, 32, 4), [&](QPointF m, int) { p.drawPath(kalpYolu(QRectF(m.x() - 5, m.y() - 4.5, 10, 9))); });
        });
    case 5:
        return karo(QColor(0xf6, 0xf4, 0xfc), [k](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe6, 0xe0, 0xf6));
            sarili(k, dagit(k, 32, 5), [&](QPointF m, int) { p.drawPath(yildizYolu(m, 5.5, 2.4)); });
        });
    case 6:
        return karo(QColor(0xf8, 0xf8, 0xf8), [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf1, 0xf1, 0xf1));
            // Eight cells of 16 cover the 128 tile exactly. (x + y) % 2 shades alternate squares,
            // so the board also repeats at the edges.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2)
                        p.drawRect(x * 16, y * 16, 16, 16);
        });
    case 7: {
        QImage sonuc = duzResim(k, QColor(0xfa, 0xf6, 0xee));
        // This pattern is a noise texture only. donem = 128 / 16 = 8 cells makes the coarse noise
        // wrap with the tile.
        doku(sonuc, 0.035, 0.03, 7, 16, kArkaPlanBoyutu.width() / 16);
        return sonuc;
    }
    case 8:
        return karo(QColor(0xee, 0xf6, 0xfd), [k](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xfb, 0xfd, 0xff));
            // A step of 64 gives 2 x 2 = 4 clouds, each built from three overlapping ellipses.
            sarili(k, dagit(k, 64, 8), [&](QPointF m, int) {
                p.drawEllipse(m, 13, 6);
                p.drawEllipse(m + QPointF(-7, 2), 8, 5);
                p.drawEllipse(m + QPointF(8, 2), 9, 5);
            });
        });
    case 9:
        return karo(QColor(0xee, 0xfa, 0xf5), [k](QPainter &p) {
            p.setPen(QPen(QColor(0xd6, 0xef, 0xe5), 1.4));
            p.setBrush(Qt::NoBrush);
            // There are rows at y = 8, 24, …, 120. Each 32-wide period has one crest and one
            // trough that return to y, so 4 periods end exactly at the right edge, at the height
            // where they began.
            for (int y = 8; y < k.height(); y += 16) {
                QPainterPath dalga;
                dalga.moveTo(0, y);
                for (int x = 0; x < k.width(); x += 32) {
                    dalga.quadTo(x + 8, y - 4, x + 16, y);
                    dalga.quadTo(x + 24, y + 4, x + 32, y);
                }
                p.drawPath(dalga);
            }
        });
    case 10:
        return karo(QColor(0xfd, 0xf4, 0xec), [](QPainter &p) {
            p.setPen(QPen(QColor(0xf2, 0xdc, 0xc8), 1.2));
            p.setBrush(Qt::NoBrush);
            // Both bounds are inclusive. Diamonds on x or y = 0 and 128 are therefore drawn as
            // halves on both edges, and the halves meet when the tile repeats.
            for (int y = 0; y <= 128; y += 32)
                for (int x = 0; x <= 128; x += 32) {
                    QPolygonF elmas({QPointF(x, y - 12), QPointF(x + 12, y), QPointF(x, y + 12), QPointF(x - 12, y)});
                    p.drawPolygon(elmas);
                    p.drawPoint(QPointF(x, y));
                }
        });
    case 11:
        return karo(QColor(0xfe, 0xfb, 0xea), [k](QPainter &p) {
            p.setPen(QPen(QColor(0xf4, 0xea, 0xbf), 1.2));
            p.setBrush(Qt::NoBrush);
            sarili(k, dagit(k, 32, 11), [&](QPointF m, int) { p.drawEllipse(m, 5, 5); });
        });
    case 12:
        return karo(QColor(0xee, 0xf8, 0xf8), [](QPainter &p) {
            p.setPen(QPen(QColor(0xd6, 0xeb, 0xeb), 1.2));
            p.setBrush(Qt::NoBrush);
            // Hexagons of side 16 * 2 / sqrt(3) would not tile 128; use a 32 x 32 honeycomb cell.
            for (int y = -1; y <= 4; ++y)
                for (int x = -1; x <= 4; ++x) {
                    // y % 2 is -1 for y = -1, which tests true, so row -1 shifts like row 1, as
                    // the rows two apart should. The ranges from -1 to 4 cover the cells that
                    // overlap the edges.
                    const QPointF m(x * 32 + (y % 2 ? 16 : 0), y * 32);
                    QPolygonF altigen;
                    for (int i = 0; i < 6; ++i) {
                        const double a = std::numbers::pi / 6 + i * std::numbers::pi / 3;
                        altigen << m + QPointF(17 * std::cos(a), 19 * std::sin(a));
                    }
                    p.drawPolygon(altigen);
                }
        });
    case 13:
        return karo(QColor(0xf6, 0xf6, 0xfa), [k](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe6, 0xe6, 0xf0));
            // kaydir is false here, so the points stay on a square grid. With 4 points per row, i
            // % 4 equals the column, so each column shows a single suit.
            sarili(k, dagit(k, 32, 13, false), [&](QPointF m, int i) {
                const QRectF r(m.x() - 5, m.y() - 5, 10, 10);
                switch (i % 4) {
                case 0: p.drawPath(macaYolu(r)); break;
                case 1: p.drawPath(kalpYolu(r)); break;
                case 2: p.drawPath(sinekYolu(r)); break;
                default: p.drawPath(karoYolu(r)); break;
                }
            });
        });
    case 14:
        return karo(QColor(0xfb, 0xf8, 0xf1), [k](QPainter &p) {
            p.setPen(QPen(QColor(0xee, 0xe6, 0xd4), 1.2));
            p.setBrush(Qt::NoBrush);
            sarili(k, dagit(k, 32, 14), [&](QPointF m, int) {
                p.drawRoundedRect(QRectF(m.x() - 6, m.y() - 8, 12, 16), 2, 2);
                p.drawEllipse(m + QPointF(0, 3), 1.5, 1.5);
            });
        });
    case 15:
        return karo(QColor(0xf0, 0xf6, 0xfc), [k](QPainter &p) {
            p.setPen(QPen(QColor(0xd9, 0xe7, 0xf5), 1.2));
            p.setBrush(Qt::NoBrush);
            // The radius is 3 + (i % 4) * 2, giving 3, 5, 7 or 9. As in case 13, it depends on the
            // column.
            sarili(k, dagit(k, 32, 15), [&](QPointF m, int i) { p.drawEllipse(m, 3 + i % 4 * 2, 3 + i % 4 * 2); });
        });
    default:
        return karo(QColor(0xf9, 0xf6, 0xfb), [](QPainter &p) {
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 128; i += 32) {
                // The bands are translucent. Where a horizontal and a vertical band cross, the two
                // alphas stack into a darker square.
                p.setBrush(QColor(0xbc, 0x9a, 0xd6, 22));
                p.drawRect(QRectF(i + 4, 0, 10, 128));
                p.drawRect(QRectF(0, i + 4, 128, 10));
                p.setBrush(QColor(0x9a, 0xc4, 0xd6, 18));
                p.drawRect(QRectF(i + 20, 0, 3, 128));
                p.drawRect(QRectF(0, i + 20, 128, 3));
            }
        });
    }
}

// ---- table patterns (922 x 692) ----------------------------------------------------------------

QImage keceZemin(const QColor &renk, int tohum)
{
    QImage sonuc = duzResim(kMasaDeseniBoyutu, renk);
    // The felt uses fine and coarse noise at 10% each, with the default 24-pixel cells. The
    // vignette is added after the texture, so the texture does not change it.
    doku(sonuc, 0.10, 0.10, tohum);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    golge(p, kMasaDeseniBoyutu, 110);
    return sonuc;
}

QImage tahta()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc(b, QImage::Format_RGB32);
    const int tahtaBoyu = 46;
    for (int y = 0; y < b.height(); ++y) {
        // Planks are 46 px tall, and sira is the plank row. ek is an offset of about 200 to 600 px
        // per row, so the joints shift from row to row.
        const int sira = y / tahtaBoyu;
        const int ek = int(gurultu(sira, 0, 31) * 400) + 200;
        // Each row gets a shade between 0.85 and 1.10.
        const double ton = 0.85 + 0.25 * gurultu(sira, 1, 32);
        auto *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            // A board joint falls every 460 px of x + ek * sira. For sira 2 and ek 300, the first
            // joint is where x + 600 reaches 920, at x = 320.
            const int parca = (x + ek * sira) / 460;
            const double parcaTonu = ton * (0.94 + 0.12 * gurultu(sira, parca, 33));
            // The grain is a sine along y whose phase is bent by smooth noise that is stretched
            // along x. The result is wavy lines that run lengthwise.
            const double lif = std::sin((y + yumusakGurultu(x / 90.0, y / 6.0, 1000, sira) * 9) * 0.9);
            double k = parcaTonu * (0.92 + 0.06 * lif + 0.05 * (gurultu(x, y, 34) - 0.5));
            // The top pixel line of each plank, and the column at each joint, are darkened to 55%.
            if (y % tahtaBoyu == 0 || (x + ek * sira) % 460 == 0)
                k *= 0.55;
            satir[x] = qRgb(std::clamp(int(168 * k), 0, 255), std::clamp(int(112 * k), 0, 255), std::clamp(int(62 * k), 0, 255));
        }
    }
    QPainter p(&sonuc);
    golge(p, b, 90);
    return sonuc;
}

QImage kilim()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc = duzResim(b, QColor(0x7e, 0x2e, 0x26));
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 4> renkler = {QColor(0xcf, 0xbf, 0x9c), QColor(0x2a, 0x3d, 0x55), QColor(0xb8, 0x7a, 0x34),
                                           QColor(0x5b, 0x1f, 0x1a)};
    const int bant = 96;
    // Bands are 96 px tall, so 692 px holds 7 full bands and part of an eighth. Each band has 10
    // px borders at its top and bottom.
    for (int y0 = 0, sira = 0; y0 < b.height(); y0 += bant, ++sira) {
        p.setPen(Qt::NoPen);
        p.setBrush(renkler[3]);
        p.drawRect(QRectF(0, y0, b.width(), 10));
        p.drawRect(QRectF(0, y0 + bant - 10, b.width(), 10));
        // x starts at -48 on even bands and at 0 on odd ones, offsetting the diamonds by half a
        // band. It continues past width + 96, so diamonds cut by the edges are still drawn.
        for (int x = -bant / 2 + (sira % 2) * bant / 2; x < b.width() + bant; x += bant) {
            const QPointF m(x, y0 + bant / 2.0);
            for (int kat = 0; kat < 3; ++kat) {
                // The nested diamonds have radii 36, 25 and 14, drawn largest first so each
                // smaller one sits on top.
                const qreal r = 36 - kat * 11;
                p.setBrush(renkler[std::size_t(kat)]);
                p.drawPolygon(QPolygonF({m + QPointF(0, -r), m + QPointF(r, 0), m + QPointF(0, r), m + QPointF(-r, 0)}));
            }
            p.setBrush(renkler[0]);
            for (const int yon : {-1, 1})
                p.drawPolygon(QPolygonF({m + QPointF(yon * 44, -6), m + QPointF(yon * 50, 0), m + QPointF(yon * 44, 6),
                                         m + QPointF(yon * 38, 0)}));
        }
    }
    // Painting ends before doku edits the pixels directly. A new painter then adds the vignette
    // over the textured result.
    p.end();
    doku(sonuc, 0.12, 0.05, 55);
    QPainter golgeci(&sonuc);
    golge(golgeci, b, 120);
    return sonuc;
}

QImage mermer()
{
    // Drawn at half size and stretched: the veins are soft anyway.
    const QSize yarim(kMasaDeseniBoyutu / 2);
    // The picture is made at 461 x 346, about a quarter of the pixels, then stretched.
    QImage sonuc(yarim, QImage::Format_RGB32);
    const auto burgu = [](int x, int y, int tohum) {
        double t = 0;
        double olcek = 1;
        // Three octaves are summed. Each doubles the frequency, halves the weight and uses the
        // next seed.
        for (int o = 0; o < 3; ++o, olcek *= 2)
            t += yumusakGurultu(x * olcek / 110.0, y * olcek / 110.0, 1000, tohum + o) / olcek;
        return t;
    };
    for (int y = 0; y < yarim.height(); ++y) {
        auto *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < yarim.width(); ++x) {
            const double t = burgu(x, y, 60);
            // 1 - |sin| is close to 1 only where the sine crosses zero. Raising it to the 12th
            // power (and the 30th for the fine veins) leaves narrow lines, which t bends into
            // curves.
            const double ana = std::pow(1 - std::abs(std::sin(x * 0.011 + y * 0.017 + t * 3.4)), 12);
            const double ince = std::pow(1 - std::abs(std::sin(x * 0.019 - y * 0.008 + t * 5.0)), 30);
            // The main veins darken the base by up to 30% and the fine veins by 12%.
            const double k = 0.95 + 0.05 * t - 0.30 * ana - 0.12 * ince;
            satir[x] = qRgb(std::clamp(int(246 * k), 0, 255), std::clamp(int(243 * k), 0, 255), std::clamp(int(238 * k), 0, 255));
        }
    }
    sonuc = sonuc.scaled(kMasaDeseniBoyutu, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&sonuc);
    golge(p, kMasaDeseniBoyutu, 70);
    return sonuc;
}

QImage deri()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc = duzResim(b, QColor(0x5d, 0x3a, 0x2a));
    doku(sonuc, 0.12, 0.22, 70);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    golge(p, b, 130);
    // A dash pattern is measured in pen widths, so {3, 3} at width 2.2 gives dashes and gaps of
    // 6.6 px. The stitch runs 18 px inside the edges.
    QPen dikis(QColor(0xe8, 0xd2, 0xa8), 2.2, Qt::CustomDashLine, Qt::RoundCap);
    dikis.setDashPattern({3, 3});
    p.setPen(dikis);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 18, b.width() - 36, b.height() - 36), 24, 24);
    return sonuc;
}

QImage parke()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc = duzResim(b, QColor(0xb0, 0x7c, 0x48));
    QPainter p(&sonuc);
    const int kare = 64;
    // Each 64 px square is split into four 16 px strips. Squares alternate between horizontal and
    // vertical strips in a checker pattern, giving a basket weave.
    const int serit = kare / 4;
    // 692 / 64 needs 11 rows, and the last is partly cut off.
    for (int ky = 0; ky * kare < b.height(); ++ky)
        for (int kx = 0; kx * kare < b.width(); ++kx) {
            const bool yatay = (kx + ky) % 2 == 0;
            for (int s = 0; s < 4; ++s) {
                // kx * 4 + s gives every strip in a square row its own noise key. The shade ranges
                // from 0.82 to 1.10.
                const double ton = 0.82 + 0.28 * gurultu(kx * 4 + s, ky, 81);
                const QColor c(int(0xc0 * ton), int(0x86 * ton), int(0x50 * ton));
                const QRect r = yatay ? QRect(kx * kare, ky * kare + s * serit, kare, serit)
                                      : QRect(kx * kare + s * serit, ky * kare, serit, kare);
                p.fillRect(r, c);
                p.setPen(QColor(0x7a, 0x50, 0x2c));
                // Without antialiasing, a QRect outline covers one pixel more than its size.
                // Shrinking it by 1 keeps the outline inside its strip.
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
    p.end();
    doku(sonuc, 0.10, 0.06, 82);
    QPainter golgeci(&sonuc);
    golge(golgeci, b, 100);
    return sonuc;
}

QImage gece()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc = duzResim(b, Qt::black);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, b.height());
    g.setColorAt(0, QColor(0x1c, 0x2c, 0x5e));
    g.setColorAt(1, QColor(0x0c, 0x14, 0x30));
    p.fillRect(sonuc.rect(), g);
    p.setPen(Qt::NoPen);
    int i = 0;
    // A step of 58 gives 15 x 11 = 165 points. dagit's staggering can put some points on odd rows
    // past the right edge.
    for (const QPointF m : dagit(b, 58, 91)) {
        const int alfa = 40 + int(gurultu(i, 0, 92) * 70);
        p.setBrush(QColor(0xff, 0xf3, 0xc4, alfa));
        // alfa was computed before the increment, so the brightness and the shape of a point use
        // the same i. Every fifth point is a star and the rest are dots.
        if (i++ % 5 == 0)
            p.drawPath(yildizYolu(m, 6, 2.6));
        else
            p.drawEllipse(m, 1.4, 1.4);
    }
    golge(p, b, 120);
    return sonuc;
}

QImage cini()
{
    const QSize b = kMasaDeseniBoyutu;
    QImage sonuc = duzResim(b, QColor(0x23, 0x6e, 0x78));
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    const int kare = 116;
    const QColor acikRenk(0x8f, 0xcf, 0xd2, 110);
    const QColor koyuRenk(0x15, 0x4a, 0x55, 140);
    // The loops run one tile past the size, giving 7 rows and 9 columns of 116 px. This covers the
    // edges and gives the corners along the right and bottom their circles.
    for (int ky = 0; ky * kare < b.height() + kare; ++ky)
        for (int kx = 0; kx * kare < b.width() + kare; ++kx) {
            const QPointF m(kx * kare, ky * kare);
            p.setPen(QPen(koyuRenk, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(m, QSizeF(kare, kare)));
            const QPointF orta = m + QPointF(kare / 2.0, kare / 2.0);
            p.setPen(Qt::NoPen);
            p.setBrush(acikRenk);
            // Four petals are rotated 90 degrees apart about the centre. Each reaches 46 px from
            // the centre.
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(orta);
                p.rotate(i * 90);
                QPainterPath yaprak;
                yaprak.moveTo(0, 0);
                yaprak.cubicTo(-18, -14, -10, -40, 0, -46);
                yaprak.cubicTo(10, -40, 18, -14, 0, 0);
                p.drawPath(yaprak);
                p.restore();
            }
            p.setBrush(koyuRenk);
            p.drawEllipse(orta, 9, 9);
            p.setBrush(acikRenk);
            // Each tile draws a circle only at its own top-left corner. Every grid corner
            // therefore gets exactly one circle.
            p.drawEllipse(m, 14, 14);
        }
    p.end();
    doku(sonuc, 0.06, 0.04, 101);
    QPainter golgeci(&sonuc);
    golge(golgeci, b, 110);
    return sonuc;
}

} // namespace

QImage arkaPlan(int n)
{
    // 0 gives a plain white tile. Every other value goes to sohbetZemini.
    if (n == 0)
        return duzResim(kArkaPlanBoyutu, Qt::white);
    return sohbetZemini(n);
}

QImage masaDeseni(int n)
{
    // 1 to 9 pick named patterns. Any other value, including 0 and 10, gives the tile pattern.
    switch (n) {
    case 1: return keceZemin(QColor(0x1f, 0x7a, 0x3f), 11);
    case 2: return keceZemin(QColor(0x1d, 0x4f, 0x8f), 12);
    case 3: return tahta();
    case 4: {
        QImage sonuc = keceZemin(QColor(0x7a, 0x1f, 0x2b), 14);
        QPainter p(&sonuc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 18), 1.5));
        // d runs from -692 to 1613 so that lines of both slopes cover the whole 922 x 692 area.
        // This gives a faint diamond lattice.
        for (int d = -kMasaDeseniBoyutu.height(); d < kMasaDeseniBoyutu.width() + kMasaDeseniBoyutu.height(); d += 40) {
            p.drawLine(QPointF(d, 0), QPointF(d + kMasaDeseniBoyutu.height(), kMasaDeseniBoyutu.height()));
            p.drawLine(QPointF(d, 0), QPointF(d - kMasaDeseniBoyutu.height(), kMasaDeseniBoyutu.height()));
        }
        return sonuc;
    }
    case 5: return kilim();
    case 6: return mermer();
    case 7: return deri();
    case 8: return parke();
    case 9: return gece();
    default: return cini();
    }
}

QImage salonListesiZemini()
{
    const QSize b = kSalonListesiBoyutu;
    QImage sonuc = duzResim(b, Qt::black);
    QPainter p(&sonuc);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, b.height());
    g.setColorAt(0, QColor(0x2b, 0x4c, 0x7e));
    g.setColorAt(1, QColor(0x0f, 0x22, 0x40));
    p.fillRect(sonuc.rect(), g);
    // The glow is centred at 30% of the width on the top edge. It is filled only over a band 0.7
    // widths tall, which matches its radius.
    QRadialGradient isik(QPointF(b.width() * 0.3, 0), b.width() * 0.7);
    isik.setColorAt(0, QColor(0x8f, 0xbf, 0xff, 60));
    isik.setColorAt(1, QColor(0x8f, 0xbf, 0xff, 0));
    p.fillRect(QRectF(0, 0, b.width(), b.width() * 0.7), isik);
    // A faint lattice; one-pixel lines need no smoothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int d = -b.height(); d < b.width() + b.height(); d += 28) {
        p.drawLine(QPointF(d, 0), QPointF(d + b.height(), b.height()));
        p.drawLine(QPointF(d, 0), QPointF(d - b.height(), b.height()));
    }
    p.setPen(QPen(QColor(0xd4, 0xa0, 0x17, 160), 2));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset by 1 px, so the 2 px pen, centred on the line, stays inside the
    // picture.
    p.drawRect(QRectF(1, 1, b.width() - 2, b.height() - 2));
    return sonuc;
}

} // namespace Artwork::Cizer
