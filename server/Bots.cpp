/*
 * Runs scripted members against the room servers. Each Bot holds one TCP connection, answers the
 * greeting and challenge, and logs in. After that, a randomised single-shot timer makes it chat,
 * sit at or open tables, or leave and come back. onLine receives complete lines from LineReader
 * and keeps a local picture of members, table seats and the bot's own table, which tableStep and
 * idle read. BotCrew creates the bots room by room, stores a fresh password hash for each account
 * before connecting it, and fillTable hands a table's free seats to idle bots of the same room,
 * one delayed step at a time.
 */
#include "Bots.h"

#include "Passwords.h"
#include "Room.h"
#include "Service.h"
#include "protocol/Handshake.h"
#include "protocol/Wire.h"

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Nicks are taken in order across all rooms, not per room; once they run out no more bots are
// made, so later rooms may get fewer bots than botsPerRoom.
const char *const kNames[] = {
    "Deniz", "Elif", "Mert", "Zeynep", "Emre", "Selin", "Burak", "Ayşe", "Kaan", "Derya", "Oğuz", "Ece",
    "Tolga", "Gül", "Cem", "Nehir", "Barış", "İpek", "Onur", "Sibel", "Yusuf", "Melis", "Serkan", "Buse",
    "Hakan", "Pınar", "Volkan", "Esra", "Umut", "Dilek", "Sinan", "Ebru", "Levent", "Aslı", "Murat", "Nazlı",
};

// Chat lines that act picks at random and say sends as :140 lines.
const char *const kLines[] = {
    "Selam millet /002", "Bir el okey oynayan var mı?", "Bugün şansım yaver gidiyor :)", "101 masası açalım mı?",
    "Çay demledim, isteyen? /009", "Batak bilen var mı burada?", "Geçen el çok çekişmeli geçti", "Herkese iyi oyunlar",
    "Kim bu kadar okey atıyor ya :))", "Hava bugün çok güzel", "Masaya bir kişi lazım", "Tebrikler, güzel oyundu",
};

// Reply templates used in turn by answer; %1 becomes the sender's nick.
const char *const kAnswers[] = {
    "Merhaba %1, nasılsın?", "Teşekkür ederim %1, ben de iyiyim /002", "Bir el oynayalım mı %1?",
    "Şu an masadayım ama yazabilirsin", "Haha, güzel dedin %1 :))", "Tamamdır, sonra konuşuruz",
};

} // namespace

// The seed makes each bot's random choices repeatable; BotCrew hands out consecutive seeds
// starting at 1.
Bot::Bot(Service &service, QString host, quint16 port, QString nick, QString password, int paceMs, quint32 seed)
    : service_(service), host_(std::move(host)), port_(port), nick_(std::move(nick)), password_(std::move(password)),
      paceMs_(paceMs), random_(seed)
{
    // The first line on a new connection; the server's :010 challenge then drives the login in
    // onLine.
    connect(&socket_, &QTcpSocket::connected, this, [this] { send(QStringLiteral(":000 -")); });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        // LineReader keeps partial lines between reads, so only whole lines reach onLine.
        for (const QString &line : reader_.feed(socket_.readAll()))
            onLine(line);
    });
    // Any disconnect drops the local picture, which is rebuilt from the lines that arrive after
    // the next login; tableKinds_ is kept and overwritten when a table is seen again.
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        inRoom_ = false;
        id_ = 0;
        table_ = 0;
        members_.clear();
        tableSeats_.clear();
        timer_.stop();
        // After leaveAndReturn the wait is 2*max(pace,1000) plus up to as much again: pace 3000
        // gives 6000 to 11999 ms; any other loss waits 30 s.
        const int back = returning_ ? 2 * std::max(paceMs_, 1000) + int(random_.bounded(2 * std::max(paceMs_, 1000)))
                                    : 30000;
        // Reset so that a later, unplanned drop gets the long wait.
        returning_ = false;
        QTimer::singleShot(back, this, &Bot::connectToRoom);
    });
    // Single shot, so each act is followed by a fresh random delay from scheduleNext.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        act();
        scheduleNext();
    });
}

Bot::~Bot()
{
    // Disconnecting our slots first keeps abort from running the disconnected handler, which would
    // start a reconnect timer for an object being destroyed.
    socket_.disconnect(this);
    socket_.abort();
}

