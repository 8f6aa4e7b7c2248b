// The tile engine's own players, measured in one process with fixed seeds:
//   - hands a second and CPU time per hand of bot-only Okey and 101 matches;
//   - in 1,000 bot-only Okey hands, the share that ends with a valid finish (not an empty pile);
//   - at tables of one bot and three players who draw and throw at random, the share of hands the
//     bot wins.
#include "games/TileGame.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <random>

using namespace tilegame;

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

TableRules rulesFor(int kind, int hands)
{
    TableRules r;
    r.kind = kind;
    r.hands = hands;
    r.botMs = 0;
    r.betweenHandsMs = 0;
    return r;
}

struct Tally {
    int hands = 0;
    int finished = 0;       // hands that ended with a finish
    std::array<int, 5> wins{};
};

// Plays one match; seats in `random` draw from the pile and throw a random tile.
void playMatch(TileGame &game, const std::array<bool, 5> &random, std::mt19937 &rng, Tally &tally)
{
    for (int s = 1; s <= 4; ++s)
        game.setServicePlays(s, !random[s]);
    game.startMatch(0);
    qint64 now = 0;
    for (int steps = 0; game.phase() != TileGame::Phase::MatchOver && steps < 100000; ++steps) {
        now += 1000;
        const int seat = game.turn();
        if (seat != 0 && random[seat]) {
            if (!game.drewThisTurn(seat))
                game.act(seat, QStringLiteral(":544"), QString(), now);
            const QList<int> &hand = game.hand(seat);
            const int tile = hand[int(rng() % hand.size())];
            game.act(seat, QStringLiteral(":422"), QStringLiteral("*0*0*%1-0-1").arg(tile), now);
        } else {
            game.tick(now);
        }
        game.takeOutput();
        for (const HandResult &r : game.takeResults()) {
            if (r.points == std::array<int, 5>{})
                ++tally.hands;   // the pile ran out
            else if (r.points[1] + r.points[2] + r.points[3] + r.points[4] == 0) {
                int best = 1;
                for (int s = 2; s <= 4; ++s)
                    if (r.points[s] > r.points[best])
                        best = s;
                if (game.sheet().last().caption != QStringLiteral("Gösterge")) {
                    ++tally.hands;
                    ++tally.finished;
                    ++tally.wins[best];
                }
            }
        }
    }
}

} // namespace

int main()
{
    std::mt19937 rng(2024);
    const std::array<bool, 5> allBots{};

    for (int kind : {2, 1}) {
        Tally tally;
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        for (int m = 0; m < (kind == 2 ? 100 : 50); ++m) {
            TileGame game(rulesFor(kind, 11), Dice::seeded(1000 + m));
            playMatch(game, allBots, rng, tally);
        }
        const double cpu = cpuSeconds() - cpu0;
        const double secs = double(wall.nsecsElapsed()) / 1e9;
        std::printf("%s bot-only: %d hands in %.2f s: %.0f hands/s, %.3f ms CPU a hand\n",
                    kind == 2 ? "Okey" : "101 ", tally.hands, secs, tally.hands / secs, 1000.0 * cpu / tally.hands);
    }

    {
        Tally tally;
        for (int m = 0; tally.hands < 1000; ++m) {
            TileGame game(rulesFor(2, 1), Dice::seeded(5000 + m));
            playMatch(game, allBots, rng, tally);
        }
        std::printf("Okey bot-only, %d hands: %.1f%% end with a valid finish, %.1f%% with an empty pile\n", tally.hands,
                    100.0 * tally.finished / tally.hands, 100.0 * (tally.hands - tally.finished) / tally.hands);
    }
    {
        Tally tally;
        const std::array<bool, 5> randomOthers{false, false, true, true, true};
        for (int m = 0; tally.hands < 1000; ++m) {
            TileGame game(rulesFor(2, 1), Dice::seeded(9000 + m));
            playMatch(game, randomOthers, rng, tally);
        }
        std::printf("Okey, one bot and three random players, %d hands: the bot wins %.1f%%, the random players %.1f%%, "
                    "%.1f%% end with an empty pile\n",
                    tally.hands, 100.0 * tally.wins[1] / tally.hands,
                    100.0 * (tally.wins[2] + tally.wins[3] + tally.wins[4]) / tally.hands,
                    100.0 * (tally.hands - tally.finished) / tally.hands);
    }
    return 0;
}
