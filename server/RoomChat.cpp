// Room chat, private messages between members of the room, friend requests and the small
// questions that go with them.
#include "FriendsServer.h"
#include "Room.h"
#include "Service.h"
#include "protocol/Wire.h"

#include <QDateTime>

namespace {

// F joins the fields of every line this file sends and splits most payloads; R is used only to
// split the payload in complaintBusy.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
// Upper bound in characters that cleanText keeps; longer text is cut short, never refused.
constexpr int kMaxText = 512;

// Text from a member as it may travel on: no control characters, not longer than kMaxText.
QString cleanText(const QString &text)
{
    // Filtering happens before the cut, so the limit counts what is left: 600 characters with 10
    // control characters removed keeps the first 512 of the remaining 590.
    return wire::userText(text).left(kMaxText);
}

// Takes a token from the sender's bucket; when there is none, tells the sender once.
bool allowed(Session &s, TokenBucket &bucket, const QString &refusal)
{
    // A token is spent whenever one is available, even if the caller then sends nothing.
    if (bucket.take(QDateTime::currentMSecsSinceEpoch()))
        return true;
    // Passing an empty refusal makes the refusal silent, as typing does.
    if (!refusal.isEmpty() && bucket.tellOnce())
        Room::notice(s, refusal);
    return false;
}

const QString kTooFastPrivate = QStringLiteral("Çok hızlı yazıyorsunuz, özel mesajınız gönderilmedi.");

} // namespace

// Six fields: nick, nick colour, an always-empty field, chat icon, message colour and text. Room
// chat and both management chats share this layout.
QString Room::chatFields(const Session &s, const QString &text) const
{
    const Member &m = s.member;
    return m.nick + F + QString::number(m.nickColour) + F + F + QString::number(chatIcon(m)) + F
           + QString::number(m.messageColour) + F + text;
}

void Room::chatLine(Session &s, const QString &payload)
{
    // Trimming runs after the 512-character cut, so surrounding spaces count towards the limit.
    const QString text = cleanText(payload).trimmed();
    if (text.isEmpty())
        return;
    // Blank lines return before this check and cost no token. Silenced members and closed-room
    // refusals still spend one, because those checks come after it.
    if (!s.chatTokens.take(QDateTime::currentMSecsSinceEpoch())) {
        notice(s, QStringLiteral("Çok hızlı yazıyorsunuz, mesajınız gönderilmedi."));
        return;
    }
    if (s.silenced) {
        notice(s, QStringLiteral("Susturulduğunuz için mesajınız gönderilmedi."));
        return;
    }
    // A closed chat only stops level 0 members; any level of 1 or more still speaks.
    if (settings_.chatClosed && s.member.level == 0) {
        notice(s, QStringLiteral("Salon sohbeti kapalı."));
        return;
    }
    broadcast(QStringLiteral(":140 ") + chatFields(s, text));
}

void Room::privateMessage(Session &s, const QString &payload)
{
    // The payload is a target number, then F, then the text.
    const Fields f = Veri_Parcala(payload, F);
    const int to = f.number(0);
    const QString text = cleanText(f.size() > 1 ? f[1] : QString());
    Session *target = member(to);
    // An unknown target and a message to oneself get the same :241 "offline" reply that
    // profileRequest uses.
    if (!target || target == &s) {
        s.send(QStringLiteral(":241 ") + QString::number(to) + F + QStringLiteral("offline"));
        return;
    }
    // The emptiness test uses a trimmed copy, but the text is forwarded untrimmed.
    if (text.trimmed().isEmpty() || !allowed(s, s.privateTokens, kTooFastPrivate))
        return;
    target->send(QStringLiteral(":240 ") + s.member.nick + F + QString::number(s.member.level) + F
                 + QString::number(s.id) + F + text);
}