void Bot::connectToRoom()
{
    // Calls while connecting or connected do nothing, so the reconnect timer and BotCrew cannot
    // open a second connection.
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        return;
    // A fresh reader drops any partial line left over from the previous connection.
    reader_ = LineReader();
    socket_.connectToHost(host_, port_);
}

void Bot::send(const QString &line)
{
    // Lines sent while not connected are dropped, not queued.
    if (socket_.state() == QAbstractSocket::ConnectedState)
        socket_.write(wire::encode(line + QStringLiteral("\t\n")));
}

void Bot::say(const QString &text)
{
    send(QStringLiteral(":140 ") + text);
}

void Bot::scheduleNext()
{
    // A pace of 0 or less turns off the bot's own activity, though it still reacts to incoming
    // lines; outside the room nothing is scheduled until :012 arrives.
    if (paceMs_ <= 0 || !inRoom_)
        return;
    // The delay lies between pace/2 and pace/2+pace: pace 4000 gives 2000 to 6000 ms.
    timer_.start(paceMs_ / 2 + int(random_.bounded(paceMs_ + 1)));
}

void Bot::onLine(const QString &line)
{
    const ClientLine cut = ClientLine::cut(line);
    const QString &code = cut.code;
    // A malformed field throws ProtocolError and ends handling of that line only; what the branch
    // had already changed, such as earlier records of a :100 batch, stays.
    try {
        if (code == QLatin1String(":010")) {
            // The answer is computed with the service's own handshake setting. The login line
            // carries the answer, nick and password, followed by fixed values for the remaining
            // fields.
            const QString answer = Handshake_Cevabi(cut.payload.trimmed(), service_.config().handshake);
            send(QStringLiteral(":010 ") + answer + F + nick_ + F + password_ + F + QStringLiteral("00:00:00:00:00:00")
                 + F + QStringLiteral("gedikhan-bot") + F + QStringLiteral("1.23"));
        } else if (code == QLatin1String(":012")) {
            // Only from here does the bot act on its own; act returns early before this.
            inRoom_ = true;
            scheduleNext();
        } else if (code == QLatin1String(":011")) {
            qInfo("bot %s: login refused: %s", qPrintable(nick_), qPrintable(cut.payload));
        } else if (code == QLatin1String(":104")) {
            // The bot's own member number is field 10 of this line.
            id_ = Veri_Parcala(cut.payload, F).number(10);
        } else if (code == QLatin1String(":100")) {
            // One :100 may carry many records; each maps member number (field 3) to nick (field
            // 0), so a repeated member overwrites its entry.
            for (const QString &record : Veri_Parcala(cut.payload, R)) {
                const Fields f = Veri_Parcala(record, F);
                members_[f.number(3)] = f.at(0);
            }
        } else if (code == QLatin1String(":102")) {
            // Only the first record's member number is removed.
            members_.erase(Veri_Parcala(Veri_Parcala(cut.payload, R).at(0), F).number(3));
        } else if (code == QLatin1String(":110") || code == QLatin1String(":111")) {
            const Fields f = Veri_Parcala(cut.payload, F);
            QList<int> seats;
            // Fields 15 to 18 are the four seats; only the first part of each is read, and
            // tableStep treats 0 as a free seat.
            for (int i = 15; i <= 18; ++i)
                seats << wire::toNumber(Veri_Parcala(f.at(i), R).at(0));
            // Field 0 is the table number, field 2 the kind that tableStep uses for the seat
            // count.
            tableSeats_[f.number(0)] = seats;
            tableKinds_[f.number(0)] = f.number(2);
        } else if (code == QLatin1String(":112")) {
            tableSeats_.erase(wire::toNumber(cut.payload));
        } else if (code == QLatin1String(":120")) {
            // Sets the bot's table from field 0 and clears the pending request, so idle and asking
            // no longer report it.
            table_ = Veri_Parcala(cut.payload, F).number(0);
            askedTable_ = 0;
        } else if (code == QLatin1String(":122")) {
            // Only a leave from the bot's own table resets its seat state.
            if (wire::toNumber(cut.payload) == table_) {
                table_ = 0;
                playing_ = false;
            }
        } else if (code == QLatin1String(":560") || code == QLatin1String(":572") || code == QLatin1String(":172")) {
            // A game at the bot's table: it stays seated until the match is over.
            if (table_ != 0 && Veri_Parcala(cut.payload, F).number(0) == table_)
                playing_ = code != QLatin1String(":172");
        } else if (code == QLatin1String(":240")) {
            const Fields f = Veri_Parcala(cut.payload, F);
            // Only four-field lines get a reply: field 2 is the sender's number, field 0 the nick.
            if (f.size() == 4)
                answer(f.number(2), f.at(0), f.at(3));
        } else if (code == QLatin1String(":250")) {
            send(QStringLiteral(":250 ") + Veri_Parcala(cut.payload, F).at(2) + F + QStringLiteral("ok"));
        } else if (code == QLatin1String(":380")) {
            // Replies with :382 only while the bot sits at no table.
            if (table_ == 0)
                send(QStringLiteral(":382 ") + Veri_Parcala(cut.payload, F).at(1));
        }
    } catch (const ProtocolError &) {
    }
}

