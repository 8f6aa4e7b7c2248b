/*
 * Runs one game room on its own TCP port. Each connection becomes a Session that passes greeting,
 * challenge and an asynchronous login check before admit puts it in members_ under a member number
 * taken from the service. Each number taken is handed back when its session is gone or the room is
 * destroyed. Received lines are split into code and payload and dispatched through handlers_, with
 * unknown codes passed to gameLine. A one-second ticker, started by listen, closes stalled or
 * silent sessions, sends keep-alive lines and drops expired kicks.
 */
#include "Room.h"

#include "Listening.h"
#include "Service.h"
#include "protocol/Handshake.h"
#include "protocol/Wire.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace {

// F separates the fields of one record and R separates whole records, as in the joins below.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Eight decimal digits, each drawn from the system generator; loginLine expects Handshake_Cevabi
// of exactly these digits as the first login field.
QString challengeDigits()
{
    QString digits;
    for (int i = 0; i < 8; ++i)
        digits.append(QChar(u'0' + char16_t(QRandomGenerator::system()->bounded(10))));
    return digits;
}

} // namespace

// Thirty fields: sixteen "-1", then "0" and "3" at indices 16 and 17, then twelve "0"; sendLobby
// sends them joined by R after ":900 126".
QStringList RoomSettings::defaultGameSettings()
{
    QStringList fields;
    for (int i = 0; i < 16; ++i)
        fields << QStringLiteral("-1");
    fields << QStringLiteral("0") << QStringLiteral("3");
    for (int i = 18; i < 30; ++i)
        fields << QStringLiteral("0");
    return fields;
}

// Only wires signals and builds the dispatch table; nothing listens or ticks until listen is
// called. The default opening message carries the room's name.
Room::Room(Service &service, RoomInfo info, QObject *parent) : QObject(parent), service_(service), info_(std::move(info))
{
    settings_.gameSettings = RoomSettings::defaultGameSettings();
    settings_.openingMessage = QStringLiteral("%1 salonuna hoş geldiniz. Sohbet ederken birbirimize saygılı olalım /002")
                                   .arg(info_.name);
    connect(&server_, &QTcpServer::newConnection, this, &Room::accept);
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &Room::tick);
    buildHandlers();
}

Room::~Room()
{
    ticker_.stop();
    server_.close();
    // The service is stopping: what the members earned is kept.
    for (const auto &[id, s] : members_) {
        grantCredits(*s);
        s->member.minutesOnline += (Service::now() - s->enteredAt) / 60;
        saveMember(*s);
    }
    // Works on a copy and empties both containers first, and disconnects each session from the
    // room before aborting it, so no signal raised by the abort reaches onGone or a handler
    // mid-teardown; each session holding a member number gives it back.
    const QList<Session *> all = sessions_;
    sessions_.clear();
    members_.clear();
    for (Session *s : all) {
        s->disconnect(this);
        if (s->id != 0)
            service_.giveBackMemberNumber(s->id);
        s->abort();
        delete s;
    }
}

// error may be null. On success, accept errors pause and retry the port, the settings are loaded,
// and the ping clock starts now, so the first ping goes out a full pingIntervalMs later.
bool Room::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!server_.listen(address, port)) {
        if (error)
            *error = QStringLiteral("room %1: port %2: %3").arg(info_.number).arg(port).arg(server_.errorString());
        return false;
    }
    listening::keepAccepting(server_);
    loadSettings();
    lastPingMs_ = QDateTime::currentMSecsSinceEpoch();
    ticker_.start();
    return true;
}

