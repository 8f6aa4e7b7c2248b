/*
 * Serves the friends connection. Each socket gets a Client whose LineReader feeds onLine, and a
 * client counts as logged in once it holds a nonzero slot taken from the service's member numbers.
 * Login is checked asynchronously through the service; on success the client is indexed in
 * bySlot_, gets its friend list, and its connected friends receive an :011 record. Room changes
 * reach friends as :021, either from the client itself or from the service's presence signal, and
 * drop sends a final :011 before giving the slot back. A five-second ticker aborts clients that
 * never log in or fall silent, and messages between friends pass through token buckets, one per
 * kind.
 */
#include "FriendsServer.h"

#include "Listening.h"
#include "Room.h"
#include "Service.h"
#include "protocol/Wire.h"

#include <QDateTime>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
// Separator between the fields of one friend record, as built in record.
const QChar S6 = wire::kOzelAyrac6;
// Cap on open friend requests per asker in addRequest.
constexpr int kMaxOpenRequests = 20;

} // namespace

void FriendsServer::Client::send(const QString &line) const
{
    // With no socket or no connection the line is dropped.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(wire::encode(line + QLatin1Char('\n')));
        // More than 4 MiB unsent means the peer is not reading; the abort ends up in the
        // disconnected handler, which drops the client.
        if (socket->bytesToWrite() > 4 * 1024 * 1024)
            socket->abort();
    }
}

FriendsServer::FriendsServer(Service &service, QObject *parent) : QObject(parent), service_(service)
{
    connect(&server_, &QTcpServer::newConnection, this, &FriendsServer::accept);
    // Presence seen by the room servers: entering a room, or leaving the last one.
    connect(&service_, &Service::presenceChanged, this, [this](qint64 id, const QString &, int room) {
        // Acts only for a member logged in here whose room really changes; room 0, the last room
        // left, leaves the stored room as it was.
        if (Client *c = byMember(id); c && c->room != room && room != 0) {
            c->room = room;
            announce(*c, QStringLiteral(":021 "));
        }
    });
    // Period of tick, the timeout check.
    ticker_.setInterval(5000);
    connect(&ticker_, &QTimer::timeout, this, &FriendsServer::tick);
}

FriendsServer::~FriendsServer()
{
    server_.close();
    // Disconnecting first keeps abort from calling drop, which would erase from clients_ mid-loop.
    // Slots are returned by hand instead, and friends get no :011 at shutdown.
    for (auto &[socket, c] : clients_) {
        socket->disconnect(this);
        socket->abort();
        if (c->slot != 0)
            service_.giveBackMemberNumber(c->slot);
        delete c;
        socket->deleteLater();
    }
}

bool FriendsServer::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!server_.listen(address, port)) {
        if (error)
            *error = QStringLiteral("friends server: port %1: %2").arg(port).arg(server_.errorString());
        return false;
    }
    listening::keepAccepting(server_);
    // The ticker runs only once the server is listening.
    ticker_.start();
    return true;
}

void FriendsServer::accept()
{
    // Takes every pending connection, since one signal may cover several.
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        auto *c = new Client;
        c->socket = socket;
        // Both clocks start now; tick measures login time and silence from them.
        c->connectedMs = c->lastHeardMs = QDateTime::currentMSecsSinceEpoch();
        clients_[socket] = c;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Looked up again on each read, since the client may have been dropped already.
            const auto it = clients_.find(socket);
            if (it == clients_.end())
                return;
            Client *client = it->second;
            client->lastHeardMs = QDateTime::currentMSecsSinceEpoch();
            const QList<QString> lines = client->reader.feed(socket->readAll());
            // Read before the lines are handled, because handling may drop the client and its
            // reader.
            const bool overlong = client->reader.overlong();
            for (const QString &line : lines) {
                // A line can drop the client, for example through a refused login, and client
                // would then dangle.
                if (clients_.find(socket) == clients_.end())
                    return;
                onLine(*client, line);
            }
            // With a too-long line, the complete lines are still handled before the connection is
            // cut.
            if (overlong && clients_.find(socket) != clients_.end())
                socket->abort();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            const auto it = clients_.find(socket);
            if (it != clients_.end())
                drop(*it->second);
        });
    }
}

void FriendsServer::drop(Client &c)
{
    // Kept because c is deleted below.
    QTcpSocket *socket = c.socket;
    // Slot 0 means the client never logged in, so there is nothing to announce or give back.
    if (c.slot != 0) {
        bySlot_.erase(c.slot);
        // bySlot_ is erased first, so record no longer finds this client, and friends receive
        // online flag 0 and slot 0.
        announce(c, QStringLiteral(":011 "));
        service_.giveBackMemberNumber(c.slot);
        qInfo("friends: %s left", qPrintable(c.member.nick));
    }
    clients_.erase(socket);
    // The Client was allocated in accept; neither c nor the map entry may be used after this.
    delete &c;
    // deleteLater, because this may run inside one of the socket's own signals.
    if (socket)
        socket->deleteLater();
}

