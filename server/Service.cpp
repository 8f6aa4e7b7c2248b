/*
 * Implements Service, the object that owns and connects the parts of the local service. start must
 * run first: it initialises the password library, opens storage, then creates the rooms, the
 * friends server, the web server and the bots in that order, each listening on the configured
 * host. It also arms a one-second timer that polls storage for level changes made by another
 * process. While running, Service checks logins against the LoginGuard limits and storage, keeps
 * the online sessions keyed by nick key, and hands out member numbers.
 */
#include "Service.h"

#include "Bots.h"
#include "FriendsServer.h"
#include "Passwords.h"
#include "Room.h"
#include "Session.h"
#include "TableGame.h"
#include "WebServer.h"
#include "games/TileTables.h"

#include <QDateTime>
#include <QHostAddress>
#include <QtCore5Compat/QTextCodec>

namespace {

// Room k (0-based) of the service: rooms alternate between the first two floors (a floor holds
// 124 room numbers), so that both floors of the room list have rooms.
RoomInfo roomInfo(int k, int capacity)
{
    static const QStringList names = {
        QStringLiteral("Sohbet"), QStringLiteral("Okey Salonu"), QStringLiteral("101 Salonu"),
        QStringLiteral("Batak Salonu"), QStringLiteral("Gençlik"), QStringLiteral("Nezere Salonu"),
        QStringLiteral("Dostluk"), QStringLiteral("Turnuva"), QStringLiteral("Yardım"), QStringLiteral("Keyif"),
    };
    RoomInfo info;
    // Even k go to the first floor and odd k to the second: k=0 gives room 1, k=1 gives 125, k=2
    // gives 2, and k=3 gives 126.
    info.number = k % 2 == 0 ? 1 + k / 2 : 125 + k / 2;
    // Rooms past the named list are called after their number. For example k=10 is number 6 and is
    // named "Salon 6".
    info.name = k < names.size() ? names[k] : QStringLiteral("Salon %1").arg(info.number);
    info.capacity = capacity;
    return info;
}

} // namespace

QString LoginResult::message() const
{
    switch (outcome) {
    case Outcome::Accepted:
    case Outcome::Registered:
        return {};
    case Outcome::WrongPassword:
        return QStringLiteral("Nick veya şifre hatalı.");
    case Outcome::BadNick:
        return QStringLiteral("Nick 3 ile 20 karakter arasında olmalı; harf, rakam ve _ - . kullanılabilir.");
    case Outcome::BadPassword:
        return QStringLiteral("Şifre 4 ile 64 karakter arasında olmalı.");
    case Outcome::TooManyAttempts:
        return QStringLiteral("Çok fazla giriş denemesi yapıldı, lütfen biraz sonra tekrar deneyin.");
    case Outcome::Locked:
        return QStringLiteral("Bu nick için çok fazla hatalı şifre denendi, lütfen biraz sonra tekrar deneyin.");
    case Outcome::NickLookAlike:
        return QStringLiteral("Bu nick kayıtlı bir nicke çok benziyor, lütfen başka bir nick seçin.");
    case Outcome::TooManyRegistrations:
        return QStringLiteral("Bu adresten çok fazla yeni üyelik yapıldı, lütfen daha sonra tekrar deneyin.");
    // Failed, like any value the switch does not list, falls through to the generic "try again"
    // text.
    case Outcome::Failed:
        break;
    }
    return QStringLiteral("Giriş şu an yapılamıyor, lütfen tekrar deneyin.");
}

// guard_ is built from config_, which works only because config_ is declared before guard_ in the
// class and is therefore already moved in.
Service::Service(ServerConfig config, QObject *parent)
    : QObject(parent), config_(std::move(config)), guard_(config_)
{
}

void Service::setTableGame(bool cards, std::unique_ptr<TableGame> game)
{
    (cards ? cardGame_ : tileGame_) = std::move(game);
}

void Service::seatBots(Room &room, int table)
{
    if (bots_)
        bots_->fillTable(room, table);
}

Service::~Service()
{
    // The parts are torn down in a fixed order: bots first, then the game engines and the servers,
    // and the rooms last. The rooms are deleted here instead of being left to QObject child
    // cleanup, and the list is cleared afterwards.
    bots_.reset();
    tileGame_.reset();
    cardGame_.reset();
    friends_.reset();
    web_.reset();
    qDeleteAll(rooms_);
    rooms_.clear();
}

