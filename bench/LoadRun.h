// Pieces shared by the load runs of the local service: free ports, the login line of a scripted
// member, reading lines off a socket, the server's resident memory and percentiles.
#pragma once

#include "protocol/Handshake.h"
#include "protocol/Wire.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace loadrun {

// "--name value" on the command line, or the fallback.
inline int option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

// Starts the service and waits until the room on the given port (the last one it opens) answers.
inline bool startService(QProcess &process, const QString &program, const QStringList &arguments, quint16 lastRoomPort)
{
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return false;
    for (int i = 0; i < 100; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), lastRoomPort);
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(100);
    }
    return false;
}

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The answer to the room's challenge: the login line of a scripted member.
inline QString loginLine(const QString &challenge, const QString &nick, const QString &password)
{
    const QChar F = wire::kAlanAyraci;
    return QStringLiteral(":010 ") + Handshake_Cevabi(challenge, HandshakeRule{}) + F + nick + F + password + F
           + QStringLiteral("00:00:00:00:00:00") + F + QStringLiteral("YUK") + F + QStringLiteral("1.23");
}

// Reads what arrived and hands over every complete line, decoded.
inline void eachLine(QTcpSocket &socket, QByteArray &buffer, const std::function<void(const QString &)> &handle)
{
    buffer += socket.readAll();
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QString line = wire::decode(buffer.left(end));
        buffer.remove(0, end + 1);
        handle(line);
    }
}

inline qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline qint64 percentileOf(std::vector<qint64> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

} // namespace loadrun