void Room::buildHandlers()
{
    // Codes map to member functions taking the session and the payload; a code missing here goes
    // to gameLine. ":122" and ":127" share one handler.
    handlers_ = {
        {QStringLiteral(":000"), &Room::greeting},
        {QStringLiteral(":010"), &Room::loginLine},
        {QStringLiteral(":PIN"), &Room::ping},
        {QStringLiteral(":PON"), &Room::creditTick},
        {QStringLiteral(":102"), &Room::leaveRequest},
        {QStringLiteral(":140"), &Room::chatLine},
        {QStringLiteral(":104"), &Room::settingsMessage},
        {QStringLiteral(":912"), &Room::creditUse},
        {QStringLiteral(":914"), &Room::nickChange},
        {QStringLiteral(":240"), &Room::privateMessage},
        {QStringLiteral(":241"), &Room::profileRequest},
        {QStringLiteral(":243"), &Room::typing},
        {QStringLiteral(":244"), &Room::permission},
        {QStringLiteral(":245"), &Room::complaint},
        {QStringLiteral(":246"), &Room::nudge},
        {QStringLiteral(":247"), &Room::complaintBusy},
        {QStringLiteral(":250"), &Room::friendRequest},
        {QStringLiteral(":911"), &Room::whereIs},
        {QStringLiteral(":901"), &Room::managementChat},
        {QStringLiteral(":903"), &Room::upperManagementChat},
        {QStringLiteral(":110"), &Room::openTable},
        {QStringLiteral(":111"), &Room::changeTable},
        {QStringLiteral(":120"), &Room::sit},
        {QStringLiteral(":121"), &Room::watch},
        {QStringLiteral(":122"), &Room::leaveTableRequest},
        {QStringLiteral(":127"), &Room::leaveTableRequest},
        {QStringLiteral(":164"), &Room::tableChat},
        {QStringLiteral(":128"), &Room::tableNudge},
        {QStringLiteral(":180"), &Room::inviteList},
        {QStringLiteral(":380"), &Room::invite},
        {QStringLiteral(":382"), &Room::acceptInvitation},
        {QStringLiteral(":173"), &Room::startCheck},
        {QStringLiteral(":160"), &Room::startRequest},
        {QStringLiteral(":126"), &Room::breakRequest},
        {QStringLiteral(":900"), &Room::roomCommand},
        {QStringLiteral(":105"), &Room::banListRequest},
        {QStringLiteral(":106"), &Room::penaltyRequest},
        {QStringLiteral(":913"), &Room::offerAnswer},
        {QStringLiteral(":904"), &Room::roomList},
    };
}

void Room::accept()
{
    // Drains every pending connection on each signal. The room owns each Session: it is deleted in
    // onGone or in the destructor.
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        auto *session = new Session(socket, *this);
        sessions_.append(session);
        connect(session, &Session::lineArrived, this, [this, session](const QString &line) { onLine(*session, line); });
        connect(session, &Session::gone, this, [this, session] { onGone(*session); });
    }
}

void Room::onLine(Session &s, const QString &line)
{
    // For ":140 hi" the code is ":140" and the payload "hi".
    const ClientLine cut = ClientLine::cut(line);
    const auto it = handlers_.constFind(cut.code);
    // Before the login only the greeting, the login line and the keep-alive count.
    if (s.state != Session::State::InRoom && cut.code != QLatin1String(":000") && cut.code != QLatin1String(":010")
        && cut.code != QLatin1String(":PIN"))
        return;
    // A ProtocolError from any handler is logged only on the session's 1st, 100th, 200th and so on
    // unusable line, so junk adds one log line per hundred.
    try {
        if (it == handlers_.cend())
            gameLine(s, cut.code, cut.payload);   // the engine of the table's game, if it knows the line
        else
            (this->*it.value())(s, cut.payload);
    } catch (const ProtocolError &e) {
        // A line the server cannot use changes nothing; the session goes on.
        if (++s.badLines == 1 || s.badLines % 100 == 0)
            qInfo("room %d: unusable %s line from member %d (%s)", info_.number, qPrintable(cut.code), s.id, e.what());
    }
}

void Room::onGone(Session &s)
{
    // leave does nothing for a session never admitted or one that already left, so this changes
    // nothing after leaveRequest.
    leave(s, QStringLiteral("bağlantı koptu"));
    sessions_.removeAll(&s);
    if (s.id != 0) {
        service_.giveBackMemberNumber(s.id);
        s.id = 0;
    }
    // deleteLater rather than delete, since this runs from the session's own gone signal.
    s.deleteLater();
}

Session *Room::member(int id) const
{
    // Null for any number not in the room; tableRecord relies on this for its seats.
    const auto it = members_.find(id);
    return it == members_.end() ? nullptr : it->second;
}