qint64 Service::now()
{
    // Returns seconds, unlike the millisecond clock that checkLogin uses for the guard.
    return QDateTime::currentSecsSinceEpoch();
}

bool Service::start(QString *error)
{
    // The password library must be ready before any hashing that checkLogin may start.
    if (!passwords::init()) {
        *error = QStringLiteral("libsodium could not start");
        return false;
    }
    const QString path = config_.resolvedDatabasePath();
    QString why;
    if (!storage_.open(path, &why)) {
        *error = QStringLiteral("database %1: %2").arg(path, why);
        return false;
    }
    const QHostAddress address(config_.host);
    // A tile engine installed through setTableGame before start is kept. The card engine stays
    // empty unless one was set.
    if (!tileGame_)
        tileGame_ = std::make_unique<TileTables>(*this);
    for (int k = 0; k < config_.rooms; ++k) {
        auto *room = new Room(*this, roomInfo(k, config_.roomCapacity), this);
        rooms_.append(room);
        // A configured first port of 0 gives every room port 0, which lets the system choose.
        // Otherwise room k listens on firstRoomPort + k.
        const quint16 port = config_.firstRoomPort == 0 ? 0 : quint16(config_.firstRoomPort + k);
        // The first listen failure returns at once, with error filled in by the part that failed.
        if (!room->listen(address, port, error))
            return false;
    }
    friends_ = std::make_unique<FriendsServer>(*this);
    if (!friends_->listen(address, config_.friendsPort, error))
        return false;
    web_ = std::make_unique<WebServer>(*this);
    if (!web_->listen(address, config_.webPort, error))
        return false;
    for (Room *room : rooms_)
        room->settings().radio = web_->radios().isEmpty() ? QString() : web_->radios().constFirst().stream;
    bots_ = std::make_unique<BotCrew>(*this);
    bots_->start();
    // The data version is taken before the timer starts, so the first tick reacts only to changes
    // made after startup.
    dataVersion_ = storage_.dataVersion();
    connect(&outsideChanges_, &QTimer::timeout, this, &Service::checkOutsideChanges);
    outsideChanges_.start(1000);
    qInfo("gedikhan-server: web http://%s:%u/, %d rooms from port %u, friends port %u, database %s",
          qPrintable(config_.host), webPort(), int(rooms_.size()), rooms_.constFirst()->port(), friendsPort(),
          qPrintable(path));
    return true;
}

Room *Service::roomByNumber(int number) const
{
    for (Room *room : rooms_)
        if (room->info().number == number)
            return room;
    return nullptr;
}

quint16 Service::webPort() const
{
    return web_ ? web_->port() : 0;
}

quint16 Service::friendsPort() const
{
    return friends_ ? friends_->port() : 0;
}

bool Service::validNick(const QString &nick)
{
    // The length is measured in UTF-16 units. The trimmed comparison rejects leading or trailing
    // whitespace.
    if (nick.size() < 3 || nick.size() > 20 || nick != nick.trimmed())
        return false;
    for (QChar c : nick)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    // Every letter must survive the code page of the wire.
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1254");
    // A letter that the Windows-1254 code page lacks comes back as a substitute after the round
    // trip, so the comparison fails.
    return codec->toUnicode(codec->fromUnicode(nick)) == nick;
}

