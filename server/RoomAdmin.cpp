// The managers' menu beyond kicking, banning and silencing: appointments, awards, penalties,
// blacklists, suspensions, the room's messages and switches, and the upper management's room list.
// Every request is checked here for the level it needs, whatever the client showed.
#include "Room.h"
#include "Service.h"
#include "protocol/Wire.h"

#include <QDateTime>
#include <functional>
#include <map>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
// typed rejects longer text outright instead of cutting it, so a command never stores half a
// reason.
constexpr int kLongestText = 255;   // what the client's inputs allow
// The highest room number roomList will look up.
constexpr int kHighestRoom = 123;

// A missing field reads as an empty string, so handlers can ask for any index of a short list.
QString at(const QStringList &fields, int i)
{
    return i < fields.size() ? fields[i] : QString();
}

// Typed text as it may be stored: no control characters, trimmed; nullopt when longer than an
// input of the client allows, so nothing is half-applied.
std::optional<QString> typed(const QString &text)
{
    // For example, 300 typed characters give nullopt, and the calling command answers "too long"
    // and changes nothing. Spaces alone give an empty string; each caller decides whether an empty
    // text is allowed.
    const QString clean = wire::userText(text).trimmed();
    if (clean.size() > kLongestText)
        return std::nullopt;
    return clean;
}

QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// "üstün başarı ödülü (2), üstün hizmet ödülü (1)"
QString countsText(const QList<QPair<QString, int>> &counts)
{
    // Each kind is followed by its count in brackets, and the entries are joined with commas.
    QStringList parts;
    for (const auto &[kind, n] : counts)
        parts << QStringLiteral("%1 (%2)").arg(kind).arg(n);
    return parts.join(QStringLiteral(", "));
}

const QString kRoomAward = QStringLiteral("en iyi salon yönetimi ödülü");
const QString kManagerPenalty = QStringLiteral("Yönetici Cezası");

} // namespace

QString Room::levelTitle(int level)
{
    // Levels 6, 7 and 8 each have their own title, 9 and above share one, and every level below 6
    // gets the plain manager title.
    switch (level) {
    case 6: return QStringLiteral("Site Denetmeni");
    case 7: return QStringLiteral("Site Koordinatörü");
    case 8: return QStringLiteral("Site Yetkilisi");
    default: return level >= 9 ? QStringLiteral("Web Master") : QStringLiteral("Yönetici");
    }
}

bool Room::seenSince(const QString &nick, qint64 since) const
{
    // Nicks are compared through Storage::nickKey, the same key seen_ is filled with. A nick that
    // has never been seen reads as -1, so it fails for any non-negative since.
    return seen_.value(Storage::nickKey(nick), -1) >= since;
}

// A stored value replaces the current setting only when it is present and valid. Numbers that do
// not parse or fall out of range are ignored. A switch is on only for "1". Game settings are taken
// only when there are exactly 30 fields.
void Room::loadSettings()
{
    const QHash<QString, QString> v = service_.storage().roomValues(info_.number);
    auto number = [&](const char *key, int &into, int low, int high) {
        bool ok = false;
        const int n = v.value(QLatin1String(key)).toInt(&ok);
        if (ok && n >= low && n <= high)
            into = n;
    };
    auto on = [&](const char *key, bool &into) {
        if (v.contains(QLatin1String(key)))
            into = v.value(QLatin1String(key)) == QLatin1String("1");
    };
    auto text = [&](const char *key, QString &into) {
        if (v.contains(QLatin1String(key)))
            into = v.value(QLatin1String(key));
    };
    number("pattern", settings_.pattern, 0, 16);
    number("background", settings_.backgroundColour, 0, 0xFFFFFF);
    number("text", settings_.textColour, 0, 0xFFFFFF);
    number("tableColour", settings_.tableColour, 0, 0xFFFFFF);
    number("tablePattern", settings_.tablePattern, 0, RoomSettings::kTablePatterns);
    text("radio", settings_.radio);
    text("opening", settings_.openingMessage);
    text("managers", settings_.managersMessage);
    on("chatClosed", settings_.chatClosed);
    on("closedToPlayers", settings_.closedToPlayers);
    on("closed", settings_.closed);
    on("spectatorsClosed", settings_.spectatorsClosed);
    on("tableNamesClosed", settings_.tableNamesClosed);
    on("managementChatOff", settings_.managementChatOff);
    text("requestedName", settings_.requestedName);
    if (const qint64 end = v.value(QStringLiteral("endDate")).toLongLong(); end > 0)
        settings_.endDate = end;
    // A name the management approved replaces the built-in one.
    if (const QString name = v.value(QStringLiteral("name")); !name.isEmpty())
        info_.name = name;
    // A missing "game" value splits into a single empty element, so the current game settings
    // stay.
    const QStringList game = v.value(QStringLiteral("game")).split(R);
    if (game.size() == 30)
        settings_.gameSettings = game;
}

