// The tile game engine without a network: seeded deals, refused actions, finishes, scores, the
// turn clock and whole matches that the service plays alone.
#include "games/TileBot.h"
#include "games/TileGame.h"
#include "games/TileMelds.h"
#include "protocol/Wire.h"
#include "rules/PerAnalizi.h"
#include "rules/PerSatirlari.h"

#include <gtest/gtest.h>

using namespace tilegame;

namespace {

// The separator the tests split payloads on and join expected lines with, so expected lines are
// built from the same separator the engine uses.
const QChar F = wire::kAlanAyraci;

// Every test table is number 7, which is why expected lines read ":543 7" and so on. Bot and
// between-hands delays are zero, so bots and new hands are not held back by their own delays. Kind
// 2 deals 14 tiles a seat and kind 1 deals 21, as the deal test checks.
TableRules rulesFor(int kind, int hands = 1, bool partners = false)
{
    TableRules r;
    r.table = 7;
    r.kind = kind;
    r.hands = hands;
    r.partners = partners;
    r.botMs = 0;
    r.betweenHandsMs = 0;
    return r;
}

// The payload fields after the table number of a line.
Fields fieldsOf(const QString &line)
{
    // mid(5) drops a four-character code and its space, and mid(1) then drops the table number.
    // For example, ":543 7", separator, "2" becomes "7","2" and then just "2".
    const Fields all = Veri_Parcala(line.mid(5), F);
    return Fields(all.items().mid(1));
}

QList<int> handFields(const QString &dealLine)
{
    // A deal line's first 22 fields are rack cells, which is enough for a 21-tile hand plus the
    // starter's extra tile. Zero cells are empty and are skipped. The result is sorted so it can
    // be compared with the hand whatever the rack order.
    const Fields f = fieldsOf(dealLine);
    QList<int> tiles;
    for (int i = 0; i < 22; ++i)
        if (f.number(i) != 0)
            tiles.append(f.number(i));
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// Takes the list by value, so the caller's list is left unsorted.
QList<int> sorted(QList<int> tiles)
{
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// A deck that deals the given hands (seat 1 starts: it gets the extra tile, listed last) with
// the indicator on top; the pile follows in drawing order.
QList<int> deckFor(int indicator, const std::array<QList<int>, 5> &hands, QList<int> pileInDrawOrder)
{
    // The deal takes tiles from the end of the deck, so they are gathered here in taking order and
    // reversed at the end. The order is the indicator, then round after round of seats 1 to 4,
    // then seat 1's extra tile, then the pile. A 14-tile deal takes 1 + 14*4 + 1 = 58 tiles before
    // the pile.
    QList<int> taken;   // in the order the deal takes them from the end
    taken.append(indicator);
    // Seat 2's hand gives the round count because seat 1's list is one tile longer. That last tile
    // is appended on its own after the rounds.
    const int size = int(hands[2].size());
    for (int i = 0; i < size; ++i)
        for (int s = 1; s <= 4; ++s)
            taken.append(hands[s][i]);
    taken.append(hands[1].last());
    taken.append(pileInDrawOrder);
    // Every other tile goes below, so the deck holds all 106.
    QList<int> rest;
    // Two copies of values 1 to 52 plus two false okeys make the full 106 tiles. Each taken tile
    // then removes one copy, so two identical taken tiles remove both copies.
    for (int copy = 0; copy < 2; ++copy) {
        for (int v = 1; v <= 52; ++v)
            rest.append(v);
        rest.append(tas::kSahteOkey);
    }
    for (int t : taken)
        rest.removeOne(t);
    QList<int> deck = rest;
    // Reversing puts the first tile taken, the indicator, last in the deck, where the deal starts.
    for (auto it = taken.crbegin(); it != taken.crend(); ++it)
        deck.append(*it);
    return deck;
}

// Returns the indexes of lines with this code prefix and audience. The seat is compared only for
// Out::To::Seat, so callers pass 0 for other audiences. texts may be null when only the count
// matters.
QList<int> linesWith(const std::vector<Out> &out, const QString &code, Out::To to, int seat, QStringList *texts)
{
    QList<int> found;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i].line.startsWith(code) && out[i].to == to && (to != Out::To::Seat || out[i].seat == seat)) {
            found.append(int(i));
            if (texts)
                texts->append(out[i].line);
        }
    return found;
}

// Gathers notices meant for one seat, whatever their code.
QStringList noticesTo(const std::vector<Out> &out, int seat)
{
    QStringList texts;
    for (const Out &o : out)
        if (o.notice && o.seat == seat)
            texts.append(o.line);
    return texts;
}

} // namespace

