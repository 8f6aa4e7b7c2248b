/*
 * Keeps one tile-game engine per table, keyed by the room's address and the table number, and ties
 * it to the room: start creates or resumes it, action, playerLeft and breakTaken pass the room's
 * events in, and a single-shot timer calls tick so games act when due. After each event deliver
 * routes the engine's lines to seats, spectators or the whole table, then store writes finished
 * hands to the database before copying them into the members' records. armFor and plannedMs_ keep
 * the timer aimed at the earliest due game, at most kTickMs away. Entries whose room was destroyed
 * or whose table is gone are dropped by tick.
 */
#include "TileTables.h"

#include "Room.h"
#include "Service.h"
#include "Session.h"
#include "Table.h"
#include "protocol/Wire.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

using tilegame::Out;
using tilegame::TileGame;

namespace {

const QChar F = wire::kAlanAyraci;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The longest the clock waits between two looks at the games.
constexpr qint64 kTickMs = 200;

// SplitMix64's finaliser: nearby inputs (tables 1, 2, 3) give unrelated seeds.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

TileTables::TileTables(Service &service, QObject *parent) : QObject(parent), service_(service)
{
    // The clock fires when a game has something to do (a bot's move after its thinking time, a
    // deal, a turn clock running out), and at least every kTickMs.
    ticker_.setSingleShot(true);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, &TileTables::tick);
    // No game exists yet, so the first firing comes kTickMs after construction.
    armFor(0, nowMs());
}

TileTables::~TileTables() = default;

TileGame *TileTables::game(const Room &room, int table) const
{
    const auto it = games_.find(Key{&room, table});
    return it == games_.end() ? nullptr : it->second.game.get();
}

void TileTables::markServiceSeats(Room &room, const Table &table, TileGame &game)
{
    for (int s = 1; s <= 4; ++s) {
        // A seat with no member at it, or with a bot, is played by the service.
        const Session *player = room.member(table.seats[s]);
        game.setServicePlays(s, !player || player->member.bot);
    }
}

Dice TileTables::diceFor(const Room &room, int table)
{
    const std::optional<quint64> seed = service_.config().dealSeed;
    // Without a configured deal seed every match gets the secure generator and nothing is kept.
    if (!seed)
        return Dice::secure();
    const std::pair<int, int> key{room.info().number, table};
    auto it = seededDice_.find(key);
    if (it == seededDice_.end()) {
        // Room number in the high 32 bits, table in the low: room 3 and table 2 give (3 << 32) |
        // 2, which is mixed, combined with the seed and mixed again.
        const quint64 where = (quint64(quint32(key.first)) << 32) | quint32(key.second);
        it = seededDice_.emplace(key, Dice::seeded(mix(*seed ^ mix(where)))).first;
    }
    // A copy shares the generator: the next match goes on where this one stopped.
    return it->second;
}

bool TileTables::start(Room &room, Table &table, bool continuing)
{
    if (table.kind < 1 || table.kind > 5)
        return false;
    const Key key{&room, table.number};
    auto it = games_.find(key);
    // Only an existing interrupted game is resumed; in every other case a new match is built, and
    // assigning it to games_[key] destroys any engine already there.
    if (continuing && it != games_.end() && it->second.game->phase() == TileGame::Phase::Interrupted) {
        TileGame &g = *it->second.game;
        markServiceSeats(room, table, g);
        g.resume(nowMs());
        deliver(room, table, g);
        return true;
    }
    tilegame::TableRules rules;
    rules.table = table.number;
    rules.kind = table.kind;
    rules.partners = table.partners;
    rules.penalty = table.penalty;
    rules.hands = table.hands;
    rules.botMs = service_.config().botThinkMs;
    rules.betweenHandsMs = service_.config().botThinkMs * 4;
    Entry entry;
    entry.room = &room;
    entry.table = table.number;
    entry.game = std::make_unique<TileGame>(rules, diceFor(room, table.number));
    // The reference stays valid after the move below, as moving the unique_ptr leaves the engine
    // where it is.
    TileGame &g = *entry.game;
    games_[key] = std::move(entry);
    markServiceSeats(room, table, g);
    g.startMatch(nowMs());
    deliver(room, table, g);
    return true;
}