// Writes every key on each call, including empty texts. An endDate of 0 is written as an empty
// string, which loadSettings reads back as no end. contest, tournament and the room name are not
// among these keys; command 124 writes the name on its own.
void Room::saveSettings()
{
    Storage &st = service_.storage();
    const int n = info_.number;
    const RoomSettings &c = settings_;
    const std::pair<const char *, QString> values[] = {
        {"pattern", QString::number(c.pattern)},
        {"background", QString::number(c.backgroundColour)},
        {"text", QString::number(c.textColour)},
        {"tableColour", QString::number(c.tableColour)},
        {"tablePattern", QString::number(c.tablePattern)},
        {"radio", c.radio},
        {"opening", c.openingMessage},
        {"managers", c.managersMessage},
        {"chatClosed", flag(c.chatClosed)},
        {"closedToPlayers", flag(c.closedToPlayers)},
        {"closed", flag(c.closed)},
        {"spectatorsClosed", flag(c.spectatorsClosed)},
        {"tableNamesClosed", flag(c.tableNamesClosed)},
        {"managementChatOff", flag(c.managementChatOff)},
        {"game", c.gameSettings.join(R)},
        {"requestedName", c.requestedName},
        {"endDate", c.endDate > 0 ? QString::number(c.endDate) : QString()},
    };
    for (const auto &[key, value] : values)
        st.setRoomValue(n, QLatin1String(key), value);
}

