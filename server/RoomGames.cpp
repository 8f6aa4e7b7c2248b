// The games of the tables: the manager's start, continuing an interrupted game, breaks. The rules
// of a game are its engine's (TableGame); a family without an engine is told so at the table.
#include "Room.h"
#include "Service.h"
#include "TableGame.h"
#include "protocol/Wire.h"

namespace {

const QChar F = wire::kAlanAyraci;

const QString kNoEngine = QStringLiteral(
    "Bu masanın oyunu bu sunucuda henüz oynanamıyor. Masada oturup sohbet edebilirsiniz.");

} // namespace

QString Room::tableNoticeLine(const Table &t, const QString &text)
{
    // A table chat line with no nick: the client writes it as a notice.
    return QStringLiteral(":164 ") + QString::number(t.number) + F + F + QStringLiteral("0") + F + F
           + QStringLiteral("0") + F + QStringLiteral("16711680") + F + text;
}

void Room::tableNotice(const Table &t, const QString &text)
{
    sendToTable(t, tableNoticeLine(t, text));
}

// The table the member manages when every seat of it is taken, or none.
Table *Room::managedFullTable(Session &s)
{
    Table *t = s.table != 0 ? table(s.table) : nullptr;
    if (!t || t->managerId != s.id || t->players() != t->seatCount())
        return nullptr;
    return t;
}

// ":173 0" / ":173 1": the manager's window saw the table full (with a game interrupted for 1).
void Room::startCheck(Session &s, const QString &payload)
{
    const int flag = wire::toNumber(payload.trimmed());
    Table *t = managedFullTable(s);
    if (!t || t->state == 1 || (flag == 1) != (t->state == 2))
        return;
    startGame(*t, t->state == 2, false);
}

// ":160 ": the manager pressed "Başlat" or "Devam".
void Room::startRequest(Session &s, const QString &)
{
    Table *t = managedFullTable(s);
    if (!t || t->state == 1)
        return;
    startGame(*t, t->state == 2, true);
}

void Room::startGame(Table &t, bool continuing, bool always)
{
    TableGame *game = service_.tableGame(t.cardGame());
    if (game && game->start(*this, t, continuing)) {
        if (!continuing)
            t.breaks.clear();
        t.state = 1;
        return;
    }
    if (t.unplayableNoted && !always)
        return;
    t.unplayableNoted = true;
    tableNotice(t, kNoEngine);
}

// ":126 " table: only a seated player of a game in play, once a game.
void Room::breakRequest(Session &s, const QString &payload)
{
    const int number = wire::toNumber(Veri_Parcala(payload, F).at(0));
    Table *t = table(number);
    if (!t || s.table != number || t->state != 1 || t->breaks.contains(s.id))
        return;
    TableGame *game = service_.tableGame(t->cardGame());
    if (game && game->breakTaken(*this, *t, s.seat))
        t->breaks.insert(s.id);
}

// Any other line of a seated player: the engine of the table's family takes the lines it knows.
void Room::gameLine(Session &s, const QString &code, const QString &payload)
{
    Table *t = s.table != 0 ? table(s.table) : nullptr;
    TableGame *game = t ? service_.tableGame(t->cardGame()) : nullptr;
    if (game && game->handles(code))
        game->action(*this, *t, s, code, payload);
}

void Room::handStarted(Table &t, int hand)
{
    if (t.hand == hand)
        return;
    t.hand = hand;
    broadcast(QStringLiteral(":111 ") + tableRecord(t));
}

void Room::gameInterrupted(Table &t, int seat)
{
    t.state = 2;
    if (TableGame *game = service_.tableGame(t.cardGame()))
        game->playerLeft(*this, t, seat);
}
