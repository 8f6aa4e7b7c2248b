// Load run of the local service, by hand: build/bench/server_load [--clients 200] [--seconds 300]
//
// Starts build/server/gedikhan-server on free loopback ports with a fresh database, then lets
// scripted clients log in (new nicks, so every first login registers and hashes a password), chat
// and leave, again and again, spread over the run. One observer per room stays the whole time.
// It reports logins, chat lines sent, lines whose echo never reached the sender before the server
// said goodbye, lines an observer of the room never saw, echo delays, and the server's resident
// memory over time. Traffic stays on 127.0.0.1 and the run stops by itself.
#include "protocol/Handshake.h"
#include "protocol/Wire.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QChar F = wire::kAlanAyraci;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Totals {
    int loginsOk = 0;
    int loginsRefused = 0;
    int sessions = 0;
    int linesSent = 0;
    int echoesLost = 0;     // sent, but the sender saw :108 or a drop before its echo
    int unexpectedDrops = 0;
    std::vector<qint64> echoMs;
    QHash<QString, int> lineRoom;            // line text -> room index
    std::vector<QSet<QString>> observed;     // per room, lines an observer saw
};

class Client : public QObject {
public:
    Client(QString nick, int room, quint16 port, Totals &totals, bool observer)
        : nick_(std::move(nick)), room_(room), port_(port), totals_(totals), observer_(observer)
    {
        connect(&socket_, &QTcpSocket::connected, this, [this] { send(QStringLiteral(":000 -")); });
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(&socket_, &QTcpSocket::disconnected, this, [this] {
            if (inRoom_ && !leaving_)
                ++totals_.unexpectedDrops;
            settle();
            inRoom_ = false;
        });
        chat_.setSingleShot(true);
        connect(&chat_, &QTimer::timeout, this, [this] { say(); });
    }

    void start()
    {
        leaving_ = false;
        settle();
        buffer_.clear();
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            socket_.abort();
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port_);
    }
    void leave()
    {
        if (!inRoom_) {
            socket_.abort();
            return;
        }
        leaving_ = true;
        chat_.stop();
        send(QStringLiteral(":102 "));
    }
    bool inRoom() const { return inRoom_; }

