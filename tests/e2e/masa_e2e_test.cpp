// The table windows against the real local service: a member opens a table, the room's bots take
// the free seats, the manager's countdown runs; a second client watches the same table; leaving
// closes the window and the lobby's seat buttons follow.
#include "Bots.h"
#include "Resim.h"
#include "platform/WebPage.h"
#include "ClientHarness.h"
#include "LocalService.h"
#include "TableGame.h"
#include "lobby/Tfrmsalon.h"
#include "platform/HtmlView.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;

class MasaUcaUc : public ::testing::Test {
protected:
    void SetUp() override
    {
        local.config.botSeatDelayMs = 20;
        ASSERT_TRUE(local.start()) << local.error.toStdString();
        const auto &bots = local.service->bots()->bots();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::all_of(bots.begin(), bots.end(), [](const auto &b) { return b->inRoom(); }); }, 10000));
    }

    bool logIn(ClientHarness &client, const QString &nick)
    {
        return client.logInThroughLoader(QUrl(local.webBase()), nick, QStringLiteral("parola1"), true);
    }

    static QStringList plakalar(const Tfrmoyunmasasi *m)
    {
        QStringList adlar;
        for (int p = 1; p <= 4; ++p)
            adlar << m->imgoyuncuad[std::size_t(p)]->accessibleName();
        return adlar;
    }

    LocalService local{3, 1};
    ClientHarness h;
};

TEST_F(MasaUcaUc, BotsFillTheTableAWatcherSeesTheSamePlatesAndLeavingClosesTheWindow)
{
    // Without a tile engine the table is told its game cannot be played, and leaving needs no
    // confirmation (the games themselves have their own end-to-end suites).
    local.service->setTableGame(false, nullptr);
    ASSERT_TRUE(logIn(h, QStringLiteral("masaci")));
    Tfrmsalon *salon = h.w->frmsalon;
    // An Okey table of one hand, chat and spectators on.
    salon->Veri_Gonder(QStringLiteral(":110 Akşam") + F + QStringLiteral("2") + F + QStringLiteral("0") + F
                       + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                       + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                       + QStringLiteral("0") + F + QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salon->frmoyuncu.isNull(); }, 5000));
    Tfrmoyunmasasi *masa = salon->frmoyuncu;
    ASSERT_TRUE(QTest::qWaitFor([&] { return masa->MasaKontrol.Dolu_Koltuk() == 4; }, 5000));
    const int masano = salon->GlobalBilgiler.oyuncu_masano;
    EXPECT_EQ(masa->MasaKontrol.koltuk_no, 1);
    EXPECT_TRUE(masa->MasaKontrol.yoneticiyim);
    EXPECT_EQ(masa->lbloyunturu->text(), QStringLiteral("Okey Oyunu"));
    const QStringList botlar = {QStringLiteral("Deniz"), QStringLiteral("Elif"), QStringLiteral("Mert")};
    QStringList oturanlar = plakalar(masa).mid(1);
    oturanlar.sort();
    EXPECT_EQ(oturanlar, botlar);
    EXPECT_EQ(masa->lstviewoyuncular->topLevelItemCount(), 4);
    // The advertisement view shows the service's page until the first action at the table.
    auto *reklam = masa->findChild<WebPage *>(QStringLiteral("webbrws_reklam"));
    ASSERT_TRUE(reklam);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reklam->DocumentHtml().contains(QStringLiteral("İyi oyunlar!")); }, 5000));
    resimKaydet(masa, "masa_reklam");

    // The manager's guard: the countdown shows on the button, and the service answers the table.
    EXPECT_TRUE(masa->tmrbaslatma->isActive());
    masa->tmrgerisayimTimer();
    EXPECT_EQ(masa->btnbaslat->text(), QStringLiteral("Başlat(9)"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return masa->chatbrowser->plainText().contains(QStringLiteral("henüz oynanamıyor")); }, 5000));

    // A second client watches the table with "İzle".
    ClientHarness ikinci;
    ASSERT_TRUE(logIn(ikinci, QStringLiteral("izleyici")));
    Tfrmsalon *salon2 = ikinci.w->frmsalon;
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon2->btnoyna[0][4] && salon2->btnoyna[0][4]->isVisible(); }, 5000));
    salon2->btnoyna[0][4]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !salon2->frmizleyici.isNull(); }, 5000));
    Tfrmoyunmasasi *izlenen = salon2->frmizleyici;
    ASSERT_TRUE(QTest::qWaitFor([&] { return izlenen->MasaKontrol.Dolu_Koltuk() == 4; }, 5000));
    QStringList beklenen = plakalar(masa);
    beklenen[0] = QStringLiteral("masaci");   // the spectator sees the member's own plate too
    EXPECT_EQ(plakalar(izlenen), beklenen);
    EXPECT_EQ(izlenen->MasaKontrol.koltuk_no, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return masa->lstviewoyuncular->topLevelItemCount() == 5; }, 5000));

    // Leaving: the window closes on the service's answer, the seat frees in both lobbies.
    QPointer<Tfrmoyunmasasi> kapanan = masa;
    masa->btnmasadancik->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kapanan.isNull(); }, 5000));
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return salon->btnoyna[0][0]->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return plakalar(izlenen).at(0).isEmpty(); }, 5000));
    EXPECT_EQ(local.room().tables().at(masano).players(), 3);
}

} // namespace
