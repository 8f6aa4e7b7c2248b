// How the service plays a seat: bots, and members whose clock ran out or whose connection
// dropped. It keeps melds, throws the tile that helps least and finishes when it can.
#pragma once

#include "rules/Taslar.h"

#include <QList>

namespace tilegame {

struct BotFinish {
    Istaka layout{};     // the rack, the discarded tile taken out
    int discard = 0;
    int kind = 0;        // 0 no finish, 1 melds, 2 seven pairs (as the rack check reads the layout)
};

// Whether taking the side tile makes the hand better than it is.
bool botTakesSide(const QList<int> &hand, int side, int okey, bool wrap);
// The tile to throw from a hand that has drawn.
int botDiscard(const QList<int> &hand, int okey, bool wrap);
// A finish of a hand that has drawn (15 tiles in Okey), laid out so that the rack check of the
// shared rules accepts it.
BotFinish botFinish(const QList<int> &hand, const tas::Kural &kural);

} // namespace tilegame
