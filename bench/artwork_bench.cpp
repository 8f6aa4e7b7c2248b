// What the drawn pictures cost at start-up: the first use of each list draws it, later uses only
// copy a shared picture. Prints the time of each first use, of a cached use, and of writing the
// chat icon files.
//
//   build/bench/artwork_bench            timings
//   build/bench/artwork_bench --sayfa D  also writes contact sheets of every list into folder D
#include "platform/Simgeler.h"
#include "platform/artwork/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Reads this thread's CPU clock and joins its seconds and nanoseconds into one millisecond value;
// only the difference of two readings means anything.
double islemciSuresi()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The processor time of this thread, in ms: on a shared machine the wall clock says more about
// the neighbours than about the drawing.
double olc(const std::function<void()> &is)
{
    const double bas = islemciSuresi();
    // The work runs between the two readings, so the result is the processor time this thread
    // spent on it.
    is();
    return islemciSuresi() - bas;
}

// Every picture at its real size on a light and on a dark square, and three times larger; pages
// small enough to look at whole.
void sayfa(const QString &dosya, int sayi, QSize boyut, const std::function<QImage(int)> &resim)
{
    const int w = boyut.width();
    const int h = boyut.height();
    // A cell holds two framed copies of w + 6 each, one copy three times wider and 12 spare
    // pixels; for 16 x 16 pictures that gives 2 * 22 + 48 + 12 = 104 wide and 12 + 48 + 6 = 66
    // high, so 1500 / 104 = 14 columns and 950 / 66 = 14 rows per page.
    const int hucreG = 2 * (w + 6) + 3 * w + 12;
    const int hucreY = 12 + 3 * h + 6;
    const int sutun = 1500 / hucreG;
    const int satir = 950 / hucreY;
    // Each page takes the next sutun * satir pictures, and no counts pages from 1: with 14 x 14
    // cells and 200 pictures, page 1 holds 196 and page 2 the last 4.
    for (int bas = 0, no = 1; bas < sayi; bas += sutun * satir, ++no) {
        const int buSayfa = std::min(sayi - bas, sutun * satir);
        // The height covers only the rows this page uses, rounded up: 4 pictures on 14 columns
        // need one row, 66 pixels high.
        QImage sayfa(sutun * hucreG, ((buSayfa + sutun - 1) / sutun) * hucreY, QImage::Format_RGB32);
        sayfa.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter p(&sayfa);
        QFont yazi = p.font();
        yazi.setPixelSize(10);
        p.setFont(yazi);
        for (int k = 0; k < buSayfa; ++k) {
            const int i = bas + k;
            const QImage r = resim(i);
            const int x = (k % sutun) * hucreG;
            const int y = (k / sutun) * hucreY;
            p.setPen(Qt::darkGray);
            p.drawText(QRect(x + 2, y, hucreG, 12), Qt::AlignLeft, QString::number(i));
            // A white square and then a dark one behind the same picture show how it looks on both
            // kinds of background.
            p.fillRect(x + 2, y + 12, w + 4, h + 4, Qt::white);
            p.drawImage(x + 4, y + 14, r);
            p.fillRect(x + w + 8, y + 12, w + 4, h + 4, QColor(0x30, 0x30, 0x30));
            p.drawImage(x + w + 10, y + 14, r);
            // Drawing into a target rectangle stretches the picture to three times its size.
            p.drawImage(QRect(x + 2 * w + 16, y + 12, 3 * w, 3 * h), r);
        }
        p.end();
        QString ad = dosya;
        // Only a list that needs more than one page gets the page number in its file name; a
        // single page keeps the name it was given.
        if (sayi > sutun * satir)
            ad.replace(QStringLiteral(".png"), QStringLiteral("_%1.png").arg(no));
        sayfa.save(ad);
    }
}