// seen counts copies per tile value; index 0 is unused, and values 1 to 53 need 54 slots. Seat 1
// starts and holds one extra tile.
TEST(TileDeal, EveryTileTwiceAndEachSeatSeesOnlyItsOwn)
{
    for (int kind : {1, 2}) {
        TileGame game(rulesFor(kind), Dice::seeded(11 + kind));
        game.startMatch(0);
        const std::vector<Out> out = game.takeOutput();
        const int size = kind == 2 ? 14 : 21;
        std::array<int, 54> seen{};
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(game.hand(s).size(), size + (s == 1 ? 1 : 0)) << "kind " << kind << " seat " << s;
            for (int t : game.hand(s))
                ++seen[t];
            QStringList deal;
            ASSERT_EQ(linesWith(out, QStringLiteral(":560"), Out::To::Seat, s, &deal).size(), 1);
            EXPECT_EQ(handFields(deal[0]), sorted(game.hand(s))) << "a seat's deal line holds its own hand";
            const Fields f = fieldsOf(deal[0]);
            // After the table number a deal line has 31 fields: 22 rack cells, then the indicator
            // at 22 and the pile count at 23. The test checks several later fields by position.
            ASSERT_EQ(f.size(), 31);
            EXPECT_EQ(f.number(22), game.indicator());
            EXPECT_EQ(f.number(23), game.pileCount());
            EXPECT_EQ(f.number(25), 0) << "the starter has its draw already, nobody else may draw";
            EXPECT_EQ(f[26], s == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(f.number(28), 1);
            EXPECT_EQ(f.number(29), 1);
        }
        for (int t : game.pile())
            ++seen[t];
        ++seen[game.indicator()];
        // The pile holds what the deal leaves. For kind 2 that is 106 - 1 indicator - 57 dealt =
        // 48, and for kind 1 it is 106 - 1 - 85 = 20.
        EXPECT_EQ(game.pileCount(), kind == 2 ? 48 : 20);
        // Hands, pile and indicator together must account for both copies of every value, so no
        // tile is lost or duplicated by the deal.
        for (int v = 1; v <= 53; ++v)
            EXPECT_EQ(seen[v], 2) << "tile " << v;
        EXPECT_NE(game.indicator(), tas::kSahteOkey);
        EXPECT_EQ(game.okey(), tas::okeyBul(game.indicator()));
        QStringList spectator;
        // The seat argument is ignored for the spectator audience, so 0 is passed.
        ASSERT_EQ(linesWith(out, QStringLiteral(":560"), Out::To::Spectators, 0, &spectator).size(), 1);
        EXPECT_TRUE(handFields(spectator[0]).isEmpty()) << "spectators see no tiles";
    }
}

TEST(TileDeal, SeededDealsRepeatAndSecureOnesDiffer)
{
    // Two games on the same seed must deal alike. The two games on secure dice are expected to
    // produce different piles.
    TileGame a(rulesFor(2), Dice::seeded(5)), b(rulesFor(2), Dice::seeded(5));
    TileGame c(rulesFor(2), Dice::secure()), d(rulesFor(2), Dice::secure());
    for (TileGame *g : {&a, &b, &c, &d})
        g->startMatch(0);
    EXPECT_EQ(a.hand(1), b.hand(1));
    EXPECT_EQ(a.pile(), b.pile());
    EXPECT_NE(c.pile(), d.pile());
}

// Each refused action must produce exactly one output, a notice to the acting seat. The turn and
// both hands must stay unchanged.
TEST(TileTurns, RefusedActionsChangeNothing)
{
    TileGame game(rulesFor(2), Dice::seeded(3));
    game.startMatch(0);
    game.takeOutput();
    const QList<int> hand1 = game.hand(1), hand2 = game.hand(2);
    // A 15-tile hand cannot hold all 53 values, so this always finds a value seat 1 lacks and the
    // 0 fallback is never returned.
    const int notHeld = [&] {
        for (int v = 1; v <= 53; ++v)
            if (!hand1.contains(v))
                return v;
        return 0;
    }();
    struct Case {
        int seat;
        const char *code;
        QString payload;
        const char *notice;
    };
    // Seat 2 acts outside its turn, and seat 1 tries to draw or take a side tile after the deal
    // already gave it its extra tile.
    const Case cases[] = {
        {2, ":544", QString(), "Sıra sizde değil."},
        {2, ":422", QStringLiteral("*0*0*%1-0-1").arg(hand2[0]), "Sıra sizde değil."},
        {1, ":544", QString(), "Bu el taşınızı aldınız."},   // the starter's fifteenth tile is its draw
        {1, ":543", QStringLiteral("5"), "Bu el taşınızı aldınız."},
        {1, ":542", QStringLiteral("5"), "Geri bırakılacak yan taş yok."},
        {1, ":422", QStringLiteral("1-2*3*0*%1-0-1").arg(notHeld), "Bu taş elinizde yok."},
        {1, ":546", QStringLiteral("1-2-3-*%1*1").arg(hand1[0]), "Istakanız sunucudaki elinizle aynı değil."},
        {1, ":430", QStringLiteral("1*0-0"), "Bu hamle bu oyunda yapılamaz."},
    };
    for (const Case &c : cases) {
        game.act(c.seat, QLatin1String(c.code), c.payload, 1000);
        const std::vector<Out> out = game.takeOutput();
        EXPECT_EQ(noticesTo(out, c.seat), QStringList{QString::fromUtf8(c.notice)}) << c.code;
        EXPECT_EQ(out.size(), 1u) << c.code << ": nothing else goes out";
        EXPECT_EQ(game.turn(), 1);
        EXPECT_EQ(game.hand(1), hand1);
        EXPECT_EQ(game.hand(2), hand2);
    }
    // Malformed payloads are protocol faults the room drops.
    EXPECT_THROW(game.act(1, QStringLiteral(":422"), QStringLiteral("x"), 0), ProtocolError);
    EXPECT_THROW(game.act(1, QStringLiteral(":546"), QStringLiteral("99-*1*1"), 0), ProtocolError);
    EXPECT_EQ(game.hand(1), hand1);
}

