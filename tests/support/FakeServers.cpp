/*
 * Fake TCP servers on the loopback address that a test drives by hand. Each incoming connection
 * becomes the single current client and replaces any earlier one. Bytes from the current client
 * are split at '\n' into lines, which are stored and signalled. The wait helpers run the event
 * loop until a client or a line shows up. `refuse()` and `listen()` close and reopen the same
 * port.
 */
#include "FakeServers.h"

#include "protocol/Wire.h"

#include <QTest>

FakeLineServer::FakeLineServer()
{
    // A new connection aborts the old client. Clearing `pending_` keeps a partial line from the
    // old client from being glued onto the new client's first line.
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            if (client_)
                client_->abort();
            client_ = socket;
            ++connections_;
            pending_.clear();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Sockets that have been replaced may still deliver data; their bytes are ignored.
                if (socket != client_)
                    return;
                pending_ += socket->readAll();
                qsizetype end;
                // Only complete lines are taken out. An unfinished tail waits in `pending_` for
                // the next read. A trailing "\r" or "\t" stays in the line.
                while ((end = pending_.indexOf('\n')) >= 0) {
                    const QByteArray line = pending_.left(end);
                    pending_.remove(0, end + 1);
                    lines_.append(line);
                    emit lineReceived(line);
                }
            });
            // Deleting the socket clears the `client_` QPointer, which makes `hasClient()` and
            // `sendRaw()` see no client.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    listen();
}

FakeLineServer::~FakeLineServer()
{
    if (client_)
        client_->abort();
}

bool FakeLineServer::listen()
{
    if (server_.isListening())
        return true;
    // `port_` is 0 on the first call, so a free port is chosen. Later calls after `refuse()` ask
    // for that same port again.
    if (!server_.listen(QHostAddress::LocalHost, port_))
        return false;
    port_ = server_.serverPort();
    return true;
}

void FakeLineServer::refuse()
{
    server_.close();
}

bool FakeLineServer::hasClient() const
{
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

bool FakeLineServer::waitForClient(int ms)
{
    return QTest::qWaitFor([this] { return hasClient(); }, ms);
}

void FakeLineServer::sendRaw(const QByteArray &bytes)
{
    if (!client_)
        return;
    client_->write(bytes);
    client_->flush();
}

void FakeLineServer::sendLine(const QString &text)
{
    sendRaw(wire::encode(text) + '\n');
}

QByteArray FakeLineServer::waitForLine(const QByteArray &prefix, int ms)
{
    // Every stored line is searched from the start and nothing is consumed. A line that matched
    // once matches again on the next call, until `clearLines()` is called.
    QByteArray found;
    (void)QTest::qWaitFor(
        [&] {
            for (const QByteArray &line : lines_)
                if (line.startsWith(prefix)) {
                    found = line;
                    return true;
                }
            return false;
        },
        ms);
    return found;
}

int FakeLineServer::countLines(const QByteArray &prefix) const
{
    int n = 0;
    for (const QByteArray &line : lines_)
        if (line.startsWith(prefix))
            ++n;
    return n;
}

void FakeLineServer::dropClient()
{
    if (client_)
        client_->disconnectFromHost();
}
