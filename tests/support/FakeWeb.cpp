/*
 * A minimal HTTP/1.x responder for tests. Every connection gets its own heap buffer, and `handle`
 * runs on each read. `handle` waits until the headers and the body given by Content-Length have
 * both arrived. It then records the request and answers from `responses_`, looked up by path
 * without the query. The reply is sent at once or after `delayMs`, and the server then closes the
 * connection.
 */
#include "FakeWeb.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

FakeWeb::FakeWeb()
{
    // Port 0 asks for a free port; `base()` reads the chosen one back from the server.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            // The buffer lives exactly as long as its socket: it is deleted when the socket is
            // destroyed after `disconnected`.
            connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] { handle(socket, buffer); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl FakeWeb::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()));
}

QList<FakeWeb::Request> FakeWeb::requestsFor(const QByteArray &path) const
{
    QList<Request> out;
    for (const Request &r : requests_)
        if (r.path() == path)
            out.append(r);
    return out;
}

bool FakeWeb::waitForRequest(const QByteArray &path, int ms) const
{
    return QTest::qWaitFor([&] { return !requestsFor(path).isEmpty(); }, ms);
}

void FakeWeb::handle(QTcpSocket *socket, QByteArray *buffer)
{
    buffer->append(socket->readAll());
    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
    // The request stays unparsed until the blank line that ends the headers has arrived.
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> headLines = buffer->left(headerEnd).split('\n');
    const QList<QByteArray> first = headLines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    request.version = first.value(2);
    for (qsizetype i = 1; i < headLines.size(); ++i) {
        const QByteArray line = headLines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing or unreadable Content-Length gives 0, so the request needs no body. Otherwise
    // parsing waits until that many bytes follow "\r\n\r\n".
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer->size() < headerEnd + 4 + length)
        return;
    request.body = buffer->mid(headerEnd + 4, length);
    // Clearing the buffer lets a later request on the same connection be parsed from empty.
    buffer->clear();
    requests_.append(request);

    // An unregistered path is still recorded and is answered with 404.
    const Response response = responses_.value(request.path(), Response{404, "not found", "text/plain", 0});
    // A delayed reply can fire after the client has gone and the socket has been deleted. The
    // guard turns that case into a no-op.
    QPointer<QTcpSocket> guard(socket);
    auto reply = [guard, response] {
        if (!guard)
            return;
        // The reason phrase is always "X". The response declares "Connection: close" and then
        // disconnects, so clients read to the end of the connection.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\nContent-Type: "
                         + response.contentType + "\r\nContent-Length: " + QByteArray::number(response.body.size())
                         + "\r\nConnection: close\r\n\r\n" + response.body;
        guard->write(out);
        guard->disconnectFromHost();
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, reply);
    else
        reply();
}
