// Load run of the local service, by hand: build/bench/server_load [--clients 200] [--seconds 300]
//                                      build/bench/server_load --abuse [--phase-seconds 20]
//
// Starts build/server/gedikhan-server on free loopback ports with a fresh database, then lets
// scripted clients log in (new nicks, so every first login registers and hashes a password), chat
// and leave, again and again, spread over the run. One observer per room stays the whole time.
// It reports logins, chat lines sent, lines whose echo never reached the sender before the server
// said goodbye, lines an observer of the room never saw, echo delays, and the server's resident
// memory over time. Traffic stays on 127.0.0.1 and the run stops by itself.
//
// With --abuse it runs phases of equal length instead: quiet; web connections that send half a
// request and hold on (up to 1,000 at once, reopened as the server closes them); web posts that
// announce a 256 MiB body and stream it; table-record pages asked with a member's right password
// from four addresses, one request in flight each (every one a full password check); a member
// flooding another with private messages. During
// every phase a probe member asks the room for its own profile every 50 ms and times the answer:
// the room's round trip, median and 99th percentile, against the quiet phase, with the server's
// resident memory at the end of each phase.
#include "LoadRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace loadrun;

// Separates the fields of the lines that are split here (:140, :104) and of the lines built here
// (:240).
const QChar F = wire::kAlanAyraci;

// One Totals is shared by reference among every Client; all of them run on the single event loop
// thread, so they update it in turn.
struct Totals {
    int loginsOk = 0;
    int loginsRefused = 0;
    int sessions = 0;
    int linesSent = 0;
    int echoesLost = 0;     // sent, but the sender saw :108 or a drop before its echo
    // A disconnect while in the room that the client did not ask for by leaving.
    int unexpectedDrops = 0;
    // Milliseconds from sending a line to seeing it come back; sorted only when the run is over.
    std::vector<qint64> echoMs;
    QHash<QString, int> lineRoom;            // line text -> room index
    std::vector<QSet<QString>> observed;     // per room, lines an observer saw
};

// One scripted member whose sessions can be started again: connect, send :000, answer the :010
// challenge with the login line, chat on a timer after :012, and on leave() send :102 and wait for
// the server to end the session.
class Client : public QObject {
public:
    Client(QString nick, int room, quint16 port, Totals &totals, bool observer)
        : nick_(std::move(nick)), room_(room), port_(port), totals_(totals), observer_(observer)
    {
        // Every connection, first or repeated, opens with this line.
        connect(&socket_, &QTcpSocket::connected, this, [this] { send(QStringLiteral(":000 -")); });
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(&socket_, &QTcpSocket::disconnected, this, [this] {
            // settle() runs before inRoom_ is cleared, so lines still waiting at a drop are
            // counted as lost.
            if (inRoom_ && !leaving_)
                ++totals_.unexpectedDrops;
            settle();
            inRoom_ = false;
        });
        // Single shot: say() arms the timer again itself, so stopping it ends the chain of lines.
        chat_.setSingleShot(true);
        connect(&chat_, &QTimer::timeout, this, [this] { say(); });
    }

    void start()
    {
        // Whatever a previous session left waiting counts as lost before the new connection
        // starts.
        leaving_ = false;
        settle();
        buffer_.clear();
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            socket_.abort();
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port_);
    }
    void leave()
    {
        // Not in the room (still logging in, or already out): there is nothing to say goodbye to,
        // so the connection is dropped at once.
        if (!inRoom_) {
            socket_.abort();
            return;
        }
        // Set before :102 goes out, so the disconnect that follows is not counted as an unexpected
        // drop.
        leaving_ = true;
        chat_.stop();
        send(QStringLiteral(":102 "));
    }
    bool inRoom() const { return inRoom_; }