TEST(TileTurns, DiscardPassesTheTurnAndOnlyTheNextSeatSeesThePileTile)
{
    TileGame game(rulesFor(2), Dice::seeded(4));
    game.startMatch(0);
    game.takeOutput();
    const int tile = game.hand(1).first();
    // Seat 1 throws its first tile. It goes to the side, the hand falls from 15 to 14, and the
    // turn moves to seat 2.
    game.act(1, QStringLiteral(":422"), QStringLiteral("1-2*5*0*%1-0-1").arg(tile), 10);
    std::vector<Out> out = game.takeOutput();
    EXPECT_EQ(game.turn(), 2);
    EXPECT_EQ(game.hand(1).size(), 14);
    EXPECT_EQ(game.sideTile(), tile);
    for (int s = 1; s <= 4; ++s) {
        QStringList lines;
        // Every seat gets its own :540 line. Field 3 shows the pile's top tile only to seat 2,
        // which plays next, and is 0 for everyone else. Field 4 is the pile count, still 48.
        ASSERT_EQ(linesWith(out, QStringLiteral(":540"), Out::To::Seat, s, &lines).size(), 1);
        const Fields f = fieldsOf(lines[0]);
        EXPECT_EQ(f.number(0), tile);
        EXPECT_EQ(f.number(1), 1);
        EXPECT_EQ(f.number(2), 2);
        EXPECT_EQ(f.number(3), s == 2 ? game.pile().last() : 0);
        EXPECT_EQ(f.number(4), 48);
    }
    // Seat 2 takes the side tile with the wrong value, then the right one, gives it back, draws.
    game.act(2, QStringLiteral(":543"), QString::number(tile == 1 ? 2 : 1), 20);
    EXPECT_EQ(noticesTo(game.takeOutput(), 2), QStringList{QStringLiteral("Yandaki taş bu değil.")});
    // The accepted take produces one line carrying table 7 and seat 2, and seat 2's hand grows to
    // 15.
    game.act(2, QStringLiteral(":543"), QString::number(tile), 20);
    out = game.takeOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].line, QStringLiteral(":543 7") + F + QStringLiteral("2"));
    EXPECT_EQ(game.hand(2).size(), 15);
    // A second draw in the same turn is refused with a single notice.
    game.act(2, QStringLiteral(":544"), QString(), 20);
    EXPECT_EQ(noticesTo(game.takeOutput(), 2).size(), 1) << "one tile a turn";
    // Giving the side tile back produces one line carrying table 7, seat 2 and the tile.
    game.act(2, QStringLiteral(":542"), QString::number(tile), 20);
    out = game.takeOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].line, QStringLiteral(":542 7") + F + QStringLiteral("2") + F + QString::number(tile));
    // The pile's last tile is the next one drawn. It is noted first so the test can check it lands
    // in seat 2's hand, and the line reports 48 - 1 = 47 tiles left.
    const int top = game.pile().last();
    game.act(2, QStringLiteral(":544"), QStringLiteral("0"), 20);
    out = game.takeOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].line, QStringLiteral(":544 7") + F + QStringLiteral("47"));
    EXPECT_TRUE(game.hand(2).contains(top));
    EXPECT_EQ(game.hand(2).size(), 15);
}