void Room::profileRequest(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    const int of = f.number(0);
    const Session *o = member(of);
    if (!o) {
        s.send(QStringLiteral(":241 ") + QString::number(of) + F + QStringLiteral("offline"));
        return;
    }
    const Member &m = o->member;
    const qint64 now = Service::now();
    // The reply carries twelve fields. The fixed "0" is field ten. The gold flag is 1 only while
    // daysLeft is above zero. Level is shown only from 2 up, so level 1 reads as 0. Asking about
    // oneself is allowed here.
    s.send(QStringLiteral(":241 ") + QString::number(of) + F + QString::number(m.points) + F
           + QString::number(m.played) + F + QString::number(m.won) + F + QString::number(m.lost) + F
           + QString::number(m.abandoned) + F + m.nick + F
           + QStringLiteral("Salon: %1").arg(info_.number) + F + QString::number(m.sex) + F + QStringLiteral("0") + F
           + (Member::daysLeft(m.goldUntil, now) > 0 ? QStringLiteral("1") : QStringLiteral("0")) + F
           + QString::number(m.level >= 2 ? m.level : 0));
}

void Room::typing(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    Session *target = member(f.number(0));
    // Only an exact "1" stays "1"; a missing or any other second field forwards "0".
    const QString flag = f.size() > 1 && f[1] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    if (target && target != &s && allowed(s, s.typingTokens, QString()))
        target->send(QStringLiteral(":243 ") + QString::number(s.id) + F + flag);
}

void Room::permission(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    Session *target = member(f.number(0));
    const QString value = f.at(1);
    // Only 0, 1 and 3 are forwarded; any other value, including 2, is dropped without a reply.
    if (value != QLatin1String("0") && value != QLatin1String("1") && value != QLatin1String("3"))
        return;
    if (target && target != &s)
        target->send(QStringLiteral(":244 ") + QString::number(s.id) + F + value);
}

void Room::nudge(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    Session *target = member(f.number(0));
    if (target && target != &s
        && allowed(s, s.nudgeTokens, QStringLiteral("Çok sık titreşim gönderiyorsunuz, biraz bekleyin.")))
        target->send(QStringLiteral(":246 ") + QString::number(s.id) + F + s.member.nick);
}

void Room::complaint(Session &s, const QString &payload)
{
    // The payload is split by hand at the first F only, so the complaint text may itself contain
    // F.
    const qsizetype cut = payload.indexOf(F);
    if (cut < 0)
        return;
    // The target must be a level 1 or higher member who has takesComplaints set; otherwise the
    // complaint is dropped without telling the sender.
    Session *target = member(wire::toNumber(payload.left(cut)));
    // Complaints go only to managers of the room who take them.
    if (!target || target == &s || target->member.level < 1 || !target->member.takesComplaints)
        return;
    // The complaint keeps its 0x06 line marks; other control characters go.
    QString text;
    // The 4096 cut comes before filtering and skips cleanText's 512 limit. With 4100 characters,
    // the last 4 go first, and then control characters other than 0x06 are removed.
    for (QChar c : payload.mid(cut + 1).left(4096))
        if (c.unicode() >= 0x20 || c == wire::kOzelAyrac6)
            text.append(c);
    target->send(QStringLiteral(":240 ") + s.member.nick + F + QString::number(s.member.level) + F
                 + QString::number(s.id) + F + text);
}

void Room::complaintBusy(Session &s, const QString &payload)
{
    // "0" 0x07 table 0x07 nick 0x07 member number of the complaining member
    const Fields f = Veri_Parcala(payload, R);
    // Fewer than four fields are dropped silently. The reply goes to the member named in field 3.
    if (f.size() < 4)
        return;
    Session *target = member(f.number(3));
    // The sender's level is not checked, and no token is spent.
    if (target && target != &s)
        target->send(QStringLiteral(":240 ") + s.member.nick + F + QString::number(s.member.level) + F
                     + QString::number(s.id) + F
                     + QStringLiteral("Şu an meşgulüm, şikayetinizle daha sonra ilgileneceğim."));
}

