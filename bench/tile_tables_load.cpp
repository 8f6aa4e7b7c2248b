// Load run of the tile games, by hand:
//   build/bench/tile_tables_load [--tables 200] [--chatters 50] [--seconds 600] [--think 900]
//
// Writes a fresh database with four bot members per table, starts build/server/gedikhan-server on
// free loopback ports with it, and lets every table's members log in over loopback: the first opens
// an Okey table of one hand, the other three sit down, and the first starts the match, and again
// whenever a match ends. The service plays all their seats (they are bot members, it thinks for
// --think ms a move), so every table plays at once. Meanwhile the chatters talk in the rooms.
// Reported: how late the turn lines (":540") reach a table beyond the thinking time (the service's
// own delay), median and 99th percentile; the chatters' echo delay; hands played; and the server's
// resident memory every minute. Traffic stays on 127.0.0.1 and the run stops by itself.
#include "LoadRun.h"
#include "Passwords.h"
#include "Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

using namespace loadrun;

const QChar F = wire::kAlanAyraci;

// Every Scripted member holds a reference to this one instance and adds to it from its socket
// handlers; main only reads it for the minute lines and the final report.
struct Totals {
    // Filled only by managers, one entry per ":540" after the first of a match. For example, with
    // think 900 a line arriving 950 ms after the previous one stores 50; anything quicker than the
    // thinking time stores 0.
    std::vector<qint64> turnLateMs;   // a turn line's delay beyond the thinking time
    std::vector<qint64> echoMs;       // chat line to its echo
    int hands = 0;
    int matches = 0;
    // Counts every disconnect of any member, including chatters. Disconnects after the final print
    // are not reported.
    int drops = 0;
};

// Used both when the password hash is written to the database and when logging in, so the two
// always agree.
QString passwordOf(const QString &nick)
{
    return QStringLiteral("yuk-parola-") + nick;
}

// One scripted member: a seat of a table (the first of each table manages it) or a chatter.
class Scripted : public QObject {
public:
    enum class Role { Manager, Sitter, Chatter };
    // The signals are connected before connectToHost, so the connected handler cannot be missed.
    // The member then only reacts to what the server sends through handle.
    Scripted(QString nick, quint16 port, Role role, Totals &totals, qint64 thinkMs)
        : nick_(std::move(nick)), role_(role), totals_(totals), thinkMs_(thinkMs)
    {
        connect(&socket_, &QTcpSocket::connected, this, [this] { send(QStringLiteral(":000 -")); });
        connect(&socket_, &QTcpSocket::readyRead, this,
                [this] { eachLine(socket_, buffer_, [this](const QString &line) { handle(line); }); });
        connect(&socket_, &QTcpSocket::disconnected, this, [this] { ++totals_.drops; });
        // Single-shot, so each say() arms the next line with a fresh random delay.
        chat_.setSingleShot(true);
        connect(&chat_, &QTimer::timeout, this, [this] { say(); });
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    }

    bool inRoom() const { return inRoom_; }
    int table() const { return table_; }
    // A sitter takes its seat at the manager's table.
    void sit(int table, int seat) { send(QStringLiteral(":120 ") + QString::number(seat) + F + QString::number(table)); }
    void open()
    {
        // The same fixed option fields go out for every table; only the nick changes.
        send(QStringLiteral(":110 ") + nick_ + F + QStringLiteral("2") + F + QStringLiteral("0") + F + QStringLiteral("0")
             + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("1") + F
             + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("1"));
    }
    // Called by main once every table is full, and again 500 ms after each ":172".
    void startMatch() { send(QStringLiteral(":160 ")); }
    // players_ becomes 1 when the manager's own ":120" reply arrives and grows with each ":114"
    // for its table.
    bool seated(int players) const { return players_ >= players; }

private:
    // Every outgoing line gets a tab and newline before encoding.
    void send(const QString &line) { socket_.write(wire::encode(line + QStringLiteral("\t\n"))); }

