/*
 * Checks the program's drawn artwork. Each picture list must give images of its own size, and
 * transparent ones exactly at its unused indexes and outside its range. Pictures a member must
 * tell apart have to differ in enough pixels. Chat icon files and web images must read back as
 * what was drawn. The tile strips must hold their frames side by side. A table of `Liste` records
 * lets one loop cover every list. The pixel helpers compare pictures converted to 32-bit ARGB.
 */
#include "platform/artwork/Artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Artwork;

namespace {

// One picture list: its accessor, how many indexes it has, the size every picture must have, and
// its unused indexes.
struct Liste {
    const char *ad;
    std::function<QImage(int)> resim;
    int sayi;
    QSize boyut;
    std::vector<int> bosOlanlar; // indexes inside the list that are documented as unused
};

// Each list test walks this table, so a new list only needs a row here.
std::vector<Liste> listeler()
{
    return {
        {"main", anaResim, kAnaResimSayisi, {16, 16}, {5, 6, 7, 8, 9, 266, 267, 268}},
        {"stars", yildizResim, kYildizSayisi, {16, 16}, {6}},
        {"top10", toponResim, kToponSayisi, {16, 16}, {}},
        {"chat icons", ikon, kIkonSayisi, {22, 22}, {}},
        {"member icons", uyeIkonu, kUyeIkonuSayisi, {16, 16}, {}},
        {"backgrounds", arkaPlan, kArkaPlanSayisi, kArkaPlanBoyutu, {}},
    };
}

// The conversion gives formats without alpha an opaque alpha, so such pictures never count as
// transparent. A null image has no pixels and counts as transparent.
bool saydam(const QImage &resim)
{
    const QImage argb = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return false;
    return true;
}

// How many pixels of two pictures of one size differ clearly (by more than `esik` in a channel).
int farkliPiksel(const QImage &a, const QImage &b, int esik = 40)
{
    // Both pictures must be 32-bit formats of the same size, because scan lines are read as QRgb
    // arrays. Callers convert to ARGB32 first. For example, red channels 100 and 150 differ by 50
    // > 40, so that pixel counts.
    int sayi = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *sa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *sb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = sa[x];
            const QRgb q = sb[x];
            if (std::abs(qRed(p) - qRed(q)) > esik || std::abs(qGreen(p) - qGreen(q)) > esik
                || std::abs(qBlue(p) - qBlue(q)) > esik || std::abs(qAlpha(p) - qAlpha(q)) > esik)
                ++sayi;
        }
    }
    return sayi;
}

// The smallest number of clearly different pixels between any two of the pictures.
int enAzFark(const std::vector<QImage> &resimler, int esik = 40, int *ilk = nullptr, int *ikinci = nullptr)
{
    // With fewer than two pictures no pair exists. The result stays INT_MAX and `ilk`/`ikinci` are
    // left untouched.
    int enAz = INT_MAX;
    for (std::size_t i = 0; i < resimler.size(); ++i)
        for (std::size_t j = i + 1; j < resimler.size(); ++j) {
            const int fark = farkliPiksel(resimler[i], resimler[j], esik);
            // The strict comparison keeps the first pair found when several pairs tie.
            if (fark < enAz) {
                enAz = fark;
                if (ilk)
                    *ilk = int(i);
                if (ikinci)
                    *ikinci = int(j);
            }
        }
    return enAz;
}

// Both ends are inclusive. Each picture is converted so it can go straight into `farkliPiksel`.
std::vector<QImage> topla(const std::function<QImage(int)> &resim, int ilk, int son)
{
    std::vector<QImage> sonuc;
    for (int i = ilk; i <= son; ++i)
        sonuc.push_back(resim(i).convertToFormat(QImage::Format_ARGB32));
    return sonuc;
}

} // namespace

TEST(Artwork, EveryListGivesPicturesOfItsSizeAndDrawsEveryUsedIndex)
{
    for (const Liste &liste : listeler()) {
        SCOPED_TRACE(liste.ad);
        for (int i = 0; i < liste.sayi; ++i) {
            const QImage resim = liste.resim(i);
            // A wrong size stops the whole test, since the pixel check below assumes the expected
            // size.
            ASSERT_EQ(resim.size(), liste.boyut) << i;
            // An index must be transparent exactly when it is listed as unused. A drawn unused
            // index fails, and so does a blank used one.
            const bool bosOlmali = std::find(liste.bosOlanlar.begin(), liste.bosOlanlar.end(), i) != liste.bosOlanlar.end();
            EXPECT_EQ(saydam(resim), bosOlmali) << i;
        }
    }
}

TEST(Artwork, IndexesOutsideAListGiveATransparentPictureOfItsSize)
{
    for (const Liste &liste : listeler()) {
        SCOPED_TRACE(liste.ad);
        // The indexes just below and past the range and the extreme ints make sure out-of-range
        // values give a blank picture and do not crash.
        for (const int i : {-1, liste.sayi, liste.sayi + 1, INT_MAX, INT_MIN}) {
            const QImage resim = liste.resim(i);
            EXPECT_EQ(resim.size(), liste.boyut) << i;
            EXPECT_TRUE(saydam(resim)) << i;
        }
    }
    // Table patterns are numbered from 1, so 0 lies outside the range, as do -1 and one past the
    // count.
    for (const int n : {0, -1, kMasaDeseniSayisi + 1}) {
        const QImage resim = masaDeseni(n);
        EXPECT_EQ(resim.size(), kMasaDeseniBoyutu);
        EXPECT_TRUE(saydam(resim)) << n;
    }
}

