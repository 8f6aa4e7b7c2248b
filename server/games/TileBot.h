// How the service plays a seat: bots, and members whose clock ran out or whose connection
// dropped. It keeps melds, throws the tile that helps least and finishes when it can.
#pragma once

#include <QList>

namespace tilegame {

struct BotFinish {
    QList<int> layout;   // 40 rack slots, the discarded tile's slot empty; empty when no finish
    int discard = 0;
    int kind = 0;        // 1 melds, 2 seven pairs
};

// Whether taking the side tile makes the hand better than it is.
bool botTakesSide(const QList<int> &hand, int side, int okey, bool wrap);
// The tile to throw from a hand that has drawn.
int botDiscard(const QList<int> &hand, int okey, bool wrap);
// A finish of a hand that has drawn (15 tiles in Okey), laid out so that the rack check accepts it.
BotFinish botFinish(const QList<int> &hand, int okey, bool wrap);

// The rack check of a finish: the 40 slots of the rack (the thrown tile taken out) are a finished
// hand with melds (1), with seven pairs (2), or not (0).
int finishKind(const QList<int> &layout, int okey, bool wrap);

} // namespace tilegame
