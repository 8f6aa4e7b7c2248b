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
    // Whether the lines of this code are the family's game lines (the room hands them to action).
    virtual bool handles(const QString &code) const = 0;
    // A game line of a seated player: its code and everything after the code's separator.
    virtual void action(Room &room, Table &table, Session &player, const QString &code, const QString &payload) = 0;
    // A seated player left during the game (the table is interrupted now).
    virtual void playerLeft(Room &room, Table &table, int seat) = 0;
    // A seated player asks for the break of this game; false when the game does not give it now.
    virtual bool breakTaken(Room &room, Table &table, int seat) = 0;
    // Somebody started watching the table: what a spectator may see of the game so far.
    virtual void watcherJoined(Room &room, Table &table, Session &watcher) = 0;
};
