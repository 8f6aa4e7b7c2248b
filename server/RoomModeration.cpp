// Requests of managers. The client hides what a member may not do, but every request is checked
// here again: the level it needs, and that the target is in the room and below the manager.
#include "Room.h"
#include "Service.h"
#include "protocol/Wire.h"
#include "rules/MasaAyarlari.h"

#include <QDateTime>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
// Lockout length used by kick, which stores Service::now() plus this value times 60 under the
// member's nick key in kickedUntil_.
constexpr qint64 kKickMinutes = 5;

// Returns field i, or an empty string when the request has fewer fields, so a short request
// reaches wire::toNumber or wire::userText as empty text instead of indexing past the list.
QString field(const QStringList &fields, int i)
{
    return i < fields.size() ? fields[i] : QString();
}

void noRight(Session &s)
{
    Room::notice(s, QStringLiteral("Bu işlem için yetkiniz yok."));
}

} // namespace

// The checks run in this order: the manager's level, the target's presence in this room,
// self-targeting, then rank. Each failure sends its own notice and returns null, so callers only
// test for null. Equal levels are refused too: a level-3 manager cannot act on another level-3
// member.
Session *Room::target(Session &manager, const QString &memberNumber, int minimumLevel)
{
    if (manager.member.level < minimumLevel) {
        noRight(manager);
        return nullptr;
    }
    Session *t = member(wire::toNumber(memberNumber));
    if (!t) {
        notice(manager, QStringLiteral("Oyuncu salonda değil."));
        return nullptr;
    }
    if (t == &manager) {
        notice(manager, QStringLiteral("Bu işlemi kendinize yapamazsınız."));
        return nullptr;
    }
    if (t->member.level >= manager.member.level) {
        notice(manager, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlemi yapamazsınız."));
        return nullptr;
    }
    return t;
}

bool Room::mayUndo(Session &manager, const Ban &b, int minimumLevel)
{
    // What a manager gave only a manager of at least that level may lift or confirm; a ban whose
    // giver is no longer known counts as given at the highest level.
    const std::optional<Member> giver = service_.storage().memberByNick(b.byNick);
    // Worked case: a ban given by a level-4 manager, checked with minimumLevel 2, needs level 4. A
    // level-3 manager passes the minimum but not the giver's level, so they get the "%1 veya üstü"
    // notice with 4. A level-1 manager is below the minimum and gets the plain no-right notice.
    const int needed = std::max(minimumLevel, giver ? giver->level : 9);
    if (manager.member.level >= needed)
        return true;
    if (manager.member.level < minimumLevel)
        noRight(manager);
    else
        notice(manager, QStringLiteral("Bu işlemi yalnızca %1 veya üstü seviyedeki bir yönetici yapabilir.").arg(needed));
    return false;
}

void Room::roomCommand(Session &s, const QString &payload)
{
    // The sub-command is the text before the first field separator; the rest is split on the
    // record separator. A payload without a field separator is ignored and nothing is saved.
    const qsizetype cut = payload.indexOf(F);
    if (cut < 0)
        return;
    const QString sub = payload.left(cut).trimmed();
    const QString rest = payload.mid(cut + 1);
    const QStringList fields = rest.split(R);
    const int level = s.member.level;
    // Checks the level read once above, sends the no-right notice on failure and tells the branch
    // to return.
    auto needs = [&](int minimum) {
        if (level >= minimum)
            return true;
        noRight(s);
        return false;
    };
    // Sends the room pattern and both colours in one ":900 17" line, so every colour branch shows
    // the whole current set.
    auto colours = [&] {
        broadcast(QStringLiteral(":900 17") + F + QString::number(settings_.pattern) + F
                  + QString::number(settings_.backgroundColour) + F + QString::number(settings_.textColour));
    };
    // Any value outside 0 to 0xFFFFFF throws ProtocolError. The throw leaves roomCommand before
    // saveSettings, so the setting is left unchanged.
    auto colourValue = [](const QString &text) {
        const int c = wire::toNumber(text);
        if (c < 0 || c > 0xFFFFFF)
            throw ProtocolError("not a colour");
        return c;
    };

    // Moderation sub-commands hand the split fields to their own methods, which check the levels
    // themselves.
    if (sub == QLatin1String("1")) {
        kick(s, fields);
    } else if (sub == QLatin1String("2")) {
        ban(s, fields, false);
    } else if (sub == QLatin1String("3")) {
        ban(s, fields, true);
    } else if (sub == QLatin1String("4")) {
        silence(s, fields, true);
    } else if (sub == QLatin1String("20")) {
        silence(s, fields, false);
    } else if (sub == QLatin1String("316")) {
        warnManager(s, fields);
    } else if (sub == QLatin1String("13")) {
        removeFromTable(s, fields);
    } else if (sub == QLatin1String("7")) {
        if (!needs(2))
            return;
        settings_.chatClosed = !settings_.chatClosed;
        broadcast(QStringLiteral(":900 7") + F + (settings_.chatClosed ? QStringLiteral("1") : QStringLiteral("0")));
        announce(settings_.chatClosed ? QStringLiteral("Salon sohbeti %1 tarafından kapatıldı.").arg(s.member.nick)
                                      : QStringLiteral("Salon sohbeti %1 tarafından açıldı.").arg(s.member.nick));
    } else if (sub == QLatin1String("8")) {
        if (needs(2))
            broadcast(QStringLiteral(":900 8") + F + s.member.nick);
    } else if (sub == QLatin1String("101") || sub == QLatin1String("102") || sub == QLatin1String("104")) {
        if (!needs(2))
            return;
        // These messages take the whole remainder through wire::userText instead of the first
        // field, so record separators inside the text do not cut it. They are limited to 500
        // characters after trimming.
        const QString text = wire::userText(rest).trimmed().left(500);
        if (sub == QLatin1String("101")) {
            settings_.openingMessage = text;
            if (!text.isEmpty())
                broadcast(QStringLiteral(":900 101") + F + text);
        } else if (sub == QLatin1String("102")) {
            settings_.managersMessage = text;
        } else if (!text.isEmpty()) {
            broadcast(QStringLiteral(":900 104") + F + text);
        }
        notice(s, QStringLiteral("Kaydedildi."));
    } else if (sub == QLatin1String("14")) {
        if (!needs(2))
            return;
        const int pattern = wire::toNumber(field(fields, 0));
        // A pattern outside 0 to 16 is dropped without a notice and without saving.
        if (pattern < 0 || pattern > 16)
            return;
        settings_.pattern = pattern;
        colours();
    } else if (sub == QLatin1String("15") || sub == QLatin1String("16")) {
        if (!needs(2))
            return;
        (sub == QLatin1String("15") ? settings_.backgroundColour : settings_.textColour) = colourValue(field(fields, 0));
        colours();
    } else if (sub == QLatin1String("17")) {
        if (!needs(1))
            return;
        // A default-constructed RoomSettings supplies the defaults. Only the pattern and the two
        // room colours are reset, and level 1 is enough here, unlike setting them.
        const RoomSettings defaults;
        settings_.pattern = defaults.pattern;
        settings_.backgroundColour = defaults.backgroundColour;
        settings_.textColour = defaults.textColour;
        colours();
    } else if (sub == QLatin1String("127")) {
        // Room administrators, and assistants (level 2 and up) granted the colours and patterns.
        const bool assistantMay = settings_.gameSettings.value(masa_ayar::kRenkDesenHakki) == QLatin1String("-1")
                                  && level >= 2;
        // Below level 5 the request passes only when the assistants' colour right is "-1" and the
        // sender is at least level 2.
        if (level < 5 && !assistantMay) {
            noRight(s);
            return;
        }
        const int colour = colourValue(field(fields, 0));
        const int pattern = wire::toNumber(field(fields, 1));
        // The upper bound is inclusive, so kTablePatterns itself is a valid pattern.
        if (pattern < 0 || pattern > RoomSettings::kTablePatterns)
            throw ProtocolError("table pattern out of range");
        settings_.tableColour = colour;
        settings_.tablePattern = pattern;
        broadcast(QStringLiteral(":900 127") + F + QString::number(settings_.tableColour) + F
                  + QString::number(settings_.tablePattern));
    } else if (sub == QLatin1String("105")) {
        if (!needs(2))
            return;
        const QString address = wire::userText(rest).trimmed().left(300);
        if (!address.startsWith(QLatin1String("http://")) && !address.startsWith(QLatin1String("https://")))
            return;
        settings_.radio = address;
        broadcast(QStringLiteral(":900 105") + F + address);
    } else if (sub == QLatin1String("106") || sub == QLatin1String("107")) {
        if (needs(2))
            broadcast(QStringLiteral(":900 ") + sub + F + QStringLiteral("-"));
    } else if (sub == QLatin1String("126")) {
        // Game field 18 is the flag that lets assistants of level 2 and up change these settings.
        // Below level 5, it is the only way in.
        const bool assistantMay = settings_.gameSettings.value(18) == QLatin1String("-1") && level >= 2;
        if (level < 5 && !assistantMay) {
            noRight(s);
            return;
        }
        // The request must carry exactly 30 fields, one per game setting; any other count throws
        // before anything is changed.
        if (fields.size() != 30)
            throw ProtocolError("game settings need 30 fields");
        QStringList clean;
        for (int i = 0; i < 30; ++i) {
            const QString &v = fields[i];
            // Fields 16 and 17 are numbers: 16 must be in 0 to 999999 and 17 in 1 to 5. Each is
            // stored as QString::number of the parsed value, not the text that was sent.
            if (i == 16 || i == 17) {
                const int n = wire::toNumber(v);
                if (n < 0 || (i == 16 && n > 999999) || (i == 17 && (n < 1 || n > 5)))
                    throw ProtocolError("game setting out of range");
                clean << QString::number(n);
            } else {
                if (v != QLatin1String("-1") && v != QLatin1String("0"))
                    throw ProtocolError("game setting is not a flag");
                // Only a room administrator (level 5 and up) hands out the assistants' rights.
                clean << (i >= 18 && level < 5 ? settings_.gameSettings.value(i) : v);
            }
        }
        // The whole list is replaced at once, only after all 30 fields passed, so a throw part-way
        // leaves the old settings intact.
        settings_.gameSettings = clean;
        broadcast(QStringLiteral(":900 126") + F + clean.join(R));
        notice(s, QStringLiteral("Salon oyun ayarları kaydedildi."));
    } else if (sub == QLatin1String("128")) {
        if (!needs(1))
            return;
        // The member's own complaint flag is saved to storage and broadcast as a ":103 2" member
        // record, with the avatar and colours repeated alongside it.
        s.member.takesComplaints = wire::toFlag(field(fields, 0));
        saveMember(s);
        broadcast(QStringLiteral(":103 2") + F + QString::number(s.id) + F + QString::number(s.member.avatar) + F
                  + QString::number(s.member.nickColour) + F + QString::number(s.member.messageColour) + F
                  + (s.member.takesComplaints ? QStringLiteral("1") : QStringLiteral("0")));
        notice(s, s.member.takesComplaints ? QStringLiteral("Şikayet alıyorsunuz.")
                                           : QStringLiteral("Şikayet almıyorsunuz."));
    } else if (sub == QLatin1String("9")) {
        // Revealing an address goes through target(), so it needs level 2 and a target of lower
        // level who is in this room.
        if (Session *t = target(s, field(fields, 0), 2))
            notice(s, t->member.nick + QStringLiteral(" IP: ") + t->address);
    } else if (sub == QLatin1String("311")) {
        if (!needs(2))
            return;
        // Toggles the flag. Only the manager is told; nothing is broadcast to the room.
        settings_.closedToPlayers = !settings_.closedToPlayers;
        notice(s, settings_.closedToPlayers ? QStringLiteral("Salon oyunculara kapatıldı.")
                                            : QStringLiteral("Salon oyunculara açıldı."));
    } else if (!adminCommand(s, sub, fields)) {
        // Any sub-command that neither branch nor adminCommand accepts gets this notice, and the
        // settings are still saved afterwards.
        notice(s, QStringLiteral("Bu işlem bu sunucuda yapılamıyor."));
    }
    // Every branch that finishes without returning early ends here, including the moderation
    // sub-commands. Early returns and ProtocolError throws skip the save.
    saveSettings();
}

void Room::kick(Session &manager, const QStringList &fields)
{
    // Kicking needs level 2 and a lower-ranked target present in the room.
    Session *t = target(manager, field(fields, 0), 2);
    if (!t)
        return;
    const QString reason = wire::userText(field(fields, 1)).trimmed().left(200);
    qInfo("room %d: %s kicked %s", info_.number, qPrintable(manager.member.nick), qPrintable(t->member.nick));
    // The lockout is keyed by Storage::nickKey, not by session, so it still holds if the member
    // comes back on a new connection.
    kickedUntil_[Storage::nickKey(t->member.nick)] = Service::now() + kKickMinutes * 60;
    // The message is sent before leave and close, so the kicked member gets the reason first. It
    // ends with a record separator and "2".
    t->send(QStringLiteral(":912 ") + manager.member.nick + QStringLiteral(" tarafından salondan atıldınız.")
            + (reason.isEmpty() ? QString() : QStringLiteral(" Sebep: ") + reason) + R + QStringLiteral("2"));
    // leave() takes the member out of the room with "atıldı" as the reason, then the connection is
    // closed.
    leave(*t, QStringLiteral("atıldı"));
    t->close();
    announce(QStringLiteral("%1, %2 tarafından salondan atıldı.").arg(t->member.nick, manager.member.nick));
}

void Room::ban(Session &manager, const QStringList &fields, bool byNick)
{
    // member number, hours, reason (or, offline, the nick), "1", "1", the reason chosen in the list.
    // Below level 6 an offline ban reaches only a nick that was in the room since the manager came.
    if (manager.member.level < (byNick ? 1 : 2)) {
        noRight(manager);
        return;
    }
    // The hours are clamped to 1 through 8760 (one year): "0" or an empty field gives 1 hour, and
    // 10000 gives 8760.
    const qint64 hours = std::clamp<qint64>(wire::toNumber(field(fields, 1)), 1, 24 * 365);
    const QString text = wire::userText(field(fields, 2)).trimmed();
    const QString kind = wire::userText(field(fields, 5)).trimmed().left(100);
    // The 255-character limit is on the trimmed text, which is the reason for an online ban and
    // the nick for an offline one.
    if (text.size() > 255) {
        notice(manager, QStringLiteral("Sebep çok uzun."));
        return;
    }
    // Below level 6 an offline ban also needs seenSince to find the nick in the room since the
    // manager entered.
    if (byNick && manager.member.level < 6 && !seenSince(text, manager.enteredAt)) {
        notice(manager, QStringLiteral("Oyuncu sizden sonra bu salona girmemiş!"));
        return;
    }
    Ban b;
    Session *t = nullptr;
    if (byNick) {
        const std::optional<Member> m = service_.storage().memberByNick(text);
        if (!m) {
            notice(manager, text + QStringLiteral(" adında bir üye bulunamadı."));
            return;
        }
        // The offline target is compared by stored level, as target() does for members present;
        // equal levels are refused.
        if (m->level >= manager.member.level) {
            notice(manager, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlemi yapamazsınız."));
            return;
        }
        b.nick = m->nick;
        // An offline ban records the reason picked from the list (field 5), since field 2 held the
        // nick.
        b.reason = kind;
        // An offline ban leaves a member who is in the system there until they leave.
    } else {
        t = target(manager, field(fields, 0), 2);
        if (!t)
            return;
        b.nick = t->member.nick;
        b.reason = text;
    }
    // Room 0 makes the ban cover every room; banListRequest labels such entries "Sistem".
    b.room = 0;
    b.created = Service::now();
    // For example, a ban of 3 hours lasts 10800 seconds from now.
    b.until = b.created + hours * 3600;
    b.byNick = manager.member.nick;
    b.kind = kind;
    service_.storage().addBan(b);
    qInfo("room %d: %s banned %s for %lld hours", info_.number, qPrintable(manager.member.nick), qPrintable(b.nick),
          hours);
    notice(manager, QStringLiteral("%1 %2 saat banlandı.").arg(b.nick).arg(hours));
    // Only an online ban has a session: the member gets the message, leaves with "banlandı" and is
    // disconnected, and the room is told.
    if (t) {
        t->send(QStringLiteral(":912 ") + manager.member.nick
                + QStringLiteral(" tarafından %1 saat banlandınız.").arg(hours)
                + (b.reason.isEmpty() ? QString() : QStringLiteral(" Sebep: ") + b.reason) + R + QStringLiteral("2"));
        leave(*t, QStringLiteral("banlandı"));
        t->close();
        announce(QStringLiteral("%1, %2 tarafından banlandı.").arg(b.nick, manager.member.nick));
    }
}

void Room::silence(Session &manager, const QStringList &fields, bool on)
{
    Session *t = target(manager, field(fields, 0), 2);
    if (!t)
        return;
    // The flag lives on the session; tableChat drops every line from a silenced session.
    t->silenced = on;
    notice(*t, on ? QStringLiteral("%1 tarafından susturuldunuz.").arg(manager.member.nick)
                  : QStringLiteral("%1 tarafından konuşma izniniz geri verildi.").arg(manager.member.nick));
    notice(manager, on ? QStringLiteral("%1 susturuldu.").arg(t->member.nick)
                       : QStringLiteral("%1 artık konuşabilir.").arg(t->member.nick));
}

void Room::warnManager(Session &manager, const QStringList &fields)
{
    // member number, nick, reason: a warning to a manager, wherever in the service they are
    if (manager.member.level < 6) {
        noRight(manager);
        return;
    }
    // Field 0 is not read; the target is found by nick through the service, so they may be in
    // another room.
    const QString nick = field(fields, 1).trimmed();
    const QString reason = wire::userText(field(fields, 2)).trimmed().left(300);
    Session *t = service_.online(nick);
    if (!t) {
        notice(manager, nick + QStringLiteral(" şu an sistemde değil."));
        return;
    }
    // A warning needs level 6 and a target below the sender's level.
    if (t->member.level >= manager.member.level) {
        notice(manager, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlemi yapamazsınız."));
        return;
    }
    t->send(QStringLiteral(":912 ") + manager.member.nick + QStringLiteral(" tarafından uyarıldınız: ") + reason + R
            + QStringLiteral("2"));
    notice(manager, t->member.nick + QStringLiteral(" uyarıldı."));
}

void Room::removeFromTable(Session &manager, const QStringList &fields)
{
    // member number 0x07 table number
    const int id = wire::toNumber(field(fields, 0));
    const int number = wire::toNumber(field(fields, 1));
    Table *t = table(number);
    Session *who = member(id);
    // The target must be seated at or watching the given table; otherwise the request is dropped
    // without a notice.
    if (!t || !who || who == &manager || (who->table != number && who->watching != number))
        return;
    // The table's manager must also be seated at that table to act without level 2.
    const bool tableManager = t->managerId == manager.id && manager.table == number;
    if (!tableManager && manager.member.level < 2) {
        noRight(manager);
        return;
    }
    // The bar is the manager's level but at least 2. A level-0 table manager may remove level-0
    // and level-1 members, and a level-3 manager may remove anyone below level 3.
    if (who->member.level >= std::max(manager.member.level, 2)) {
        notice(manager, QStringLiteral("Bir yöneticiyi masadan atamazsınız."));
        return;
    }
    notice(*who, QStringLiteral("%1 tarafından %2 nolu masadan çıkarıldınız.").arg(manager.member.nick).arg(number));
    // leaveTable handles both a seated player and a spectator, including passing the manager role
    // on and closing an empty table.
    leaveTable(*who, number);
}

void Room::banListRequest(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    const QString what = f.at(0).trimmed();
    // The level check comes after parsing but before any storage access, so a refused member gets
    // no data.
    if (s.member.level < 2) {
        noRight(s);
        return;
    }
    Storage &storage = service_.storage();
    const qint64 now = Service::now();
    // Records at 0x08, fields at 0x07; the approval's two fields only once a ban is approved.
    auto record = [&](const Ban &b) -> QString {
        // Durations are rounded up to whole hours: 5400 seconds gives (5400 + 3599) / 3600 = 2.
        const qint64 hours = (b.until - b.created + 3599) / 3600;
        const QString kind = b.blacklist ? QStringLiteral("Kara Liste")
                                         : (b.room == 0 ? QStringLiteral("Sistem") : QStringLiteral("Salon"));
        // Each record holds nick, category, creation stamp, hours, the text shown, giver and id.
        // Blacklist entries and bans without a reason show the chosen kind instead of the reason.
        QString r = b.nick + R + kind + R + stamp(b.created) + R + QStringLiteral("%1 saat").arg(hours) + R
                    + (b.reason.isEmpty() || b.blacklist ? b.kind : b.reason) + R + b.byNick + R + QString::number(b.id);
        // Approved entries add two more fields, approver and approval stamp, so a record has seven
        // or nine fields.
        if (!b.approvedBy.isEmpty())
            r += R + b.approvedBy + R + stamp(b.approvedAt);
        return r;
    };
    // The optional nick filter compares nick keys on both sides. Records are joined with the field
    // separator, and the separators inside a record come from record().
    auto list = [&](const QList<Ban> &bans, const QString &nick = QString()) {
        QStringList records;
        for (const Ban &b : bans)
            if (nick.isEmpty() || Storage::nickKey(b.nick) == nick)
                records << record(b);
        s.send(QStringLiteral(":105 ") + records.join(F));
    };
    // A ban or blacklist entry this room may change: its own, or one for every room.
    auto reachable = [&](qint64 id) -> std::optional<Ban> {
        // Entries of other rooms are reported as not found, the same as a missing id.
        const std::optional<Ban> b = storage.banById(id);
        if (!b || (b->room != 0 && b->room != info_.number)) {
            notice(s, QStringLiteral("Böyle bir ban bulunamadı."));
            return std::nullopt;
        }
        return b;
    };
    if (what == QLatin1String("banlist")) {
        list(storage.bans(info_.number, now));
    } else if (what == QLatin1String("sistembanlist")) {
        list(storage.systemBans(now));
    } else if (what == QLatin1String("banlinick")) {
        // The nick to filter by is field 1, turned into a key before the comparison.
        list(storage.bans(info_.number, now), Storage::nickKey(f.at(1)));
    } else if (what == QLatin1String("karaliste")) {
        list(storage.blacklist(info_.number, now));
    } else if (what == QLatin1String("bankaldir")) {
        const int id = f.number(1);
        const std::optional<Ban> b = reachable(id);
        // The removal happens only after mayUndo allows it, at level 2 or the giver's level,
        // whichever is higher. A failed removal in storage sends nothing.
        if (b && mayUndo(s, *b, 2) && storage.removeBan(id)) {
            qInfo("room %d: %s lifted ban %d", info_.number, qPrintable(s.member.nick), id);
            notice(s, QStringLiteral("%1 adlı üyenin banı kaldırıldı.").arg(b->nick));
        }
    } else if (what == QLatin1String("banonay")) {
        // Approval needs level 6 here and again inside mayUndo, together with the giver's level.
        if (s.member.level < 6) {
            noRight(s);
            return;
        }
        const int id = f.number(1);
        const std::optional<Ban> b = reachable(id);
        // The approval records this manager's nick and the current time, which record() later
        // shows.
        if (b && mayUndo(s, *b, 6) && storage.approveBan(id, s.member.nick, now))
            notice(s, QStringLiteral("%1 adlı üyenin banı onaylandı.").arg(b->nick));
    } else if (what == QLatin1String("bantemizle")) {
        // Every entry must be one the manager may lift.
        for (const Ban &b : storage.blacklist(info_.number, now))
            if (!mayUndo(s, b, 2))
                return;
        // This point is reached only when mayUndo accepted every current entry. The first refused
        // entry has already sent its notice and returned, so nothing is cleared.
        const int removed = storage.clearBlacklist(info_.number);
        qInfo("room %d: %s cleared the blacklist (%d)", info_.number, qPrintable(s.member.nick), removed);
        notice(s, QStringLiteral("Kara liste temizlendi."));
    }
}
