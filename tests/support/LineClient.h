// A raw protocol client for tests of the local service: connects over loopback, sends lines as
// the client does (room lines end with "\t\n", friends lines with "\n") and keeps every line it
// receives, decoded from the code page. Header only, so that only the suites that use it build it.
#pragma once

#include "protocol/Handshake.h"
#include "protocol/Wire.h"

#include <QStringList>
#include <QTcpSocket>
#include <QTest>

class LineClient {
public:
    explicit LineClient(bool roomLines = true) : roomLines_(roomLines)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] {
            pending_ += socket.readAll();
            qsizetype end;
            while ((end = pending_.indexOf('\n')) >= 0) {
                lines.append(wire::decode(pending_.left(end)));
                pending_.remove(0, end + 1);
            }
        });
    }

    bool connectTo(quint16 port, int ms = 5000)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket.waitForConnected(ms);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    bool waitForClose(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }

    void send(const QString &line) { sendRaw(wire::encode(line) + (roomLines_ ? "\t\n" : "\n")); }
    void sendRaw(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // The first received line (from `from` on) that starts with prefix; empty when none came in time.
    // The found line and all before it are consumed when consume is set.
    QString waitFor(const QString &prefix, int ms = 5000, bool consume = true)
    {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                for (qsizetype i = 0; i < lines.size(); ++i)
                    if (lines[i].startsWith(prefix)) {
                        found = lines[i];
                        if (consume)
                            lines.remove(0, i + 1);
                        return true;
                    }
                return false;
            },
            ms);
        return found;
    }
    // Payload of such a line (from the sixth character on).
    QString payload(const QString &prefix, int ms = 5000)
    {
        const QString line = waitFor(prefix, ms);
        return line.size() > 5 ? line.mid(5) : QString();
    }
    bool has(const QString &prefix) const
    {
        for (const QString &line : lines)
            if (line.startsWith(prefix))
                return true;
        return false;
    }
    // Lets the event loop run for ms, then tells whether a line with prefix arrived meanwhile.
    bool arrivesWithin(const QString &prefix, int ms)
    {
        return !waitFor(prefix, ms, false).isEmpty();
    }

    // The whole room login: greeting, challenge, answer; returns the server's verdict line
    // (":012 ...", ":011 ..." or ":013 ...").
    QString login(const QString &nick, const QString &password, const HandshakeRule &rule = {})
    {
        send(QStringLiteral(":000 -"));
        const QString challenge = payload(QStringLiteral(":010 "));
        const QChar f = wire::kAlanAyraci;
        send(QStringLiteral(":010 ") + Handshake_Cevabi(challenge, rule) + f + nick + f + password + f
             + QStringLiteral("00:11:22:33:44:55") + f + QStringLiteral("TEST") + f + QStringLiteral("1.23"));
        QString verdict;
        (void)QTest::qWaitFor(
            [&] {
                for (const QString &line : lines)
                    if (line.startsWith(QLatin1String(":012")) || line.startsWith(QLatin1String(":011"))
                        || line.startsWith(QLatin1String(":013"))) {
                        verdict = line;
                        return true;
                    }
                return false;
            },
            10000);
        return verdict;
    }

    QTcpSocket socket;
    QStringList lines;

private:
    bool roomLines_;
    QByteArray pending_;
};