// The commands of the table below: each with the lowest level that may use it. Returns false for a
// command it does not know.
bool Room::adminCommand(Session &s, const QString &sub, const QStringList &fields)
{
    // The commands form a table of sub-command to minimum level and action. The level is checked
    // once, before the action runs. Any known command returns true, even when it is refused, and
    // only an unknown sub returns false, so the caller can try other handlers.
    Storage &storage = service_.storage();
    const QString managerNick = s.member.nick;
    // The target by member number: in the room, not the manager, below the manager's level.
    auto below = [&](int minimum) { return target(s, at(fields, 0), minimum); };
    // A member by nick, online or not, below the manager's level.
    auto byNick = [&](const QString &nick) -> std::optional<Member> {
        const std::optional<Member> m = storage.memberByNick(nick);
        if (!m) {
            notice(s, nick + QStringLiteral(" adında bir üye bulunamadı."));
            return std::nullopt;
        }
        if (m->level >= s.member.level) {
            notice(s, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlem yapılamaz."));
            return std::nullopt;
        }
        return m;
    };
    // Stores the new level. If the member is online in any room, it also updates that session and
    // resends its own record through that session's room.
    auto setLevel = [&](const Member &m, int level) {
        storage.setLevel(m.nick, level);
        if (Session *online = service_.online(m.nick)) {
            online->member.level = level;
            online->send(QStringLiteral(":104 ") + online->room.ownRecord(*online));
        }
    };
    // Flips the switch and announces the new state. The change is not saved here.
    auto toggle = [&](bool &value, const QString &on, const QString &off) {
        value = !value;
        announce(value ? on : off);
    };
    auto award = [&](const QString &name) {
        if (Session *t = below(2)) {
            storage.addAward(Award{t->member.nick, name, info_.number, managerNick, Service::now()});
            t->send(QStringLiteral(":912 ") + managerNick + QStringLiteral(" size ") + name + QStringLiteral(" verdi.")
                    + R + QStringLiteral("3"));
            notice(s, t->member.nick + QStringLiteral(" adlı yöneticiye ") + name + QStringLiteral(" verildi."));
        }
    };
    // The level changes only when the member accepts in offerAnswer. An offer is kept under the
    // target's member number, so a second offer to the same member replaces the first. offerAnswer
    // then ignores any answer quoting the older number.
    auto appoint = [&](int level) {
        Session *t = below(level + 1);
        if (!t)
            return;
        if (const QString why = appointmentBlock(t->member.nick); !why.isEmpty())
            return notice(s, why);
        // The serial only grows, so each offer gets a fresh number: "1", "2" and so on.
        const QString number = QString::number(++offerSerial_);
        offers_.insert(t->id, Offer{level, s.id, number});
        t->send(QStringLiteral(":913 ") + QString::number(level) + F + levelTitle(s.member.level) + F + managerNick + F
                + number + R + QStringLiteral("1"));
        notice(s, t->member.nick + QStringLiteral(" adlı üyeye yöneticilik teklif edildi."));
    };
    auto everyRoom = [&](const QString &text) {
        for (Room *room : service_.rooms())
            room->announce(text);
    };
    // A text to the upper management, as a line of their chat from this manager.
    auto toManagement = [&](const QString &text) {
        // The fields are nick, nick colour, an empty field, chat icon, message colour and text,
        // the layout of a management chat line.
        toUpperManagement(QStringLiteral(":902 ") + managerNick + F + QString::number(s.member.nickColour) + F + F
                          + QString::number(chatIcon(s.member)) + F + QString::number(s.member.messageColour) + F
                          + text);
    };
    auto otherNicks = [&](const QString &nick) {
        const QStringList others = storage.otherNicks(nick);
        notice(s, others.isEmpty() ? QString(nick + QStringLiteral(" adlı üyenin başka nicki bulunamadı."))
                                   : QString(nick + QStringLiteral(" adlı üyenin diğer nickleri: ") + others.join(QStringLiteral(", "))));
    };
    // The reason is checked before the target is looked up, so a reason that is too long changes
    // nothing. An empty reason is allowed and is simply left out of the message.
    auto disqualify = [&](Disqualification::Kind kind, const QString &from) {
        const auto reason = typed(at(fields, 1));
        if (!reason)
            return notice(s, QStringLiteral("Sebep çok uzun."));
        Session *t = below(2);
        if (!t)
            return;
        storage.addDisqualification(
            Disqualification{t->member.nick, kind, info_.number, *reason, managerNick, Service::now()});
        t->send(QStringLiteral(":912 ") + managerNick + QStringLiteral(" tarafından ") + from
                + QStringLiteral(" diskalifiye edildiniz.") + (reason->isEmpty() ? QString() : QStringLiteral(" Sebep: ") + *reason)
                + R + QStringLiteral("2"));
        announce(t->member.nick + QLatin1Char(' ') + from + QStringLiteral(" diskalifiye edildi."));
    };

    struct Command {
        int level;
        std::function<void()> run;
    };
    // The table is rebuilt on every call. Its actions capture locals by reference, which is sound
    // because an action runs only before this function returns.
    const std::map<QString, Command> commands = {
        {QStringLiteral("5"), {2, [&] {
             if (Session *t = below(2))
                 notice(s, t->member.nick + (t->member.cafeGold ? QStringLiteral(" bir Zezi Zidu üyesidir.")
                                                                : QStringLiteral(" Zezi Zidu üyesi değildir.")));
         }}},
        {QStringLiteral("6"), {4, [&] {
             if (Session *t = below(4)) {
                 // Sets the points to a fixed 1500, saves them and broadcasts them like any other
                 // points change.
                 t->member.points = 1500;
                 saveMember(*t);
                 sendPointsUpdate(*t);
                 notice(s, t->member.nick + QStringLiteral(" adlı üyenin puanı 1500 yapıldı."));
             }
         }}},
        {QStringLiteral("10"), {2, [&] {
             if (Session *t = below(2))
                 s.send(QStringLiteral(":900 10") + F + t->address);
         }}},
        {QStringLiteral("11"), {2, [&] {
             if (Session *t = below(2))
                 notice(s, QStringLiteral("%1 adlı üyenin ban sayısı: %2").arg(t->member.nick).arg(storage.banCount(t->member.nick)));
         }}},
        {QStringLiteral("18"), {2, [&] {
             toggle(settings_.tableNamesClosed, QStringLiteral("Masalara isim verilmesi kapatıldı."),
                    QStringLiteral("Masalara isim verilmesi açıldı."));
         }}},
        {QStringLiteral("19"), {2, [&] {
             toggle(settings_.spectatorsClosed, QStringLiteral("Masalar izleyicilere kapatıldı."),
                    QStringLiteral("Masalar izleyicilere açıldı."));
         }}},
        {QStringLiteral("103"), {2, [&] {
             const QString address = wire::userText(at(fields, 0)).trimmed().left(300);
             if (!address.startsWith(QLatin1String("http://")) && !address.startsWith(QLatin1String("https://"))) {
                 notice(s, QStringLiteral("Geçerli bir adres girin."));
                 return;
             }
             broadcast(QStringLiteral(":900 103") + F + address);
         }}},
        {QStringLiteral("108"), {2, [&] {
             const auto text = typed(at(fields, 0));
             if (!text || text->isEmpty())
                 return;
             // Only members who are seated or watching get the text. The manager gets the
             // confirmation even when no table has anyone.
             for (const auto &[id, m] : members_)
                 if (m->table != 0 || m->watching != 0)
                     notice(*m, managerNick + QStringLiteral(": ") + *text);
             notice(s, QStringLiteral("Mesajınız bütün masalara gönderildi."));
         }}},
        {QStringLiteral("110"), {5, [&] { appoint(4); }}},
        {QStringLiteral("111"), {4, [&] { appoint(3); }}},
        {QStringLiteral("112"), {3, [&] { appoint(2); }}},
        {QStringLiteral("113"), {3, [&] {
             if (Session *t = below(3)) {
                 // Works only on a member present in this room. Command 114 demotes by nick,
                 // online or not.
                 setLevel(t->member, 0);
                 notice(s, t->member.nick + QStringLiteral(" yöneticilikten indirildi."));
             }
         }}},
        {QStringLiteral("114"), {3, [&] {
             if (const auto m = byNick(at(fields, 1).trimmed())) {
                 setLevel(*m, 0);
                 notice(s, m->nick + QStringLiteral(" yöneticilikten indirildi."));
             }
         }}},
        {QStringLiteral("116"), {3, [&] {
             if (const auto m = byNick(at(fields, 1).trimmed())) {
                 // Lowers the level by one and never below 0, so level 3 becomes 2 and level 0
                 // stays 0.
                 setLevel(*m, std::max(0, m->level - 1));
                 notice(s, QStringLiteral("%1 adlı yöneticinin seviyesi %2 oldu.").arg(m->nick).arg(std::max(0, m->level - 1)));
             }
         }}},
        {QStringLiteral("115"), {2, [&] {
             if (Session *t = below(2)) {
                 const auto awards = storage.awardCounts(t->member.nick);
                 notice(s, t->member.nick + QStringLiteral(" yönetici seviyesi: ") + QString::number(t->member.level)
                               + (awards.isEmpty() ? QStringLiteral(". Ödülü yok.")
                                                   : QStringLiteral(". Ödülleri: ") + countsText(awards) + QLatin1Char('.')));
             }
         }}},
        {QStringLiteral("117"), {2, [&] {
             if (Session *t = below(2))
                 otherNicks(t->member.nick);
         }}},
        {QStringLiteral("118"), {2, [&] {
             const QString nick = at(fields, 1).trimmed();
             // Below level 6, the nick must have been in this room since the manager entered it.
             // Upper management skips this check.
             if (s.member.level < 6 && !seenSince(nick, s.enteredAt)) {
                 notice(s, QStringLiteral("Oyuncu sizden sonra bu salona girmemiş!"));
                 return;
             }
             if (const auto m = byNick(nick))
                 otherNicks(m->nick);
         }}},
        {QStringLiteral("119"), {1, [&] {
             // A member steps down from their own level here, with no target. Levels above 5 are
             // refused.
             if (s.member.level > 5) {
                 notice(s, QStringLiteral("Site yetkilileri yöneticilikten bu şekilde ayrılamaz."));
                 return;
             }
             setLevel(s.member, 0);
             notice(s, QStringLiteral("Yöneticilikten ayrıldınız."));
         }}},
        {QStringLiteral("120"), {2, [&] { award(QStringLiteral("üstün başarı ödülü")); }}},
        {QStringLiteral("121"), {2, [&] { award(QStringLiteral("üstün hizmet ödülü")); }}},
        {QStringLiteral("208"), {6, [&] { award(QStringLiteral("başarılı yönetici ödülü")); }}},
        {QStringLiteral("209"), {6, [&] { award(QStringLiteral("anlayışlı ve yardımsever yönetici ödülü")); }}},
        {QStringLiteral("210"), {7, [&] {
             // The room's award is stored with an empty nick. Command 400 counts it with
             // awardCounts(QString(), room).
             storage.addAward(Award{QString(), kRoomAward, info_.number, managerNick, Service::now()});
             announce(QStringLiteral("Salona en iyi salon yönetimi ödülü verildi."));
         }}},
        {QStringLiteral("210-1"), {8, [&] { award(QStringLiteral("üst yönetim ödülü")); }}},
        {QStringLiteral("122"), {4, [&] {
             settings_.managementChatOff = !settings_.managementChatOff;
             // The new state is broadcast as "off" or "on" after the separator.
             broadcast(QStringLiteral(":900 122%1%2").arg(F, settings_.managementChatOff ? QStringLiteral("off") : QStringLiteral("on")));
         }}},
        {QStringLiteral("123"), {1, [&] {
             settings_.managersMessage.clear();
             notice(s, QStringLiteral("Üst yönetim mesajı silindi."));
         }}},
        {QStringLiteral("124"), {2, [&] {
             // A name must be 1 to 40 characters and must not contain "{}". Level 6 and up renames
             // at once and stores "name", which loadSettings applies on a later load. Lower levels
             // only set requestedName and forward it to upper management.
             const auto name = typed(at(fields, 0));
             if (!name || name->isEmpty() || name->size() > 40) {
                 notice(s, QStringLiteral("Salon adı 1 ile 40 harf arasında olmalı."));
                 return;
             }
             if (name->contains(QLatin1String("{}")))
                 return notice(s, QStringLiteral("Salon adında {} kullanılamaz."));
             if (s.member.level >= 6) {
                 // The upper management's own request is its approval.
                 info_.name = *name;
                 settings_.requestedName.clear();
                 storage.setRoomValue(info_.number, QStringLiteral("name"), *name);
                 qInfo("room %d: %s renamed the room", info_.number, qPrintable(managerNick));
                 announce(QStringLiteral("Salonun adı %1 olarak değiştirildi.").arg(*name));
                 return;
             }
             settings_.requestedName = *name;
             toManagement(QStringLiteral("(Salon %1 ad talebi) Yeni salon adı: ").arg(info_.number) + *name);
             notice(s, QStringLiteral("Salon adı talebiniz yönetime iletildi."));
         }}},
        {QStringLiteral("125"), {2, [&] { blacklistAdd(s, fields); }}},
        {QStringLiteral("129"), {3, [&] {
             toggle(settings_.contest, QStringLiteral("Salon yarışması başladı."), QStringLiteral("Salon yarışması durdu."));
         }}},
        {QStringLiteral("131"), {4, [&] {
             // Only the in-memory flag changes; saveSettings does not write it.
             settings_.tournament = true;
             announce(QStringLiteral("Salon turnuvası başladı."));
         }}},
        {QStringLiteral("132"), {4, [&] {
             settings_.tournament = false;
             // Ending the tournament also clears every tournament disqualification given in this
             // room.
             storage.clearTournamentDisqualifications(info_.number);
             announce(QStringLiteral("Salon turnuvası bitti."));
         }}},
        {QStringLiteral("203"), {6, [&] {
             // The reason is checked first. A suspended member who is online, in whatever room, is
             // told, removed from that room and closed.
             const auto reason = typed(at(fields, 2));
             if (!reason)
                 return notice(s, QStringLiteral("Sebep çok uzun."));
             if (const auto m = byNick(at(fields, 1).trimmed())) {
                 storage.suspend(m->nick, *reason, managerNick, Service::now());
                 if (Session *online = service_.online(m->nick)) {
                     online->send(QStringLiteral(":912 Nickiniz askıya alındı.") + R + QStringLiteral("2"));
                     online->room.leave(*online, QStringLiteral("askıya alındı"));
                     online->close();
                 }
                 notice(s, m->nick + QStringLiteral(" askıya alındı."));
             }
         }}},
        {QStringLiteral("320"), {6, [&] {
             const QString nick = at(fields, 1).trimmed();
             // Lifting a suspension needs only the level-6 minimum. The nick's level is not
             // compared here.
             notice(s, storage.unsuspend(nick) ? nick + QStringLiteral(" askıdan indirildi.")
                                               : nick + QStringLiteral(" askıda değil."));
         }}},
        {QStringLiteral("205"), {2, [&] {
             const auto text = typed(at(fields, 0));
             if (!text || text->isEmpty())
                 return;
             toManagement(QStringLiteral("(Salon %1 mesajı) ").arg(info_.number) + *text);
             notice(s, QStringLiteral("Mesajınız salon yönetimine iletildi."));
         }}},
        {QStringLiteral("211"), {2, [&] {
             const QString nick = at(fields, 1).trimmed();
             // The member must be online and in this room. leave() runs before abort() so tables
             // and lists are cleaned up before the connection goes.
             Session *t = service_.online(nick);
             if (!t || &t->room != this) {
                 notice(s, nick + QStringLiteral(" bu salonda görünmüyor."));
                 return;
             }
             if (t->member.level >= s.member.level)
                 return notice(s, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlem yapılamaz."));
             leave(*t, QStringLiteral("düşürüldü"));
             t->abort();
             notice(s, nick + QStringLiteral(" sistemden düşürüldü."));
         }}},
        {QStringLiteral("212"), {2, [&] { disqualify(Disqualification::Kind::Tournament, QStringLiteral("salon turnuvasından")); }}},
        {QStringLiteral("213"), {2, [&] { disqualify(Disqualification::Kind::Ranking, QStringLiteral("klasmandan")); }}},
        {QStringLiteral("313"), {6, [&] { penalise(s, fields, kManagerPenalty, 168); }}},
        {QStringLiteral("317"), {6, [&] { penalise(s, fields, QStringLiteral("Seviye Cezası"), 72); }}},
        {QStringLiteral("318"), {6, [&] { penalise(s, fields, QStringLiteral("Uyarı Cezası"), 24); }}},
        {QStringLiteral("314"), {6, [&] {
             const auto text = typed(at(fields, 1));
             if (text && !text->isEmpty())
                 everyRoom(managerNick + QStringLiteral(": ") + *text);
         }}},
        {QStringLiteral("315"), {7, [&] {
             // Unlike commands 110 to 112, this sets level 5 directly, with no offer to accept. It
             // is still blocked by a running manager penalty.
             if (Session *t = below(6)) {
                 if (const QString why = appointmentBlock(t->member.nick); !why.isEmpty())
                     return notice(s, why);
                 setLevel(t->member, 5);
                 notice(s, t->member.nick + QStringLiteral(" salona As Admin olarak atandı."));
             }
         }}},
        {QStringLiteral("319"), {2, [&] {
             // Only echoes the typed nick, cut to 40 characters. Nothing is changed or stored.
             notice(s, QStringLiteral("%1 adlı yöneticinin işlemi onaylandı.").arg(wire::userText(at(fields, 1)).left(40)));
         }}},
        {QStringLiteral("321"), {6, [&] { sendPenalties(s, at(fields, 1).trimmed()); }}},
        {QStringLiteral("400"), {0, [&] {
             // Open to every level. It shows number, name, members present, table count, the end
             // date's state and the room's awards. A pending name is shown only to level 2 and up.
             const qint64 now = Service::now();
             const QString time = settings_.endDate == 0 ? QStringLiteral("Salon süresi sınırsız.")
                                  : settings_.endDate > now
                                      ? QStringLiteral("Salon süresi %1 tarihinde bitiyor.").arg(stamp(settings_.endDate))
                                      : QStringLiteral("Salon süresi %1 tarihinde doldu.").arg(stamp(settings_.endDate));
             const auto awards = storage.awardCounts(QString(), info_.number);
             notice(s, QStringLiteral("Salon %1 - %2: %3 oyuncu, %4 masa. ")
                           .arg(info_.number)
                           .arg(info_.name)
                           .arg(present())
                           .arg(tables_.size())
                       + time
                       + (awards.isEmpty() ? QStringLiteral(" Salonun ödülü yok.")
                                           : QStringLiteral(" Salon ödülleri: ") + countsText(awards) + QLatin1Char('.'))
                       + (settings_.requestedName.isEmpty() || s.member.level < 2
                              ? QString()
                              : QStringLiteral(" Onay bekleyen salon adı: ") + settings_.requestedName));
         }}},
        {QStringLiteral("401"), {6, [&] {
             // A room with no end date is not given one. Otherwise one day is added to the later
             // of now and the end, so a room that ended yesterday runs until this time tomorrow.
             if (settings_.endDate == 0)
                 return notice(s, QStringLiteral("Salonun süresi sınırsız; uzatılacak bir bitiş tarihi yok."));
             settings_.endDate = std::max(Service::now(), settings_.endDate) + 86400;
             notice(s, QStringLiteral("Salon süresi 1 gün uzatıldı. Yeni bitiş tarihi: %1").arg(stamp(settings_.endDate)));
         }}},
        {QStringLiteral("402"), {6, [&] {
             // The management's decisions outlive a reset: open or closed, the end date, a pending name.
             const RoomSettings kept = settings_;
             // The struct defaults leave gameSettings empty, so the defaults are filled in
             // explicitly. Only the pattern and colours and the game settings are broadcast; the
             // other reset values take effect without a line.
             settings_ = RoomSettings{};
             settings_.gameSettings = RoomSettings::defaultGameSettings();
             settings_.closed = kept.closed;
             settings_.endDate = kept.endDate;
             settings_.requestedName = kept.requestedName;
             broadcast(QStringLiteral(":900 17") + F + QString::number(settings_.pattern) + F
                       + QString::number(settings_.backgroundColour) + F + QString::number(settings_.textColour));
             broadcast(QStringLiteral(":900 126") + F + settings_.gameSettings.join(R));
             announce(QStringLiteral("Salon ayarları sıfırlandı."));
         }}},
    };
    // The lookup comes before the level check, so a sub that is not in the table is never refused
    // here.
    const auto it = commands.find(sub);
    if (it == commands.end())
        return false;
    if (s.member.level < it->second.level) {
        notice(s, QStringLiteral("Bu işlem için yetkiniz yok."));
        return true;
    }
    it->second.run();
    return true;
}

void Room::blacklistAdd(Session &manager, const QStringList &fields)
{
    // member number, nick, hours, the entry chosen in the list
    const QString nick = at(fields, 1).trimmed();
    // Fields are member number, nick, hours and the chosen list entry. Hours must be 1 to 168, so
    // 5 hours gives until = created + 18000. The entry is stored as the ban's kind, and the reason
    // is always the fixed blacklist text.
    const int hours = wire::toNumber(at(fields, 2));
    if (hours < 1 || hours > 24 * 7) {
        notice(manager, QStringLiteral("Kara liste süresi 1 saat ile 1 hafta arasında olmalı."));
        return;
    }
    const auto entry = typed(at(fields, 3));
    if (!entry) {
        notice(manager, QStringLiteral("Sebep çok uzun."));
        return;
    }
    const std::optional<Member> m = service_.storage().memberByNick(nick);
    if (!m) {
        notice(manager, nick + QStringLiteral(" adında bir üye bulunamadı."));
        return;
    }
    if (m->level >= manager.member.level) {
        notice(manager, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlem yapılamaz."));
        return;
    }
    Ban b;
    b.nick = m->nick;
    b.room = info_.number;
    b.blacklist = true;
    b.created = Service::now();
    b.until = b.created + qint64(hours) * 3600;
    b.reason = QStringLiteral("Kara liste");
    b.kind = *entry;
    b.byNick = manager.member.nick;
    service_.storage().addBan(b);
    notice(manager, QStringLiteral("%1 %2 saat kara listeye alındı.").arg(b.nick).arg(hours));
    Session *t = service_.online(b.nick);
    // A member in this room is told, removed and closed. A member online in another room only
    // meets the ban on a later entry, since nothing here acts on other rooms.
    if (t && &t->room == this) {
        t->send(QStringLiteral(":912 ") + manager.member.nick + QStringLiteral(" tarafından salonun kara listesine alındınız.")
                + R + QStringLiteral("2"));
        leave(*t, QStringLiteral("kara listeye alındı"));
        t->close();
    }
}

void Room::penalise(Session &manager, const QStringList &fields, const QString &kind, int hours)
{
    // member number, nick, reason
    const QString nick = at(fields, 1).trimmed();
    // Hours come from the command: 168, 72 or 24. The target must be a manager (level 2 or more)
    // below the giving manager, whether online or not.
    const auto reason = typed(at(fields, 2));
    if (!reason) {
        notice(manager, QStringLiteral("Sebep çok uzun."));
        return;
    }
    const std::optional<Member> m = service_.storage().memberByNick(nick);
    if (!m || m->level < 2) {
        notice(manager, nick + QStringLiteral(" adında bir yönetici bulunamadı."));
        return;
    }
    if (m->level >= manager.member.level) {
        notice(manager, QStringLiteral("Kendi seviyenizde veya üstünüzdeki bir yöneticiye bu işlem yapılamaz."));
        return;
    }
    Penalty p;
    p.nick = m->nick;
    p.kind = kind;
    p.created = Service::now();
    p.hours = hours;
    p.reason = *reason;
    p.byNick = manager.member.nick;
    p.room = info_.number;
    service_.storage().addPenalty(p);
    notice(manager, QStringLiteral("%1 adlı yöneticiye %2 verildi.").arg(p.nick, kind));
    // The penalised manager is told in whatever room they are online. Offline, they find only the
    // stored penalty.
    if (Session *t = service_.online(p.nick))
        t->send(QStringLiteral(":912 ") + manager.member.nick + QStringLiteral(" size ") + kind
                + QStringLiteral(" verdi. Sebep: ") + p.reason + R + QStringLiteral("2"));
}

QString Room::appointmentBlock(const QString &nick) const
{
    // Only a manager penalty blocks an appointment. The other penalty kinds do not.
    const auto p = service_.storage().activePenalty(nick, {kManagerPenalty}, Service::now());
    if (!p)
        return {};
    return QStringLiteral("%1 adlı üyenin yönetici cezası %2 tarihinde bitecek; o zamana kadar yönetici atanamaz.")
        .arg(p->nick, stamp(p->until()));
}

void Room::toUpperManagement(const QString &line)
{
    // Walks every room of the service, so upper management gets the line wherever they are.
    for (Room *room : service_.rooms())
        for (const auto &[id, other] : room->members())
            if (other->member.level >= 6)
                other->send(line);
}

void Room::sendPenalties(Session &s, const QString &nick)
{
    // The first record names the list; each penalty follows with nine fields.
    QStringList records{QStringLiteral("Ceza Bilgileri") + R + nick};
    // Each penalty becomes one record with R between its fields, and records are joined with F.
    for (const Penalty &p : service_.storage().penalties(nick))
        records << p.nick + R + p.kind + R + stamp(p.created) + R + QStringLiteral("%1 saat").arg(p.hours) + R + p.reason
                       + R + p.byNick + R + QString::number(p.id) + R + QStringLiteral("Salon %1").arg(p.room) + R
                       + p.byNick;
    s.send(QStringLiteral(":107 ") + records.join(F));
}

void Room::penaltyRequest(Session &s, const QString &payload)
{
    // "cezakaldir", penalty id, nick, reason
    const Fields f = Veri_Parcala(payload, F);
    // Only the "cezakaldir" request is handled; anything else is ignored without an answer.
    if (f.isEmpty() || f.at(0).trimmed() != QLatin1String("cezakaldir"))
        return;
    if (s.member.level < 8) {
        notice(s, QStringLiteral("Bu işlem için yetkiniz yok."));
        return;
    }
    const qint64 id = f.number(1);
    const std::optional<Penalty> p = service_.storage().penaltyById(id);
    if (!p) {
        notice(s, QStringLiteral("Ceza bulunamadı."));
        return;
    }
    // A penalty is lifted under the rule of bans: at least the level of the manager who gave it.
    Ban given;
    // Only byNick is filled in, because the level comparison with the manager who gave it is all
    // mayUndo needs to rule on lifting.
    given.byNick = p->byNick;
    if (!mayUndo(s, given, 8))
        return;
    service_.storage().removePenalty(id);
    qInfo("room %d: %s lifted penalty %lld of %s", info_.number, qPrintable(s.member.nick), id, qPrintable(p->nick));
    notice(s, QStringLiteral("%1 adlı yöneticinin cezası kaldırıldı.").arg(p->nick));
}

void Room::offerAnswer(Session &s, const QString &payload)
{
    // answer ("1" yes, "0" no, "2" busy), title, nick, offer number
    const Fields f = Veri_Parcala(payload, R);
    // Fields are split on R here, not F.
    if (f.size() < 4 || !offers_.contains(s.id))
        return;
    const Offer offer = offers_.value(s.id);
    if (f.at(3) != offer.number)
        return;
    // The offer is removed once the numbers match, whatever the answer, so a second answer to it
    // is ignored. A mismatched number leaves the current offer open.
    offers_.remove(s.id);
    Session *from = member(offer.fromId);
    const QString answer = f.at(0).trimmed();
    if (answer == QLatin1String("1")) {
        // If the offering manager is still in the room but now holds the offered level or lower,
        // acceptance returns silently. If that manager has left the room, from is null and
        // acceptance goes ahead.
        if (from && from->member.level <= offer.level)
            return;   // the offering manager lost the level meanwhile
        // A manager penalty given after the offer was made.
        if (const QString why = appointmentBlock(s.member.nick); !why.isEmpty()) {
            notice(s, QStringLiteral("Yönetici cezanız sürdüğü için yöneticilik teklifini kabul edemezsiniz."));
            if (from)
                notice(*from, why);
            return;
        }
        service_.storage().setLevel(s.member.nick, offer.level);
        s.member.level = offer.level;
        s.send(QStringLiteral(":104 ") + ownRecord(s));
        s.send(QStringLiteral(":900 000") + F + QStringLiteral("-"));
        if (from)
            notice(*from, s.member.nick + QStringLiteral(" yöneticilik teklifinizi kabul etti."));
    } else if (from) {
        notice(*from, s.member.nick + (answer == QLatin1String("2") ? QStringLiteral(" şu an başka bir teklifi yanıtlıyor.")
                                                                   : QStringLiteral(" yöneticilik teklifinizi reddetti.")));
    }
}

void Room::roomList(Session &s, const QString &payload)
{
    // "LIST" 0x08 "0", "CANCEL" 0x08 room, "OPEN" 0x08 room
    const Fields f = Veri_Parcala(payload, F);
    // Needs level 9. CANCEL closes a room and OPEN reopens it, with the change saved and announced
    // in that room. Both then fall through to send the list, as LIST does. Any other word returns
    // without an answer.
    if (s.member.level < 9) {
        notice(s, QStringLiteral("Bu işlem için yetkiniz yok."));
        return;
    }
    // Even LIST must carry a second field, or nothing is sent.
    if (f.size() < 2)
        return;
    const QString what = f.at(0).trimmed();
    if (what == QLatin1String("CANCEL") || what == QLatin1String("OPEN")) {
        const int number = f.number(1);
        // Only numbers from 0 to kHighestRoom are looked up; any other number is reported as no
        // such room.
        Room *room = number >= 0 && number <= kHighestRoom ? service_.roomByNumber(number) : nullptr;
        if (!room) {
            notice(s, QStringLiteral("%1 numaralı bir salon yok.").arg(f.at(1).left(10)));
            return;
        }
        room->settings_.closed = what == QLatin1String("CANCEL");
        room->saveSettings();
        room->announce(room->settings_.closed ? QStringLiteral("Salon üst yönetim tarafından kapatıldı.")
                                              : QStringLiteral("Salon üst yönetim tarafından açıldı."));
        notice(s, QStringLiteral("Salon %1 %2.").arg(number).arg(room->settings_.closed ? QStringLiteral("kapatıldı")
                                                                                         : QStringLiteral("açıldı")));
    } else if (what != QLatin1String("LIST")) {
        return;
    }
    QStringList open;
    for (Room *room : service_.rooms())
        if (!room->settings_.closed)
            open << QString::number(room->info().number);
    // Only the numbers of rooms not closed are sent, joined with R.
    s.send(QStringLiteral(":904 LIST") + F + open.join(R));
}