// The delay is 700 ms with a pace (200 without), plus 0 to 599, plus 20 per earlier answer up to
// 50: the tenth answer with a pace waits 880 to 1479 ms.
void Bot::answer(int from, const QString &nick, const QString &)
{
    // A short pause, as a person would take; a bot that has answered a lot slows down.
    const int delay = (paceMs_ > 0 ? 700 : 200) + int(random_.bounded(600)) + std::min(answers_, 50) * 20;
    const QString text = QString::fromUtf8(kAnswers[answers_++ % std::size(kAnswers)]).arg(nick);
    // Checked when the timer fires, since the bot may have left meanwhile; the bot as context
    // drops the call if it is destroyed first.
    QTimer::singleShot(delay, this, [this, from, text] {
        if (inRoom_)
            send(QStringLiteral(":240 ") + QString::number(from) + F + text);
    });
}

void Bot::act()
{
    if (!inRoom_)
        return;
    // Rolls 0 to 44 chat, 45 to 79 take a table step, 80 to 85 leave unless a game runs, and
    // anything else does nothing.
    const int roll = int(random_.bounded(100));
    if (roll < 45)
        say(QString::fromUtf8(kLines[random_.bounded(int(std::size(kLines)))]));
    else if (roll < 80)
        tableStep();
    else if (roll < 86 && !playing_)
        leaveAndReturn();
}

void Bot::tableStep()
{
    // Seated bots never look for another table; with no game running they stand up on 35 of 100
    // rolls.
    if (table_ != 0) {
        if (!playing_ && random_.bounded(100) < 35)
            send(QStringLiteral(":122 ") + QString::number(table_));
        return;
    }
    // std::map walks tables in ascending number order, so the lowest-numbered table with a free
    // seat wins.
    for (const auto &[number, seats] : tableSeats_) {
        const int kind = tableKinds_[number];
        // Kinds 8 and 9 count three seats, every other kind four; a shorter seat list limits the
        // scan further.
        const int seatCount = kind == 8 || kind == 9 ? 3 : 4;
        for (int s = 0; s < seatCount && s < seats.size(); ++s)
            if (seats[s] == 0) {
                send(QStringLiteral(":120 ") + QString::number(s + 1) + F + QString::number(number));
                return;
            }
    }
    // Opens its own table only while fewer than three tables are known; hands is 1, 3 or 5 and
    // fills both hand fields.
    if (tableSeats_.size() < 3) {
        static const int kinds[] = {1, 2, 6, 7};
        const int kind = kinds[random_.bounded(4)];
        const QString hands = QString::number(1 + 2 * int(random_.bounded(3)));
        send(QStringLiteral(":110 ") + nick_ + QStringLiteral(" masası") + F + QString::number(kind) + F
             + QStringLiteral("1") + F + QStringLiteral("0") + F + hands + F + QStringLiteral("0") + F
             + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F
             + hands);
    }
}

void Bot::leaveAndReturn()
{
    // Marks the next connection close as planned, so the disconnected handler uses the short wait.
    returning_ = true;
    send(QStringLiteral(":102 "));
}

namespace {
// How long a seat request counts as open.
constexpr qint64 kAnswerWaitMs = 5000;
}

bool Bot::idle() const
{
    // A request left unanswered for more than 5 s no longer blocks the bot, so it can be picked
    // again.
    return inRoom_ && table_ == 0 && (askedTable_ == 0 || askedAt_.elapsed() > kAnswerWaitMs);
}

bool Bot::asking(int table, int seat) const
{
    return askedTable_ == table && askedSeat_ == seat && askedAt_.elapsed() <= kAnswerWaitMs;
}

// The request stays open until :120 arrives or 5 s pass; fillTable checks asking so two bots are
// not sent to the same seat.
void Bot::sitAt(int table, int seat)
{
    askedTable_ = table;
    askedSeat_ = seat;
    askedAt_.start();
    send(QStringLiteral(":120 ") + QString::number(seat) + F + QString::number(table));
}