TEST(Artwork, PicturesThatMustBeToldApartDifferClearly)
{
    struct Grup {
        const char *ad;
        std::vector<QImage> resimler;
        int enAz;     // clearly different pixels between the closest two
        int esik = 40; // what "clearly" means, per channel
    };
    const std::vector<Grup> gruplar = {
        {"avatars", topla(anaResim, avatarIndeksi(1), avatarIndeksi(kAvatarSayisi)), 12},
        {"seat and member icons", topla(anaResim, 0, 4), 12},
        {"game kinds", topla(anaResim, oyunTuruIndeksi(1), oyunTuruIndeksi(kOyunTuruSayisi)), 12},
        {"chat icons", topla(ikon, 0, kIkonSayisi - 1), 12},
        {"stars", [] {
             // Star 6 is left out because the table lists it as unused and blank.
             std::vector<QImage> v = topla(yildizResim, 0, 5);
             for (const QImage &r : topla(yildizResim, 7, kYildizSayisi - 1))
                 v.push_back(r);
             return v;
         }(), 12},
        {"top10", topla(toponResim, 0, kToponSayisi - 1), 4},
        {"member icons", topla(uyeIkonu, 0, kUyeIkonuSayisi - 1), 12},
        // soft by design: told apart by their patterns, not by strong contrast
        {"backgrounds", topla(arkaPlan, 0, kArkaPlanSayisi - 1), 200, 3},
    };
    for (const Grup &grup : gruplar) {
        // These stay -1 if a group has fewer than two pictures, and they name the closest pair in
        // the failure message.
        int i = -1;
        int j = -1;
        EXPECT_GE(enAzFark(grup.resimler, grup.esik, &i, &j), grup.enAz) << grup.ad << ": " << i << " and " << j;
    }
}

TEST(Artwork, TablePatternsAreDrawnAtTheTableWindowsSize)
{
    std::vector<QImage> desenler;
    for (int n = 1; n <= kMasaDeseniSayisi; ++n) {
        // The patterns are compared after scaling to 92x69, so they must still differ at the size
        // the table window shows them.
        desenler.push_back(masaDeseni(n).scaled(92, 69).convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(masaDeseni(n).size(), kMasaDeseniBoyutu);
        EXPECT_FALSE(saydam(masaDeseni(n))) << n;
    }
    EXPECT_GE(enAzFark(desenler), 100);
}

TEST(Artwork, OtherPicturesHaveTheirSizes)
{
    EXPECT_EQ(salonListesiZemini().size(), kSalonListesiBoyutu);
    EXPECT_FALSE(saydam(salonListesiZemini()));
    // The program icon must be drawn, not left transparent, at each of these square sizes.
    for (const int boyut : {16, 32, 48, 256}) {
        EXPECT_EQ(programIkonu(boyut).size(), QSize(boyut, boyut));
        EXPECT_FALSE(saydam(programIkonu(boyut)));
    }
    std::vector<QImage> dugmeler;
    for (const Dugme d : {Dugme::RadyoCal, Dugme::RadyoKapat, Dugme::Sponsor, Dugme::ResimSec}) {
        dugmeler.push_back(dugmeResmi(d).convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(dugmeler.back().size(), QSize(16, 16));
    }
    EXPECT_GE(enAzFark(dugmeler), 12);
}

TEST(Artwork, ChatIconFilesAreWrittenUnderTheirNumbersAndReadBack)
{
    QTemporaryDir gecici;
    // The subfolder does not exist yet, so writing must create it.
    const QString klasor = gecici.path() + QStringLiteral("/~gm92kd");
    ASSERT_TRUE(ikonlariYaz(klasor));
    // Exactly one file is expected per chat icon, with nothing else in the folder.
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files).size(), kIkonSayisi);
    for (const int kod : {0, 2, 9, 21, 100, 360}) {
        const QString yol = klasor + QLatin1Char('/') + QString::number(kod) + QStringLiteral(".ico");
        ASSERT_TRUE(QFileInfo::exists(yol)) << kod;
        QImageReader okuyucu(yol);
        const QImage okunan = okuyucu.read();
        ASSERT_FALSE(okunan.isNull()) << kod << okuyucu.errorString().toStdString();
        EXPECT_EQ(okunan.size(), QSize(kIkonBoyu, kIkonBoyu));
        // Zero pixels may differ by more than 40 in a channel, so the .ico round trip has to keep
        // what was drawn.
        EXPECT_EQ(farkliPiksel(okunan.convertToFormat(QImage::Format_ARGB32),
                               ikon(kod).convertToFormat(QImage::Format_ARGB32)),
                  0)
            << kod;
    }
    EXPECT_EQ(ikonDosyaAdi(7), QStringLiteral("7.ico"));
}

