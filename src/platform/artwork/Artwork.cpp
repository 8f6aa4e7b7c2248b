// Keeps what the drawers draw: each list is drawn in full on its first use, each large picture
// on its own first use.
#include "platform/artwork/Artwork.h"

#include "platform/artwork/Cizerler.h"
#include "platform/artwork/Cizim.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include <array>
#include <mutex>
#include <vector>

namespace Artwork {

namespace {

// Calls ciz for 0 to sayi - 1 in order and keeps each result at its own index.
template <class F>
std::vector<QImage> listeCiz(int sayi, F &&ciz)
{
    std::vector<QImage> liste;
    liste.reserve(std::size_t(sayi));
    for (int i = 0; i < sayi; ++i)
        liste.push_back(ciz(i));
    return liste;
}

// An index outside the list, such as -1 or 279 for the 279-picture main list, gives a transparent
// picture of boyut instead.
QImage listeden(const std::vector<QImage> &liste, int index, QSize boyut)
{
    if (index < 0 || index >= int(liste.size()))
        return Cizim::bos(boyut);
    return liste[std::size_t(index)];
}

constexpr QSize kListeKaresi(kListeBoyu, kListeBoyu);
constexpr QSize kIkonKaresi(kIkonBoyu, kIkonBoyu);

// Pictures too large to draw all at once: each is drawn on its first use.
template <int N>
class TekTekCizilen {
public:
    template <class F>
    const QImage &al(int i, F &&ciz)
    {
        // call_once draws picture i at most once even when threads race; later callers wait for
        // it, then read it. masaDeseni checks that i lies in 0 to N - 1.
        std::call_once(bayraklar_[std::size_t(i)], [&] { resimler_[std::size_t(i)] = ciz(i); });
        return resimler_[std::size_t(i)];
    }

private:
    // One flag per picture, so drawing one picture does not hold up callers of another.
    std::array<std::once_flag, N> bayraklar_;
    std::array<QImage, N> resimler_;
};

} // namespace

QImage anaResim(int index)
{
    // A function-local static is initialised once, thread-safely, so the whole list is drawn on
    // the first call; the same holds for the lists below.
    static const std::vector<QImage> liste = listeCiz(kAnaResimSayisi, Cizer::anaResim);
    return listeden(liste, index, kListeKaresi);
}

QImage yildizResim(int index)
{
    static const std::vector<QImage> liste = listeCiz(kYildizSayisi, Cizer::yildiz);
    return listeden(liste, index, kListeKaresi);
}

QImage toponResim(int index)
{
    static const std::vector<QImage> liste = listeCiz(kToponSayisi, Cizer::topon);
    return listeden(liste, index, kListeKaresi);
}

QImage ikon(int kod)
{
    // The icon drawer works on a painter, not on an image, so each code is wrapped in a lambda
    // handed to Cizim::resim with the 22 x 22 size.
    static const std::vector<QImage> liste = listeCiz(kIkonSayisi, [](int k) {
        return Cizim::resim(kIkonKaresi, kIkonBoyu, [k](QPainter &p) { Cizer::ikon(p, k); });
    });
    return listeden(liste, kod, kIkonKaresi);
}

QString ikonDosyaAdi(int kod)
{
    return QString::number(kod) + QStringLiteral(".ico");
}

bool ikonlariYaz(const QString &klasor, int sayi)
{
    if (!QDir().mkpath(klasor))
        return false;
    // Checked once; without an ICO writer the .ico files get PNG data.
    static const bool icoVar = QImageWriter::supportedImageFormats().contains("ico");
    const QDir dizin(klasor);
    QImageWriter yazici;
    yazici.setFormat(icoVar ? "ico" : "png");
    bool hepsi = true;
    // Stops at kIkonSayisi: sayi 400 writes icons 0 to 360.
    for (int kod = 0; kod < sayi && kod < kIkonSayisi; ++kod) {
        yazici.setFileName(dizin.filePath(ikonDosyaAdi(kod)));
        // write comes first, so a failed file does not skip the rest.
        hepsi = yazici.write(ikon(kod)) && hepsi;
    }
    return hepsi;
}

QImage uyeIkonu(int n)
{
    // Most member icons are pictures of the main and star lists: share them, draw the rest.
    static constexpr std::array<int, 5> kRutbeler = {kYildizAltin, kYildizTuruncu, kYildizKirmizi, kYildizGoldUye,
                                                     kYildizSiyahRozet};
    // Only 0 and 265 to 300 are drawn here. Icon 3 is main image 2, icon 7 is kRutbeler[2] (the
    // red star), and icons 10 to 264 reuse the main images of the same index.
    static const std::vector<QImage> liste = listeCiz(kUyeIkonuSayisi, [](int i) {
        if (i >= 1 && i <= 4)
            return anaResim(i - 1);
        if (i >= 5 && i <= 9)
            return yildizResim(kRutbeler[std::size_t(i - 5)]);
        if (i >= avatarIndeksi(1) && i <= avatarIndeksi(kAvatarSayisi))
            return anaResim(i);
        return Cizer::uyeIkonu(i);
    });
    return listeden(liste, n, kListeKaresi);
}

QByteArray uyeIkonuPng(int n)
{
    if (n < 0 || n >= kUyeIkonuSayisi)
        return {};
    return kodla(uyeIkonu(n), "PNG");
}

namespace {

QImage tasSeridi(QSize kare)
{
    // Only frames 1 to 54 are painted, so frame 55 stays transparent.
    QImage serit = Cizim::bos(QSize(kare.width() * kTasKareSayisi, kare.height()));
    QPainter p(&serit);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 1; k <= kBosTasYuzu; ++k) {
        p.save();
        p.translate(kare.width() * (k - 1), 0);
        p.setClipRect(QRect(QPoint(0, 0), kare));   // no shade of a frame spills into the next
        // Fits the 30 x 40 drawing units to the frame: 0.7 both ways for the small 21 x 28 tile.
        p.scale(kare.width() / 30.0, kare.height() / 40.0);
        Cizer::tasYuzu(p, k);
        p.restore();
    }
    return serit;
}

} // namespace