private:
    void send(const QString &line) { socket_.write(wire::encode(line + QStringLiteral("\t\n"))); }

    void read()
    {
        // A line cut across two reads stays in buffer_ until its newline arrives.
        eachLine(socket_, buffer_, [this](const QString &line) { handle(line); });
    }

    void handle(const QString &line)
    {
        // The first four characters are the code; the payload starts after the space at index 4.
        const QString code = line.left(4);
        if (code == QLatin1String(":010")) {
            // The password follows from the nick, so the same member can log in again after its
            // first login registered it.
            send(loginLine(line.mid(5), nick_, QStringLiteral("yuk-parola-") + nick_));
        } else if (code == QLatin1String(":012")) {
            inRoom_ = true;
            ++totals_.loginsOk;
            ++totals_.sessions;
            if (!observer_)
                chat_.start(1500 + int(QRandomGenerator::global()->bounded(3000)));
        } else if (code == QLatin1String(":011") || code == QLatin1String(":013")) {
            ++totals_.loginsRefused;
        } else if (code == QLatin1String(":140")) {
            // Field 0 is the sender's nick and field 5 the text; shorter lines are ignored.
            const Fields f = Veri_Parcala(line.mid(5), F);
            if (f.size() < 6)
                return;
            // The observer records every line of its room, whoever sent it.
            if (observer_)
                totals_.observed[room_].insert(f[5]);
            // Only the client's own lines are matched against what it is waiting for.
            if (f[0] == nick_) {
                const auto it = pending_.find(f[5]);
                if (it != pending_.end()) {
                    // Milliseconds since say() queued the line.
                    totals_.echoMs.push_back(it.value().elapsed());
                    pending_.erase(it);
                }
            }
        } else if (code == QLatin1String(":108")) {
            // After :108 any line still waiting is lost, and the client is out of the room, so the
            // disconnect that follows is not a drop.
            settle();
            inRoom_ = false;
        }
    }

    void say()
    {
        if (!inRoom_ || leaving_)
            return;
        // Nick, counter and a random number keep every text distinct, which pending_ and lineRoom
        // need, as both are keyed by the text.
        const QString text = QStringLiteral("%1 satır %2 %3").arg(nick_).arg(++counter_).arg(QRandomGenerator::global()->generate());
        send(QStringLiteral(":140 ") + text);
        // The timer starts once the line is queued on the socket.
        QElapsedTimer t;
        t.start();
        pending_.insert(text, t);
        totals_.lineRoom.insert(text, room_);
        ++totals_.linesSent;
        // Each following line comes 2 to 6 s after the last.
        chat_.start(2000 + int(QRandomGenerator::global()->bounded(4000)));
    }

    // Whatever is still waiting for its echo when the session ends is lost.
    void settle()
    {
        // Called at a disconnect, at :108 and at start(); clearing the hash means each waiting
        // line is counted at most once.
        totals_.echoesLost += int(pending_.size());
        pending_.clear();
    }

    QString nick_;
    int room_;
    quint16 port_;
    Totals &totals_;
    bool observer_;
    QTcpSocket socket_;
    QByteArray buffer_;
    QTimer chat_;
    bool inRoom_ = false;
    bool leaving_ = false;
    int counter_ = 0;
    QHash<QString, QElapsedTimer> pending_;
};



