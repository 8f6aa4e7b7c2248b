// The member's own account: settings, credits and nick.
#include "FriendsServer.h"
#include "Room.h"
#include "Service.h"
#include "protocol/Wire.h"

namespace {

// Short names for the two wire separators used below. Most lines put F between fields and R before
// a trailing part, such as the ok flag of :912.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Reads field i as a number and accepts only 0 to 0xFFFFFF, a 24-bit colour. Anything else throws
// ProtocolError. settingsMessage reads both colours before it touches the member, so a bad colour
// leaves every setting unchanged.
int colourField(const Fields &f, qsizetype i)
{
    const int c = f.number(i);
    if (c < 0 || c > 0xFFFFFF)
        throw ProtocolError("not a colour");
    return c;
}

// The answer to a credit use, shown by the client in its warning window.
void creditNotice(Session &s, const QString &text, bool ok)
{
    // The flag after R is "1" when the use went through and "2" when it was refused.
    s.send(QStringLiteral(":912 ") + text + R + (ok ? QStringLiteral("1") : QStringLiteral("2")));
}

} // namespace

// A storage failure is only logged. The in-memory member keeps the change, and the session goes on
// as if it had been saved.
void Room::saveMember(Session &s)
{
    if (!service_.storage().updateMember(s.member))
        qWarning("room %d: could not store member %s", info_.number, qPrintable(s.member.nick));
}

void Room::sendPointsUpdate(Session &s)
{
    // Kind 1 of :103 gives every member of the room the member number, the new points and the
    // member's table number.
    broadcast(QStringLiteral(":103 1") + F + QString::number(s.id) + F + QString::number(s.member.points) + F
              + QString::number(s.table));
}

// Every field is parsed and checked before any member field is assigned, so a malformed line
// throws and leaves the member as it was. An avatar asked for after avatarUntil has run out is
// stored as 0 rather than refused: a request for avatar 12 with no days left saves avatar 0.
void Room::settingsMessage(Session &s, const QString &payload)
{
    // avatar, invitations, private messages, radio, extra sounds, hide joins, hide table pictures,
    // nick colour, message colour
    const Fields f = Veri_Parcala(payload, F);
    int avatar = f.number(0);
    const bool invitations = flagField(f, 1);
    const bool privateOpen = flagField(f, 2);
    const bool radio = flagField(f, 3);
    const bool extraSoundsOff = flagField(f, 4);
    const bool hideJoins = flagField(f, 5);
    const bool hidePictures = flagField(f, 6);
    const int nickColour = colourField(f, 7);
    const int messageColour = colourField(f, 8);
    if (avatar < 0 || avatar > 255)
        throw ProtocolError("no such avatar");
    if (avatar > 0 && Member::daysLeft(s.member.avatarUntil, Service::now()) == 0)
        avatar = 0;   // avatars are for avatar members
    Member &m = s.member;
    // This must be computed before the assignments, because it compares the old values with the
    // new ones. Only avatar and the two colours show to other members, so the room-wide :103 2
    // goes out only when one of those three changed.
    const bool looks = m.avatar != avatar || m.nickColour != nickColour || m.messageColour != messageColour;
    m.avatar = avatar;
    m.invitationsOpen = invitations;
    m.privateOpen = privateOpen;
    m.radioAtStart = radio;
    m.extraSoundsOff = extraSoundsOff;
    m.hideJoins = hideJoins;
    m.hideTablePictures = hidePictures;
    m.nickColour = nickColour;
    m.messageColour = messageColour;
    saveMember(s);
    s.send(QStringLiteral(":104 ") + ownRecord(s));
    if (looks)
        sendLooksUpdate(s);
}

void Room::sendLooksUpdate(Session &s)
{
    const Member &m = s.member;
    // The last field is "1" only for a member of level 1 or more who takes complaints. It is sent
    // to the whole room, so it also carries a complaint-flag change made by levelChanged.
    broadcast(QStringLiteral(":103 2") + F + QString::number(s.id) + F + QString::number(m.avatar) + F
              + QString::number(m.nickColour) + F + QString::number(m.messageColour) + F
              + (m.level >= 1 && m.takesComplaints ? QStringLiteral("1") : QStringLiteral("0")));
}

void Room::levelChanged(Session &s, int level)
{
    // The new level goes only to the session's member and the two records. It is not stored here.
    s.member.level = level;
    s.send(QStringLiteral(":104 ") + ownRecord(s));
    sendLooksUpdate(s);
}

// Credits build up at one for every creditRate minutes since s.creditFrom. creditFrom advances
// only by whole credits. For example, a rate of 2 gives perCredit 120 s; 250 s elapsed earn 2
// credits and move creditFrom 240 s forward, so the remaining 10 s count toward the next credit.
bool Room::grantCredits(Session &s)
{
    const qint64 now = Service::now();
    const qint64 perCredit = qint64(creditRate(s.member)) * 60;
    const qint64 earned = (now - s.creditFrom) / perCredit;
    if (earned <= 0)
        return false;
    s.member.credits += earned;
    s.creditFrom += earned * perCredit;
    return true;
}

void Room::creditTick(Session &s, const QString &)
{
    // The client asks once a second while it counts more credits than it was told; the answer comes
    // when the server counts them too.
    if (grantCredits(s)) {
        saveMember(s);
        s.send(QStringLiteral(":104 ") + ownRecord(s));
    }
}