bool TileTables::handles(const QString &code) const
{
    static const QSet<QString> codes{
        QStringLiteral(":544"), QStringLiteral(":543"), QStringLiteral(":542"), QStringLiteral(":545"),
        QStringLiteral(":546"), QStringLiteral(":422"), QStringLiteral(":420"), QStringLiteral(":421"),
        QStringLiteral(":430"), QStringLiteral(":431"), QStringLiteral(":432"), QStringLiteral(":129")};
    return codes.contains(code);
}

void TileTables::action(Room &room, Table &table, Session &player, const QString &code, const QString &payload)
{
    TileGame *g = game(room, table.number);
    // Lines from a player sitting at another table, or for a table with no game, are dropped.
    if (!g || player.table != table.number)
        return;
    try {
        g->act(player.seat, code, payload, nowMs());
    } catch (...) {
        // When the engine throws, whatever it produced before the error is still delivered and the
        // clock re-armed, then the error goes on to the caller.
        deliver(room, table, *g);
        throw;
    }
    deliver(room, table, *g);
}

void TileTables::playerLeft(Room &room, Table &table, int seat)
{
    TileGame *g = game(room, table.number);
    if (!g)
        return;
    // A seat that leaves in its turn is played for, so the hand waits at the next seat.
    if (g->turn() == seat)
        g->playFor(seat, nowMs());
    // The game waits interrupted; start with continuing resumes it.
    g->interrupt();
    deliver(room, table, *g);
}

bool TileTables::breakTaken(Room &room, Table &table, int seat)
{
    TileGame *g = game(room, table.number);
    return g && g->takeBreak(seat, nowMs());
}

void TileTables::watcherJoined(Room &room, Table &table, Session &watcher)
{
    TileGame *g = game(room, table.number);
    if (!g)
        return;
    // Seat 5 gives the spectator's view; it goes only to this watcher, and nothing is stored or
    // re-armed.
    for (const Out &o : g->stateFor(5))
        watcher.send(o.line);
}

void TileTables::tick()
{
    const qint64 now = nowMs();
    // The next moment a running game has something to do. A game still due after its turn of the
    // clock could not act; it is looked at again with the next firing, not at once.
    qint64 earliest = 0;
    for (auto it = games_.begin(); it != games_.end();) {
        Room *room = it->second.room;
        // The QPointer turns null once the room is destroyed; that or a missing table removes the
        // entry.
        Table *found = room ? room->table(it->second.table) : nullptr;
        if (!found) {
            it = games_.erase(it);
            continue;
        }
        Table &table = *found;
        TileGame &g = *it->second.game;
        ++it;
        // Only games at tables in state 1 that are still playing act; deliver sets the state to 0
        // at match end.
        if (table.state != 1 || g.phase() != TileGame::Phase::Playing)
            continue;
        if (const qint64 due = g.nextDueMs(); due != 0 && due <= now) {
            g.tick(now);
            deliver(*room, table, g);
        }
        if (const qint64 due = g.nextDueMs(); due > now && (earliest == 0 || due < earliest))
            earliest = due;
    }
    // The single-shot timer has just fired, so the old plan is cleared and armFor always starts it
    // again.
    plannedMs_ = 0;
    armFor(earliest, nowMs());
}

