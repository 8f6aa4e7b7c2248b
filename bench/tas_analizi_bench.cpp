// Rack analysis runs on every tile move and every "Seri Diz". Measured on seeded random racks:
//   Okey_Bitis_Kontrol   15-tile Okey racks (one tile selected)
//   Olasi_Per_Bul        the series arranger, on 15-, 22- and 40-tile racks
//   Istaka_Puan_Hesapla  the points label after a move
// and "Seri Diz" on the rack part as the member sees it: the arrangement, the 40 slot pictures
// set again and the table window painted. The goal is under one frame (16 ms).
//
//   build/bench/tas_analizi_bench [racks=20000] [rounds=200]
#include "rules/PerAnalizi.h"
#include "tiles/IstakaParcasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

std::vector<Istaka> raflar(int adet, int tasSayisi, std::mt19937 &rng)
{
    std::vector<Istaka> liste;
    liste.reserve(std::size_t(adet));
    std::uniform_int_distribution<int> deger(1, 53);
    std::uniform_int_distribution<int> slot(1, 40);
    for (int n = 0; n < adet; ++n) {
        Istaka g{};
        for (int i = 0; i < tasSayisi;) {
            const int s = slot(rng);
            if (g[std::size_t(s)] == 0) {
                g[std::size_t(s)] = deger(rng);
                ++i;
            }
        }
        liste.push_back(g);
    }
    return liste;
}

template <class F>
double cagriBasina(const std::vector<Istaka> &liste, F &&f)
{
    QElapsedTimer saat;
    saat.start();
    long long toplam = 0;
    for (const Istaka &g : liste)
        toplam += f(g);
    const double ns = double(saat.nsecsElapsed()) / double(liste.size());
    if (toplam == -1)
        std::puts("");   // keeps the results alive
    return ns;
}

double yuzdelik(std::vector<double> v, double oran)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(double(v.size()) * oran))];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    const int adet = argc > 1 ? std::max(100, std::atoi(argv[1])) : 20000;
    const int turlar = argc > 2 ? std::max(10, std::atoi(argv[2])) : 200;
    std::mt19937 rng(101);
    const tas::Kural okeyOyunu{31, 2};
    const tas::Kural yuzbir{31, 1};

    const auto onBes = raflar(adet, 15, rng);
    const auto yirmiIki = raflar(adet, 22, rng);
    const auto kirk = raflar(adet, 40, rng);
    std::printf("%d random racks of each size\n", adet);
    std::printf("Okey_Bitis_Kontrol, 15 tiles:   %8.0f ns a call\n", cagriBasina(onBes, [&](const Istaka &g) {
                    int secili = 1;
                    while (g[std::size_t(secili)] == 0)
                        ++secili;
                    return int(Okey_Bitis_Kontrol(g, secili, okeyOyunu));
                }));
    for (const auto *liste : {&onBes, &yirmiIki, &kirk}) {
        const int tasSayisi = Istaka_Tas_Sayisi(liste->front());
        std::printf("Olasi_Per_Bul, %2d tiles:        %8.0f ns a call\n", tasSayisi, cagriBasina(*liste, [](const Istaka &g) {
                        return int(Olasi_Per_Bul(g).perler.size());
                    }));
    }
    std::printf("Istaka_Puan_Hesapla, 22 tiles:  %8.0f ns a call\n",
                cagriBasina(yirmiIki, [&](const Istaka &g) { return Istaka_Puan_Hesapla(g, yuzbir); }));

    // "Seri Diz" on the rack part of a table-sized window, painted each time.
    QWidget masa;
    masa.resize(922, 692);
    int secili = 0, okey = 31, oyunTuru = 1;
    IstakaParcasi istaka(&masa, {secili, okey, oyunTuru, nullptr, {}});
    masa.show();
    QApplication::processEvents();
    for (const auto *liste : {&yirmiIki, &kirk}) {
        std::vector<double> sureler;
        for (int i = 0; i < turlar; ++i) {
            istaka.G_istaka = (*liste)[std::size_t(i) % liste->size()];
            istaka.Istaka_Yenile();
            masa.repaint();
            QElapsedTimer saat;
            saat.start();
            istaka.btnseridizClick();
            masa.repaint();
            sureler.push_back(double(saat.nsecsElapsed()) / 1e6);
        }
        std::printf("\"Seri Diz\" with redraw, %2d tiles: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms "
                    "(goal < 16 ms)\n",
                    Istaka_Tas_Sayisi(liste->front()), yuzdelik(sureler, 0.5), yuzdelik(sureler, 0.95),
                    yuzdelik(sureler, 1.0));
    }
    return 0;
}