namespace {

// Seat 1 holds yellow 1-4, red 5-7, black 9-11 and the four 12s, and one more tile; the indicator
// blue 13 makes blue 1 the okey.
struct FinishTable {
    // Seat 1's fixed 14 tiles plus the extra are taken out of a two-copy pool, along with one 13
    // for the indicator. Seats 2 to 4 get consecutive 14-tile slices of the pool. stackNextDeal
    // makes the next deal use this deck instead of the seeded dice.
    explicit FinishTable(int extra, bool partners = false, int hands = 1)
        : game(rulesFor(2, hands, partners), Dice::seeded(1))
    {
        std::array<QList<int>, 5> hands_{};
        hands_[1] = {14, 15, 16, 17, 31, 32, 33, 48, 49, 50, 12, 25, 38, 51, extra};
        QList<int> pool;
        for (int copy = 0; copy < 2; ++copy)
            for (int v = 1; v <= 53; ++v)
                pool.append(v);
        pool.removeOne(13);
        for (int t : hands_[1])
            pool.removeOne(t);
        for (int s = 2; s <= 4; ++s)
            hands_[s] = pool.mid((s - 2) * 14, 14);
        game.stackNextDeal(deckFor(13, hands_, {}));
        game.startMatch(0);
        game.takeOutput();
    }
    // Always writes 40 cells, each followed by '-', with 0 for empty cells past the list's end.
    static QString rack(const QList<int> &cells)
    {
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QString::number(i < cells.size() ? cells[i] : 0) + QLatin1Char('-');
        return text;
    }
    TileGame game;
};

// Seventeen cells: the four-tile run, red 5-7, black 9-11 and the four 12s, with the zeros as gaps
// between groups.
const QList<int> kFinished = {14, 15, 16, 17, 0, 31, 32, 33, 0, 48, 49, 50, 0, 12, 25, 38, 51};

} // namespace

TEST(TileFinish, AFinishedRackEndsTheHandAndScores)
{
    struct Case {
        int extra;
        bool partners;
        std::array<int, 5> values;
    };
    // Points are indexed by seat, with index 0 unused, and each case sums to zero. Solo, the
    // finisher gets 6 and the others -2 each. With partners, seat 3 shares seat 1's +2. Finishing
    // with the okey (1) doubles everything.
    const Case cases[] = {
        {22, false, {0, 6, -2, -2, -2}},
        {22, true, {0, 2, -2, 2, -2}},
        {1, false, {0, 12, -4, -4, -4}},   // the okey thrown on the indicator counts double
    };
    for (const Case &c : cases) {
        FinishTable t(c.extra, c.partners);
        ASSERT_EQ(t.game.okey(), 1);
        // The payload is the rack, then the thrown tile, then a trailing 1.
        t.game.act(1, QStringLiteral(":546"), FinishTable::rack(kFinished) + QStringLiteral("*%1*1").arg(c.extra), 5);
        const std::vector<Out> out = t.game.takeOutput();
        QStringList shown, sheet, over;
        ASSERT_EQ(linesWith(out, QStringLiteral(":546"), Out::To::Everyone, 0, &shown).size(), 1);
        EXPECT_EQ(fieldsOf(shown[0]).at(0).section(QLatin1Char('-'), 0, 3), QStringLiteral("14-15-16-17"));
        EXPECT_EQ(fieldsOf(shown[0]).at(1), QStringLiteral("1"));
        ASSERT_EQ(linesWith(out, QStringLiteral(":425"), Out::To::Everyone, 0, &sheet).size(), 1);
        const Fields line = fieldsOf(sheet[0]);
        EXPECT_EQ(line[0], QStringLiteral("1. El"));
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(line.number(s), c.values[s]) << "seat " << s << " extra " << c.extra;
        // With a single hand in the rules, the first finished hand also ends the match.
        // matchWinner includes seat 3 only at a partners table.
        EXPECT_EQ(linesWith(out, QStringLiteral(":172"), Out::To::Everyone, 0, &over).size(), 1) << "one hand: the match is over";
        const std::vector<HandResult> results = t.game.takeResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].points, c.values);
        EXPECT_TRUE(results[0].matchOver);
        EXPECT_TRUE(results[0].matchWinner[1]);
        EXPECT_EQ(results[0].matchWinner[3], c.partners);
        EXPECT_FALSE(results[0].matchWinner[2]);
        EXPECT_EQ(t.game.phase(), TileGame::Phase::MatchOver);
    }
}

TEST(TileFinish, AnUnfinishedRackIsRefusedAndPlayGoesOn)
{
    FinishTable t(22);
    // Throwing yellow 1 instead leaves yellow 9 alone and breaks the first run.
    QList<int> cells = kFinished;
    // Cell 0 becomes 22 while 14 is thrown. The first run then reads 22-15-16-17 and the rack no
    // longer finishes.
    cells[0] = 22;
    t.game.act(1, QStringLiteral(":546"), FinishTable::rack(cells) + QStringLiteral("*14*1"), 5);
    EXPECT_EQ(noticesTo(t.game.takeOutput(), 1), QStringList{QStringLiteral("Elinizi düzgün dizdiğinize emin olun.")});
    EXPECT_EQ(t.game.hand(1).size(), 15);
    EXPECT_EQ(t.game.phase(), TileGame::Phase::Playing);
    // A rack that claims a tile the seat does not hold is refused the same way.
    cells = kFinished;
    // 40 goes into an empty gap cell, but seat 1 holds no 40.
    cells[4] = 40;
    t.game.act(1, QStringLiteral(":546"), FinishTable::rack(cells) + QStringLiteral("*22*1"), 5);
    EXPECT_EQ(noticesTo(t.game.takeOutput(), 1).size(), 1);
    // After both refusals seat 1 can still make a plain throw of 22, which passes the turn.
    t.game.act(1, QStringLiteral(":422"), QStringLiteral("*0*0*22-0-1"), 6);
    EXPECT_EQ(t.game.turn(), 2);
}

