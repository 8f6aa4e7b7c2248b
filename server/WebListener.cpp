#include "WebListener.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kLingerMs = 2000;            // how long a refused connection stays for its answer to be read
constexpr qint64 kLingerBytes = 4096;      // what is taken in of the peer's further bytes meanwhile

QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

const char *reasonOf(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

} // namespace

struct WebListener::Watch {
    QByteArray head;       // the head of the request being read
    qint64 bodyLeft = 0;   // bytes of the current request's body still to come
};

WebListener::WebListener(WebLimits limits, QObject *parent) : QTcpServer(parent), limits_(limits)
{
}

void WebListener::incomingConnection(qintptr descriptor)
{
    // Over a limit the connection is closed before anything is made for it.
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const QString address = ::getpeername(int(descriptor), reinterpret_cast<sockaddr *>(&peer), &length) == 0
                                ? QHostAddress(reinterpret_cast<const sockaddr *>(&peer)).toString()
                                : QString();
    if (address.isEmpty() || open_ >= limits_.connections || perAddress_.value(address) >= limits_.connectionsPerAddress) {
        ::close(int(descriptor));
        return;
    }
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    watch(socket, address);
    addPendingConnection(socket);
}

void WebListener::watch(QTcpSocket *socket, const QString &address)
{
    ++open_;
    ++perAddress_[address];
    connect(socket, &QObject::destroyed, this, [this, address] {
        --open_;
        if (--perAddress_[address] <= 0)
            perAddress_.remove(address);
    });
    // No answer for a while (nothing asked, half a request, or idle after the last answer): closed.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::bytesWritten, timer, [timer, ms = limits_.requestTimeoutMs] { timer->start(ms); });
    timer->start(limits_.requestTimeoutMs);
    // Connected before the routes' reader, so every new byte is seen here first.
    auto w = std::make_shared<Watch>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, w] {
        reading_ = socket;
        inspect(socket, *w, socket->peek(socket->bytesAvailable()));
    });
}

WebListener::Answer WebListener::later(QHttpServerResponder &&responder)
{
    // The HTTP server deletes a connection that closes; the answer must not outlive it.
    const QPointer<QTcpSocket> connection = reading_;
    auto kept = std::make_shared<std::optional<QHttpServerResponder>>(std::move(responder));
    return [kept, connection](const QHttpServerResponse &response) {
        if (kept->has_value() && connection && connection->state() == QAbstractSocket::ConnectedState)
            response.write(std::move(**kept));
        kept->reset();
    };
}

bool WebListener::inspect(QTcpSocket *socket, Watch &w, const QByteArray &bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (w.bodyLeft > 0) {
            const qint64 n = std::min<qint64>(w.bodyLeft, bytes.size() - at);
            w.bodyLeft -= n;
            at += n;
            continue;
        }
        w.head.append(bytes.constData() + at, bytes.size() - at);
        while (w.head.startsWith("\r\n"))
            w.head.remove(0, 2);
        const qsizetype end = w.head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (w.head.size() > limits_.maxHead) {
                refuse(socket, 431);
                return false;
            }
            return true;
        }
        // What follows the head in w.head is the tail of bytes: the body, or the next request.
        at = bytes.size() - (w.head.size() - (end + 4));
        const QByteArray head = w.head.left(end);
        w.head.clear();

        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray method = requestLine.value(0);
        QByteArray path = requestLine.value(1);
        path = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
        const auto post = postPaths_.constFind(QString::fromLatin1(path));
        const bool takesPost = post != postPaths_.cend();
        if (takesPost ? method != "POST" : method != "GET" && method != "HEAD") {
            refuse(socket, 405, takesPost ? QByteArrayLiteral("Allow: POST\r\n") : QByteArrayLiteral("Allow: GET, HEAD\r\n"));
            return false;
        }
        const QByteArray coding = headerValue(head, "transfer-encoding");
        if (!coding.isEmpty() && coding.toLower() != "identity") {
            refuse(socket, 411);
            return false;
        }
        const QByteArray lengthText = headerValue(head, "content-length");
        bool ok = true;
        const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if (!ok || length < 0) {
            refuse(socket, 400);
            return false;
        }
        if (length > (takesPost ? post.value() : 0)) {
            refuse(socket, 413);
            return false;
        }
        w.bodyLeft = length;
    }
    return true;
}

void WebListener::refuse(QTcpSocket *socket, int status, const QByteArray &extraHeader)
{
    // The routes never see this request. What the peer still sends is no longer read: its sending
    // stalls once the buffers are full, and the connection stays a short while so that the peer
    // can read the answer before it goes.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
    socket->setReadBufferSize(kLingerBytes);
    socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reasonOf(status)
                  + "\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n" + extraHeader + "\r\n");
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    });
    QTimer::singleShot(kLingerMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->flush();
}
