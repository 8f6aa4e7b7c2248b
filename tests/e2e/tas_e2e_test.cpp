// Tile play end to end: the real client sits at an Okey table of the real local service with three
// bots and plays a match with its own operations (the pile, the rack, "Seri Diz", the discard
// place, the indicator), and the score sheet fills with every hand. A picture of the sheet after
// the match is saved when GEDIKHAN_SCREENSHOTS names a folder.
#include "Bots.h"
#include "Resim.h"
#include "ClientHarness.h"
#include "LocalService.h"
#include "lobby/Tfrmsalon.h"
#include "protocol/Wire.h"
#include "rules/PerAnalizi.h"
#include "table/Tfrmoyunmasasi.h"
#include "tiles/IstakaParcasi.h"
#include "tiles/TasOyunu.h"
#include "tiles/Yazboz.h"
#include "tiles/YuzbirAlanlari.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;

class TasUcaUc : public ::testing::Test {
protected:
    void SetUp() override
    {
        local.config.botSeatDelayMs = 20;
        local.config.botThinkMs = 10;
        // Seeded deals make a run repeat itself: with this seed the member's rack is worth a
        // series opening in the sixth turn of the 101 match.
        local.config.dealSeed = 5;
        ASSERT_TRUE(local.start()) << local.error.toStdString();
        const auto &bots = local.service->bots()->bots();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::all_of(bots.begin(), bots.end(), [](const auto &b) { return b->inRoom(); }); }, 10000));
    }

    // Opens a table of this kind and hand count and waits until the bots filled it and the game runs.
    Tfrmoyunmasasi *masaAc(int tur, int eller)
    {
        if (!h.logInThroughLoader(QUrl(local.webBase()), QStringLiteral("oyuncu"), QStringLiteral("parola1"), true))
            return nullptr;
        salon = h.w->frmsalon;
        salon->Veri_Gonder(QStringLiteral(":110 Akşam") + F + QString::number(tur) + F + QStringLiteral("0") + F
                           + QStringLiteral("0") + F + QString::number(eller) + F + QStringLiteral("0") + F
                           + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                           + QStringLiteral("0"));
        if (!QTest::qWaitFor([&] { return !salon->frmoyuncu.isNull(); }, 5000))
            return nullptr;
        Tfrmoyunmasasi *m = salon->frmoyuncu;
        if (!QTest::qWaitFor([&] { return m->MasaKontrol.oyun_durum == 1; }, 10000))
            return nullptr;
        return m;
    }

    static void tikla(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }

    // One turn of the member, by the window's own controls: draw when nothing was drawn, lay the
    // rack out with "Seri Diz", finish on the indicator when the rack allows it, else discard the
    // last tile that is no okey.
    void sirami_oyna(Tfrmoyunmasasi *m, IstakaParcasi *istaka, int &bitirdi)
    {
        TMasaKontrol &k = m->MasaKontrol;
        if (!k.yerden_tas_cekti && !k.yandan_tas_cekti) {
            tikla(m->imgtascek);
            int bos = 0;
            for (int i = kIstakaSlotu; i >= 1; --i)
                if (istaka->G_istaka[std::size_t(i)] == 0)
                    bos = i;
            tikla(istaka->img_istaka[std::size_t(bos)]);
            ASSERT_TRUE(k.yerden_tas_cekti);
        }
        m->btnseridiz->click();
        const tas::Kural kural{k.okey, k.oyun_turu};
        if (k.oyun_turu == 1) {
            // 101: open with series by the automatic button once the rack's groups are worth it.
            const YuzbirAlanlari &alan = dynamic_cast<TasOyunu &>(m->Tas_Parcasi()).Alanlar();
            MasaSatirlari deneme = alan.oyuncu;
            for (const OtoSeri &s : Oto_Seri_Ac(istaka->G_istaka, alan.genel, alan.oyuncu, kural))
                deneme.seri[std::size_t(s.satir)] = s.yeni;
            if (k.el_acti == 0 && Acilan_Per_Puani(1, deneme, k.okey) >= 101) {
                m->btnotoseriac->click();
                ++acmayaCalisti;
                ASSERT_EQ(k.seri_cift_acma, 1);
            }
        }
        for (int i = 1; i <= kIstakaSlotu; ++i) {
            if (istaka->G_istaka[std::size_t(i)] == 0 || Okey_Bitis_Kontrol(istaka->G_istaka, i, kural) == Bitis::Yok)
                continue;
            tikla(istaka->img_istaka[std::size_t(i)]);
            tikla(m->imgokey);
            ++bitirdi;
            return;
        }
        int atilacak = 0;
        for (int i = 1; i <= kIstakaSlotu; ++i) {
            const int v = istaka->G_istaka[std::size_t(i)];
            if (v != 0 && v != k.okey)
                atilacak = i;
        }
        for (int i = kIstakaSlotu; i >= 1 && atilacak == 0; --i)
            if (istaka->G_istaka[std::size_t(i)] != 0)
                atilacak = i;
        ASSERT_NE(atilacak, 0);
        tikla(istaka->img_istaka[std::size_t(atilacak)]);
        tikla(m->img_yertas[1]);
        ASSERT_FALSE(m->img_yertas[1]->pixmap().isNull());
    }

    int acmayaCalisti = 0;
    LocalService local{3, 1};
    ClientHarness h;
    Tfrmsalon *salon = nullptr;
};