void FriendsServer::tick()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const ServerConfig &config = service_.config();
    std::vector<QTcpSocket *> stale;
    // Sockets are collected first, because abort leads to drop, which erases from clients_.
    for (const auto &[socket, c] : clients_)
        if ((c->slot == 0 && !c->checking && nowMs - c->connectedMs > config.loginTimeoutMs)
            || nowMs - c->lastHeardMs > 4 * qint64(config.idleTimeoutMs))
            stale.push_back(socket);
    for (QTcpSocket *socket : stale)
        socket->abort();
}

FriendsServer::Client *FriendsServer::bySlot(int slot) const
{
    const auto it = bySlot_.find(slot);
    return it == bySlot_.end() ? nullptr : it->second;
}

FriendsServer::Client *FriendsServer::byMember(qint64 id) const
{
    // Linear scan over logged-in clients; the first match wins.
    for (const auto &[slot, c] : bySlot_)
        if (c->member.id == id)
            return c;
    return nullptr;
}

QString FriendsServer::record(const Member &m) const
{
    const Client *c = byMember(m.id);
    // A room server session, when there is one, overrides the room known here.
    int room = c ? c->room : 0;
    if (const Session *s = service_.online(m.nick))
        room = s->room.info().number;
    // Fields are nick, sex, online flag, room, slot and member id, joined by S6.
    return m.nick + S6 + QString::number(m.sex) + S6 + (c ? QStringLiteral("1") : QStringLiteral("0")) + S6
           + QString::number(room) + S6 + QString::number(c ? c->slot : 0) + S6 + QString::number(m.id);
}

void FriendsServer::sendList(Client &c)
{
    QStringList records;
    for (const Member &m : service_.storage().friendsOf(c.member.id))
        records << record(m);
    c.send(QStringLiteral(":010 ") + records.join(R));
}

void FriendsServer::announce(const Client &c, const QString &code)
{
    // The record is built once and sent only to friends connected to this server.
    const QString line = code + record(c.member);
    for (const Member &m : service_.storage().friendsOf(c.member.id))
        if (Client *other = byMember(m.id))
            other->send(line);
}

void FriendsServer::onLine(Client &c, const QString &line)
{
    const ClientLine cut = ClientLine::cut(line);
    try {
        // :010 is accepted before login; every other code waits for a slot.
        if (cut.code == QLatin1String(":010")) {
            login(c, cut.payload);
            return;
        }
        if (c.slot == 0)
            return;
        const Fields f = Veri_Parcala(cut.payload, F);
        if (cut.code == QLatin1String(":021")) {
            const int room = f.number(0);
            // Only rooms the service knows count, and the same room again sends nothing.
            if (room != c.room && service_.roomByNumber(room)) {
                c.room = room;
                announce(c, QStringLiteral(":021 "));
            }
        } else if (cut.code == QLatin1String(":014")) {
            sendList(c);
        } else if (cut.code == QLatin1String(":015")) {
            const qint64 id = f.number(0);
            const std::optional<Member> other = service_.storage().memberById(id);
            // Both sides get :012 only when storage really removed a friendship.
            if (other && service_.storage().removeFriendship(c.member.id, id)) {
                c.send(QStringLiteral(":012 ") + record(*other));
                if (Client *o = byMember(id))
                    o->send(QStringLiteral(":012 ") + record(c.member));
            }
        } else if (cut.code == QLatin1String(":240") || cut.code == QLatin1String(":241")
                   || cut.code == QLatin1String(":243") || cut.code == QLatin1String(":246")) {
            const int slot = f.number(0);
            Client *to = bySlot(slot);
            // The target must be logged in here, must not be the sender, and must be a friend.
            const bool friends = to && to != &c && service_.storage().areFriends(c.member.id, to->member.id);
            const Member &m = c.member;
            if (cut.code == QLatin1String(":241")) {
                // The profile of a friend, offline or not.
                if (!friends) {
                    c.send(QStringLiteral(":241 ") + QString::number(slot) + F + QStringLiteral("offline"));
                    return;
                }
                const Member &o = to->member;
                // The room comes from field 3 of record, so a room server session wins; the gold
                // flag is 1 while days remain, and levels below 2 are sent as 0.
                c.send(QStringLiteral(":241 ") + QString::number(slot) + F + QString::number(o.points) + F
                       + QString::number(o.played) + F + QString::number(o.won) + F + QString::number(o.lost) + F
                       + QString::number(o.abandoned) + F + o.nick + F
                       + QStringLiteral("Salon: %1").arg(record(o).split(S6).value(3)) + F + QString::number(o.sex) + F
                       + QStringLiteral("0") + F
                       + (Member::daysLeft(o.goldUntil, Service::now()) > 0 ? QStringLiteral("1") : QStringLiteral("0"))
                       + F + QString::number(o.level >= 2 ? o.level : 0));
                return;
            }
            if (!friends)
                return;
            // Each kind has its own bucket; :246 uses nudges.
            TokenBucket &bucket = cut.code == QLatin1String(":240")   ? c.messages
                                  : cut.code == QLatin1String(":243") ? c.typing
                                                                      : c.nudges;
            if (!bucket.take(QDateTime::currentMSecsSinceEpoch())) {
                // Typing is dropped silently; messages and nudges send the notice once, as
                // tellOnce allows.
                if (&bucket != &c.typing && bucket.tellOnce())
                    c.send(QStringLiteral(":300 Çok hızlı yazıyorsunuz, mesajınız gönderilmedi."));
                return;
            }
            if (cut.code == QLatin1String(":240")) {
                // userText cleans the text, which is cut to 512 characters; blank text is not
                // sent.
                const QString text = wire::userText(f.size() > 1 ? f[1] : QString()).left(512);
                if (text.trimmed().isEmpty())
                    return;
                to->send(QStringLiteral(":240 ") + m.nick + F + QString::number(m.level) + F + QString::number(c.slot)
                         + F + QString::number(m.id) + F + QString::number(m.messageColour) + F + text + F
                         + QString::number(m.nickColour));
            } else if (cut.code == QLatin1String(":243")) {
                // Any value but "1" means typing stopped.
                const bool on = f.size() > 1 && f[1] == QLatin1String("1");
                to->send(QStringLiteral(":243 ") + QString::number(c.slot) + F + (on ? QStringLiteral("1") : QStringLiteral("0")));
            } else {
                to->send(QStringLiteral(":246 ") + QString::number(c.slot) + F + m.nick);
            }
        }
    } catch (const ProtocolError &) {
        // An unusable line changes nothing.
    }
}