void TileTables::armFor(qint64 dueMs, qint64 nowMs)
{
    // With now = 1000: no due time gives 1200, due 1050 gives 1050, due 5000 is held to 1200, and
    // a past due of 900 gives 1000, a zero wait.
    const qint64 at = dueMs == 0 ? nowMs + kTickMs : std::clamp(dueMs, nowMs, nowMs + kTickMs);
    // An earlier firing already planned on a running timer is kept, so one game's later time does
    // not delay another's sooner one.
    if (plannedMs_ != 0 && plannedMs_ <= at && ticker_.isActive())
        return;
    plannedMs_ = at;
    ticker_.start(int(at - nowMs));
}

void TileTables::deliver(Room &room, Table &table, TileGame &game)
{
    // Every delivery re-aims the clock at this game's next due time when it has one.
    if (const qint64 due = game.nextDueMs(); due != 0)
        armFor(due, nowMs());
    for (const Out &o : game.takeOutput()) {
        // A notice for everyone goes through the room's table notice; notices for seats or
        // spectators are wrapped into notice lines first.
        if (o.notice && o.to == Out::To::Everyone) {
            room.tableNotice(table, o.line);
            continue;
        }
        const QString line = o.notice ? Room::tableNoticeLine(table, o.line) : o.line;
        switch (o.to) {
        case Out::To::Seat:
            if (o.seat >= 1 && o.seat <= 4)
                if (Session *s = room.member(table.seats[o.seat]))
                    s->send(line);
            break;
        case Out::To::Spectators:
            for (int id : table.spectators)
                if (Session *s = room.member(id))
                    s->send(line);
            break;
        case Out::To::Everyone:
            room.sendToTable(table, line);
            break;
        }
    }
    // Points are stored after the lines go out; a finished match then frees the table (state 0),
    // otherwise the room is told the current hand number on each delivery.
    store(room, table, game);
    if (game.phase() == TileGame::Phase::MatchOver)
        table.state = 0;
    else
        room.handStarted(table, game.handNo());
}

// Every finished hand changes the players' points at once, in memory and in one transaction of
// the database; the end of a match counts it as played, won or lost.
void TileTables::store(Room &room, Table &table, TileGame &game)
{
    // Each finished hand becomes one database call listing only seated members whose points
    // changed or whose match ended.
    for (const tilegame::HandResult &r : game.takeResults()) {
        QList<PointsChange> changes;
        QList<Session *> players;
        QStringList winners;
        for (int s = 1; s <= 4; ++s) {
            Session *player = room.member(table.seats[s]);
            if (!player)
                continue;
            PointsChange c;
            c.memberId = player->member.id;
            c.points = r.points[s];
            if (r.matchOver) {
                c.played = 1;
                c.won = r.matchWinner[s] ? 1 : 0;
                c.lost = r.matchWinner[s] ? 0 : 1;
                if (r.matchWinner[s])
                    winners.append(player->member.nick);
            }
            // A player with no points and no match end is left out of both lists.
            if (c.points == 0 && c.played == 0)
                continue;
            changes.append(c);
            players.append(player);
        }
        if (changes.isEmpty())
            continue;
        // When the database refuses, the members in memory are left as they were and nothing is
        // broadcast, so memory does not get ahead of the database.
        if (!service_.storage().recordResults(changes)) {
            qWarning("room %d table %d: the points of hand %d could not be stored", room.info().number, table.number,
                     r.hand);
            continue;
        }
        // players and changes were filled together, so index i names the same member in both.
        for (int i = 0; i < players.size(); ++i) {
            Member &m = players[i]->member;
            m.points += changes[i].points;
            m.played += changes[i].played;
            m.won += changes[i].won;
            m.lost += changes[i].lost;
            room.broadcast(QStringLiteral(":103 1") + F + QString::number(players[i]->id) + F
                           + QString::number(m.points) + F + QString::number(players[i]->table));
        }
        // The end-of-match notice is sent only when at least one seated member won.
        if (r.matchOver && !winners.isEmpty())
            room.tableNotice(table, QStringLiteral("Oyun bitti. Kazanan: ") + winners.join(QStringLiteral(", ")));
    }
}