TEST(TileFinish, TheIndicatorShownOnceBeforeTheFirstDiscard)
{
    std::array<QList<int>, 5> hands{};
    // The deck uses one 13 as the indicator, and this hand holds the second copy, so only seat 1
    // can show it.
    hands[1] = {13, 14, 15, 16, 17, 31, 32, 33, 48, 49, 50, 12, 25, 38, 51};   // holds the other blue 13
    QList<int> pool;
    for (int copy = 0; copy < 2; ++copy)
        for (int v = 1; v <= 53; ++v)
            pool.append(v);
    // Removes the indicator's copy. The next loop removes seat 1's copy of 13, so neither 13
    // reaches seats 2 to 4.
    pool.removeOne(13);
    for (int x : hands[1])
        pool.removeOne(x);
    for (int s = 2; s <= 4; ++s)
        hands[s] = pool.mid((s - 2) * 14, 14);
    TileGame game(rulesFor(2), Dice::seeded(1));
    game.stackNextDeal(deckFor(13, hands, {}));
    game.startMatch(0);
    game.takeOutput();
    game.act(2, QStringLiteral(":545"), QString(), 1);
    EXPECT_EQ(noticesTo(game.takeOutput(), 2).size(), 1) << "seat 2 has no indicator";
    game.act(1, QStringLiteral(":545"), QString(), 1);
    std::vector<Out> out = game.takeOutput();
    QStringList sheet;
    ASSERT_EQ(linesWith(out, QStringLiteral(":425"), Out::To::Everyone, 0, &sheet).size(), 1);
    // The sheet row gives seat 1 a 3 and each other seat -1, under its own caption.
    EXPECT_EQ(sheet[0], QStringLiteral(":425 7") + F + QStringLiteral("Gösterge") + F + QStringLiteral("3") + F
                            + QStringLiteral("-1") + F + QStringLiteral("-1") + F + QStringLiteral("-1"));
    game.act(1, QStringLiteral(":545"), QString(), 2);
    EXPECT_EQ(noticesTo(game.takeOutput(), 1).size(), 1) << "only once";
    // The show itself yields one hand result.
    EXPECT_EQ(game.takeResults().size(), 1u);
}

TEST(TileClock, AStalledSeatIsPlayedForAndToldItsHand)
{
    TileGame game(rulesFor(2), Dice::seeded(9));
    game.startMatch(0);
    game.takeOutput();
    // The turn clock starts at startMatch(0). One millisecond short of turnMs nothing happens.
    game.tick(game.rules().turnMs - 1);
    EXPECT_TRUE(game.takeOutput().empty());
    EXPECT_EQ(game.turn(), 1);
    // At turnMs the service plays for seat 1. Seat 1 already holds its draw, so the service only
    // throws, leaving 14 tiles. The seat gets a notice and a fresh :560 line with its hand.
    game.tick(game.rules().turnMs);
    const std::vector<Out> out = game.takeOutput();
    EXPECT_EQ(game.turn(), 2);
    EXPECT_EQ(game.hand(1).size(), 14);
    EXPECT_EQ(noticesTo(out, 1), QStringList{QStringLiteral("Süre dolduğu için bilgisayar yerinize oynadı.")});
    QStringList deal;
    ASSERT_EQ(linesWith(out, QStringLiteral(":560"), Out::To::Seat, 1, &deal).size(), 1) << "the seat's rack is set right";
    EXPECT_EQ(handFields(deal[0]), sorted(game.hand(1)));
    // Seat 2 has not drawn: the service draws and throws for it.
    game.tick(game.rules().turnMs * 2 + 10);
    EXPECT_EQ(game.turn(), 3);
    EXPECT_EQ(game.hand(2).size(), 14);
    EXPECT_EQ(game.pileCount(), 47);
}

TEST(TileClock, ABreakGivesThreeMinutesOnceAMatch)
{
    TileGame game(rulesFor(2), Dice::seeded(9));
    game.startMatch(0);
    // takeBreak works only for the seat whose turn it is, and only once a match.
    EXPECT_FALSE(game.takeBreak(2, 0)) << "not in another seat's turn";
    EXPECT_TRUE(game.takeBreak(1, 1000));
    EXPECT_FALSE(game.takeBreak(1, 1000));
    // A break taken at 1000 holds the turn until 1000 + breakMs; one millisecond earlier it is
    // still seat 1's turn.
    game.tick(1000 + game.rules().breakMs - 1);
    EXPECT_EQ(game.turn(), 1);
    game.tick(1000 + game.rules().breakMs);
    EXPECT_EQ(game.turn(), 2);
}