QImage buyukTaslar()
{
    static const QImage serit = tasSeridi(kBuyukTas);
    return serit;
}

QImage kucukTaslar()
{
    static const QImage serit = tasSeridi(kKucukTas);
    return serit;
}

QImage tasKaresi(int kare, bool buyuk)
{
    const QSize boyut = buyuk ? kBuyukTas : kKucukTas;
    if (kare < 1 || kare > kTasKareSayisi)
        return Cizim::bos(boyut);
    // Large frame 3 is cut from x = 30 * 2 = 60.
    return (buyuk ? buyukTaslar() : kucukTaslar()).copy(boyut.width() * (kare - 1), 0, boyut.width(), boyut.height());
}

QImage istakaZemini(QSize boyut, int sira1Alt, int sira2Alt)
{
    // 3000 x 10 is drawn at 2000 x 16.
    return Cizer::istakaZemini(boyut.boundedTo(QSize(2000, 400)).expandedTo(QSize(16, 16)), sira1Alt, sira2Alt);
}

QImage arkaPlan(int n)
{
    static const std::vector<QImage> liste = listeCiz(kArkaPlanSayisi, Cizer::arkaPlan);
    return listeden(liste, n, kArkaPlanBoyutu);
}

QByteArray arkaPlanJpg(int n)
{
    if (n < 0 || n >= kArkaPlanSayisi)
        return {};
    const QByteArray jpg = kodla(arkaPlan(n), "JPG", 92);
    // A JPEG failure falls back to PNG bytes.
    return jpg.isEmpty() ? kodla(arkaPlan(n), "PNG") : jpg;
}

QImage masaDeseni(int n)
{
    static TekTekCizilen<kMasaDeseniSayisi> desenler;
    if (n < 1 || n > kMasaDeseniSayisi)
        return Cizim::bos(kMasaDeseniBoyutu);
    // Pattern 3 is slot 2, drawn as Cizer::masaDeseni(3).
    return desenler.al(n - 1, [](int i) { return Cizer::masaDeseni(i + 1); });
}

QImage salonListesiZemini()
{
    static const QImage resim = Cizer::salonListesiZemini();
    return resim;
}

QImage programIkonu(int boyut)
{
    // Clamped to 16 to 1024 and drawn anew on each call.
    return Cizer::programIkonu(qBound(16, boyut, 1024));
}

QImage dugmeResmi(Dugme dugme)
{
    // The count 4 must match the Dugme values, taken in declaration order.
    static const std::vector<QImage> liste = listeCiz(4, [](int i) { return Cizer::dugme(Dugme(i)); });
    return listeden(liste, int(dugme), kListeKaresi);
}

QByteArray kodla(const QImage &resim, const char *bicim, int kalite)
{
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter yazici(&tampon, bicim);
    yazici.setQuality(kalite);
    // A format that cannot be written gives an empty array, not partial bytes.
    if (!yazici.write(resim))
        return {};
    return veri;
}

} // namespace Artwork
