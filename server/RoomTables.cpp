// Tables of the room: opening, sitting, watching, leaving, table chat and invitations. The games
// are in RoomGames.cpp; a table holds its settings, its people and whether a game runs.
#include "Room.h"
#include "Service.h"
#include "TableGame.h"
#include "protocol/Wire.h"
#include "rules/MasaAyarlari.h"

#include <QDateTime>
#include <QTime>

namespace {

const QChar F = wire::kAlanAyraci;

// The family word sent in ":120" and ":121" tells the client whether a card game or a tile game is
// opened.
QString family(const Table &t)
{
    return t.cardGame() ? QStringLiteral("card") : QStringLiteral("tas");
}

} // namespace

// The pointer refers to the entry stored in tables_. leaveTable can erase that entry, so callers
// look the table up again after any call that may leave a table.
Table *Room::table(int number)
{
    const auto it = tables_.find(number);
    return it == tables_.end() ? nullptr : &it->second;
}

// Seats are numbered 1 to 4, and every seat is tried whatever the table's seatCount. The except
// session, usually the sender, gets nothing.
void Room::sendToTable(const Table &t, const QString &line, const Session *except)
{
    for (int seatNo = 1; seatNo <= 4; ++seatNo)
        if (Session *s = member(t.seats[seatNo]); s && s != except)
            s->send(line);
    for (int id : t.spectators)
        if (Session *s = member(id); s && s != except)
            s->send(line);
}

// Fields: number, manager id, "1" when the viewer is the manager, state, the viewer's seat or 5
// when not seated, the four seat ids, then every spectator id. Seat 5 is the spectator marker here
// and in ":114" and ":127".
QString Room::tableState(const Table &t, const Session &s) const
{
    const bool seated = s.table == t.number;
    QString line = QString::number(t.number) + F + QString::number(t.managerId) + F
                   + (t.managerId == s.id ? QStringLiteral("1") : QStringLiteral("0")) + F + QString::number(t.state) + F
                   + QString::number(seated ? s.seat : 5);
    for (int seatNo = 1; seatNo <= 4; ++seatNo)
        line += F + QString::number(t.seats[seatNo]);
    for (int id : t.spectators)
        line += F + QString::number(id);
    return line;
}

QString Room::tableSettingsError(int kind, bool partners, int hands) const
{
    // The client's own check first, with its texts; then the card games, which the client leaves to us.
    const QStringList &allowed = settings_.gameSettings;
    // masa_ayar::redSebebi runs first and its text wins. For example, kind 7 is then refused when
    // game field 13 is "0".
    if (const QString why = masa_ayar::redSebebi(allowed, kind, partners, hands); !why.isEmpty())
        return why;
    // Kind 3 follows the Okey field; the card games 6 to 9 have fields 12 to 15.
    if ((kind == 3 && allowed.value(9) == QLatin1String("0"))
        || (kind >= 6 && allowed.value(kind + 6) == QLatin1String("0")))
        return QStringLiteral("Bu oyun bu salonda iptal edilmiştir.");
    return {};
}

// Only tournament tables are checked, and only against a tournament disqualification in this room.
// A refusal sends its own notice.
bool Room::tournamentRefused(Session &s, const Table &t)
{
    if (!t.tournament
        || !service_.storage().disqualified(s.member.nick, Disqualification::Kind::Tournament, info_.number))
        return false;
    notice(s, QStringLiteral("Salon turnuvasından diskalifiye edildiğiniz için turnuva bitene kadar turnuva masalarında "
                             "oynayamazsınız."));
    return true;
}