private:
    void send(const QString &line) { socket_.write(wire::encode(line + QStringLiteral("\t\n"))); }

    void read()
    {
        buffer_ += socket_.readAll();
        qsizetype end;
        while ((end = buffer_.indexOf('\n')) >= 0) {
            const QString line = wire::decode(buffer_.left(end));
            buffer_.remove(0, end + 1);
            handle(line);
        }
    }

    void handle(const QString &line)
    {
        const QString code = line.left(4);
        if (code == QLatin1String(":010")) {
            send(QStringLiteral(":010 ") + Handshake_Cevabi(line.mid(5), HandshakeRule{}) + F + nick_ + F
                 + QStringLiteral("yuk-parola-") + nick_ + F + QStringLiteral("00:00:00:00:00:00") + F
                 + QStringLiteral("YUK") + F + QStringLiteral("1.23"));
        } else if (code == QLatin1String(":012")) {
            inRoom_ = true;
            ++totals_.loginsOk;
            ++totals_.sessions;
            if (!observer_)
                chat_.start(1500 + int(QRandomGenerator::global()->bounded(3000)));
        } else if (code == QLatin1String(":011") || code == QLatin1String(":013")) {
            ++totals_.loginsRefused;
        } else if (code == QLatin1String(":140")) {
            const Fields f = Veri_Parcala(line.mid(5), F);
            if (f.size() < 6)
                return;
            if (observer_)
                totals_.observed[room_].insert(f[5]);
            if (f[0] == nick_) {
                const auto it = pending_.find(f[5]);
                if (it != pending_.end()) {
                    totals_.echoMs.push_back(it.value().elapsed());
                    pending_.erase(it);
                }
            }
        } else if (code == QLatin1String(":108")) {
            settle();
            inRoom_ = false;
        }
    }

    void say()
    {
        if (!inRoom_ || leaving_)
            return;
        const QString text = QStringLiteral("%1 satır %2 %3").arg(nick_).arg(++counter_).arg(QRandomGenerator::global()->generate());
        send(QStringLiteral(":140 ") + text);
        QElapsedTimer t;
        t.start();
        pending_.insert(text, t);
        totals_.lineRoom.insert(text, room_);
        ++totals_.linesSent;
        chat_.start(2000 + int(QRandomGenerator::global()->bounded(4000)));
    }

    // Whatever is still waiting for its echo when the session ends is lost.
    void settle()
    {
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

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
    };
    const int clients = option(QStringLiteral("--clients"), 200);
    const int seconds = option(QStringLiteral("--seconds"), 300);
    const int rooms = 4;
    const QString server = QDir(app.applicationDirPath()).filePath(QStringLiteral("../server/gedikhan-server"));

    QTemporaryDir dir;
    const quint16 web = freePort(), friends = freePort(), firstRoom = freePort();
    QProcess process;
    process.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    process.start(server, {QStringLiteral("--db"), dir.filePath(QStringLiteral("load.sqlite")), QStringLiteral("--web-port"),
                           QString::number(web), QStringLiteral("--first-room-port"), QString::number(firstRoom),
                           QStringLiteral("--rooms"), QString::number(rooms), QStringLiteral("--friends-port"),
                           QString::number(friends), QStringLiteral("--bots"), QStringLiteral("0"),
                           QStringLiteral("--login-rate"), QStringLiteral("100000")});
    if (!process.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(server));
        return 1;
    }
    QTcpSocket probe;
    for (int i = 0; i < 100; ++i) {
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(firstRoom + rooms - 1));
        if (probe.waitForConnected(100))
            break;
        probe.abort();
        QThread::msleep(100);
    }
    probe.abort();
    const qint64 pid = process.processId();
    std::printf("server pid %lld, %d clients, %d s, %d rooms, memory at start %lld KiB\n", pid, clients, seconds, rooms,
                residentKiB(pid));

    Totals totals;
    totals.observed.resize(rooms);
    std::vector<std::unique_ptr<Client>> all;
    for (int r = 0; r < rooms; ++r) {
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
        all.push_back(std::make_unique<Client>(QStringLiteral("yuk%1").arg(i, 3, 10, QLatin1Char('0')), r,
                                               quint16(firstRoom + r), totals, false));
        Client *c = all.back().get();
        auto *life = new QTimer(c);
        life->setSingleShot(true);
        QObject::connect(life, &QTimer::timeout, c, [c, life, &clock, endMs] {
            if (c->inRoom()) {
                c->leave();
                life->start(5000 + int(QRandomGenerator::global()->bounded(15000)));
            } else if (clock.elapsed() < endMs - 20000) {
                c->start();
                life->start(30000 + int(QRandomGenerator::global()->bounded(90000)));
            }
        });
        life->start(3000 + int(qint64(i) * endMs / 5 / clients));
    }

    std::vector<std::pair<int, qint64>> memory;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { memory.emplace_back(int(clock.elapsed() / 1000), residentKiB(pid)); });
    sampler.start(10000);
    bool crashed = false;
    QObject::connect(&process, &QProcess::finished, [&] { crashed = true; app.quit(); });
    QTimer::singleShot(int(endMs), &app, [&] {
        for (auto &c : all)
            c->leave();
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    });
    app.exec();
    sampler.stop();

    int observerMissed = 0;
    for (auto it = totals.lineRoom.cbegin(); it != totals.lineRoom.cend(); ++it)
        if (!totals.observed[it.value()].contains(it.key()))
            ++observerMissed;
    std::sort(totals.echoMs.begin(), totals.echoMs.end());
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
        const qint64 early = memory[memory.size() / 3].second, late = memory.back().second;
        std::printf("memory from a third of the run to its end: %lld -> %lld KiB (%.2fx)\n", early, late,
                    double(late) / double(std::max<qint64>(early, 1)));
    }
    if (!crashed) {
        QObject::disconnect(&process, nullptr, nullptr, nullptr);
        process.terminate();
        if (!process.waitForFinished(20000))
            process.kill();
        process.waitForFinished(5000);
    }
    return crashed || totals.echoesLost > 0 || observerMissed > 0 ? 1 : 0;
}