void Room::broadcast(const QString &line, const Session *except)
{
    for (const auto &[id, s] : members_)
        if (s != except)
            s->send(line);
}

// Goes to one session as a ":140" chat line with "Sistem: " before the text; announce instead
// sends ":141" to every member but one.
void Room::notice(Session &s, const QString &text)
{
    // An empty sender, icon 0 (the system's) and blue text.
    s.send(QStringLiteral(":140 ") + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F
           + QStringLiteral("16711680") + F + QStringLiteral("Sistem: ") + text);
}

void Room::announce(const QString &text, const Session *except)
{
    broadcast(QStringLiteral(":141 ") + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F
                  + QStringLiteral("16711680") + F + text,
              except);
}

// --- Login ----------------------------------------------------------------------------------------

void Room::greeting(Session &s, const QString &)
{
    // Only the first greeting counts, so a repeated ":000" cannot draw a new challenge.
    if (s.state != Session::State::Greeting)
        return;
    s.challenge = challengeDigits();
    s.state = Session::State::Challenged;
    s.send(QStringLiteral(":010 ") + s.challenge);
}

void Room::refuse(Session &s, const QString &reason)
{
    s.send(QStringLiteral(":011 ") + reason);
    s.close();
}

void Room::loginLine(Session &s, const QString &payload)
{
    if (s.state != Session::State::Challenged)
        return;
    // The fields are the handshake answer, the nick and the password; any further fields are
    // ignored.
    const Fields f = Veri_Parcala(payload, F);
    if (f.size() < 3) {
        refuse(s, QStringLiteral("Giriş bilgileri eksik."));
        return;
    }
    QString expected;
    try {
        expected = Handshake_Cevabi(s.challenge, service_.config().handshake);
    } catch (const ProtocolError &) {
    }
    if (f[0] != expected) {
        qInfo("room %d: handshake failed from %s", info_.number, qPrintable(s.address));
        refuse(s, QStringLiteral("Bağlantı doğrulanamadı, programınızı güncelleyip tekrar deneyin."));
        return;
    }
    const QString nick = f[1].trimmed();
    const QString password = f[2];
    // Checking keeps further login lines out while the check runs; the callback acts only if the
    // session is still Checking when the result arrives.
    s.state = Session::State::Checking;
    service_.checkLogin(nick, password, s.address, true, &s, [this, session = &s](LoginResult result) {
        if (session->state != Session::State::Checking)
            return;   // the client went away meanwhile
        if (!result.ok()) {
            qInfo("room %d: login refused for %s from %s", info_.number, qPrintable(result.member.nick),
                  qPrintable(session->address));
            refuse(*session, result.message());
            return;
        }
        if (result.outcome == LoginResult::Outcome::Registered)
            qInfo("room %d: new member %s", info_.number, qPrintable(result.member.nick));
        admit(*session, result.member);
    });
}