    // Dispatches on the first four characters, so the keep-alive ":PING" is matched as ":PIN". The
    // payload starts at index 5, after the code and one space.
    void handle(const QString &line)
    {
        const QString code = line.left(4);
        if (code == QLatin1String(":PIN")) {
            send(QStringLiteral(":PING"));   // the keep-alive answered, as the client does
        } else if (code == QLatin1String(":010")) {
            send(loginLine(line.mid(5), nick_, passwordOf(nick_)));
        } else if (code == QLatin1String(":012")) {
            // For chatters the first line is due 1000 to 3999 ms after entering the room.
            inRoom_ = true;
            if (role_ == Role::Chatter)
                chat_.start(1000 + int(QRandomGenerator::global()->bounded(3000)));
        } else if (code == QLatin1String(":120") && role_ == Role::Manager) {
            // table_ stays 0 until this reply arrives; main's wait after open() treats 0 as "not
            // yet opened".
            table_ = Veri_Parcala(line.mid(5), F).number(0);
            players_ = 1;
        } else if (code == QLatin1String(":114") && role_ == Role::Manager) {
            // Rooms hold up to 20 tables, so ":114" lines for other tables in the room are dropped
            // by comparing the first field.
            if (Veri_Parcala(line.mid(5), F).number(0) == table_)
                ++players_;
        } else if (role_ == Role::Manager && (code == QLatin1String(":560") || code == QLatin1String(":540"))) {
            // Both ":560" and ":540" restart the timer, but only ":540" records a delay. For
            // example, previous line at 0, ":540" at 1030 ms, think 900 gives 130 ms.
            if (Veri_Parcala(line.mid(5), F).number(0) != table_)
                return;
            if (code == QLatin1String(":540") && lastTurn_.isValid())
                totals_.turnLateMs.push_back(std::max<qint64>(0, lastTurn_.elapsed() - thinkMs_));
            lastTurn_.start();
        } else if (role_ == Role::Manager && code == QLatin1String(":425")) {
            // Only managers count, so each table adds a hand once even though all four members
            // receive the line.
            if (Veri_Parcala(line.mid(5), F).at(1).contains(QLatin1String(". El")))
                ++totals_.hands;
        } else if (role_ == Role::Manager && code == QLatin1String(":172")) {
            ++totals_.matches;
            // Without this, the first ":540" of the next match would count the 500 ms pause and
            // the start-up as lateness.
            lastTurn_.invalidate();
            QTimer::singleShot(500, this, [this] { startMatch(); });
        } else if (code == QLatin1String(":140") && role_ == Role::Chatter) {
            const Fields f = Veri_Parcala(line.mid(5), F);
            // An echo is matched by this chatter's nick in field 0 and the exact text in field 5.
            // Lines with fewer than six fields, or text not pending, are ignored.
            if (f.size() >= 6 && f[0] == nick_) {
                const auto it = pending_.find(f[5]);
                if (it != pending_.end()) {
                    totals_.echoMs.push_back(it.value().elapsed());
                    pending_.erase(it);
                }
            }
        }
    }

    void say()
    {
        // The counter makes each text unique for this chatter, and the nick makes it unique across
        // chatters, so pending_ keys never collide.
        const QString text = QStringLiteral("%1 satır %2").arg(nick_).arg(++counter_);
        send(QStringLiteral(":140 ") + text);
        QElapsedTimer t;
        t.start();
        pending_.insert(text, t);
        // The next line follows 2000 to 5999 ms later.
        chat_.start(2000 + int(QRandomGenerator::global()->bounded(4000)));
    }

    QString nick_;
    Role role_;
    Totals &totals_;
    qint64 thinkMs_;
    QTcpSocket socket_;
    QByteArray buffer_;
    QTimer chat_;
    bool inRoom_ = false;
    int table_ = 0;
    int players_ = 0;
    int counter_ = 0;
    QElapsedTimer lastTurn_;
    // Entries whose echo never arrives stay here and are never counted.
    QHash<QString, QElapsedTimer> pending_;
};

