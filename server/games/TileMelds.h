// How the service's players (bots, and seats played for when their clock runs out) search a hand
// of tiles: the largest number of tiles that runs and sets can hold, and whether the tiles make
// seven pairs. What a meld is and whether a laid-out rack is finished are the shared rules'
// (rules/PerAnalizi.h); this only looks for the best way to get there.
#pragma once

#include <QList>

namespace tilegame {

struct Meld {
    QList<int> tiles;   // in the order they lie: a run by number, a set with its okeys last
    bool run = false;
};

struct MeldPlan {
    int melded = 0;     // tiles in melds
    QList<Meld> melds;
    QList<int> loose;   // tiles in no meld
};

// wrap: a 1 may follow a 13 in a run (Okey and Banko).
MeldPlan bestMelds(const QList<int> &tiles, int okey, bool wrap);
// Seven pairs: equal tiles, an okey pairs with anything.
bool sevenPairs(const QList<int> &tiles, int okey);

} // namespace tilegame
