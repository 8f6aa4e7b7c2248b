// Tile games over loopback against the real service: raw protocol players who draw and throw, a
// spectator, refused lines, a player who drops in their turn, and points that survive a SIGKILL.
#include "LineClient.h"
#include "LocalService.h"
#include "Table.h"
#include "games/TileTables.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Separator for every line in this file: tableLine joins its fields with it, and rest, lastNotice
// and the tests split on it.
const QChar F = wire::kAlanAyraci;

// The fields of a tile line after its table number.
Fields rest(const QString &line)
{
    // mid(5) drops the five-character prefix such as ":560 ", and items().mid(1) drops the first
    // field, so for ":560 7<F>a<F>b" the result starts at a.
    return Fields(Veri_Parcala(line.mid(5), F).items().mid(1));
}

// A raw client at a tile table that plays every turn it gets: it draws the pile tile the service
// told it and throws its first tile. Every line it saw stays in `seen`.
struct Player {
    // The tests only use this client through connectTo, login, send, waitFor, payload, has, lines
    // and socket; pump consumes its queued lines.
    LineClient c;
    // Set by seatEveryone to 1..4 in join order; pump compares it with the seat fields of ":560 "
    // and ":540 " lines.
    int seat = 0;
    // The rack as last told by a ":560 " line, plus tiles drawn and minus tiles thrown since then.
    QList<int> hand;
    QStringList seen;
    // When false, pump still records lines and tracks the rack but never draws or throws, so a
    // test can send its own lines on that turn.
    bool play = true;

    // Drains every queued line in arrival order. A ":560 " line replaces the rack with the
    // non-zero numbers among fields 0 to 21, and the seat plays when field 28 equals its seat and
    // field 29 is 1. A ":540 " line makes the seat play when field 2 equals its seat and field 3
    // is non-zero.
    void pump()
    {
        while (!c.lines.isEmpty()) {
            const QString line = c.lines.takeFirst();
            seen.append(line);
            if (line.startsWith(QLatin1String(":560 "))) {
                const Fields f = rest(line);
                // The rack is replaced, not merged, so a rack the service tells again after a
                // refused move resets the local copy; the 101 test relies on this.
                hand.clear();
                for (int i = 0; i < 22; ++i)
                    if (f.number(i) != 0)
                        hand.append(f.number(i));
                if (play && f.number(28) == seat && f.number(29) == 1) {
                    // When field 26 is "1" the seat throws without drawing; otherwise it first
                    // draws the tile numbered in field 25.
                    if (f[26] != QLatin1String("1"))
                        draw(f.number(25));
                    discard();
                }
            } else if (line.startsWith(QLatin1String(":540 "))) {
                const Fields f = rest(line);
                if (play && f.number(2) == seat && f.number(3) != 0) {
                    draw(f.number(3));
                    discard();
                }
            }
        }
    }
    // Appends before sending so the local rack stays in step with the service's; a discard that
    // follows throws the first tile, not necessarily this one.
    void draw(int tile)
    {
        hand.append(tile);
        c.send(QStringLiteral(":544 ") + QString::number(tile));
    }
    void discard()
    {
        // Throws whatever tile is first in the rack, so the rack must not be empty; takeFirst on
        // an empty QList is undefined.
        c.send(QStringLiteral(":422 *0*0*") + QString::number(hand.takeFirst()) + QStringLiteral("-0-1"));
    }
    // Searches only lines pump has already moved into seen, not those still queued in the client.
    bool saw(const QString &prefix) const
    {
        for (const QString &l : seen)
            if (l.startsWith(prefix))
                return true;
        return false;
    }
    // Walks seen from the newest line back and returns the last field of the latest ":164 " line,
    // or an empty string when there is none.
    QString lastNotice() const
    {
        for (auto it = seen.crbegin(); it != seen.crend(); ++it)
            if (it->startsWith(QLatin1String(":164 ")))
                return Veri_Parcala(it->mid(5), F).items().last();
        return {};
    }
};

// Builds the eleven-field table request with kind in the second field and hands in the fifth and
// last; tableLine(2, 1) gives ":110 Masa<F>2<F>0<F>0<F>1<F>0<F>1<F>1<F>0<F>0<F>1". The tests pass
// kind 2 for Okey tables and 1 for the 101 test.
QString tableLine(int kind, int hands)
{
    QStringList f{QStringLiteral("Masa"), QString::number(kind), QStringLiteral("0"), QStringLiteral("0"),
                  QString::number(hands), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("0"), QStringLiteral("0"), QString::number(hands)};
    return QStringLiteral(":110 ") + f.join(F);
}

