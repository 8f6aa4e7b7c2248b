#include "Session.h"

#include "protocol/Wire.h"

#include <QTimer>

namespace {
constexpr qint64 kMaxPendingBytes = 4 * 1024 * 1024;
}

Session::Session(QTcpSocket *s, Room &r) : QObject(nullptr), room(r), socket(s)
{
    address = s->peerAddress().toString();
    sinceConnect.start();
    lastHeard.start();
    s->setParent(this);
    connect(s, &QTcpSocket::readyRead, this, [this] {
        if (!socket)
            return;
        lastHeard.restart();
        const QList<QString> lines = reader.feed(socket->readAll());
        for (const QString &line : lines) {
            if (state == State::Closed)
                return;
            emit lineArrived(line);
        }
        if (reader.overlong())
            abort();
    });
    // The room hears of the end from the event loop, never from inside a send or a read: those
    // may be iterating over the members.
    connect(s, &QTcpSocket::disconnected, this, [this] {
        state = State::Closed;
        QMetaObject::invokeMethod(this, &Session::gone, Qt::QueuedConnection);
    });
    connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError && socket && socket->state() != QAbstractSocket::UnconnectedState)
            socket->abort();
    });
}

Session::~Session()
{
    if (socket) {
        socket->disconnect(this);
        socket->abort();
    }
}

void Session::send(const QString &line)
{
    if (state == State::Closed || !socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(wire::encode(line + QLatin1Char('\n')));
    if (socket->bytesToWrite() > kMaxPendingBytes)
        abort();
}

void Session::close()
{
    if (state == State::Closed)
        return;
    state = State::Closed;
    if (!socket)
        return;
    socket->disconnectFromHost();
    // A peer that never reads would keep the pending bytes, and the connection, forever.
    QTimer::singleShot(10000, this, [this] {
        if (socket)
            socket->abort();
    });
}

void Session::abort()
{
    state = State::Closed;
    if (socket)
        socket->abort();
}