// A member of a room, logged in once: the probe (asks for its own profile and times the answer),
// the target (only reads) or the flooder (sends private messages to the target as fast as it can).
class RoomMember : public QObject {
public:
    enum class Role { Probe, Target, Flooder };
    RoomMember(QString nick, quint16 port, Role role) : nick_(std::move(nick)), role_(role)
    {
        connect(&socket_, &QTcpSocket::connected, this, [this] { send(QStringLiteral(":000 -")); });
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(&tick_, &QTimer::timeout, this, [this] { act(); });
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    int id() const { return id_; }
    void aim(int target) { target_ = target; }
    // The probe acts every 50 ms and the flooder every 10 ms; the target's ticks do nothing.
    void run(bool on) { on ? tick_.start(role_ == Role::Probe ? 50 : 10) : tick_.stop(); }
    // Hands over the samples gathered so far and starts again with none.
    std::vector<qint64> takeSamples() { return std::exchange(samples_, {}); }   // microseconds
    qint64 sent() const { return sent_; }
    qint64 received() const { return received_; }

private:
    void send(const QString &line) { socket_.write(wire::encode(line + QStringLiteral("\t\n"))); }
    void read() { eachLine(socket_, buffer_, [this](const QString &line) { handle(line); }); }
    void handle(const QString &line)
    {
        const QString code = line.left(4);
        if (code == QLatin1String(":010")) {
            // All three members use the same password, the one the table-record posts send for the
            // probe's nick.
            send(loginLine(line.mid(5), nick_, QStringLiteral("yuk-parola")));
        } else if (code == QLatin1String(":104") && id_ == 0) {
            // The member's id comes from field 10 of a :104 line; once it is set, later :104 lines
            // leave it alone.
            id_ = Veri_Parcala(line.mid(5), F).items().value(10).toInt();
        } else if (code == QLatin1String(":241") && asking_) {
            // Only an answer to a question in flight is timed, in microseconds.
            samples_.push_back(asked_.nsecsElapsed() / 1000);
            asking_ = false;
        } else if (code == QLatin1String(":240")) {
            ++received_;
        }
    }
    void act()
    {
        // Nothing is sent until the member knows its id.
        if (id_ == 0)
            return;
        if (role_ == Role::Probe) {
            // One question at a time: a new one goes only after the answer, or after 5 s without
            // one.
            if (asking_ && asked_.elapsed() < 5000)
                return;
            if (asking_)
                samples_.push_back(asked_.nsecsElapsed() / 1000);   // a lost answer counts as five seconds
            asking_ = true;
            asked_.start();
            send(QStringLiteral(":241 ") + QString::number(id_));
        } else if (role_ == Role::Flooder && socket_.bytesToWrite() < 256 * 1024) {
            for (int i = 0; i < 50; ++i, ++sent_)
                send(QStringLiteral(":240 ") + QString::number(target_) + F + QStringLiteral("sel %1").arg(sent_));
        }
    }

    QString nick_;
    Role role_;
    QTcpSocket socket_;
    QByteArray buffer_;
    QTimer tick_;
    int id_ = 0;
    int target_ = 0;
    bool asking_ = false;
    QElapsedTimer asked_;
    std::vector<qint64> samples_;
    qint64 sent_ = 0;
    qint64 received_ = 0;
};

// Web connections that hold half a request open, or post a huge body, reopened as the server
// closes them; at most `most` at once.
class WebAbuse : public QObject {
public:
    enum class Kind { HalfOpen, HugeBody };
    WebAbuse(quint16 port, Kind kind, int most) : port_(port), kind_(kind), most_(most)
    {
        // Every 10 ms the set of open connections is topped up.
        connect(&tick_, &QTimer::timeout, this, [this] { top(); });
    }
    ~WebAbuse() override { stop(); }
    void start() { tick_.start(10); }
    void stop()
    {
        tick_.stop();
        // open_ is emptied first, so gone() no longer finds these sockets.
        for (QTcpSocket *s : std::exchange(open_, {}))
            delete s;
    }
    int opened() const { return opened_; }
    int closedByServer() const { return closed_; }
    int refusals() const { return refusals_; }

private:
    void top()
    {
        // At most 20 new connections a tick: 1,000 are open after about 50 ticks.
        for (int i = 0; i < 20 && int(open_.size()) < most_; ++i) {
            auto *s = new QTcpSocket;
            open_.insert(s);
            ++opened_;
            // One byte count per connection, shared by the lambdas that feed it.
            auto sent = std::make_shared<qint64>(0);
            connect(s, &QTcpSocket::connected, s, [this, s, sent] {
                if (kind_ == Kind::HalfOpen) {
                    // The header ends without the empty line, so the request is never complete.
                    s->write("GET /giris_oyuncu_top10.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n");
                } else {
                    // 268435456 bytes is 256 MiB; the body follows in chunks from feed().
                    s->write("POST /oyun/yonetim/00masalog.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 268435456\r\n\r\n");
                    feed(s, sent);
                }
            });
            if (kind_ == Kind::HugeBody)
                connect(s, &QTcpSocket::bytesWritten, s, [this, s, sent] { feed(s, sent); });
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // Counts answers whose start reports a 4xx status.
                if (s->readAll().startsWith("HTTP/1.1 4"))
                    ++refusals_;
            });
            // A disconnect and an error can both report the same socket; the check in gone()
            // counts it once.
            connect(s, &QTcpSocket::disconnected, this, [this, s] { gone(s); });
            connect(s, &QTcpSocket::errorOccurred, this, [this, s] { gone(s); });
            s->connectToHost(QStringLiteral("127.0.0.1"), port_);
        }
    }
    void feed(QTcpSocket *s, const std::shared_ptr<qint64> &sent)
    {
        static const QByteArray chunk(64 * 1024, 'a');
        // At most two 64 KiB chunks wait on the socket at a time, and feeding stops at the
        // announced length.
        if (s->bytesToWrite() < 2 * chunk.size() && *sent < 268435456) {
            s->write(chunk);
            *sent += chunk.size();
        }
    }
    void gone(QTcpSocket *s)
    {
        if (open_.remove(s)) {
            ++closed_;
            // deleteLater, because the call comes from a signal of this very socket.
            s->deleteLater();
        }
    }

    quint16 port_;
    Kind kind_;
    int most_;
    QTimer tick_;
    QSet<QTcpSocket *> open_;
    int opened_ = 0;
    int closed_ = 0;
    int refusals_ = 0;
};