void BotCrew::fillTable(Room &room, int table)
{
    const Table *t = nullptr;
    if (const auto it = room.tables().find(table); it != room.tables().end())
        t = &it->second;
    if (!t)
        return;
    // Four seats and one player give three timers, fired at delay, 2*delay and 3*delay; each fills
    // at most one seat.
    const int wanted = t->seatCount() - t->players();
    // The room may be gone when a timer fires; the guard turns null then.
    QPointer<Room> guard(&room);
    for (int k = 1; k <= wanted; ++k)
        QTimer::singleShot(service_.config().botSeatDelayMs * k, this, [this, guard, table] {
            if (!guard)
                return;
            const auto it = guard->tables().find(table);
            if (it == guard->tables().end())
                return;
            // A free seat that no bot has asked for yet.
            const Table &masa = it->second;
            // The table is read again on each step, so seats taken meanwhile are skipped. The
            // first free seat that no bot of this room has asked for goes to the first idle bot of
            // the room; if none is idle, this step does nothing.
            for (int seat = 1; seat <= masa.seatCount(); ++seat) {
                if (masa.seats[seat] != 0 || std::any_of(bots_.begin(), bots_.end(), [&](const auto &b) {
                        return b->port() == guard->port() && b->asking(table, seat);
                    }))
                    continue;
                for (const auto &bot : bots_)
                    if (bot->port() == guard->port() && bot->idle()) {
                        bot->sitAt(table, seat);
                        return;
                    }
                return;
            }
        });
}

BotCrew::BotCrew(Service &service, QObject *parent) : QObject(parent), service_(service) {}

BotCrew::~BotCrew() = default;

void BotCrew::start()
{
    const ServerConfig &config = service_.config();
    Storage &storage = service_.storage();
    int nameIndex = 0;
    quint32 seed = 1;
    // nameIndex and seed run across all rooms, so every bot gets its own nick and seed.
    for (Room *room : service_.rooms()) {
        for (int i = 0; i < config.botsPerRoom && nameIndex < int(std::size(kNames)); ++i) {
            // A bot's nick is one no person has taken.
            QString nick;
            std::optional<Member> known;
            // Skips nicks that belong to a member who is not a bot; an existing bot account is
            // reused.
            while (nameIndex < int(std::size(kNames))) {
                nick = QString::fromUtf8(kNames[nameIndex++]);
                known = storage.memberByNick(nick);
                if (!known || known->bot)
                    break;
                nick.clear();
            }
            if (nick.isEmpty())
                break;
            // A fresh random password every start: nobody, the service included, keeps it anywhere.
            QByteArray raw(18, Qt::Uninitialized);
            // 18 random bytes make exactly 24 Base64 characters.
            for (char &c : raw)
                c = char(QRandomGenerator::system()->bounded(256));
            const QString password = QString::fromLatin1(raw.toBase64());
            auto *bot = new Bot(service_, config.host, room->port(), nick, password, config.botPaceMs, seed++);
            bots_.emplace_back(bot);
            // An id of 0 means a new account is created once the hash is ready.
            const qint64 id = known ? known->id : 0;
            // nameIndex has already moved on, so an odd count gives 2 and an even count gives 1.
            const int sex = (nameIndex % 2) + 1;
            QPointer<Bot> guard(bot);
            // Hashing is asynchronous, and the bot connects only after its account holds the new
            // hash. A destroyed bot or an empty hash stops here, and that bot never connects.
            passwords::hashAsync(password, true, this, [this, guard, id, nick, sex](QString hash) {
                if (!guard || hash.isEmpty())
                    return;
                Storage &store = service_.storage();
                if (id != 0) {
                    store.setPasswordHash(id, hash);
                } else {
                    Member m;
                    m.nick = nick;
                    m.passwordHash = hash;
                    m.bot = true;
                    m.sex = sex;
                    // Starting points range from 1000 to 200999.
                    m.points = 1000 + QRandomGenerator::global()->bounded(200000);
                    static const int colours[] = {255, 16711680, 8388736, 8421376, 128, 10040166, 13789470, 8388608};
                    m.nickColour = colours[QRandomGenerator::global()->bounded(int(std::size(colours)))];
                    // addMember returning 0 counts as failure, and the bot stays offline.
                    if (store.addMember(m) == 0)
                        return;
                }
                guard->connectToRoom();
            });
        }
    }
}