void Service::checkLogin(const QString &nick, const QString &password, const QString &address, bool registerUnknown,
                         QObject *context, std::function<void(LoginResult)> done)
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    LoginResult result;
    result.member.nick = nick;
    auto finish = [context, done](LoginResult r) {
        // Answer from the event loop, as a slow check would, so callers see one order of events.
        QMetaObject::invokeMethod(context, [done, r] { done(r); }, Qt::QueuedConnection);
    };
    // The per-address attempt limit is checked before anything else, so even refused logins use up
    // the bucket.
    if (!guard_.allowAttempt(address, nowMs)) {
        result.outcome = LoginResult::Outcome::TooManyAttempts;
        return finish(result);
    }
    const QString key = Storage::nickKey(nick);
    if (guard_.nickLocked(key, address, nowMs)) {
        result.outcome = LoginResult::Outcome::Locked;
        return finish(result);
    }
    // An empty password counts as a wrong password and one over 64 units as a bad password.
    // Neither case looks at storage.
    if (password.isEmpty() || password.size() > 64) {
        result.outcome = password.isEmpty() ? LoginResult::Outcome::WrongPassword : LoginResult::Outcome::BadPassword;
        return finish(result);
    }
    const std::optional<Member> known = storage_.memberByNick(nick);
    if (known) {
        // For a known nick the result comes from the verify callback, which calls done directly.
        // Every other path answers through finish instead.
        passwords::verifyAsync(known->passwordHash, password, context, [this, key, address, known, done](bool ok) {
            LoginResult r;
            r.member = *known;
            // Read again: the record may have changed while the hash was checked.
            if (const auto fresh = storage_.memberById(known->id))
                r.member = *fresh;
            if (ok) {
                // Success and failure are both reported to the guard under the nick key and
                // address pair that the lock check uses.
                guard_.succeeded(key, address);
                r.outcome = LoginResult::Outcome::Accepted;
            } else {
                guard_.failed(key, address, QDateTime::currentMSecsSinceEpoch());
                r.outcome = LoginResult::Outcome::WrongPassword;
            }
            done(r);
        });
        return;
    }
    if (!registerUnknown) {
        // Without registration, an unknown nick counts as a failed password for that nick and
        // address, so probing unknown nicks can also lead to a lock.
        guard_.failed(key, address, nowMs);
        result.outcome = LoginResult::Outcome::WrongPassword;
        return finish(result);
    }
    // Nick and password rules are applied only to new members. A known member is never re-checked
    // against them.
    if (!validNick(nick)) {
        result.outcome = LoginResult::Outcome::BadNick;
        return finish(result);
    }
    if (password.size() < 4) {
        result.outcome = LoginResult::Outcome::BadPassword;
        return finish(result);
    }
    if (storage_.memberLike(nick)) {
        result.outcome = LoginResult::Outcome::NickLookAlike;
        return finish(result);
    }
    // The registration allowance is consulted only after every other check has passed.
    if (!guard_.allowRegistration(address, nowMs)) {
        result.outcome = LoginResult::Outcome::TooManyRegistrations;
        return finish(result);
    }
    passwords::hashAsync(password, config_.cheapPasswordHash, context, [this, nick, done](QString hash) {
        LoginResult r;
        r.member.nick = nick;
        if (hash.isEmpty()) {
            r.outcome = LoginResult::Outcome::Failed;
            return done(r);
        }
        Member m;
        m.nick = nick;
        m.passwordHash = hash;
        m.id = storage_.addMember(m);
        // A result of 0 from addMember means the member was not stored.
        if (m.id == 0) {
            // The nick was taken meanwhile (two first logins at once): treat it as a wrong password.
            r.outcome = LoginResult::Outcome::WrongPassword;
            return done(r);
        }
        // The re-read record is preferred, and the locally built member is the fallback when it
        // cannot be read.
        r.member = storage_.memberById(m.id).value_or(m);
        r.outcome = LoginResult::Outcome::Registered;
        done(r);
    });
}

void Service::checkOutsideChanges()
{
    const qint64 version = storage_.dataVersion();
    // Sessions are visited only when the storage version has moved since the last check.
    if (version == dataVersion_)
        return;
    dataVersion_ = version;
    // The sessions are copied into a list first, and only a change of level is passed on to the
    // member's room.
    const QList<Session *> sessions = online_.values();
    for (Session *s : sessions) {
        const std::optional<Member> stored = storage_.memberById(s->member.id);
        if (stored && stored->level != s->member.level)
            s->room.levelChanged(*s, stored->level);
    }
}

Session *Service::online(const QString &nick) const
{
    return online_.value(Storage::nickKey(nick), nullptr);
}

void Service::enterOnline(Session &session)
{
    // A second session with the same nick key replaces the first in the map.
    online_.insert(Storage::nickKey(session.member.nick), &session);
}

void Service::leaveOnline(Session &session)
{
    const QString key = Storage::nickKey(session.member.nick);
    // The entry is removed only when it still points at this session, so a session that left does
    // not remove a newer one with the same nick.
    if (online_.value(key) == &session)
        online_.remove(key);
}

int Service::takeMemberNumber()
{
    // When all 32000 numbers are in use, 0 is returned. Below that the scan below is certain to
    // find a free number.
    if (numbersInUse_.size() >= 32000)
        return 0;
    while (numbersInUse_.contains(nextNumber_))
        nextNumber_ = nextNumber_ % 32000 + 1;
    const int number = nextNumber_;
    numbersInUse_.insert(number);
    // The next search starts after the number just given out, so a number that was freed is not
    // reused at once.
    nextNumber_ = nextNumber_ % 32000 + 1;
    return number;
}

void Service::giveBackMemberNumber(int number)
{
    numbersInUse_.remove(number);
}