TEST(TileMatch, TheServicePlaysWholeMatchesLegallyAndKeepsTilesPrivate)
{
    for (int kind : {2, 1}) {
        // Three hands for each kind, with partners only at kind 2. Every seat is played by the
        // service.
        TileGame game(rulesFor(kind, 3, kind == 2), Dice::seeded(77));
        for (int s = 1; s <= 4; ++s)
            game.setServicePlays(s, true);
        int steps = 0;
        int results = 0;
        // Each step moves the clock 1000 ms. With zero bot and between-hands delays the match
        // should end well within the 2000-step cap.
        for (qint64 now = 0; game.phase() != TileGame::Phase::MatchOver && steps < 2000; now += 1000, ++steps) {
            if (now == 0)
                game.startMatch(now);
            else
                game.tick(now);
            for (const Out &o : game.takeOutput()) {
                // The service must never attempt a move that earns a refusal notice.
                ASSERT_FALSE(o.notice) << o.line.toStdString();
                const bool deal = o.line.startsWith(QLatin1String(":560"));
                if (deal && o.to == Out::To::Seat) {
                    EXPECT_EQ(handFields(o.line), sorted(game.hand(o.seat)));
                }
                if (deal && o.to != Out::To::Seat) {
                    EXPECT_TRUE(handFields(o.line).isEmpty());
                }
                // The test compares against the seat whose turn it is once the tick has run.
                if (o.line.startsWith(QLatin1String(":540")) && (o.to != Out::To::Seat || o.seat != game.turn())) {
                    EXPECT_EQ(fieldsOf(o.line).number(3), 0) << "only the seat to play learns the next pile tile";
                }
            }
            results += int(game.takeResults().size());
        }
        EXPECT_EQ(game.phase(), TileGame::Phase::MatchOver) << "kind " << kind;
        EXPECT_EQ(game.handNo(), 3);
        EXPECT_GE(results, 3);
        EXPECT_GE(game.sheet().size(), 3);
    }
}

TEST(TileMelds, SearchFindsTheMeldsOfAHand)
{
    // yellow 1-4, red 5-7, black 9-11, the four 12s; blue 1 is the okey.
    const QList<int> hand = {14, 15, 16, 17, 31, 32, 33, 48, 49, 50, 12, 25, 38, 51};
    // All 14 tiles meld: two runs of three, one of four, and the four 12s.
    EXPECT_EQ(bestMelds(hand, 1, true).melded, 14);
    // An okey fills a gap, a false okey stands for the okey's own blue 1 (1-2-3 with 53, 2, 3).
    EXPECT_EQ(bestMelds({1, 53, 2, 3, 20, 22}, 1, false).melded, 6);
    // 12-13-1 is a run in Okey only.
    EXPECT_EQ(bestMelds({12, 13, 1}, 40, true).melded, 3);
    EXPECT_EQ(bestMelds({12, 13, 1}, 40, false).melded, 0);
    // The okey 1 pairs with the lone 8. With a 9 in place of the okey, 8 and 9 stay unpaired.
    EXPECT_TRUE(sevenPairs({2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 1}, 1));
    EXPECT_FALSE(sevenPairs({2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9}, 1));
    // With the extra 22 in hand, the bot finish throws 22. Okey_Bitis_Kontrol must then accept the
    // bot's layout as Seri.
    const BotFinish f = botFinish({14, 15, 16, 17, 31, 32, 33, 48, 49, 50, 12, 25, 38, 51, 22}, tas::Kural{1, 2});
    EXPECT_EQ(f.discard, 22);
    EXPECT_EQ(f.kind, 1);
    EXPECT_EQ(Okey_Bitis_Kontrol(f.layout, 0, tas::Kural{1, 2}), Bitis::Seri);
}