// One bot member per seat, and the chatters as ordinary members, written before the service starts.
bool writeMembers(const QString &path, int tables, int chatters)
{
    Storage storage;
    QString why;
    // The run stops if either password setup or opening the database fails.
    if (!passwords::init() || !storage.open(path, &why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return false;
    }
    // Members follow the nick scheme main logs in with. For example, with tables = 200, oy0000 to
    // oy0799 are bots and sh000 to sh049 are chatters.
    for (int i = 0; i < 4 * tables + chatters; ++i) {
        Member m;
        m.nick = i < 4 * tables ? QStringLiteral("oy%1").arg(i, 4, 10, QLatin1Char('0'))
                                : QStringLiteral("sh%1").arg(i - 4 * tables, 3, 10, QLatin1Char('0'));
        m.passwordHash = passwords::hash(passwordOf(m.nick), true);
        m.bot = i < 4 * tables;
        // Stops at the first member that cannot be hashed or added.
        if (m.passwordHash.isEmpty() || storage.addMember(m) <= 0)
            return false;
    }
    return true;
}

// The last lines the server wrote.
QString tail(const QString &path)
{
    QFile log(path);
    // Keeps only the last 1500 characters. An unreadable log gives an empty string.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).right(1500) : QString();
}

// Between checks it calls runFor(50), which keeps the sockets served. The result comes from a last
// check, so a condition met right at the deadline still counts as done.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        runFor(50);
    return done();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int tables = option(args, QStringLiteral("--tables"), 200);
    const int chatters = option(args, QStringLiteral("--chatters"), 50);
    const int seconds = option(args, QStringLiteral("--seconds"), 600);
    const int think = option(args, QStringLiteral("--think"), 900);
    const int tablesPerRoom = 20;
    // Rounds up: 200 tables give 10 rooms, 201 give 11.
    const int rooms = (tables + tablesPerRoom - 1) / tablesPerRoom;
    const QString server = QDir(app.applicationDirPath()).filePath(QStringLiteral("../server/gedikhan-server"));

    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("tables.sqlite"));
    if (!writeMembers(db, tables, chatters))
        return 1;
    const quint16 web = freePort(), friends = freePort();
    // The rooms listen on consecutive ports: a run of free ones clear of the other two.
    quint16 firstRoom = 0;
    // Tries bases 42000, 42100 and so on below 60000, and takes the first where every room port
    // can be bound and none equals the web or friends port. Each probe is destroyed at the end of
    // its iteration, which releases the port again.
    for (quint16 base = 42000; base < 60000 && firstRoom == 0; base = quint16(base + 100)) {
        bool free = true;
        for (int k = 0; k < rooms && free; ++k) {
            QTcpServer probe;
            free = quint16(base + k) != web && quint16(base + k) != friends
                   && probe.listen(QHostAddress::LocalHost, quint16(base + k));
        }
        if (free)
            firstRoom = base;
    }
    QProcess process;
    process.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    const QStringList arguments = {QStringLiteral("--db"), db, QStringLiteral("--web-port"), QString::number(web),
                                   QStringLiteral("--first-room-port"), QString::number(firstRoom),
                                   QStringLiteral("--rooms"), QString::number(rooms),
                                   QStringLiteral("--friends-port"), QString::number(friends),
                                   QStringLiteral("--bots"), QStringLiteral("0"),
                                   QStringLiteral("--bot-think"), QString::number(think),
                                   QStringLiteral("--login-rate"), QStringLiteral("100000")};
    if (!startService(process, server, arguments, quint16(firstRoom + rooms - 1))) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(server));
        return 1;
    }
    const qint64 pid = process.processId();

    Totals totals;
    std::vector<std::unique_ptr<Scripted>> seats, talkers;
    for (int i = 0; i < 4 * tables; ++i) {
        // Pauses 100 ms after every 20th seat to spread the logins.
        if (i % 20 == 19)
            runFor(100);   // logins a few at a time, as people come
        // Four seats per table and 20 tables per room. For example, seat 85 is table 21, so room 1
        // on port firstRoom + 1.
        const quint16 port = quint16(firstRoom + (i / 4) / tablesPerRoom);
        // Seats 4t to 4t+3 form table t, and the first of each four manages it.
        seats.push_back(std::make_unique<Scripted>(QStringLiteral("oy%1").arg(i, 4, 10, QLatin1Char('0')), port,
                                                 i % 4 == 0 ? Scripted::Role::Manager : Scripted::Role::Sitter, totals,
                                                 think));
    }
    for (int i = 0; i < chatters; ++i) {
        if (i % 10 == 9)
            runFor(100);   // within the service's login burst, as the seats are
        talkers.push_back(std::make_unique<Scripted>(QStringLiteral("sh%1").arg(i, 3, 10, QLatin1Char('0')),
                                                   quint16(firstRoom + i % rooms), Scripted::Role::Chatter, totals, think));
    }
    const auto all = [&](const std::function<bool(const Scripted &)> &test) {
        return std::all_of(seats.begin(), seats.end(), [&](const auto &m) { return test(*m); });
    };
    // Only the seats are waited for, up to 120 s; chatters may still be logging in.
    if (!waitUntil([&] { return all([](const Scripted &m) { return m.inRoom(); }); }, 120000)) {
        const auto in = std::count_if(seats.begin(), seats.end(), [](const auto &m) { return m->inRoom(); });
        std::fprintf(stderr, "%lld of %d members got into their rooms; the server said:\n%s\n", qint64(in),
                     4 * tables, qPrintable(tail(dir.filePath(QStringLiteral("server.log")))));
        return 1;
    }
    for (int t = 0; t < tables; ++t)
        seats[std::size_t(4 * t)]->open();
    // The result is not checked. A table that never opened keeps table() 0, and its sitters are
    // sent table 0.
    waitUntil([&] {
        for (int t = 0; t < tables; ++t)
            if (seats[std::size_t(4 * t)]->table() == 0)
                return false;
        return true;
    }, 30000);
    for (int t = 0; t < tables; ++t)
        for (int s = 1; s < 4; ++s)
            seats[std::size_t(4 * t + s)]->sit(seats[std::size_t(4 * t)]->table(), s + 1);
    // Also unchecked, so tables that are not full still get startMatch.
    waitUntil([&] {
        for (int t = 0; t < tables; ++t)
            if (!seats[std::size_t(4 * t)]->seated(4))
                return false;
        return true;
    }, 30000);
    for (int t = 0; t < tables; ++t)
        seats[std::size_t(4 * t)]->startMatch();

    std::printf("%d tables in %d rooms, %d chatters, bots think %d ms; server pid %lld\n", tables, rooms, chatters, think,
                pid);
    const qint64 startKiB = residentKiB(pid);
    std::printf("  0 s: RSS %lld KiB\n", startKiB);
    QElapsedTimer clock;
    clock.start();
    // Stops early if the server process ends. For example, with seconds = 150 it prints at 60 and
    // 120 s, then runs the last 30 s below without a line.
    for (int minute = 1; minute * 60 <= seconds && process.state() == QProcess::Running; ++minute) {
        runFor(60000);
        std::printf("%3d s: RSS %lld KiB, hands %d, turn lines %zu\n", minute * 60, residentKiB(pid), totals.hands,
                    totals.turnLateMs.size());
        std::fflush(stdout);
    }
    if (seconds % 60 != 0)
        runFor((seconds % 60) * 1000);
    const double cpu = [&] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1.0;
        // Splitting after ')' skips the command name, which may contain spaces. Indexes 11 and 12
        // are then utime and stime in clock ticks, summed and divided by ticks per second.
        const QList<QByteArray> f = stat.readAll().split(')').value(1).trimmed().split(' ');
        return double(f.value(11).toLongLong() + f.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }();
    std::printf("\nserver %s after %lld s; RSS %lld KiB (at start %lld KiB), CPU %.1f s\n",
                process.state() == QProcess::Running ? "running" : "ENDED DURING THE RUN", clock.elapsed() / 1000,
                residentKiB(pid), startKiB, cpu);
    std::printf("hands played %d, matches %d, dropped connections %d\n", totals.hands, totals.matches, totals.drops);
    std::printf("turn line beyond the thinking time: median %lld ms, 99th percentile %lld ms (%zu lines)\n",
                percentileOf(totals.turnLateMs, 0.5), percentileOf(totals.turnLateMs, 0.99), totals.turnLateMs.size());
    std::printf("chat echo: median %lld ms, 99th percentile %lld ms (%zu lines)\n", percentileOf(totals.echoMs, 0.5),
                percentileOf(totals.echoMs, 0.99), totals.echoMs.size());
    // Skipped when no hand was played or the stat file could not be read (cpu = -1).
    if (totals.hands > 0 && cpu > 0)
        std::printf("service CPU per hand: %.1f ms\n", 1000.0 * cpu / totals.hands);
    // The server gets up to 5 s to exit after being asked to stop.
    process.terminate();
    process.waitForFinished(5000);
    return 0;
}
