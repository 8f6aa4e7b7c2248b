// Searching a hand of tiles for melds: the largest number of tiles that runs and sets can hold,
// whether the hand is seven pairs, and a rack layout that shows a finished hand. The service's
// players (bots, and seats played for when their clock runs out) decide with it, and it tells
// which hands can be finished at all.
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
// The points of a meld as a 101 opening counts them: the numbers of a run (okeys as the numbers
// they stand for), or the set's number times its size.
int meldPoints(const Meld &meld, int okey);

} // namespace tilegame
