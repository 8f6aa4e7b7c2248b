// The games of the tables as the room server runs them: the manager's start at a full table, what a
// table without a game engine is told, breaks, an interrupted game, and bots taking free seats.
#include "Bots.h"
#include "LineClient.h"
#include "LocalService.h"
#include "TableGame.h"
#include "Table.h"

#include <gtest/gtest.h>

namespace {

// F separates the fields of a payload.
const QChar F = wire::kAlanAyraci;

// A TableGame that writes each start, playerLeft and breakTaken call into olanlar as text, so the
// tests can compare the exact calls and their order. baslar decides what start returns, and every
// break is granted.
struct KayitliOyun : TableGame {
    QStringList olanlar;
    bool baslar = true;
    bool start(Room &, Table &t, bool continuing) override
    {
        olanlar << QStringLiteral("start %1 %2").arg(t.number).arg(continuing);
        return baslar;
    }
    bool handles(const QString &) const override { return false; }
    void action(Room &, Table &, Session &, const QString &, const QString &) override {}
    void playerLeft(Room &, Table &, int seat) override { olanlar << QStringLiteral("left %1").arg(seat); }
    bool breakTaken(Room &, Table &, int seat) override
    {
        olanlar << QStringLiteral("break %1").arg(seat);
        return true;
    }
    void watcherJoined(Room &, Table &, Session &) override {}
};

// The four clients are fixture members so fullTable can seat them and each test can keep using
// them.
class MasaOyunu : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // ASSERT works here because enter returns void.
    void enter(LineClient &c, const QString &nick)
    {
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        ASSERT_TRUE(c.login(nick, QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        ASSERT_FALSE(c.waitFor(QStringLiteral(":900 101")).isEmpty());
    }

    // ali opens an Okey table; veli, ayse and can sit down. Returns the table number.
    int fullTable()
    {
        // The four members enter one after another. ali then opens the table and is seated in seat
        // 1.
        enter(ali, QStringLiteral("ali"));
        enter(veli, QStringLiteral("veli"));
        enter(ayse, QStringLiteral("ayse"));
        enter(can, QStringLiteral("can"));
        ali.send(QStringLiteral(":110 M") + F + QStringLiteral("2") + F + QStringLiteral("0") + F + QStringLiteral("0")
                 + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("1")
                 + F + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1"));
        // The table number is field 0 of the ":120" answer ali gets as creator.
        const int table = Veri_Parcala(ali.payload(QStringLiteral(":120 ")), F).number(0);
        // veli, ayse and can take seats 2, 3 and 4 in that order. Waiting for each ":113" makes
        // sure every seat is taken before the next request.
        int seat = 2;
        for (LineClient *c : {&veli, &ayse, &can}) {
            c->send(QStringLiteral(":120 ") + QString::number(seat++) + F + QString::number(table));
            EXPECT_FALSE(c->waitFor(QStringLiteral(":113 ")).isEmpty());
        }
        return table;
    }

    // Looks up a table of room 0 by its number.
    const Table &masa(int no) const { return local.room().tables().at(no); }

    LocalService local;
    LineClient ali, veli, ayse, can;
};

TEST_F(MasaOyunu, WithoutAnEngineTheTableIsToldOnce)
{
    // No engine is installed, so a start at the full table can only produce a notice.
    local.service->setTableGame(false, nullptr);
    const int table = fullTable();
    veli.send(QStringLiteral(":173 0"));   // not the manager: nothing
    EXPECT_FALSE(ali.arrivesWithin(QStringLiteral(":164 "), 300));
    ali.send(QStringLiteral(":173 0"));
    // The notice goes to every seated player (can is checked): table number in field 0, an empty
    // field 1, and text in the last field.
    const Fields notice = Veri_Parcala(can.payload(QStringLiteral(":164 ")), F);
    EXPECT_EQ(notice.number(0), table);
    EXPECT_TRUE(notice.at(1).isEmpty());
    EXPECT_TRUE(notice.items().last().contains(QStringLiteral("henüz oynanamıyor")));
    // lines is cleared so that the earlier notice cannot satisfy the check that follows.
    ali.lines.clear();
    ali.send(QStringLiteral(":173 0"));   // the guard again, after a spectator came: no second notice
    EXPECT_FALSE(ali.arrivesWithin(QStringLiteral(":164 "), 300));
    ali.send(QStringLiteral(":160 "));    // but "Başlat" is always answered
    EXPECT_FALSE(ali.waitFor(QStringLiteral(":164 ")).isEmpty());
    // State 0 after all of this: no game ever started.
    EXPECT_EQ(masa(table).state, 0);
}

TEST_F(MasaOyunu, TheEngineStartsBreaksOnceAndHearsOfAnInterruption)
{
    auto oyun = std::make_unique<KayitliOyun>();
    // The raw pointer stays valid after ownership moves into the service, for as long as local
    // lives.
    KayitliOyun *kayit = oyun.get();
    local.service->setTableGame(false, std::move(oyun));
    const int table = fullTable();
    // ":173 1" asks to continue an interrupted game. There is none yet, so nothing is recorded and
    // only the ":173 0" start below reaches the engine.
    ali.send(QStringLiteral(":173 1"));   // no interrupted game: refused
    ali.send(QStringLiteral(":173 0"));
    // The start shows up as state 1, and the engine saw "start <table> 0", meaning not continuing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return masa(table).state == 1; }, 3000));
    EXPECT_EQ(kayit->olanlar, QStringList{QStringLiteral("start %1 0").arg(table)});

    // A break request is ":126" with the table number. veli in seat 2 sends it twice, but only one
    // "break 2" is recorded.
    const QString mola = QStringLiteral(":126 ") + QString::number(table);
    veli.send(mola);
    veli.send(mola);   // once a game
    LineClient izleyen;
    enter(izleyen, QStringLiteral("izleyen"));
    izleyen.send(QStringLiteral(":121 ") + QString::number(table));
    ASSERT_FALSE(izleyen.waitFor(QStringLiteral(":113 ")).isEmpty());
    // The spectator's break request must leave olanlar unchanged.
    izleyen.send(mola);   // a spectator takes no break
    // ayse in seat 3 leaves the running game with ":127". She gets ":122", the engine hears "left
    // 3", and the table goes to state 2.
    ayse.send(QStringLiteral(":127 ") + QString::number(table));
    ASSERT_FALSE(ayse.waitFor(QStringLiteral(":122 ")).isEmpty());
    EXPECT_EQ(kayit->olanlar, QStringList({QStringLiteral("start %1 0").arg(table), QStringLiteral("break 2"),
                                           QStringLiteral("left 3")}));
    EXPECT_EQ(masa(table).state, 2);
    // the table knows it is interrupted when someone sits down again
    LineClient yeni;
    enter(yeni, QStringLiteral("yeni"));
    // A new member sitting in the freed seat 3 is told of state 2 in field 3 of ":113".
    yeni.send(QStringLiteral(":120 3") + F + QString::number(table));
    EXPECT_EQ(Veri_Parcala(yeni.payload(QStringLiteral(":113 ")), F).number(3), 2);
    // Now ":173 1" reaches the engine as a fourth entry, "start <table> 1", meaning continuing.
    ali.send(QStringLiteral(":173 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kayit->olanlar.size() == 4; }, 3000));
    EXPECT_EQ(kayit->olanlar.last(), QStringLiteral("start %1 1").arg(table));
}

TEST(MasaBotlari, IdleBotsTakeTheFreeSeatsWhenAPersonSitsDown)
{
    LocalService local(3, 1);
    // Shortens the delay before a bot sits down to 10 ms, so the test does not wait long.
    local.config.botSeatDelayMs = 10;
    ASSERT_TRUE(local.start()) << local.error.toStdString();
    const auto &bots = local.service->bots()->bots();
    // Waits up to ten seconds until every bot reports being in the room, before the person
    // arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(bots.begin(), bots.end(), [](const auto &b) { return b->inRoom(); });
    }, 10000));
    LineClient ali;
    ASSERT_TRUE(ali.connectTo(local.roomPort()));
    ASSERT_TRUE(ali.login(QStringLiteral("ali"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    // ali opens a kind 1 table and is seated in seat 1. The free seats are then taken until the
    // table has four players.
    ali.send(QStringLiteral(":110 M") + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F
             + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("1") + F
             + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1"));
    const int table = Veri_Parcala(ali.payload(QStringLiteral(":120 ")), F).number(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.room().tables().at(table).players() == 4; }, 5000));
    int arrivals = 0;
    // Each pass of the while loop counts one more ":114" arrival until none comes within 50 ms.
    // Three arrivals fill seats 2 to 4.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        while (!ali.waitFor(QStringLiteral(":114 "), 50).isEmpty())
            ++arrivals;
        return arrivals == 3;
    }, 5000));
}

} // namespace