void FriendsServer::login(Client &c, const QString &payload)
{
    // A second :010 during a running check is ignored.
    if (c.checking)
        return;
    // A client already logged in just gets its list again.
    if (c.slot != 0) {
        sendList(c);
        return;
    }
    // The payload is nick, password and an optional room, split by the record separator.
    const Fields f = Veri_Parcala(payload, R);
    if (f.size() < 2) {
        c.send(QStringLiteral(":000 "));
        c.socket->disconnectFromHost();
        return;
    }
    const QString nick = f[0].trimmed();
    const int room = f.size() > 2 ? wire::toNumber(f[2]) : 0;
    // Keeps tick from timing the client out during the check and blocks a second check.
    c.checking = true;
    QTcpSocket *socket = c.socket;
    service_.checkLogin(nick, f[1], socket->peerAddress().toString(), false, socket,
                        [this, socket, room](LoginResult result) {
                            // The socket may have closed while the check ran.
                            const auto it = clients_.find(socket);
                            if (it == clients_.end())
                                return;
                            Client &client = *it->second;
                            client.checking = false;
                            if (!result.ok()) {
                                client.send(QStringLiteral(":300 ") + result.message());
                                client.send(QStringLiteral(":000 "));
                                socket->disconnectFromHost();
                                return;
                            }
                            // One connection per member: the older one is aborted, and its own
                            // drop announces it.
                            if (Client *old = byMember(result.member.id))
                                old->socket->abort();
                            // 0 means no member number was free.
                            client.slot = service_.takeMemberNumber();
                            if (client.slot == 0) {
                                client.send(QStringLiteral(":000 "));
                                socket->disconnectFromHost();
                                return;
                            }
                            client.member = result.member;
                            // An unknown room becomes 0.
                            client.room = service_.roomByNumber(room) ? room : 0;
                            bySlot_[client.slot] = &client;
                            qInfo("friends: %s logged in (slot %d)", qPrintable(client.member.nick), client.slot);
                            sendList(client);
                            announce(client, QStringLiteral(":011 "));
                        });
}

bool FriendsServer::addRequest(qint64 from, qint64 to)
{
    // The set is created on the first request.
    QSet<qint64> &asked = requests_[from];
    // The same pair again always succeeds, even at the cap; a 21st distinct target is refused.
    if (!asked.contains(to) && asked.size() >= kMaxOpenRequests)
        return false;
    asked.insert(to);
    return true;
}

bool FriendsServer::takeRequest(qint64 from, qint64 to)
{
    const auto it = requests_.find(from);
    // False if this request was never made; emptied sets are erased.
    if (it == requests_.end() || !it->remove(to))
        return false;
    if (it->isEmpty())
        requests_.erase(it);
    return true;
}

void FriendsServer::friendshipChanged(qint64 a, qint64 b)
{
    // Each side connected here gets a fresh list.
    for (qint64 id : {a, b})
        if (Client *c = byMember(id))
            sendList(*c);
}
