// The games of the tables, as the room sees them: one engine per family (tiles, cards). The room
// keeps who sits where and whether a game runs; an engine deals, judges and scores, speaking to the
// table through the room. A family without an engine cannot be played yet: the room says so at
// the table.
#pragma once

#include <QString>

class Room;
class Session;
struct Table;

class TableGame {
public:
    virtual ~TableGame() = default;

    // The table manager starts the game (continuing: an interrupted game goes on). Every seat is
    // taken. Returns false when the engine does not start it.
    virtual bool start(Room &room, Table &table, bool continuing) = 0;
    // A game line of a seated player (code and payload after the table number).
    virtual void action(Room &room, Table &table, Session &player, const QString &code, const QString &payload) = 0;
    // A seated player left during the game (the table is interrupted now).
    virtual void playerLeft(Room &room, Table &table, int seat) = 0;
    // A seated player took the break of this game.
    virtual void breakTaken(Room &room, Table &table, int seat) = 0;
};