QString Room::stamp(qint64 secs)
{
    // Local time of the given Unix seconds, in day.month.year hour:minute form.
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

void Room::admit(Session &s, const Member &member)
{
    // Refusals run in a fixed order: suspension, room closed (level below 6), room expired (level
    // below 2), ban, a confining penalty from another room, a recent kick, capacity or closed to
    // players, then a session already online. Only the capacity case sends ":013" instead of
    // ":011". The member number is taken last, so no earlier refusal holds one.
    const qint64 now = Service::now();
    Storage &storage = service_.storage();
    if (const auto why = storage.suspension(member.nick)) {
        refuse(s, QStringLiteral("Nickiniz askıya alınmıştır. Sebep: %1").arg(why->isEmpty() ? QStringLiteral("-") : *why));
        return;
    }
    if (settings_.closed && member.level < 6) {
        refuse(s, QStringLiteral("Bu salon şu an kapalı."));
        return;
    }
    if (settings_.endDate != 0 && settings_.endDate <= now && member.level < 2) {
        refuse(s, QStringLiteral("Bu salonun süresi %1 tarihinde doldu; salona şu an yalnızca yöneticiler girebilir.")
                      .arg(stamp(settings_.endDate)));
        return;
    }
    if (const auto ban = storage.activeBan(member.nick, info_.number, now)) {
        refuse(s, ban->blacklist ? QStringLiteral("Bu salonun kara listesindesiniz. Süreniz %1 tarihinde bitecek.")
                                       .arg(stamp(ban->until))
                                 : QStringLiteral("Banlısınız. Banınız %1 tarihinde bitecek. Sebep: %2")
                                       .arg(stamp(ban->until), ban->reason.isEmpty() ? QStringLiteral("-") : ban->reason));
        return;
    }
    // A manager under a manager or level penalty enters only the room the penalty was given in.
    const QStringList confining = {QStringLiteral("Yönetici Cezası"), QStringLiteral("Seviye Cezası")};
    // A confining penalty given in this room does not block entry here.
    if (const auto p = storage.activePenalty(member.nick, confining, now); p && p->room != info_.number) {
        const Room *there = service_.roomByNumber(p->room);
        refuse(s, QStringLiteral("%1 süresince yalnızca cezanın verildiği salona (%2) giriş yapabilirsiniz. Cezanız %3 "
                                 "tarihinde bitecek.")
                      .arg(p->kind,
                           there ? QStringLiteral("%1 - %2").arg(p->room).arg(there->info().name) : QString::number(p->room),
                           stamp(p->until())));
        return;
    }
    const auto kicked = kickedUntil_.constFind(Storage::nickKey(member.nick));
    if (kicked != kickedUntil_.cend() && kicked.value() > now && member.level < 2) {
        refuse(s, QStringLiteral("Bu salondan atıldınız, biraz sonra tekrar deneyin."));
        return;
    }
    // Members of level 2 and above enter even when the room is full or closed to players.
    if (member.level < 2 && (settings_.closedToPlayers || present() >= info_.capacity)) {
        // The room is refused: the client goes back to the room it came from.
        s.send(QStringLiteral(":013 "));
        s.close();
        return;
    }
    if (service_.online(member.nick)) {
        // The member is in a room already; the session that is there keeps it.
        refuse(s, QStringLiteral("Bu nick ile şu an sistemdesiniz."));
        return;
    }

    s.member = member;
    s.id = service_.takeMemberNumber();
    if (s.id == 0) {
        refuse(s, QStringLiteral("Sistem şu an çok dolu, lütfen daha sonra tekrar deneyin."));
        return;
    }
    s.state = Session::State::InRoom;
    s.enteredAt = now;
    s.creditFrom = now;
    // members_ gets the session before sendLobby, so the newcomer's own record is among the ":100"
    // lines it receives; the broadcast then skips it.
    members_[s.id] = &s;
    seen_[Storage::nickKey(member.nick)] = now;
    if (!member.bot)
        storage.recordLogin(member.nick, s.address, now);
    service_.enterOnline(s);
    qInfo("room %d: %s (member %d) entered from %s", info_.number, qPrintable(member.nick), s.id, qPrintable(s.address));

    s.send(QStringLiteral(":012 "));
    sendLobby(s);
    broadcast(QStringLiteral(":100 ") + memberRecord(s), &s);
    announce(s.member.nick + QStringLiteral(" salona giriş yaptı."), &s);
    emit service_.presenceChanged(s.member.id, s.member.nick, info_.number);

    // Waiting offline messages are taken out of storage and delivered as ":912" lines, each ending
    // with R and "1".
    const QList<OfflineMessage> waiting = storage.takeOfflineMessages(s.member.id);
    for (const OfflineMessage &m : waiting)
        s.send(QStringLiteral(":912 ") + m.fromNick + QStringLiteral(" size bir mesaj bıraktı: ") + m.text + R
               + QStringLiteral("1"));
}

void Room::sendLobby(Session &s)
{
    s.send(QStringLiteral(":104 ") + ownRecord(s));
    QStringList records;
    // Member records go twenty to a ":100" line: with 45 members the newcomer gets lines of 20, 20
    // and 5.
    for (const auto &[id, other] : members_) {
        records.append(memberRecord(*other));
        if (records.size() == 20) {
            s.send(QStringLiteral(":100 ") + records.join(R));
            records.clear();
        }
    }
    if (!records.isEmpty())
        s.send(QStringLiteral(":100 ") + records.join(R));
    // One ":110" line per table, then the room settings; the radio, chat-closed, opening and
    // managers' lines go out only when set, and two of them only to members of level 1 or level 2
    // and above.
    for (const auto &[number, t] : tables_)
        s.send(QStringLiteral(":110 ") + tableRecord(t));
    s.send(QStringLiteral(":900 126") + F + settings_.gameSettings.join(R));
    s.send(QStringLiteral(":900 17") + F + QString::number(settings_.pattern) + F
           + QString::number(settings_.backgroundColour) + F + QString::number(settings_.textColour));
    s.send(QStringLiteral(":900 127") + F + QString::number(settings_.tableColour) + F
           + QString::number(settings_.tablePattern));
    if (!settings_.radio.isEmpty())
        s.send(QStringLiteral(":900 105") + F + settings_.radio);
    if (s.member.level >= 1)
        s.send(QStringLiteral(":900 000") + F + QStringLiteral("-"));
    if (settings_.chatClosed)
        s.send(QStringLiteral(":900 7") + F + QStringLiteral("1"));
    if (!settings_.openingMessage.isEmpty())
        s.send(QStringLiteral(":900 101") + F + settings_.openingMessage);
    if (s.member.level >= 2 && !settings_.managersMessage.isEmpty())
        s.send(QStringLiteral(":901 ") + QString() + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F
               + QStringLiteral("16711680") + F + settings_.managersMessage);
}

void Room::ping(Session &, const QString &)
{
    // Only proof of life; Session keeps the time of the last line.
}

void Room::leaveRequest(Session &s, const QString &)
{
    leave(s, QStringLiteral("ayrıldı"));
    // leave runs first, so the others hear of the departure before the session is told and closed.
    s.send(QStringLiteral(":108"));
    s.close();
}

void Room::leave(Session &s, const QString &why)
{
    // Nothing happens unless this very session holds its number in members_, so a second call, or
    // one for a session never admitted, does nothing.
    if (s.id == 0 || members_.find(s.id) == members_.end() || members_[s.id] != &s)
        return;
    // Seats and watching are given up before credits and minutes are saved.
    if (s.table != 0)
        leaveTable(s, s.table);
    if (s.watching != 0)
        leaveTable(s, s.watching);
    grantCredits(s);
    // Whole minutes only: a stay of 119 seconds adds 1.
    s.member.minutesOnline += (Service::now() - s.enteredAt) / 60;
    saveMember(s);
    members_.erase(s.id);
    seen_[Storage::nickKey(s.member.nick)] = Service::now();
    service_.leaveOnline(s);
    qInfo("room %d: %s (member %d) left: %s", info_.number, qPrintable(s.member.nick), s.id, qPrintable(why));
    broadcast(QStringLiteral(":102 ") + memberRecord(s));
    announce(s.member.nick + QStringLiteral(" salondan ayrıldı."));
    // presenceChanged reports room 0 only when no other session of this nick is still online.
    if (!service_.online(s.member.nick))
        emit service_.presenceChanged(s.member.id, s.member.nick, 0);
    // Leaving keeps later room lines out: outside InRoom, onLine accepts only the greeting, login
    // and keep-alive, and those handlers act only in their own states.
    if (s.state == Session::State::InRoom)
        s.state = Session::State::Leaving;   // no more room lines from this session
}

void Room::tick()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const ServerConfig &c = service_.config();
    // Pings go out at most once per pingIntervalMs, though the ticker runs each second.
    const bool pingNow = nowMs - lastPingMs_ >= c.pingIntervalMs;
    if (pingNow)
        lastPingMs_ = nowMs;
    // The loop walks a copy, since aborting a session can lead to its removal from sessions_.
    const QList<Session *> all = sessions_;
    for (Session *s : all) {
        if (!s->open())
            continue;
        // Sessions still greeting or challenged are closed loginTimeoutMs after connecting; any
        // open session is closed after idleTimeoutMs without a line.
        if ((s->state == Session::State::Greeting || s->state == Session::State::Challenged)
            && s->sinceConnect.elapsed() > c.loginTimeoutMs) {
            s->abort();
            continue;
        }
        if (s->lastHeard.elapsed() > c.idleTimeoutMs) {
            qInfo("room %d: member %d went silent", info_.number, s->id);
            s->abort();
            continue;
        }
        if (pingNow && s->state == Session::State::InRoom)
            s->send(QStringLiteral(":PING"));
    }
    // Kick ends are kept in seconds, hence nowMs / 1000; entries at or before now are dropped.
    for (auto it = kickedUntil_.begin(); it != kickedUntil_.end();)
        it = it.value() <= nowMs / 1000 ? kickedUntil_.erase(it) : std::next(it);
}