// Table-record pages asked from four loopback addresses with the probe member's password, one
// request in flight per address, each answered page followed by the next request.
class TableRecordPosts : public QObject {
public:
    explicit TableRecordPosts(quint16 port) : port_(port) {}
    ~TableRecordPosts() override { stop(); }
    void start()
    {
        running_ = true;
        for (int i = 2; i <= 5; ++i)
            ask(QStringLiteral("127.0.0.%1").arg(i));
    }
    void stop()
    {
        // Cleared first, so no answer that still arrives starts another request.
        running_ = false;
        for (QTcpSocket *s : std::exchange(open_, {}))
            s->deleteLater();
    }
    int answered() const { return answered_; }

private:
    void ask(const QString &from)
    {
        if (!running_)
            return;
        auto *s = new QTcpSocket;
        open_.insert(s);
        // Binding each socket to its own loopback address makes the server see four different
        // senders.
        s->bind(QHostAddress(from));
        const QByteArray form = "uname=olcer&passwd=yuk-parola&islem=1-1";
        connect(s, &QTcpSocket::connected, s, [s, form] {
            s->write("POST /oyun/yonetim/00masalog.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                     + QByteArray::number(form.size()) + "\r\n\r\n" + form);
        });
        // The server keeps the connection open after its answer: a whole page ends this request.
        auto got = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, from, got] {
            *got += s->readAll();
            // A socket no longer in open_ (after stop()) is not counted and starts nothing.
            if (!got->contains("</html>") || !open_.remove(s))
                return;
            ++answered_;
            // The connection is cut by hand since the server keeps it open; only then does the
            // next request from this address go out.
            s->abort();
            s->deleteLater();
            ask(from);
        });
        s->connectToHost(QStringLiteral("127.0.0.1"), port_);
    }

    quint16 port_;
    bool running_ = false;
    QSet<QTcpSocket *> open_;
    int answered_ = 0;
};