void Room::friendRequest(Session &s, const QString &payload)
{
    const Fields f = Veri_Parcala(payload, F);
    const int to = f.number(0);
    // "istek" asks for friendship; any other value is taken as an answer to a request the target
    // made.
    const QString what = f.at(1);
    Session *target = member(to);
    if (!target)
        return;
    Storage &storage = service_.storage();
    // Kind codes sent here: 5 asking oneself, 4 already friends, 3 addRequest refused, 2 accepted,
    // 6 declined, 7 any other answer.
    auto event = [](Session &at, const Session &about, const QString &kind) {
        at.send(QStringLiteral(":240 ") + about.member.nick + F + QString::number(about.member.level) + F
                + QString::number(about.id) + F + F + kind);
    };
    FriendsServer *friends = service_.friends();
    if (what == QLatin1String("istek")) {
        if (target == &s) {
            event(s, s, QStringLiteral("5"));
        } else if (storage.areFriends(s.member.id, target->member.id)) {
            event(s, *target, QStringLiteral("4"));
        } else if (!friends->addRequest(s.member.id, target->member.id)) {
            event(s, *target, QStringLiteral("3"));
        } else {
            // Only a request that addRequest accepted reaches the target, as :250.
            target->send(QStringLiteral(":250 ") + s.member.nick + F + QString::number(s.member.level) + F
                         + QString::number(s.id));
        }
        return;
    }
    // An answer counts only when that member really asked.
    if (target == &s || !friends->takeRequest(target->member.id, s.member.id))
        return;
    if (what == QLatin1String("ok")) {
        // The friendship is stored before the asker is told and before friendshipChanged runs.
        storage.addFriendship(s.member.id, target->member.id);
        event(*target, s, QStringLiteral("2"));
        friends->friendshipChanged(s.member.id, target->member.id);
    } else if (what == QLatin1String("no")) {
        event(*target, s, QStringLiteral("6"));
    } else {
        // An unknown answer still uses up the request and reports 7.
        event(*target, s, QStringLiteral("7"));
    }
}

void Room::whereIs(Session &s, const QString &payload)
{
    const QString nick = cleanText(payload).trimmed();
    if (nick.isEmpty())
        return;
    // Online members are found first and reported with their room. The stored lookup only
    // separates offline members from unknown nicks, and those replies echo the nick as cleaned
    // rather than as stored.
    const Session *o = service_.online(nick);
    if (o)
        s.send(QStringLiteral(":911 ") + o->member.nick + QStringLiteral(" şu an sistemde.|")
               + QStringLiteral("Bulunduğu salon: %1 - %2").arg(o->room.info().number).arg(o->room.info().name));
    else if (service_.storage().memberByNick(nick))
        s.send(QStringLiteral(":911 ") + nick + QStringLiteral(" şu an sistemde değil."));
    else
        s.send(QStringLiteral(":911 ") + nick + QStringLiteral(" adında bir üye bulunamadı."));
}

void Room::managementChat(Session &s, const QString &payload)
{
    // Only level 2 and above may speak here. No token bucket applies.
    if (s.member.level < 2)
        return;
    const QString text = cleanText(payload).trimmed();
    if (text.isEmpty())
        return;
    const QString line = QStringLiteral(":901 ") + chatFields(s, text);
    // Only members of this room at level 2 or above receive the line, the sender included.
    for (const auto &[id, other] : members_)
        if (other->member.level >= 2)
            other->send(line);
}

void Room::upperManagementChat(Session &s, const QString &payload)
{
    // Level 6 and above only. The line reaches level 6 members in every room that service_.rooms()
    // returns.
    if (s.member.level < 6)
        return;
    const QString text = cleanText(payload).trimmed();
    if (text.isEmpty())
        return;
    const QString line = QStringLiteral(":902 ") + chatFields(s, text);
    for (Room *room : service_.rooms())
        for (const auto &[id, other] : room->members())
            if (other->member.level >= 6)
                other->send(line);
}