void Room::openTable(Session &s, const QString &payload)
{
    // name, kind, penalty, partners, hands, tournament, chat, spectators, silent spectators,
    // invitation needed, hands
    const Fields f = Veri_Parcala(payload, F);
    Table t;
    t.name = wire::userText(f.at(0)).trimmed().left(20);
    t.kind = f.number(1);
    t.penalty = flagField(f, 2);
    t.partners = flagField(f, 3);
    t.hands = f.number(4);
    t.tournament = flagField(f, 5);
    t.chatOpen = flagField(f, 6);
    t.spectatorsOpen = flagField(f, 7);
    t.silentSpectators = flagField(f, 8);
    t.invitationNeeded = flagField(f, 9);
    // The hands must be odd, 1 to 11, so 1, 3, 5, 7, 9 or 11 are accepted. Anything else throws
    // instead of sending a notice.
    if (t.kind < 1 || t.kind > 9 || t.hands < 1 || t.hands > 11 || t.hands % 2 == 0)
        throw ProtocolError("table settings out of range");
    // The overrides run before tableSettingsError, so the check sees 11 hands for tournaments and
    // no partners for kinds 8 and 9.
    if (t.tournament)
        t.hands = 11;
    if (t.kind == 8 || t.kind == 9)
        t.partners = false;
    if (const QString why = tableSettingsError(t.kind, t.partners, t.hands); !why.isEmpty()) {
        notice(s, why);
        return;
    }
    if (tournamentRefused(s, t))
        return;
    // Takes the lowest unused number from kFirst to kLast. Numbers freed by closed tables are
    // reused.
    int number = 0;
    for (int n = Table::kFirst; n <= Table::kLast; ++n)
        if (tables_.find(n) == tables_.end()) {
            number = n;
            break;
        }
    if (number == 0) {
        notice(s, QStringLiteral("Salonda boş masa kalmadı."));
        return;
    }
    // The opener leaves their own table and spectating first. Leaving cannot take the number
    // chosen above, which was unused.
    if (s.table != 0)
        leaveTable(s, s.table);
    if (s.watching != 0)
        leaveTable(s, s.watching);
    t.number = number;
    if (t.name.isEmpty())
        t.name = QStringLiteral("Masa %1").arg(number);
    t.managerId = s.id;
    tables_[number] = t;
    tableLogs_[number] = TableLog{};
    // The copy in the map is used from here on, so seat() changes the stored table, not the local
    // one.
    Table &stored = tables_[number];
    broadcast(QStringLiteral(":110 ") + tableRecord(stored));
    // The opener takes seat 1 and is already the manager, so seat() keeps the manager.
    seat(s, stored, 1);
}

void Room::changeTable(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    Table *t = s.table != 0 ? table(s.table) : nullptr;
    // Only the table's manager while seated there may change it. Kind, partners, penalty and
    // tournament stay as they were opened.
    if (!t || t->managerId != s.id)
        return;
    const int hands = f.number(4);
    if (hands < 1 || hands > 11 || hands % 2 == 0)
        throw ProtocolError("hands out of range");
    const QString name = wire::userText(f.at(0)).trimmed().left(20);
    // The check uses the hands that will be stored, 11 for a tournament, so the same rule applies
    // as at opening.
    if (const QString why = tableSettingsError(t->kind, t->partners, t->tournament ? 11 : hands); !why.isEmpty()) {
        notice(s, why);
        return;
    }
    // An empty name keeps the current one.
    if (!name.isEmpty())
        t->name = name;
    t->hands = t->tournament ? 11 : hands;
    t->chatOpen = flagField(f, 6);
    t->spectatorsOpen = flagField(f, 7);
    t->silentSpectators = flagField(f, 8);
    t->invitationNeeded = flagField(f, 9);
    broadcast(QStringLiteral(":111 ") + tableRecord(*t));
}

void Room::seat(Session &s, Table &t, int seatNo)
{
    t.seats[seatNo] = s.id;
    // Sitting uses up the member's invitation to this table.
    t.invited.remove(s.id);
    // The table log records member ids, not session ids, for everyone who sat or watched.
    tableLogs_[t.number].people.insert(s.member.id);
    s.table = t.number;
    s.seat = seatNo;
    // When the manager id names no seated player, the arriving player becomes the manager. The
    // ":114" line below then carries the new id.
    if (t.seatOf(t.managerId) == 0)
        t.managerId = s.id;
    // Order: the sitter gets the table open and its state, the others at the table get the new
    // seat, then the room gets the table record and the sitter's points.
    s.send(QStringLiteral(":120 ") + QString::number(t.number) + F + family(t));
    s.send(QStringLiteral(":113 ") + tableState(t, s));
    sendToTable(t, QStringLiteral(":114 ") + QString::number(t.number) + F + QString::number(seatNo) + F
                       + QString::number(s.id) + F + QString::number(t.managerId),
                &s);
    broadcast(QStringLiteral(":111 ") + tableRecord(t));
    sendPointsUpdate(s);
    // Only a human sitting in can start bot filling, so the bots' own sitting does not call
    // seatBots again.
    if (!s.member.bot && service_.config().botsFillTables)
        service_.seatBots(*this, t.number);
}