namespace {

// A 101 table where seat 1 starts with the given 22 tiles; blue 1 is the okey.
struct Table101 {
    // Kind 1 deals 21 tiles, and seat 1 as starter holds 22. Tiles in second go to the front of
    // the pool, so seat 2's slice starts with them.
    explicit Table101(const QList<int> &mine, bool penalty = false, const QList<int> &second = {})
        : game(rules(penalty), Dice::seeded(2))
    {
        std::array<QList<int>, 5> hands{};
        hands[1] = mine;
        QList<int> pool;
        for (int copy = 0; copy < 2; ++copy)
            for (int v = 1; v <= 53; ++v)
                pool.append(v);
        pool.removeOne(13);
        for (int t : mine + second)
            pool.removeOne(t);
        // Putting second first guarantees seat 2 gets those tiles, since seat 2 takes pool
        // positions 0 to 20.
        pool = second + pool;
        for (int s = 2; s <= 4; ++s)
            hands[s] = pool.mid((s - 2) * 21, 21);
        game.stackNextDeal(deckFor(13, hands, {}));
        game.startMatch(0);
        game.takeOutput();
    }
    static TableRules rules(bool penalty)
    {
        TableRules r = rulesFor(1);
        r.penalty = penalty;
        return r;
    }
    // A series row with the tiles from column `from` (1-based) on.
    static QString row(int from, const QList<int> &tiles)
    {
        // Thirteen cells with 0 for empty. For example, row(11, {50, 51, 52}) gives ten zeros,
        // then 50-51-52, as in the laid line the opening test expects.
        QStringList cells(13, QStringLiteral("0"));
        for (int i = 0; i < tiles.size(); ++i)
            cells[from - 1 + i] = QString::number(tiles[i]);
        return cells.join(QLatin1Char('-'));
    }
    // Every helper acts as seat 1. lay sends a whole series row, pair sends one pair, and discard
    // throws a tile.
    void lay(int row, const QString &text) { game.act(1, QStringLiteral(":420"), QString::number(row) + QLatin1Char('*') + text, 1); }
    void pair(int row, int a, int b) { game.act(1, QStringLiteral(":421"), QStringLiteral("%1*%2-%3").arg(row).arg(a).arg(b), 1); }
    void discard(int tile) { game.act(1, QStringLiteral(":422"), QStringLiteral("*202*0*%1-1-1").arg(tile), 2); }
    TileGame game;
};

// Black 11-12-13, the 11s and 12s of three colours, the four 8s and 7s, and blue 2-6.
const QList<int> kOpener = {50, 51, 52, 11, 24, 37, 12, 25, 38, 8, 21, 34, 47, 7, 20, 33, 46, 2, 3, 4, 5, 6};

QString joinedNotices(const std::vector<Out> &out, int seat)
{
    // Joining with '|' lets a test compare all of a seat's notices as one string, which is empty
    // when there are none.
    return noticesTo(out, seat).join(QLatin1Char('|'));
}

} // namespace

TEST(Tile101, ASeriesOpeningNeedsAHundredAndOnePoints)
{
    // 36 + 36 + 28 = 100: refused, nothing laid, the seat is told its hand and rows again.
    Table101 t(kOpener);
    // Black 11-12-13 counts 36, the three 12s 36 and the four 7s 28, which makes 100.
    t.lay(1, Table101::row(11, {50, 51, 52}));
    t.lay(2, Table101::row(1, {12, 25, 38}));
    t.lay(3, Table101::row(1, {7, 20, 33, 46}));
    // The throw is refused, so the tile stays in hand and the seat keeps its 22 tiles and the
    // turn.
    t.discard(2);
    std::vector<Out> out = t.game.takeOutput();
    EXPECT_EQ(joinedNotices(out, 1), QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
    EXPECT_EQ(t.game.turn(), 1);
    EXPECT_EQ(t.game.hand(1).size(), 22);
    EXPECT_TRUE(t.game.rows().seri[1].bos());
    EXPECT_EQ(linesWith(out, QStringLiteral(":432"), Out::To::Everyone, 0, nullptr).size(), 1) << "the others drop the shown tiles";
    EXPECT_EQ(linesWith(out, QStringLiteral(":560"), Out::To::Seat, 1, nullptr).size(), 1);

    // 33 + 36 + 32 = 101: laid, told to everyone, the hand is open.
    t.lay(1, Table101::row(1, {11, 24, 37}));
    t.lay(2, Table101::row(11, {50, 51, 52}));
    t.lay(3, Table101::row(1, {8, 21, 34, 47}));
    t.discard(2);
    out = t.game.takeOutput();
    EXPECT_EQ(joinedNotices(out, 1), QString());
    QStringList laid, opening;
    ASSERT_EQ(linesWith(out, QStringLiteral(":420"), Out::To::Everyone, 0, &laid).size(), 3);
    // The laid row text is the row helper's 13 cells with a trailing marker added.
    EXPECT_EQ(laid[1], QStringLiteral(":420 7") + F + QStringLiteral("2*0-0-0-0-0-0-0-0-0-0-50-51-52-s"));
    EXPECT_EQ(laid[0], QStringLiteral(":420 7") + F + QStringLiteral("1*11-24-37-0-0-0-0-0-0-0-0-0-0-e"));
    ASSERT_EQ(linesWith(out, QStringLiteral(":573"), Out::To::Everyone, 0, &opening).size(), 1);
    EXPECT_EQ(opening[0], QStringLiteral(":573 7") + F + QStringLiteral("1-0-0-0"));
    // Opening with series sets opened to 1; the five-pair opening in the next test sets it to 2.
    EXPECT_EQ(t.game.opened(1), 1);
    // Ten tiles laid and one thrown leave 22 - 10 - 1 = 11.
    EXPECT_EQ(t.game.hand(1).size(), 22 - 10 - 1);
    EXPECT_EQ(t.game.turn(), 2);
}

TEST(Tile101, RowsThatBreakTheRulesAreRefused)
{
    // Five tiles repeat, making the pairs 2-2 to 6-6.
    const QList<int> pairs = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 9, 20, 22, 30, 31, 32, 41, 44, 48, 52, 10};
    struct Case {
        const char *what;
        QList<int> hand;
        std::function<void(Table101 &)> lay;
        const char *notice;
    };
    const Case cases[] = {
        {"four pairs", pairs, [](Table101 &t) { for (int r = 1; r <= 4; ++r) t.pair(r, 1 + r, 1 + r); },
         "Açılan taşlar yeterli puana ulaşmadı"},
        {"a tile not held", kOpener, [](Table101 &t) { t.lay(1, Table101::row(9, {9, 10, 11})); }, "Bu taş elinizde yok."},
        {"a hole in a run", kOpener, [](Table101 &t) { t.lay(1, Table101::row(2, {2, 3, 0, 5})); }, "Taş diziliminde hata var"},
        {"a set with one colour twice", kOpener, [](Table101 &t) { t.lay(1, Table101::row(1, {8, 21, 11})); },
         "Taş diziliminde hata var"},
        {"a pair of one tile", pairs, [](Table101 &t) {
             for (int r = 1; r <= 5; ++r)
                 t.pair(r, 1 + r, 1 + r);
             t.pair(6, 7, 0);
         }, "Taş diziliminde hata var"},
        {"series and pairs at once", pairs, [](Table101 &t) {
             t.lay(1, Table101::row(4, {30, 31, 32}));
             for (int r = 1; r <= 5; ++r)
                 t.pair(r, 1 + r, 1 + r);
         }, "Aynı anda hem seri hem çift açılamaz."},
    };
    // Each case builds a fresh table and ends with an attempted throw. That throw must be refused,
    // leaving the turn with seat 1, the hand unopened and all 22 tiles held.
    for (const Case &c : cases) {
        Table101 t(c.hand);
        c.lay(t);
        t.discard(c.hand.last());
        const std::vector<Out> out = t.game.takeOutput();
        EXPECT_EQ(joinedNotices(out, 1), QString::fromUtf8(c.notice)) << c.what;
        EXPECT_EQ(t.game.turn(), 1) << c.what;
        EXPECT_EQ(t.game.opened(1), 0) << c.what;
        EXPECT_EQ(t.game.hand(1).size(), 22) << c.what;
    }
    // Five pairs open the hand.
    Table101 t(pairs);
    for (int r = 1; r <= 5; ++r)
        t.pair(r, 1 + r, 1 + r);
    t.discard(52);
    EXPECT_EQ(joinedNotices(t.game.takeOutput(), 1), QString());
    EXPECT_EQ(t.game.opened(1), 2);
    // Pair rows are numbered, and row 5 holds the last pair laid.
    EXPECT_EQ(t.game.rows().cift[5].metin(), QStringLiteral("6-6"));
    // Ten paired tiles and one thrown leave 11.
    EXPECT_EQ(t.game.hand(1).size(), 11);
}