// --- Records --------------------------------------------------------------------------------------

int Room::chatIcon(const Member &m)
{
    // A nonzero level shows as level plus 2, so level 1 gives icon 3; level 0 shows the sex value.
    return m.level != 0 ? m.level + 2 : m.sex;
}

int Room::creditRate(const Member &m) const
{
    // Gold comes from the date or cafeGold. Gold managers get 15, gold members 30, other managers
    // 45 and everyone else 60. The value is the last field of ownRecord.
    const bool gold = m.goldUntil > Service::now() || m.cafeGold;
    const bool manager = m.level >= 2;
    if (gold)
        return manager ? 15 : 30;
    return manager ? 45 : 60;
}

QString Room::memberRecord(const Session &s) const
{
    const Member &m = s.member;
    // Eleven fields; the last is "1" only for a member of level 1 or more who takes complaints.
    return m.nick + F + QString::number(m.points) + F + QString::number(s.table) + F + QString::number(s.id) + F
           + QString::number(m.sex) + F + QString::number(m.level) + F + QString::number(m.nickColour) + F
           + QString::number(chatIcon(m)) + F + QString::number(m.messageColour) + F + QString::number(m.avatar) + F
           + (m.level >= 1 && m.takesComplaints ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Room::ownRecord(const Session &s) const
{
    const Member &m = s.member;
    const qint64 now = Service::now();
    // Days left come from the avatar and gold end dates, and each "1"/"0" flag is whether its days
    // count is above zero; cafeGold is sent as its own field.
    const int avatarDays = Member::daysLeft(m.avatarUntil, now);
    const int goldDays = Member::daysLeft(m.goldUntil, now);
    return QString::number(m.avatar) + F + QString::number(m.nickColour) + F + QString::number(m.messageColour) + F
           + QString::number(m.level) + F + QString::number(m.credits) + F + QString::number(m.points) + F
           + QString::number(avatarDays) + F + QString::number(goldDays) + F
           + (goldDays > 0 ? QStringLiteral("1") : QStringLiteral("0")) + F
           + (avatarDays > 0 ? QStringLiteral("1") : QStringLiteral("0")) + F + QString::number(s.id) + F
           + (m.cafeGold ? QStringLiteral("1") : QStringLiteral("0")) + F + QString::number(m.minutesOnline) + F
           + QString::number(creditRate(m));
}

QString Room::tableRecord(const Table &t) const
{
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    // Fifteen fixed fields, two of them always "0". Then one field per seat 1 to 4 holds the
    // member number, R and the nick, or 0 and an empty nick when no member in the room holds that
    // seat.
    QString record = QString::number(t.number) + F + t.name + F + QString::number(t.kind) + F + flag(t.penalty) + F
                     + QString::number(t.hands) + F + QString::number(t.hand) + F + flag(t.partners) + F
                     + QStringLiteral("0") + F + flag(t.tournament) + F + flag(t.chatOpen) + F
                     + flag(t.spectatorsOpen) + F + flag(t.silentSpectators) + F + flag(t.invitationNeeded) + F
                     + QString::number(t.spectators.size()) + F + QStringLiteral("0");
    for (int seatNo = 1; seatNo <= 4; ++seatNo) {
        const Session *s = member(t.seats[seatNo]);
        record += F + QString::number(s ? s->id : 0) + R + (s ? s->member.nick : QString());
    }
    return record;
}
