// Opening a table window, measured against building the room window in the same run:
//   R  constructing the room window (Tfrmsalon) alone;
//   T  constructing a table window, laying it out, making it a player window and applying one
//      :113 and four :114 (three players and a spectator);
//   C  1,000 ticks of the turn clock (half of them under ten seconds, red with a sound).
// The goal is T < R / 10.
//
//   build/bench/masa_penceresi_bench [rounds=15]
#include "lobby/SalonOturumu.h"
#include "lobby/Tfrmsalon.h"
#include "login/Pencereler.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QChar F = wire::kAlanAyraci;

// The session the table window talks to, with four members and nothing to send to.
class Oturum : public SalonOturumu {
public:
    void Veri_Gonder(const QString &) override { ++satir; }
    void Arkadas_Veri_Gonder(const QString &) override {}
    bool Salon_Bagli() const override { return true; }
    QString Genel_Oyuncu_Sabitleri(int id, const QString &islem) const override
    {
        if (id < 1 || id > 5)
            return {};
        if (islem == QLatin1String("nick"))
            return QStringLiteral("oyuncu%1").arg(id);
        if (islem == QLatin1String("puan"))
            return QString::number(1000 * id);
        return QStringLiteral("1");
    }
    QString Oyuncu_Ara(const QString &) const override { return {}; }
    QList<int> Salondaki_Uyeler() const override { return {1, 2, 3, 4, 5}; }
    QString Sohbet_Ikon_Klasoru() const override { return {}; }
    TGlobalBilgiler &Oturum_Bilgileri() override { return bilgiler; }
    bool Puan_Degisimi_Al() override { return false; }
    void Oyun_Sesleri(const QString &) override { ++ses; }
    void Genel_NudgeWindow(QWidget *, int, bool) override {}
    void Genel_Konusma_Kayit(const QString &, const QString &, const QDate &) override {}

    TGlobalBilgiler bilgiler;
    int satir = 0;
    int ses = 0;
};

QString alanlar(std::initializer_list<int> f)
{
    QStringList s;
    for (int n : f)
        s << QString::number(n);
    return s.join(F);
}

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    Services services;
    Pencereler pencereler(services);
    Oturum oturum;

    std::vector<double> salon, masa, saat;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        auto s = std::make_unique<Tfrmsalon>(pencereler);
        salon.push_back(ms(t));
        s.reset();

        t.restart();
        auto m = std::make_unique<Tfrmoyunmasasi>(oturum, services);
        m->Masa_Oyun_Turu_Kagit_Tas(QStringLiteral("7") + F + QStringLiteral("tas"));
        m->Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
        m->Masa_Kontrol_Bilgilerim(alanlar({7, 4, 1, 0, 1, 4, 0, 0, 0}));
        m->Masa_Yeni_Oyuncu_Geldi(1, alanlar({7, 2, 1, 4}));
        m->Masa_Yeni_Oyuncu_Geldi(1, alanlar({7, 3, 2, 4}));
        m->Masa_Yeni_Oyuncu_Geldi(1, alanlar({7, 4, 3, 4}));
        m->Masa_Yeni_Oyuncu_Geldi(1, alanlar({7, 5, 5, 4}));
        masa.push_back(ms(t));

        t.restart();
        for (int i = 0; i < 1000; ++i) {
            if (i % 20 == 0)
                m->Oyun_Suresi_Baslat(19);
            m->tmroyunsureTimer();
        }
        saat.push_back(ms(t));
    }
    const double r = ortanca(salon), t = ortanca(masa), c = ortanca(saat);
    std::printf("room window construction      R = %8.3f ms\n", r);
    std::printf("table window + :113 + 4 x :114 T = %8.3f ms   (T/R = %.3f, goal < 0.1)\n", t, t / r);
    std::printf("1,000 turn-clock ticks         C = %8.3f ms   (%.4f ms a tick, %d sounds)\n", c, c / 1000,
                oturum.ses);
    return t < r / 10 ? 0 : 1;
}