// Four players and a spectator at one table of the room on `port`; the first player is the
// table manager in seat 1. Returns the table number.
int seatEveryone(quint16 port, std::array<Player, 4> &players, LineClient *spectator, int kind, int hands)
{
    const QString nicks[] = {QStringLiteral("ali"), QStringLiteral("veli"), QStringLiteral("ayse"), QStringLiteral("can")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(players[i].c.connectTo(port));
        EXPECT_TRUE(players[i].c.login(nicks[i], QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        // Each client waits for ":900 101" after login before any table request is sent.
        EXPECT_FALSE(players[i].c.waitFor(QStringLiteral(":900 101")).isEmpty());
        players[i].seat = i + 1;
    }
    players[0].c.send(tableLine(kind, hands));
    // Field 0 of the manager's ":120 " reply is the table number the other seats join.
    const int table = Veri_Parcala(players[0].c.payload(QStringLiteral(":120 ")), F).number(0);
    for (int i = 1; i < 4; ++i) {
        // Each other client asks for seat i+1 with ":120 <seat><F><table>" and waits for a ":113 "
        // reply.
        players[i].c.send(QStringLiteral(":120 ") + QString::number(i + 1) + F + QString::number(table));
        EXPECT_FALSE(players[i].c.waitFor(QStringLiteral(":113 ")).isEmpty());
    }
    if (spectator) {
        EXPECT_TRUE(spectator->connectTo(port));
        EXPECT_TRUE(spectator->login(QStringLiteral("izci"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        EXPECT_FALSE(spectator->waitFor(QStringLiteral(":900 101")).isEmpty());
        spectator->send(QStringLiteral(":121 ") + QString::number(table));
        EXPECT_FALSE(spectator->waitFor(QStringLiteral(":113 ")).isEmpty());
    }
    // Only the players' queues are emptied, so pumps start at the deal; the spectator keeps its
    // lines, which the first test scans for ":111 " records.
    for (Player &p : players)
        p.c.lines.clear();
    return table;
}

void start(Player &manager, int table)
{
    // The manager sends ":168 <table>" and then ":160 "; the two are always sent in this order.
    manager.c.send(QStringLiteral(":168 ") + QString::number(table));
    manager.c.send(QStringLiteral(":160 "));
}

// Lets the players play until one of them has seen a line with the prefix.
bool playUntil(std::array<Player, 4> &players, const QString &prefix, int ms)
{
    // Each poll pumps all four players in seat order, so throws chain from seat to seat, and
    // returns true once seat 1 has seen the prefix; false means the time ran out.
    return QTest::qWaitFor(
        [&] {
            for (Player &p : players)
                p.pump();
            return players[0].saw(prefix);
        },
        ms);
}

class TileGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A think time of zero keeps the service from delaying its own moves, so the 60-second
        // play limits are reached well before time.
        local.config.botThinkMs = 0;
        ASSERT_TRUE(local.start()) << local.error.toStdString();
    }
    LocalService local;
    std::array<Player, 4> players;
    LineClient spectator;
};

} // namespace

TEST_F(TileGames, AnOkeyHandIsPlayedToTheEndAndNobodySeesAnotherRack)
{
    const int table = seatEveryone(local.roomPort(), players, &spectator, 2, 1);
    // With seat 1 not playing, the refused lines below are sent during seat 1's own turn.
    players[0].play = false;
    start(players[0], table);
    // The false argument leaves the deal queued: the pump on the next line finds it and fills the
    // rack.
    ASSERT_FALSE(players[0].c.waitFor(QStringLiteral(":560 "), 5000, false).isEmpty());
    players[0].pump();
    ASSERT_EQ(players[0].hand.size(), 15) << "seat 1 starts the first hand";
    tilegame::TileGame *game = dynamic_cast<TileTables *>(local.service->tableGame(false))->game(local.room(), table);
    ASSERT_NE(game, nullptr);
    // Both lists are sorted before comparing because the order of tiles in the deal line and in
    // the service's rack may differ.
    QList<int> mine = players[0].hand, held = game->hand(1);
    std::sort(mine.begin(), mine.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(mine, held);

    // Refused: a second draw, a tile ali does not hold, a line from a seat whose turn it is not.
    players[0].c.send(QStringLiteral(":544 0"));
    EXPECT_FALSE(players[0].c.waitFor(QStringLiteral(":164 "), 5000, false).isEmpty());
    players[0].pump();
    EXPECT_EQ(players[0].lastNotice(), QStringLiteral("Bu el taşınızı aldınız."));
    // Finds the smallest positive tile number not in the rack; with a rack holding 1, 2 and 4 it
    // stops at 3.
    int notHeld = 1;
    while (players[0].hand.contains(notHeld))
        ++notHeld;
    players[0].c.send(QStringLiteral(":422 *0*0*") + QString::number(notHeld) + QStringLiteral("-0-1"));
    EXPECT_FALSE(players[0].c.waitFor(QStringLiteral(":164 "), 5000, false).isEmpty());
    players[0].pump();
    EXPECT_EQ(players[0].lastNotice(), QStringLiteral("Bu taş elinizde yok."));
    players[1].play = false;
    players[1].c.send(QStringLiteral(":544 0"));
    EXPECT_FALSE(players[1].c.waitFor(QStringLiteral(":164 "), 5000, false).isEmpty());
    players[1].pump();
    EXPECT_EQ(players[1].lastNotice(), QStringLiteral("Sıra sizde değil."));
    // Seat 1 still holds 15 tiles, so none of the three refused lines changed the service's rack.
    EXPECT_EQ(game->hand(1).size(), 15);

    // The game goes on, everybody playing, to the score line and the end of the match.
    players[0].play = players[1].play = true;
    players[0].discard();
    ASSERT_TRUE(playUntil(players, QStringLiteral(":172 "), 60000));
    const QString sheet = [&] {
        for (const QString &l : players[0].seen)
            if (l.startsWith(QLatin1String(":425 ")))
                return l;
        return QString();
    }();
    ASSERT_FALSE(sheet.isEmpty());
    // Points of the hand are in the database.
    const Fields values = rest(sheet);
    EXPECT_EQ(local.service->storage().memberByNick(QStringLiteral("ali"))->points, 1500 + values.number(1));
    EXPECT_EQ(local.service->storage().memberByNick(QStringLiteral("ali"))->played, 1);
    // A table state of 0 here, after the match, differs from the state 2 the drop test sees while
    // the game waits.
    EXPECT_EQ(local.room().tables().at(table).state, 0);

    // Only the seat to play learns the pile tile; the spectator never sees a tile of a rack.
    for (const Player &p : players)
        for (const QString &l : p.seen)
            if (l.startsWith(QLatin1String(":540 ")) && rest(l).number(2) != p.seat) {
                EXPECT_EQ(rest(l).number(3), 0) << l.toStdString();
            }
    // The spectator is never pumped; this wait lets its last lines arrive through the event loop
    // before its queue is scanned.
    QTest::qWait(100);
    int deals = 0;
    bool handInRecord = false;
    for (const QString &l : spectator.lines) {
        const Fields f = rest(l);
        if (l.startsWith(QLatin1String(":111 "))) {
            const Fields record = Veri_Parcala(l.mid(5), F);
            // A ":111 " record counts only when its field 0 is this table and its field 5 is 1.
            handInRecord = handInRecord || (record.number(0) == table && record.number(5) == 1);
        }
        if (l.startsWith(QLatin1String(":560 "))) {
            ++deals;
            for (int i = 0; i < 22; ++i)
                EXPECT_EQ(f.number(i), 0);
        }
        if (l.startsWith(QLatin1String(":540 "))) {
            EXPECT_EQ(f.number(3), 0);
        }
    }
    // Exactly one deal because the table was made with one hand.
    EXPECT_EQ(deals, 1);
    EXPECT_TRUE(handInRecord) << "the room's table record carries the hand being played";
}

TEST_F(TileGames, APlayerWhoDropsInTheirTurnIsPlayedForAndTheGameWaits)
{
    const int table = seatEveryone(local.roomPort(), players, &spectator, 2, 1);
    // Seat 1 does not play, so its connection is cut while the turn is still its own.
    players[0].play = false;
    start(players[0], table);
    ASSERT_FALSE(players[0].c.waitFor(QStringLiteral(":560 "), 5000, false).isEmpty());
    players[0].c.socket.abort();
    // The spectator sees the ":540 " that follows the service's throw for seat 1.
    const QString turn = spectator.waitFor(QStringLiteral(":540 "), 5000);
    ASSERT_FALSE(turn.isEmpty()) << "the service threw for the seat that dropped";
    EXPECT_EQ(rest(turn).number(1), 1);
    // Field 2 is the seat to play next, as pump reads it; the other players are never pumped, so
    // seat 2 never plays and the game stays interrupted.
    EXPECT_EQ(rest(turn).number(2), 2);
    EXPECT_FALSE(spectator.waitFor(QStringLiteral(":127 "), 5000).isEmpty());
    EXPECT_EQ(local.room().tables().at(table).state, 2);
    tilegame::TileGame *game = dynamic_cast<TileTables *>(local.service->tableGame(false))->game(local.room(), table);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->phase(), tilegame::TileGame::Phase::Interrupted);
    // Seat 1 started with 15 tiles; 14 means the service threw exactly one tile for it.
    EXPECT_EQ(game->hand(1).size(), 14);
}

TEST_F(TileGames, ABrokenMeldRowIsRefusedAndThe101HandGoesOn)
{
    const int table = seatEveryone(local.roomPort(), players, &spectator, 1, 1);
    players[0].play = false;
    start(players[0], table);
    ASSERT_FALSE(players[0].c.waitFor(QStringLiteral(":560 "), 5000, false).isEmpty());
    players[0].pump();
    ASSERT_EQ(players[0].hand.size(), 22);
    // A reference to the live rack: all three sends read the dealt tiles because the pump that
    // rewrites the rack only runs afterwards.
    const QList<int> &h = players[0].hand;
    // Three tiles with a hole among them: no meld.
    players[0].c.send(QStringLiteral(":430 1*%1-0-%2-%3-0-0-0-0-0-0-0-0-0*1").arg(h[0]).arg(h[1]).arg(h[2]));
    players[0].c.send(QStringLiteral(":420 1*%1-0-%2-%3-0-0-0-0-0-0-0-0-0").arg(h[0]).arg(h[1]).arg(h[2]));
    // This throw follows the refused row and is refused with it, so no turn line appears until the
    // discard further down.
    players[0].c.send(QStringLiteral(":422 *202*0*") + QString::number(h[3]) + QStringLiteral("-0-1"));
    EXPECT_FALSE(spectator.waitFor(QStringLiteral(":430 ")).isEmpty()) << "laid tiles are shown to the table";
    EXPECT_FALSE(spectator.waitFor(QStringLiteral(":432 ")).isEmpty()) << "and taken off again";
    EXPECT_FALSE(players[0].c.waitFor(QStringLiteral(":164 "), 5000, false).isEmpty());
    players[0].pump();
    EXPECT_EQ(players[0].lastNotice(), QStringLiteral("Taş diziliminde hata var"));
    // The rack is again 22 tiles because the ":560 " sent with the notice replaced the local copy,
    // including the laid tiles.
    EXPECT_EQ(players[0].hand.size(), 22) << "the seat was told its rack again";
    EXPECT_FALSE(spectator.has(QStringLiteral(":540 ")));
    players[0].play = true;
    players[0].discard();
    const QString turn = spectator.waitFor(QStringLiteral(":540 "), 5000);
    ASSERT_FALSE(turn.isEmpty());
    EXPECT_EQ(rest(turn).number(1), 1);
}

// The first two deals seat 1 saw at an Okey table of a fresh service (rack and indicator), the
// players drawing and throwing through the first hand.
QList<QStringList> firstTwoDeals(std::optional<quint64> seed)
{
    // Each call builds and starts its own service, so every run starts from a fresh table
    // generator.
    LocalService local;
    local.config.botThinkMs = 0;
    local.config.dealSeed = seed;
    EXPECT_TRUE(local.start()) << local.error.toStdString();
    std::array<Player, 4> players;
    // Three hands are requested so a second deal follows the first; no spectator is seated.
    const int table = seatEveryone(local.roomPort(), players, nullptr, 2, 3);
    start(players[0], table);
    QList<QStringList> deals;
    (void)QTest::qWaitFor(
        [&] {
            for (Player &p : players)
                p.pump();
            // Deals are rebuilt from all of seat 1's seen lines on every poll, so none is counted
            // twice; fields 0 to 22 are kept, the rack and the field after it.
            deals.clear();
            for (const QString &l : players[0].seen)
                if (l.startsWith(QLatin1String(":560 ")))
                    deals.append(rest(l).items().mid(0, 23));
            return deals.size() >= 2;
        },
        30000);
    // Fewer than two deals come back when the 30-second wait runs out, which the callers check
    // with their size assertions.
    return deals.mid(0, 2);
}

TEST(SeededDeals, TheSameSeedDealsTheSameHandsAndEveryDealDiffers)
{
    // Five services are started in all: two with seed 7, one with seed 8 and two without a seed.
    const QList<QStringList> a = firstTwoDeals(7), b = firstTwoDeals(7);
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(a, b) << "a seeded run repeats its deals";
    EXPECT_NE(a[0], a[1]) << "the next hand is dealt on from the table's generator";
    const QList<QStringList> other = firstTwoDeals(8);
    ASSERT_EQ(other.size(), 2);
    EXPECT_NE(other[0], a[0]);
    // Without a seed the deals are the secure generator's: two services do not agree.
    const QList<QStringList> secure1 = firstTwoDeals(std::nullopt), secure2 = firstTwoDeals(std::nullopt);
    ASSERT_FALSE(secure1.isEmpty());
    ASSERT_FALSE(secure2.isEmpty());
    EXPECT_NE(secure1[0], secure2[0]);
}

#ifdef GEDIKHAN_SERVER_PATH
namespace {

quint16 freePort()
{
    // Listening on port 0 makes the system pick a free port; the probe closes it when it goes out
    // of scope, so the server can bind it next.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct ServerProcess {
    QProcess process;
    quint16 roomPort = 0;
    // Starts the server binary with one room, no bots, no think time and separately chosen free
    // ports for the web, friends and first room. Returns true once a connection to the room port
    // succeeds within 10 seconds, trying for at most 200 ms each time.
    bool start(const QString &db)
    {
        roomPort = freePort();
        process.start(QStringLiteral(GEDIKHAN_SERVER_PATH),
                      {QStringLiteral("--db"), db, QStringLiteral("--rooms"), QStringLiteral("1"), QStringLiteral("--bots"),
                       QStringLiteral("0"), QStringLiteral("--bot-think"), QStringLiteral("0"), QStringLiteral("--web-port"),
                       QString::number(freePort()), QStringLiteral("--friends-port"), QString::number(freePort()),
                       QStringLiteral("--first-room-port"), QString::number(roomPort)});
        if (!process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [&] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, roomPort);
                return probe.waitForConnected(200);
            },
            10000);
    }
};

} // namespace