void Room::sit(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    const int seatNo = f.number(0);
    Table *t = table(f.number(1));
    // The seat must lie within this table's seatCount; an invalid seat or a missing table is
    // dropped without a notice.
    if (!t || seatNo < 1 || seatNo > t->seatCount())
        return;
    if (t->seats[seatNo] != 0) {
        notice(s, QStringLiteral("Bu koltuk dolu."));
        return;
    }
    // A player already at this table cannot move to another seat of it.
    if (s.table == t->number)
        return;
    // Members of level 2 and up skip the invitation rule.
    if (t->invitationNeeded && !t->invited.contains(s.id) && s.member.level < 2) {
        notice(s, QStringLiteral("Bu masada oynamak için davet gerekli."));
        return;
    }
    if (tournamentRefused(s, *t))
        return;
    if (s.table != 0)
        leaveTable(s, s.table);
    if (s.watching == t->number)
        leaveTable(s, s.watching);
    // Leaving may have closed the table.
    t = table(f.number(1));
    // The seat is checked again because it may have been filled or the table erased in the
    // meantime.
    if (t && t->seats[seatNo] == 0)
        seat(s, *t, seatNo);
}

void Room::watch(Session &s, const QString &payload)
{
    const int number = wire::toNumber(Veri_Parcala(payload, F).at(0));
    Table *t = table(number);
    if (!t || s.table == number || s.watching == number)
        return;
    // Closed tables still admit level 2 members and invited ones.
    if (!t->spectatorsOpen && s.member.level < 2 && !t->invited.contains(s.id)) {
        notice(s, QStringLiteral("Bu masa izleyicilere kapalı."));
        return;
    }
    if (s.watching != 0)
        leaveTable(s, s.watching);
    t = table(number);
    if (!t)
        return;
    // A second watch of the same table was refused above, so an id appears at most once among the
    // spectators.
    t->spectators.append(s.id);
    s.watching = number;
    tableLogs_[number].people.insert(s.member.id);
    s.send(QStringLiteral(":121 ") + QString::number(number) + F + family(*t));
    s.send(QStringLiteral(":113 ") + tableState(*t, s));
    sendToTable(*t, QStringLiteral(":114 ") + QString::number(number) + F + QStringLiteral("5") + F
                        + QString::number(s.id) + F + QString::number(t->managerId),
                &s);
    broadcast(QStringLiteral(":111 ") + tableRecord(*t));
    // The table's engine, if there is one, is told of the watcher after the state lines, so it can
    // send the game in progress.
    if (TableGame *game = service_.tableGame(t->cardGame()))
        game->watcherJoined(*this, *t, s);
}

void Room::leaveTableRequest(Session &s, const QString &payload)
{
    const int number = wire::toNumber(Veri_Parcala(payload, F).at(0));
    // Number 0 means no table and is ignored, as is any table the member is not at.
    if (number != 0 && (s.table == number || s.watching == number))
        leaveTable(s, number);
}

void Room::leaveTable(Session &s, int number)
{
    Table *t = table(number);
    if (!t)
        return;
    // 5 stands for a spectator in the lines sent below.
    int seatNo = 5;
    if (s.table == number) {
        seatNo = s.seat;
        t->seats[seatNo] = 0;
        // Clearing the note lets startGame send the no-engine notice again at the next start.
        t->unplayableNoted = false;
        s.table = 0;
        s.seat = 0;
        if (t->managerId == s.id) {
            t->managerId = 0;
            // The role goes to the player on the lowest-numbered occupied seat. If the manager
            // leaves seat 1 and only seat 3 is taken, seat 3 becomes the manager; with no players
            // left, the id stays 0.
            for (int other = 1; other <= 4 && t->managerId == 0; ++other)
                t->managerId = t->seats[other];
        }
    } else if (s.watching == number) {
        t->spectators.removeAll(s.id);
        s.watching = 0;
    } else {
        return;
    }
    s.send(QStringLiteral(":122 ") + QString::number(number));
    // A seated player leaving a game in play (state 1) sets state 2 through gameInterrupted, which
    // lets a later start continue the game.
    if (seatNo != 5 && t->state == 1)
        gameInterrupted(*t, seatNo);
    sendToTable(*t, QStringLiteral(":127 ") + QString::number(number) + F + QString::number(seatNo) + F
                        + QString::number(s.id) + F + QString::number(t->seatOf(t->managerId)));
    // With no players left, the spectators are released and the table is erased. The pointer t
    // must not be used after the erase.
    if (t->players() == 0) {
        for (int id : t->spectators)
            if (Session *watcher = member(id)) {
                watcher->watching = 0;
                watcher->send(QStringLiteral(":122 ") + QString::number(number));
            }
        tables_.erase(number);
        broadcast(QStringLiteral(":112 ") + QString::number(number));
    } else {
        broadcast(QStringLiteral(":111 ") + tableRecord(*t));
    }
    // The points update goes only to a player who was seated.
    if (seatNo != 5)
        sendPointsUpdate(s);
}