void Room::creditUse(Session &s, const QString &payload)
{
    // Kind 1 turns credits into points one for one. Kinds 2 and 3 buy 30 or 365 days of gold or
    // avatar membership. Kind 4 is a scrolling line to the room, and kind 5 leaves a message for a
    // member who may be offline. Every refusal and every unknown kind returns before the save, so
    // only a use that went through saves the member and resends its record.
    const Fields f = Veri_Parcala(payload, F);
    const int kind = f.number(0);
    Member &m = s.member;
    const qint64 now = Service::now();
    // Deducts only when the balance covers the whole cost. Otherwise it reports the current
    // balance and deducts nothing.
    auto spend = [&](qint64 cost) {
        if (m.credits < cost) {
            creditNotice(s, QStringLiteral("Yeterli krediniz yok. Krediniz: %1").arg(m.credits), false);
            return false;
        }
        m.credits -= cost;
        return true;
    };
    switch (kind) {
    case 1: {
        const int amount = f.number(1);
        if (amount <= 0) {
            creditNotice(s, QStringLiteral("Sıfırdan büyük bir değer girin."), false);
            return;
        }
        if (!spend(amount))
            return;
        m.points += amount;
        creditNotice(s, QStringLiteral("%1 krediniz puana çevrildi.").arg(amount), true);
        sendPointsUpdate(s);
        break;
    }
    case 2:
    case 3: {
        const qint64 cost = kind == 2 ? 3000 : 6000;
        const qint64 days = kind == 2 ? 30 : 365;
        if (!spend(cost))
            return;
        qint64 &until = kind == 2 ? m.goldUntil : m.avatarUntil;
        // The extension starts from the later of the current end and now. A membership that ended
        // last week gets 30 days counted from now. One with 10 days left ends 40 days from now.
        until = std::max(until, now) + days * 86400;
        creditNotice(s, kind == 2 ? QStringLiteral("Gold üyeliğiniz %1 gün uzatıldı.").arg(days)
                                  : QStringLiteral("Avatar üyeliğiniz %1 gün uzatıldı.").arg(days),
                     true);
        break;
    }
    case 4: {
        const QString text = wire::userText(f.at(1)).trimmed().left(150);
        if (text.isEmpty())
            return;
        // The price depends on the trimmed length, which is already capped at 150 characters: 1 to
        // 50 characters cost 500, 51 to 100 cost 1000, and 101 to 150 cost 1500.
        const qint64 cost = text.size() > 100 ? 1500 : text.size() > 50 ? 1000 : 500;
        if (!spend(cost))
            return;
        broadcast(QStringLiteral(":900 104") + F + s.member.nick + QStringLiteral(": ") + text);
        creditNotice(s, QStringLiteral("Kayan mesajınız yayınlandı."), true);
        break;
    }
    case 5: {
        const QString nick = f.at(1).trimmed();
        const QString text = wire::userText(f.at(2)).trimmed().left(255);
        const std::optional<Member> to = service_.storage().memberByNick(nick);
        if (!to) {
            creditNotice(s, nick + QStringLiteral(" adında bir üye bulunamadı."), false);
            return;
        }
        // The recipient is looked up before anything is spent, so an unknown nick costs nothing.
        // An empty text returns silently, also without a charge.
        if (text.isEmpty() || !spend(100))
            return;
        service_.storage().addOfflineMessage(to->id, m.nick, text, now);
        creditNotice(s, QStringLiteral("Mesajınız %1 adlı üyeye bırakıldı.").arg(to->nick), true);
        break;
    }
    default:
        return;
    }
    saveMember(s);
    s.send(QStringLiteral(":104 ") + ownRecord(s));
}

void Room::nickChange(Session &s, const QString &payload)
{
    const QString nick = payload.trimmed();
    Member &m = s.member;
    // A nick change needs running gold days or the cafeGold flag. Format and uniqueness are
    // checked before the stored rename.
    if (Member::daysLeft(m.goldUntil, Service::now()) == 0 && !m.cafeGold) {
        creditNotice(s, QStringLiteral("Sadece gold üyeler nick değişikliği yapabilirler"), false);
        return;
    }
    if (!Service::validNick(nick)) {
        creditNotice(s, QStringLiteral("Nick 3 ile 20 karakter arasında olmalı; harf, rakam ve _ - . kullanılabilir."), false);
        return;
    }
    if (service_.storage().memberLike(nick, m.id)) {
        creditNotice(s, QStringLiteral("Bu nick kullanılıyor."), false);
        return;
    }
    if (!service_.storage().rename(m.id, nick))
        return;
    qInfo("room %d: %s is now %s", info_.number, qPrintable(m.nick), qPrintable(nick));
    // The room first gets :102 with the record under the old nick and then :100 with the new one.
    // The service's online index is re-keyed by leaving under the old nick and entering under the
    // new one, so m.nick must change exactly between those two calls.
    broadcast(QStringLiteral(":102 ") + memberRecord(s));
    service_.leaveOnline(s);
    m.nick = nick;
    service_.enterOnline(s);
    broadcast(QStringLiteral(":100 ") + memberRecord(s));
    s.send(QStringLiteral(":104 ") + ownRecord(s));
    creditNotice(s, QStringLiteral("Nickiniz %1 olarak değiştirildi. Bir sonraki girişinizde yeni nickinizi kullanın.")
                        .arg(nick),
                 true);
}