TEST(Artwork, WritingIconsIntoAPlaceThatIsNoFolderFails)
{
    QTemporaryDir gecici;
    QFile dosya(gecici.path() + QStringLiteral("/dosya"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    // The parent path is an ordinary file, so no folder can be made under it and the write must
    // report failure.
    EXPECT_FALSE(ikonlariYaz(dosya.fileName() + QStringLiteral("/ikonlar"), 3));
}

TEST(Artwork, WebPicturesEncodeToWhatTheyShow)
{
    for (const int n : {0, 1, 2, 11, 300}) {
        // Zero pixels may differ clearly, so the PNG bytes decode back to the drawn member icon.
        const QImage okunan = QImage::fromData(uyeIkonuPng(n));
        ASSERT_FALSE(okunan.isNull()) << n;
        EXPECT_EQ(farkliPiksel(okunan.convertToFormat(QImage::Format_ARGB32),
                               uyeIkonu(n).convertToFormat(QImage::Format_ARGB32)),
                  0)
            << n;
    }
    for (const int n : {0, 1, 16}) {
        const QByteArray jpg = arkaPlanJpg(n);
        // FF D8 is the JPEG start-of-image marker.
        ASSERT_TRUE(jpg.startsWith("\xff\xd8")) << n;
        EXPECT_EQ(QImage::fromData(jpg).size(), kArkaPlanBoyutu);
    }
    // Indexes outside the list give empty data instead of an encoded blank picture.
    EXPECT_TRUE(uyeIkonuPng(-1).isEmpty());
    EXPECT_TRUE(uyeIkonuPng(kUyeIkonuSayisi).isEmpty());
    EXPECT_TRUE(arkaPlanJpg(kArkaPlanSayisi).isEmpty());
}

TEST(Artwork, TileStripsHold55FramesAndEveryTileIsTold)
{
    // The frames sit side by side in one row, 30x40 each in the large strip and 21x28 in the small
    // one.
    EXPECT_EQ(buyukTaslar().size(), QSize(30 * kTasKareSayisi, 40));
    EXPECT_EQ(kucukTaslar().size(), QSize(21 * kTasKareSayisi, 28));
    for (const bool buyuk : {true, false}) {
        SCOPED_TRACE(buyuk ? "large" : "small");
        // `kareler[0]` holds frame 1, so frame k is at index k - 1.
        const std::vector<QImage> kareler = topla([buyuk](int k) { return tasKaresi(k, buyuk); }, 1, kBosTasYuzu);
        for (int k = 1; k <= kBosTasYuzu; ++k)
            EXPECT_FALSE(saydam(kareler[std::size_t(k - 1)])) << k;
        // The frame at `kTasKareSayisi` and frame 0 lie outside the drawn frames and come back
        // transparent.
        EXPECT_TRUE(saydam(tasKaresi(kTasKareSayisi, buyuk)));
        EXPECT_TRUE(saydam(tasKaresi(0, buyuk)));
        // Frame k is the strip's rectangle at x = w (k - 1).
        const QImage serit = buyuk ? buyukTaslar() : kucukTaslar();
        const QSize boyut = buyuk ? kBuyukTas : kKucukTas;
        // For example, in the large strip frame 27 starts at x = 30 * 26 = 780.
        EXPECT_EQ(serit.copy(boyut.width() * 26, 0, boyut.width(), boyut.height()), tasKaresi(27, buyuk));
        // Every tile, the false okey and the blank face differ clearly from each other.
        int i = -1;
        int j = -1;
        // The closest pair is reported as frame numbers, hence the + 1. Small tiles get a lower
        // bar because they have fewer pixels.
        EXPECT_GE(enAzFark(kareler, 40, &i, &j), buyuk ? 12 : 6) << i + 1 << " and " << j + 1;
    }
    // Numbers in the tile's colour: the red 7 shows red, the blue 7 blue, on the same cream face.
    const auto renkli = [](const QImage &kare, QColor renk) {
        int n = 0;
        for (int y = 0; y < kare.height(); ++y)
            for (int x = 0; x < kare.width(); ++x) {
                const QColor c = kare.pixelColor(x, y);
                n += std::abs(c.red() - renk.red()) < 50 && std::abs(c.green() - renk.green()) < 50
                     && std::abs(c.blue() - renk.blue()) < 50;
            }
        return n;
    };
    // Tile 33 must show the red colour. Tile 7 must show none of the red and enough of the blue.
    EXPECT_GT(renkli(tasKaresi(33), QColor(0xc8, 0x1e, 0x1e)), 20);
    EXPECT_EQ(renkli(tasKaresi(7), QColor(0xc8, 0x1e, 0x1e)), 0);
    EXPECT_GT(renkli(tasKaresi(7), QColor(0x14, 0x5d, 0xbf)), 20);
    // The rack background must take exactly the size it is asked for.
    EXPECT_EQ(istakaZemini(QSize(620, 96), 48, 86).size(), QSize(620, 96));
}
