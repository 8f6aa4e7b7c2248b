// An asynchronous client socket that raises the events the windows are written against:
// connecting, connect, read, disconnect and error with a Windows Sockets style code.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

class ClientSocket : public QObject {
    Q_OBJECT
public:
    static constexpr int kBaglantiKesildi = 10053;   // connection aborted
    static constexpr int kBaglantiReddedildi = 10061; // connection refused
    static constexpr int kZamanAsimi = 10060;
    static constexpr int kSunucuBulunamadi = 11001;
    static constexpr int kBilinmeyenHata = 10000;

    explicit ClientSocket(QObject *parent = nullptr);
    ~ClientSocket() override;

    QString Host;
    quint16 Port = 0;

    // Starts connecting to Host:Port. Throws std::invalid_argument when there is no host or port.
    void Open();
    // Closes the connection; a connection that was up raises the disconnect event.
    void Close();
    bool Active() const;   // connected
    bool Busy() const;     // looking up, connecting or connected

    // Writes the bytes when connected; otherwise writes nothing and reports nothing.
    // Returns the number of bytes taken, -1 when nothing was written.
    qint64 SendBuf(const QByteArray &bytes);
    QByteArray ReceiveBuf();

    static int errorCode(QAbstractSocket::SocketError error);

signals:
    void onConnecting();
    void onConnect();
    void onRead();
    void onDisconnect();
    void onError(int code);

private:
    QTcpSocket *socket_;
};