TEST(Tile101, APlayableTileThrownAtAPenaltyTableCosts101)
{
    // The penalty rule is on, and seat 2's hand starts with 49 and 40.
    Table101 t(kOpener, true, {49, 40});   // seat 2 holds black 10 and black 1
    t.lay(1, Table101::row(1, {11, 24, 37}));
    t.lay(2, Table101::row(11, {50, 51, 52}));
    t.lay(3, Table101::row(1, {8, 21, 34, 47}));
    // The sheet stays empty because no penalty is charged.
    t.discard(12);   // blue 12 fits no row
    EXPECT_TRUE(t.game.sheet().isEmpty());
    t.game.act(2, QStringLiteral(":544"), QString(), 3);
    // The sheet stays empty again, since 40 extends no laid row.
    t.game.act(2, QStringLiteral(":422"), QStringLiteral("*202*0*40-0-1"), 3);
    EXPECT_TRUE(t.game.sheet().isEmpty()) << "black 1 fits no row";
    t.game.takeOutput();
    for (int seat : {3, 4}) {
        // Seats 3 and 4 draw and throw the last tile of their hands, so play comes back around to
        // seat 1.
        t.game.act(seat, QStringLiteral(":544"), QString(), 4);
        t.game.act(seat, QStringLiteral(":422"), QStringLiteral("*202*0*%1-0-1").arg(t.game.hand(seat).last()), 4);
    }
    t.game.act(1, QStringLiteral(":544"), QString(), 6);
    t.discard(2);
    ASSERT_EQ(t.game.turn(), 2);
    // Confirms that 49 now fits laid row 2, the 50-51-52 run, before seat 2 throws it.
    ASSERT_TRUE(Seri_Islek_Mi(49, t.game.okey(), {}, t.game.rows().seri[2]));
    t.game.act(2, QStringLiteral(":544"), QString(), 7);
    const qsizetype before = t.game.sheet().size();
    t.game.act(2, QStringLiteral(":422"), QStringLiteral("*202*0*49-0-1"), 7);
    ASSERT_EQ(t.game.sheet().size(), before + 1) << "black 10 extends black 11-12-13";
    EXPECT_EQ(t.game.sheet().last().caption, QStringLiteral("İşlek taş atma cezası"));
    // The new sheet row charges 101 to seat 2 alone.
    EXPECT_EQ(t.game.sheet().last().values, (std::array<int, 5>{0, 0, 101, 0, 0}));
}