TEST(TileGamePoints, AFinishedHandKeepsItsPointsThroughASigkill)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("service.sqlite"));
    {
        // The four members exist already: one address may register only three at a time.
        ASSERT_TRUE(passwords::init());
        // The storage is opened in its own scope, so the database file is closed again before the
        // server process opens it.
        Storage storage;
        ASSERT_TRUE(storage.open(db));
        for (const char *nick : {"ali", "veli", "ayse", "can"}) {
            Member m;
            m.nick = QLatin1String(nick);
            m.passwordHash = passwords::hash(QStringLiteral("parola1"), true);
            ASSERT_NE(storage.addMember(m), 0);
        }
    }
    // Indexed by seat 1 to 4; index 0 stays unused.
    std::array<int, 5> values{};
    {
        ServerProcess server;
        ASSERT_TRUE(server.start(db));
        std::array<Player, 4> players;
        const int table = seatEveryone(server.roomPort, players, nullptr, 2, 3);
        start(players[0], table);
        // Play stops at the first score sheet, so the kill lands while later hands of the
        // three-hand match are still due.
        ASSERT_TRUE(playUntil(players, QStringLiteral(":425 "), 60000));
        for (const QString &l : players[0].seen)
            if (l.startsWith(QLatin1String(":425 "))) {
                for (int s = 1; s <= 4; ++s)
                    values[s] = rest(l).number(s);
                break;
            }
        server.process.kill();   // SIGKILL, in the middle of the match
        ASSERT_TRUE(server.process.waitForFinished(5000));
    }
    {
        ServerProcess again;
        // The second start only shows the killed database can be reopened; it is killed straight
        // away.
        ASSERT_TRUE(again.start(db)) << "the service starts again on the same database";
        again.process.kill();
        again.process.waitForFinished(5000);
    }
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(db);
        ASSERT_TRUE(check.open());
        QSqlQuery q(check);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
        // The empty first entry lines the nicks up with seat numbers 1 to 4, like values.
        const char *nicks[] = {"", "ali", "veli", "ayse", "can"};
        for (int s = 1; s <= 4; ++s) {
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT points FROM members WHERE nick = '%1'").arg(QLatin1String(nicks[s]))) && q.next());
            EXPECT_EQ(q.value(0).toLongLong(), 1500 + values[s]) << nicks[s];
        }
        q.finish();
        check.close();
    }
    // The named connection is removed only after the QSqlDatabase object in the block above has
    // gone out of scope, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}
#endif