void ornek(const QString &dosya, int sayi, const std::function<QImage(int)> &resim, QSize kucuk)
{
    // Five pictures to a row, each scaled to kucuk, with the row count rounded up: 12 pictures
    // need 3 rows.
    QImage sayfa(kucuk.width() * 5 + 60, ((sayi + 4) / 5) * (kucuk.height() + 10), QImage::Format_RGB32);
    sayfa.fill(Qt::white);
    QPainter p(&sayfa);
    for (int i = 0; i < sayi; ++i)
        p.drawImage(QRect((i % 5) * (kucuk.width() + 10), (i / 5) * (kucuk.height() + 10), kucuk.width(), kucuk.height()),
                    resim(i));
    p.end();
    sayfa.save(dosya);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using namespace Artwork;

    std::printf("first use (draws the list), ms of processor time:\n");
    // Each list is first used here, so these timings include drawing it; they must run before the
    // cached loop below, which then only copies.
    std::printf("  main list      %8.2f\n", olc([] { anaResim(0); }));
    std::printf("  star list      %8.2f\n", olc([] { yildizResim(0); }));
    std::printf("  top-10 medals  %8.2f\n", olc([] { toponResim(0); }));
    std::printf("  chat icons     %8.2f\n", olc([] { ikon(0); }));
    std::printf("  member icons   %8.2f\n", olc([] { uyeIkonu(0); }));
    std::printf("  backgrounds    %8.2f\n", olc([] { arkaPlan(0); }));
    std::printf("  popup picture  %8.2f\n", olc([] { salonListesiZemini(); }));
    std::printf("  program icon (all sizes, as at start-up) %6.2f\n", olc([] { Simgeler::programSimgesi(); }));
    // Table patterns are numbered from 1, not from 0 like the lists.
    for (int n = 1; n <= kMasaDeseniSayisi; ++n)
        std::printf("  table pattern %2d %6.2f\n", n, olc([n] { masaDeseni(n); }));
    // Every list is drawn by now, so this loop measures copying alone.
    std::printf("cached use of all 279 main images, ms: %.3f\n", olc([] {
        for (int i = 0; i < kAnaResimSayisi; ++i)
            anaResim(i);
    }));
    // The chat icons go into a temporary folder that is removed when main returns.
    QTemporaryDir gecici;
    std::printf("writing the %d chat icon files, ms: %.2f\n", kIkonSayisi,
                olc([&] { ikonlariYaz(gecici.path() + QStringLiteral("/~gm92kd")); }));
    std::printf("member icon as PNG, ms: %.3f; background as JPG, ms: %.3f\n", olc([] { uyeIkonuPng(11); }),
                olc([] { arkaPlanJpg(3); }));

    const QStringList args = app.arguments();
    const qsizetype i = args.indexOf(QStringLiteral("--sayfa"));
    // Argument 0 is the program itself, and the folder name must follow the option.
    if (i > 0 && i + 1 < args.size()) {
        const QString d = args[i + 1];
        QDir().mkpath(d);
        sayfa(d + QStringLiteral("/ana_liste.png"), kAnaResimSayisi, {16, 16}, anaResim);
        sayfa(d + QStringLiteral("/yildizlar.png"), kYildizSayisi, {16, 16}, yildizResim);
        sayfa(d + QStringLiteral("/topon.png"), kToponSayisi, {16, 16}, toponResim);
        sayfa(d + QStringLiteral("/ikonlar.png"), kIkonSayisi, {22, 22}, ikon);
        sayfa(d + QStringLiteral("/uye_ikonlari.png"), kUyeIkonuSayisi, {16, 16}, uyeIkonu);
        // The four buttons are drawn by turning 0 to 3 into Dugme values.
        sayfa(d + QStringLiteral("/dugmeler.png"), 4, {16, 16}, [](int n) { return dugmeResmi(Dugme(n)); });
        ornek(d + QStringLiteral("/arka_planlar.png"), kArkaPlanSayisi, arkaPlan, {128, 128});
        // ornek counts from 0, so the index is moved up by one to reach patterns 1 onwards.
        ornek(d + QStringLiteral("/masa_desenleri.png"), kMasaDeseniSayisi, [](int n) { return masaDeseni(n + 1); },
              {230, 173});
        for (int n = 1; n <= kMasaDeseniSayisi; ++n)
            masaDeseni(n).save(d + QStringLiteral("/masa_deseni_%1.png").arg(n));
        salonListesiZemini().save(d + QStringLiteral("/salon_listesi.png"));
        // The width is the five icon sizes plus 50 pixels for a 10 pixel gap after each one; the
        // height is that of the largest icon.
        QImage ikonlar(16 + 32 + 48 + 64 + 128 + 50, 128, QImage::Format_ARGB32);
        ikonlar.fill(Qt::white);
        QPainter p(&ikonlar);
        int x = 0;
        for (const int b : {16, 32, 48, 64, 128}) {
            p.drawImage(x, 0, programIkonu(b));
            x += b + 10;
        }
        p.end();
        ikonlar.save(d + QStringLiteral("/program_ikonu.png"));
        std::printf("contact sheets written to %s\n", qPrintable(d));
    }
    return 0;
}
