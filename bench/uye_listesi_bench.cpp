// The member list under a crowded room, measured side by side in one run:
//   A  a :100 batch of 5,000 members through the room window's dispatcher (registry, rows, icons,
//      colours, highest privilege first), shown and painted;
//   B  the same 5,000 rows put into a bare sorted list view (QTreeWidget), shown and painted.
// The goal is A <= 3 B. Then, on the full list, the cost of one member leaving (:102), one points
// change (:103), one appearance change and one member entering alone (:100), next to a re-sort
// of the whole list.
//
//   build/bench/uye_listesi_bench [members=5000] [rounds=7]
#include "lobby/OyuncuListesi.h"
#include "lobby/Tfrmsalon.h"
#include "login/Pencereler.h"
#include "platform/Services.h"
#include "platform/WebClient.h"
#include "protocol/Wire.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Uye {
    QStringList alanlar;   // the 11 fields of a record
};

std::vector<Uye> uyeler(int adet)
{
    std::vector<Uye> liste;
    liste.reserve(std::size_t(adet));
    for (int i = 0; i < adet; ++i) {
        const int id = 1 + (i * 7) % 32000;
        // Most members have no level or level 1, a few are managers.
        const int yetki = i % 50 == 0 ? 2 + i % 8 : i % 3 == 0 ? 1 : 0;
        liste.push_back({{QStringLiteral("oyuncu%1").arg(i), QString::number((i * 7919) % 400000),
                          QString::number(i % 40), QString::number(id), QString::number(1 + i % 2),
                          QString::number(yetki), QString::number((i * 2654435761u) & 0xFFFFFF), QStringLiteral("x"),
                          QString::number(i * 37 & 0xFFFFFF), QString::number(i % 4 == 0 ? 1 + i % 255 : 0),
                          QStringLiteral("0")}});
    }
    return liste;
}

QString yuk(const std::vector<Uye> &liste)
{
    QStringList kayitlar;
    for (const Uye &u : liste)
        kayitlar << u.alanlar.join(wire::kAlanAyraci);
    return QStringLiteral(":100 ") + kayitlar.join(wire::kKayitAyraci);
}

void boya(QWidget *w)
{
    QApplication::processEvents();
    w->grab();
}

double ms(QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A: the room window's handler, through the dispatcher.
double salonla(const QString &satir, Tfrmsalon *&salon, std::unique_ptr<Pencereler> &w, Services &services)
{
    w = Pencereleri_Olustur(services);
    salon = w->frmsalon;
    salon->show();
    boya(salon->lstviewoyuncular);
    QElapsedTimer t;
    t.start();
    salon->Gelen_Veri_Isle(satir);
    boya(salon->lstviewoyuncular);
    return ms(t);
}

// B: the same rows in a bare sorted list view.
double cipla(const std::vector<Uye> &liste)
{
    QTreeWidget view;
    view.setGeometry(735, 70, 220, 383);
    view.setHeaderLabels({QStringLiteral("Nick"), QStringLiteral(" "), QStringLiteral("Puan"), QStringLiteral("Masa"),
                          QStringLiteral("id"), QStringLiteral("yetki")});
    view.setSortingEnabled(true);
    view.sortByColumn(5, Qt::DescendingOrder);
    view.show();
    boya(&view);
    QElapsedTimer t;
    t.start();
    QList<QTreeWidgetItem *> satirlar;
    satirlar.reserve(qsizetype(liste.size()));
    for (const Uye &u : liste) {
        const QStringList &f = u.alanlar;
        satirlar.append(new QTreeWidgetItem(QStringList{f[0], QString(), f[1], f[2], f[3], f[5]}));
    }
    view.addTopLevelItems(satirlar);
    boya(&view);
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int adet = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    const int tur = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

    // No dialogs, sounds or browser: nothing here asks for them. The web client's requests go to a
    // closed local port and fail at once.
    Services services;
    WebClient web;
    web.setDefaultTimeoutMs(200);
    services.web = &web;
    services.config.webBase = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    const std::vector<Uye> liste = uyeler(adet);
    const QString satir = yuk(liste);

    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> boyama, sil, puan, gorunum, tekGiren, siralama;
    for (int i = 0; i < tur; ++i) {
        b.push_back(cipla(liste));
        std::unique_ptr<Pencereler> w;
        Tfrmsalon *salon = nullptr;
        a.push_back(salonla(satir, salon, w, services));
        if (salon->oyuncuListesi->satirSayisi() != adet) {
            std::fprintf(stderr, "the list holds %d rows, not %d\n", salon->oyuncuListesi->satirSayisi(), adet);
            return 1;
        }

        boya(salon->lstviewoyuncular);
        const QString A(wire::kAlanAyraci);
        const QString &orta = liste[liste.size() / 2].alanlar[3];
        // The handler alone; the repaint that follows is the same few visible rows each time.
        const auto olc = [&](std::vector<double> &sure, const auto &is) {
            QElapsedTimer t;
            t.start();
            is();
            sure.push_back(ms(t));
            boya(salon->lstviewoyuncular);
        };
        olc(boyama, [&] { boya(salon->lstviewoyuncular); });
        olc(puan, [&] {
            salon->Gelen_Veri_Isle(QStringLiteral(":103 1") + A + orta + A + QStringLiteral("123456") + A
                                   + QStringLiteral("9"));
        });
        olc(gorunum, [&] {
            salon->Gelen_Veri_Isle(QStringLiteral(":103 2") + A + orta + A + QStringLiteral("40") + A
                                   + QStringLiteral("255") + A + QStringLiteral("0") + A + QStringLiteral("0"));
        });
        olc(sil, [&] { salon->Gelen_Veri_Isle(QStringLiteral(":102 x") + A + A + A + orta); });
        olc(tekGiren, [&] { salon->Gelen_Veri_Isle(QStringLiteral(":100 ") + liste[liste.size() / 2].alanlar.join(A)); });
        olc(siralama, [&] { salon->lstviewoyuncularColumnClick(0); });
        salon->hide();
    }

    const double oran = ortanca(a) / ortanca(b);
    std::printf("members: %d, rounds: %d (medians)\n", adet, tur);
    std::printf("A  :100 batch through the room window      %8.2f ms\n", ortanca(a));
    std::printf("B  bare sorted QTreeWidget, same rows       %8.2f ms\n", ortanca(b));
    std::printf("   A / B = %.2f (goal <= 3)\n", oran);
    std::printf("one member on the full list, the handler alone:\n");
    std::printf("   :103 points change                       %8.3f ms\n", ortanca(puan));
    std::printf("   :103 appearance change                   %8.3f ms\n", ortanca(gorunum));
    std::printf("   :102 member leaves                       %8.3f ms\n", ortanca(sil));
    std::printf("   :100 member enters alone                 %8.3f ms\n", ortanca(tekGiren));
    std::printf("   for scale: re-sorting the whole list     %8.3f ms\n", ortanca(siralama));
    std::printf("   for scale: one repaint of the list       %8.3f ms\n", ortanca(boyama));
    return oran <= 3.0 ? 0 : 2;
}