int abuse(quint16 webPort, quint16 roomPort, qint64 pid, int phaseSeconds)
{
    // Room for a thousand sockets of our own.
    rlimit limit{};
    // The soft limit on open files is raised to the hard limit, to hold a thousand connections of
    // our own.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    RoomMember probe(QStringLiteral("olcer"), roomPort, RoomMember::Role::Probe);
    RoomMember target(QStringLiteral("hedef"), roomPort, RoomMember::Role::Target);
    RoomMember flooder(QStringLiteral("selci"), roomPort, RoomMember::Role::Flooder);
    // Up to 10 s for all three members to log in and learn their ids.
    for (int i = 0; i < 100 && (probe.id() == 0 || target.id() == 0 || flooder.id() == 0); ++i)
        runFor(100);
    if (probe.id() == 0 || target.id() == 0 || flooder.id() == 0) {
        std::fprintf(stderr, "the members could not log in\n");
        return 1;
    }
    // The flooder needs the target's id before it can send to it.
    flooder.aim(target.id());
    probe.run(true);
    runFor(1000);
    // The first second of answers is a warm-up and is thrown away.
    probe.takeSamples();

    WebAbuse halfOpen(webPort, WebAbuse::Kind::HalfOpen, 1000);
    WebAbuse hugeBody(webPort, WebAbuse::Kind::HugeBody, 8);
    TableRecordPosts tableRecords(webPort);
    struct Phase {
        const char *name;
        std::function<void(bool)> onOff;
        std::function<QString()> report;
    };
    // The phases run in this order; the first, quiet one sets the baseline for the ratios.
    const Phase phases[] = {
        {"quiet", [](bool) {}, [] { return QString(); }},
        {"half-open web requests", [&](bool on) { on ? halfOpen.start() : halfOpen.stop(); },
         [&] { return QStringLiteral("opened %1, closed by the server %2").arg(halfOpen.opened()).arg(halfOpen.closedByServer()); }},
        {"256 MiB web posts", [&](bool on) { on ? hugeBody.start() : hugeBody.stop(); },
         [&] { return QStringLiteral("opened %1, refused with 4xx %2").arg(hugeBody.opened()).arg(hugeBody.refusals()); }},
        {"table-record posts", [&](bool on) { on ? tableRecords.start() : tableRecords.stop(); },
         [&] { return QStringLiteral("pages answered %1").arg(tableRecords.answered()); }},
        {"private message flood", [&](bool on) { flooder.run(on); },
         [&] { return QStringLiteral("sent %1, reached the target %2").arg(flooder.sent()).arg(target.received()); }},
    };
    std::printf("abuse phases of %d s, room round trip (own profile, every 50 ms):\n", phaseSeconds);
    double quietMedian = -1, quietP99 = -1;
    for (const Phase &phase : phases) {
        phase.onOff(true);
        runFor(phaseSeconds * 1000);
        // Samples and memory are taken while the phase's load is still on.
        const std::vector<qint64> samples = probe.takeSamples();
        const qint64 rss = residentKiB(pid);
        phase.onOff(false);
        // Microseconds to milliseconds; percentileOf gives -1 for no samples, printed as -0.00.
        const double med = double(percentileOf(samples, 0.5)) / 1000, p99 = double(percentileOf(samples, 0.99)) / 1000;
        const double most = samples.empty() ? -1 : double(*std::max_element(samples.begin(), samples.end())) / 1000;
        // Only the first phase gets here with quietMedian still negative.
        if (quietMedian < 0) {
            quietMedian = med;
            quietP99 = p99;
        }
        std::printf("  %-24s %4zu answers, median %.2f ms (%.1fx quiet), p99 %.2f ms (%.1fx quiet), max %.2f ms; "
                    "server memory %lld KiB; %s\n",
                    phase.name, samples.size(), med, med / quietMedian, p99, p99 / quietP99, most, rss,
                    qPrintable(phase.report()));
        runFor(2000);   // let the server settle between phases
        // Answers from the settling pause are not counted in the next phase.
        probe.takeSamples();
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int clients = option(args, QStringLiteral("--clients"), 200);
    const int seconds = option(args, QStringLiteral("--seconds"), 300);
    const int rooms = 4;
    // The server is looked for next to this program's folder.
    const QString server = QDir(app.applicationDirPath()).filePath(QStringLiteral("../server/gedikhan-server"));

    QTemporaryDir dir;
    // Room r listens on firstRoom + r, so rooms 0 to 3 use four consecutive ports from firstRoom.
    const quint16 web = freePort(), friends = freePort(), firstRoom = freePort();
    QProcess process;
    // The server's error output goes to a log in the temporary folder.
    process.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    const QStringList arguments = {QStringLiteral("--db"), dir.filePath(QStringLiteral("load.sqlite")),
                                   QStringLiteral("--web-port"), QString::number(web),
                                   QStringLiteral("--first-room-port"), QString::number(firstRoom),
                                   QStringLiteral("--rooms"), QString::number(rooms),
                                   QStringLiteral("--friends-port"), QString::number(friends),
                                   QStringLiteral("--bots"), QStringLiteral("0"),
                                   QStringLiteral("--login-rate"), QStringLiteral("100000"),
                                   QStringLiteral("--register-rate"), QStringLiteral("100000")};
    // The last room port answering means every room is open.
    if (!startService(process, server, arguments, quint16(firstRoom + rooms - 1))) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(server));
        return 1;
    }
    const qint64 pid = process.processId();
    if (args.contains(QStringLiteral("--abuse"))) {
        std::printf("server pid %lld, memory at start %lld KiB\n", pid, residentKiB(pid));
        const int result = abuse(web, firstRoom, pid, option(args, QStringLiteral("--phase-seconds"), 20));
        // A server that ended early is reported in capitals.
        std::printf("server %s, memory at the end %lld KiB\n",
                    process.state() == QProcess::Running ? "still running" : "ENDED DURING THE RUN", residentKiB(pid));
        process.terminate();
        // terminate() first; kill() only when the server has not finished within 20 s.
        if (!process.waitForFinished(20000))
            process.kill();
        return result;
    }
    std::printf("server pid %lld, %d clients, %d s, %d rooms, memory at start %lld KiB\n", pid, clients, seconds, rooms,
                residentKiB(pid));

    Totals totals;
    // One set of seen lines per room, indexed by the room number.
    totals.observed.resize(rooms);
    std::vector<std::unique_ptr<Client>> all;
    for (int r = 0; r < rooms; ++r) {
        // One observer per room, logged in from the start and never made to leave until the end.
        all.push_back(std::make_unique<Client>(QStringLiteral("gozcu%1").arg(r), r, quint16(firstRoom + r), totals, true));
        all.back()->start();
    }
    // Scripted members: join spread over the first fifth of the run, stay 30 to 120 s, come back
    // 5 to 20 s later, until the last 20 s.
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = qint64(seconds) * 1000;
    for (int i = 0; i < clients; ++i) {
        const int r = i % rooms;
        // Nicks are padded to three digits: client 7 is yuk007.
        all.push_back(std::make_unique<Client>(QStringLiteral("yuk%1").arg(i, 3, 10, QLatin1Char('0')), r,
                                               quint16(firstRoom + r), totals, false));
        Client *c = all.back().get();
        // The timer is a child of its client and goes with it.
        auto *life = new QTimer(c);
        life->setSingleShot(true);
        // Alternates: a member in the room leaves and comes back in 5 to 20 s; one outside logs in
        // for 30 to 120 s, but only while more than 20 s of the run remain, after which the timer
        // is not armed again.
        QObject::connect(life, &QTimer::timeout, c, [c, life, &clock, endMs] {
            if (c->inRoom()) {
                c->leave();
                life->start(5000 + int(QRandomGenerator::global()->bounded(15000)));
            } else if (clock.elapsed() < endMs - 20000) {
                c->start();
                life->start(30000 + int(QRandomGenerator::global()->bounded(90000)));
            }
        });
        // Starts are spread over the first fifth of the run: 200 clients in 300 s start 300 ms
        // apart, the last at 3 + 59.7 s; qint64 keeps i * endMs from overflowing.
        life->start(3000 + int(qint64(i) * endMs / 5 / clients));
    }

    std::vector<std::pair<int, qint64>> memory;
    QTimer sampler;
    // Every 10 s the second of the run and the server's resident memory are recorded.
    QObject::connect(&sampler, &QTimer::timeout, [&] { memory.emplace_back(int(clock.elapsed() / 1000), residentKiB(pid)); });
    sampler.start(10000);
    bool crashed = false;
    // The server ending stops the run at once and marks it as a crash.
    QObject::connect(&process, &QProcess::finished, [&] { crashed = true; app.quit(); });
    // At the end every client leaves, and 3 s more let the goodbyes and echoes arrive before the
    // loop quits.
    QTimer::singleShot(int(endMs), &app, [&] {
        for (auto &c : all)
            c->leave();
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    });
    app.exec();
    sampler.stop();

    int observerMissed = 0;
    // A sent line counts as missed when its room's observer never saw it.
    for (auto it = totals.lineRoom.cbegin(); it != totals.lineRoom.cend(); ++it)
        if (!totals.observed[it.value()].contains(it.key()))
            ++observerMissed;
    std::sort(totals.echoMs.begin(), totals.echoMs.end());
    // The index p * (n - 1) is truncated: with 101 delays the 99th percentile is element 99.
    auto percentile = [&](double p) {
        return totals.echoMs.empty() ? 0 : totals.echoMs[size_t(p * double(totals.echoMs.size() - 1))];
    };
    std::printf("server %s\n", crashed ? "ENDED DURING THE RUN" : "still running at the end");
    std::printf("logins accepted %d, refused %d, sessions %d, unexpected drops %d\n", totals.loginsOk,
                totals.loginsRefused, totals.sessions, totals.unexpectedDrops);
    std::printf("chat lines sent %d, echoes lost %d, missed by the room's observer %d\n", totals.linesSent,
                totals.echoesLost, observerMissed);
    std::printf("echo delay ms: median %lld, 99th percentile %lld, max %lld\n", percentile(0.5), percentile(0.99),
                totals.echoMs.empty() ? 0LL : totals.echoMs.back());
    std::printf("server memory (s: KiB):");
    for (const auto &[s, kib] : memory)
        std::printf(" %d:%lld", s, kib);
    std::printf("\n");
    if (memory.size() >= 4) {
        // With 30 samples, the early value is sample 10; the max with 1 avoids dividing by zero.
        const qint64 early = memory[memory.size() / 3].second, late = memory.back().second;
        std::printf("memory from a third of the run to its end: %lld -> %lld KiB (%.2fx)\n", early, late,
                    double(late) / double(std::max<qint64>(early, 1)));
    }
    if (!crashed) {
        // Disconnected first, so the finish our own terminate() causes is not taken for a crash.
        QObject::disconnect(&process, nullptr, nullptr, nullptr);
        process.terminate();
        if (!process.waitForFinished(20000))
            process.kill();
        process.waitForFinished(5000);
    }
    // A crash, a lost echo or a line the observer missed makes the exit code 1.
    return crashed || totals.echoesLost > 0 || observerMissed > 0 ? 1 : 0;
}