TEST_F(TasUcaUc, TheClientPlaysAnOkeyMatchWithThreeBotsAndTheSheetFills)
{
    constexpr int kEller = 3;
    Tfrmoyunmasasi *m = masaAc(2, kEller);
    ASSERT_NE(m, nullptr);
    auto *oyun = dynamic_cast<TasOyunu *>(&m->Tas_Parcasi());
    ASSERT_NE(oyun, nullptr);
    IstakaParcasi *istaka = oyun->Istaka();
    ASSERT_NE(istaka, nullptr);
    const auto elSatirlari = [&] {
        int n = 0;
        for (int i = 0; i < m->lstviewyazboz->topLevelItemCount(); ++i)
            n += m->lstviewyazboz->topLevelItem(i)->text(0).contains(QStringLiteral(". El"));
        return n;
    };

    int turlar = 0, bitirdi = 0;
    QElapsedTimer sure;
    sure.start();
    while (elSatirlari() < kEller && sure.elapsed() < 240000) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return (m->MasaKontrol.sira_bende && m->MasaKontrol.oyun_durum == 1)
                                                 || elSatirlari() >= kEller; },
                                    30000))
            << "no turn came; hands so far " << elSatirlari();
        if (elSatirlari() >= kEller)
            break;
        const int satirlar = m->lstviewyazboz->topLevelItemCount();
        const int oncekiBitis = bitirdi;
        sirami_oyna(m, istaka, bitirdi);
        if (HasFatalFailure())
            return;
        ++turlar;
        // The turn is over when the service passes it on, or the hand ends.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m->MasaKontrol.sira_bende
                                                 || m->lstviewyazboz->topLevelItemCount() > satirlar; },
                                    10000))
            << "the service did not take the turn " << turlar << (bitirdi > oncekiBitis ? " (finish)" : "");
    }
    ASSERT_EQ(elSatirlari(), kEller) << "turns played: " << turlar;
    EXPECT_GT(turlar, 0);
    // Every line is zero-sum in Okey: what the winner gets the others lose.
    int toplam = 0;
    for (int p = 1; p <= 4; ++p) {
        bool ok = false;
        toplam += oyun->Skor().lblyazbozoyuncu[std::size_t(p)]->text().toInt(&ok);
        EXPECT_TRUE(ok) << p;
    }
    EXPECT_EQ(toplam, 0);
    EXPECT_EQ(m->lstviewyazboz->headerItem()->text(1), QStringLiteral("oyuncu"));
    m->Groupboxyazboz->show();
    m->Groupboxyazboz->raise();
    resimKaydet(m, "okey_mac_yazboz");
    std::cout << "Okey match: " << turlar << " turns of the member, " << bitirdi << " finishes tried\n";
}

} // namespace

namespace {

TEST_F(TasUcaUc, InA101HandTheClientOpensWithSeriesAndTheServiceAcceptsIt)
{
    Tfrmoyunmasasi *m = masaAc(1, 11);
    ASSERT_NE(m, nullptr);
    auto *oyun = dynamic_cast<TasOyunu *>(&m->Tas_Parcasi());
    IstakaParcasi *istaka = oyun->Istaka();
    ASSERT_NE(istaka, nullptr);
    int turlar = 0, bitirdi = 0;
    QElapsedTimer sure;
    sure.start();
    // Hands are dealt until one lets the member open; the service's ":573" confirms the opening.
    const auto acildi = [&] { return oyun->oyuncu_acti[1]->text() == QStringLiteral("Seri Açtı"); };
    while (!acildi() && sure.elapsed() < 240000 && m->MasaKontrol.oyun_durum == 1) {
        if (!QTest::qWaitFor([&] { return m->MasaKontrol.sira_bende || acildi() || m->MasaKontrol.oyun_durum != 1; },
                             30000))
            break;
        if (acildi() || m->MasaKontrol.oyun_durum != 1)
            break;
        sirami_oyna(m, istaka, bitirdi);
        if (HasFatalFailure())
            return;
        ++turlar;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m->MasaKontrol.sira_bende; }, 10000)) << "turn " << turlar;
    }
    ASSERT_TRUE(QTest::qWaitFor(acildi, 5000)) << "turns: " << turlar << ", openings tried: " << acmayaCalisti;
    EXPECT_EQ(m->MasaKontrol.el_acti, 1);
    EXPECT_GT(acmayaCalisti, 0);
    // The committed rows came back from the service and are drawn.
    const YuzbirAlanlari &alan = oyun->Alanlar();
    int satirlar = 0;
    for (int r = 1; r <= kSeriSatirSayisi; ++r)
        satirlar += !alan.genel.seri[std::size_t(r)].bos();
    EXPECT_GT(satirlar, 0);
    m->Groupboxyazboz->hide();
    resimKaydet(m, "yuzbir_acilis");
    std::cout << "101: opened after " << turlar << " turns of the member\n";
}

} // namespace
