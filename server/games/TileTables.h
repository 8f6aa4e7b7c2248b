// The tile games of every table of the service (Okey, 101 and their kinds): one engine per table,
// driven by the room's lines and by a clock, its lines handed to the people at the table, its
// finished hands stored. The room knows it only as the table game of the tile family.
#pragma once

#include "TableGame.h"
#include "games/TileGame.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

class Room;
class Service;
class Session;
struct Table;

class TileTables : public QObject, public TableGame {
    Q_OBJECT
public:
    explicit TileTables(Service &service, QObject *parent = nullptr);
    ~TileTables() override;

    // The table manager starts a match (continuing: the interrupted hand goes on). False when the
    // table is no tile table.
    bool start(Room &room, Table &table, bool continuing) override;
    bool handles(const QString &code) const override;
    void action(Room &room, Table &table, Session &player, const QString &code, const QString &payload) override;
    void playerLeft(Room &room, Table &table, int seat) override;
    // "Mola": false when the break is not allowed now.
    bool breakTaken(Room &room, Table &table, int seat) override;
    // The score sheet and the table as a spectator sees it.
    void watcherJoined(Room &room, Table &table, Session &watcher) override;

    // The game of a table, if one was started there (tests).
    tilegame::TileGame *game(const Room &room, int table) const;
    // Every game takes its turn on the clock; the timer calls it, tests may too.
    void tick();

private:
    struct Entry {
        QPointer<Room> room;
        int table = 0;
        std::unique_ptr<tilegame::TileGame> game;
    };
    using Key = std::pair<const Room *, int>;

    void deliver(Room &room, Table &table, tilegame::TileGame &game);
    void store(Room &room, Table &table, tilegame::TileGame &game);
    void markServiceSeats(Room &room, const Table &table, tilegame::TileGame &game);
    // Where a new match at the table shuffles from: the secure generator, or with a deal seed the
    // table's own repeatable generator, which every later match at that table continues.
    Dice diceFor(const Room &room, int table);
    // Sets the clock for the earliest moment a game has something to do, at most kTickMs away.
    void armFor(qint64 dueMs, qint64 nowMs);

    Service &service_;
    std::map<Key, Entry> games_;
    std::map<std::pair<int, int>, Dice> seededDice_;   // by room number and table number
    QTimer ticker_;
    qint64 plannedMs_ = 0;   // when the clock fires next
};