void Room::tableChat(Session &s, const QString &payload)
{
    const qsizetype cut = payload.indexOf(F);
    if (cut < 0)
        return;
    const int number = wire::toNumber(payload.left(cut));
    Table *t = table(number);
    if (!t || (s.table != number && s.watching != number))
        return;
    const QString text = wire::userText(payload.mid(cut + 1)).trimmed().left(512);
    if (text.isEmpty())
        return;
    // Silenced sessions and lines beyond the rate limit are dropped without a notice.
    if (s.silenced || !s.chatTokens.take(QDateTime::currentMSecsSinceEpoch()))
        return;
    const bool spectator = s.table != number;
    // Only level-0 members are held back by closed chat, or by a silent-spectator table when they
    // are watching.
    if (s.member.level == 0 && (!t->chatOpen || (spectator && t->silentSpectators)))
        return;
    const Member &m = s.member;
    QStringList &log = tableLogs_[number].lines;
    log.append(QTime::currentTime().toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + m.nick + QStringLiteral(": ") + text);
    // The log keeps the last 300 lines, each stamped with the hour and minute.
    if (log.size() > 300)
        log.removeFirst();
    // The same ":164" layout as tableNoticeLine, but here filled with the nick, its colour and the
    // chat icon.
    sendToTable(*t, QStringLiteral(":164 ") + QString::number(number) + F + m.nick + F + QString::number(m.nickColour)
                        + F + F + QString::number(chatIcon(m)) + F + QString::number(m.messageColour) + F + text);
}

void Room::tableNudge(Session &s, const QString &payload)
{
    const int number = wire::toNumber(Veri_Parcala(payload, F).at(0));
    Table *t = table(number);
    if (!t || s.table != number)
        return;
    // The nudge reaches the manager only when they are seated at this table and are not the
    // sender.
    if (Session *manager = member(t->managerId); manager && manager != &s && manager->table == number)
        manager->send(QStringLiteral(":128 ") + QString::number(number));
}

void Room::inviteList(Session &s, const QString &)
{
    QString line = QStringLiteral(":280 -");
    int n = 0;
    // Only members not seated anywhere and open to invitations are listed; the id is written twice
    // in each entry.
    for (const auto &[id, other] : members_) {
        if (other == &s || other->table != 0 || !other->member.invitationsOpen)
            continue;
        line += F + QString::number(id) + F + other->member.nick + F + QString::number(id) + F
                + QString::number(other->member.points);
        // The list stops at 100 members.
        if (++n == 100)
            break;
    }
    s.send(line);
}

void Room::invite(Session &s, const QString &payload)
{
    Session *target = member(wire::toNumber(Veri_Parcala(payload, F).at(0)));
    Table *t = s.table != 0 ? table(s.table) : nullptr;
    if (!t || !target || target == &s || target->table == t->number)
        return;
    if (!target->member.invitationsOpen) {
        notice(s, target->member.nick + QStringLiteral(" davetlere kapalı."));
        return;
    }
    // When 50 invitations are pending, all of them are dropped before the new one is added, so a
    // table never holds more than 50.
    if (t->invited.size() >= 50)
        t->invited.clear();
    t->invited.insert(target->id);
    target->send(QStringLiteral(":380 ") + s.member.nick + F + QString::number(t->number));
}

void Room::acceptInvitation(Session &s, const QString &payload)
{
    const int number = wire::toNumber(Veri_Parcala(payload, F).at(0));
    Table *t = table(number);
    if (!t || !t->invited.contains(s.id) || s.table == number)
        return;
    // The first free seat is chosen for the invitee.
    const int seatNo = t->freeSeat();
    if (seatNo == 0) {
        notice(s, QStringLiteral("Masa dolu."));
        return;
    }
    // The request goes through sit() with a built payload, so all of sit's checks apply, and
    // seat() then uses up the invitation.
    sit(s, QString::number(seatNo) + F + QString::number(number));
}
