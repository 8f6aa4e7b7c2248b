// Scriptable stand-ins for the room server and the friends server on 127.0.0.1: they accept one
// client at a time, send what a test tells them, and record every line the client sends, as bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class FakeLineServer : public QObject {
    Q_OBJECT
public:
    FakeLineServer();
    ~FakeLineServer() override;

    quint16 port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1"); }

    // Waits (running the event loop) until a client is connected.
    bool waitForClient(int ms = 5000);
    bool hasClient() const;
    int connectionCount() const { return connections_; }

    void sendRaw(const QByteArray &bytes);
    // The text in Windows-1254 followed by "\n".
    void sendLine(const QString &text);

    // Every complete line received so far, without its "\n" (room lines keep their "\t").
    QList<QByteArray> lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    // Waits until a received line starts with prefix; returns that line or an empty array.
    QByteArray waitForLine(const QByteArray &prefix, int ms = 5000);
    int countLines(const QByteArray &prefix) const;

    // Closes the client's connection from the server side.
    void dropClient();
    // Stops listening, so that connections are refused; listen() takes the same port again.
    void refuse();
    bool listen();

signals:
    void lineReceived(const QByteArray &line);

private:
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray pending_;
    QList<QByteArray> lines_;
    quint16 port_ = 0;
    int connections_ = 0;
};

class FakeRoomServer : public FakeLineServer {
    Q_OBJECT
};

class FakeFriendsServer : public FakeLineServer {
    Q_OBJECT
};
