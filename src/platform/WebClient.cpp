/*
 * Makes asynchronous GET and POST requests and hands each result to a callback as (ok, body), with
 * an empty body on failure. Requests go through one QNetworkAccessManager, except a GET to a plain
 * http address with http10 set, which is written by hand over a QTcpSocket. Every path wraps the
 * callback in Teslim, which drops it once the given context object has been destroyed.
 */
#include "platform/WebClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Calls the answer once, only while its context lives.
struct Teslim {
    QPointer<QObject> context;
    // QPointer alone cannot tell 'no context given' from 'context destroyed', so this flag records
    // which it was.
    bool hasContext;
    WebClient::Cevap cevap;

    void operator()(bool ok, const QByteArray &body) const
    {
        if (hasContext && !context)
            return;
        if (cevap)
            cevap(ok, body);
    }
};

int timeoutOf(const WebClient::Istek &istek, int fallback)
{
    // Zero or a negative timeoutMs means the client's default.
    return istek.timeoutMs > 0 ? istek.timeoutMs : fallback;
}

} // namespace

WebClient::WebClient(QObject *parent) : QObject(parent), nam_(new QNetworkAccessManager(this))
{
    // Redirects are followed except from https to http.
    nam_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void WebClient::get(const QUrl &url, QObject *context, Cevap cevap, const Istek &istek)
{
    // https requests ignore http10 and take the normal path.
    if (istek.http10 && url.scheme() == QLatin1String("http")) {
        http10Get(url, context, std::move(cevap), istek);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutOf(istek, defaultTimeoutMs_));
    for (const auto &[name, value] : istek.headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = nam_->get(request);
    Teslim teslim{context, context != nullptr, std::move(cevap)};
    connect(reply, &QNetworkReply::finished, this, [reply, teslim] {
        // deleteLater lets the reply still be read in the rest of this handler.
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        teslim(ok, ok ? reply->readAll() : QByteArray());
    });
}

void WebClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType, QObject *context,
                     Cevap cevap, const Istek &istek)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutOf(istek, defaultTimeoutMs_));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto &[name, value] : istek.headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = nam_->post(request, body);
    Teslim teslim{context, context != nullptr, std::move(cevap)};
    connect(reply, &QNetworkReply::finished, this, [reply, teslim] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        teslim(ok, ok ? reply->readAll() : QByteArray());
    });
}

// Qt's HTTP stack speaks 1.1 only; a plain GET in HTTP/1.0 is small enough to speak by hand.
void WebClient::http10Get(const QUrl &url, QObject *context, Cevap cevap, const Istek &istek)
{
    auto *socket = new QTcpSocket(this);
    // The timer is the socket's child, so deleting the socket removes it too.
    auto *timer = new QTimer(socket);
    auto received = std::make_shared<QByteArray>();
    // Disconnection, a socket error and the timeout can each call finish; this shared flag lets
    // only the first one deliver.
    auto done = std::make_shared<bool>(false);
    Teslim teslim{context, context != nullptr, std::move(cevap)};

    auto finish = [socket, received, done, teslim](bool transportOk) {
        if (*done)
            return;
        *done = true;
        received->append(socket->readAll());
        // Dropping every connection first keeps abort() from raising signals back into finish.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        bool ok = false;
        QByteArray body;
        const qsizetype headerEnd = received->indexOf("\r\n\r\n");
        if (transportOk && headerEnd > 0) {
            const QByteArray head = received->left(headerEnd);
            const QList<QByteArray> statusParts = head.left(head.indexOf("\r\n")).split(' ');
            // From 'HTTP/1.0 200 OK' the second space-separated part gives 200; a status line
            // without one gives 0 and fails, as does an answer with no blank line after the
            // headers.
            const int status = statusParts.size() > 1 ? statusParts[1].toInt() : 0;
            body = received->mid(headerEnd + 4);
            ok = status >= 200 && status < 300;
            for (const QByteArray &headerLine : head.split('\n')) {
                const QByteArray line = headerLine.trimmed();
                if (line.toLower().startsWith("content-length:")) {
                    // mid(15) skips 'content-length:'. With length 5 and body 'hello\r\n' the body
                    // is cut to 'hello'; a body shorter than the length counts as cut off.
                    const qsizetype length = line.mid(15).trimmed().toLongLong();
                    if (length < body.size())
                        body.truncate(length);
                    else if (length > body.size())
                        ok = false;
                }
            }
        }
        teslim(ok, ok ? body : QByteArray());
    };

    connect(socket, &QTcpSocket::connected, socket, [socket, url, istek] {
        QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
        if (path.isEmpty())
            path = "/";
        if (url.hasQuery())
            path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray request = "GET " + path + " HTTP/1.0\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1();
        if (url.port() > 0)
            request += ':' + QByteArray::number(url.port());
        request += "\r\nConnection: close\r\n";
        for (const auto &[name, value] : istek.headers)
            if (name.compare("Connection", Qt::CaseInsensitive) != 0)
                request += name + ": " + value + "\r\n";
        request += "\r\n";
        socket->write(request);
    });
    connect(socket, &QTcpSocket::readyRead, socket, [socket, received] { received->append(socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, socket, [finish] { finish(true); });
    connect(socket, &QTcpSocket::errorOccurred, socket, [finish](QAbstractSocket::SocketError error) {
        // The server closing the connection is how an HTTP/1.0 answer ends.
        finish(error == QAbstractSocket::RemoteHostClosedError);
    });
    connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
    timer->setSingleShot(true);
    // This single timer bounds the whole exchange, from connecting to the last byte.
    timer->start(timeoutOf(istek, defaultTimeoutMs_));
    // An address without a port connects to 80.
    socket->connectToHost(url.host(), quint16(url.port(80)));
}
