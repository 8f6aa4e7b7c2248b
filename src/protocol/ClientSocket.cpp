/*
 * Wraps a QTcpSocket owned by this object and turns its Qt signals into the five events the header
 * declares, with socket errors mapped to Windows Sockets style numbers. Host and Port are set
 * before Open, which drops any earlier connection and starts a new one. Close, Active and Busy
 * read or reset the socket state. SendBuf and ReceiveBuf move raw bytes; SendBuf writes only while
 * connected.
 */
#include "protocol/ClientSocket.h"

#include <QTcpSocket>
#include <stdexcept>

ClientSocket::ClientSocket(QObject *parent) : QObject(parent), socket_(new QTcpSocket(this))
{
    // Fires on every entry into ConnectingState, so each Open, including a reopen, raises the
    // connecting event again.
    connect(socket_, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState)
            emit onConnecting();
    });
    connect(socket_, &QTcpSocket::connected, this, &ClientSocket::onConnect);
    connect(socket_, &QTcpSocket::readyRead, this, &ClientSocket::onRead);
    connect(socket_, &QTcpSocket::disconnected, this, &ClientSocket::onDisconnect);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A peer that closes (or resets) the connection is reported by the disconnect event alone.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        // Every other error goes through errorCode, e.g. ConnectionRefusedError reaches listeners
        // as 10061.
        emit onError(errorCode(error));
    });
}

ClientSocket::~ClientSocket()
{
    // Signals are blocked first so that abort() raises no disconnect or error event while the
    // object is being destroyed.
    socket_->blockSignals(true);
    socket_->abort();
}

int ClientSocket::errorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return kBaglantiReddedildi;
    case QAbstractSocket::NetworkError:
    // The constructor's handler never passes RemoteHostClosedError here; a direct caller of this
    // static still gets 10053 for it.
    case QAbstractSocket::RemoteHostClosedError:
        return kBaglantiKesildi;
    case QAbstractSocket::SocketTimeoutError:
        return kZamanAsimi;
    case QAbstractSocket::HostNotFoundError:
        return kSunucuBulunamadi;
    default:
        return kBilinmeyenHata;
    }
}

void ClientSocket::Open()
{
    if (Host.trimmed().isEmpty() || Port == 0)
        throw std::invalid_argument("the socket has no host or port");
    // Aborting first makes a second Open while looking up or connected start over rather than keep
    // the old connection.
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        socket_->abort();
    socket_->connectToHost(Host, Port);
}

void ClientSocket::Close()
{
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        return;
    // abort() drops unsent bytes and raises disconnected() for an open connection, at once.
    socket_->abort();
}

bool ClientSocket::Active() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

bool ClientSocket::Busy() const
{
    return socket_->state() != QAbstractSocket::UnconnectedState;
}

qint64 ClientSocket::SendBuf(const QByteArray &bytes)
{
    // Bytes offered while looking up or connecting are not queued; the caller sees -1 and must
    // send them again later.
    if (!Active())
        return -1;
    return socket_->write(bytes);
}

QByteArray ClientSocket::ReceiveBuf()
{
    return socket_->readAll();
}
