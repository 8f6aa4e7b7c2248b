// The web server's port, guarded against abusive peers before a request reaches the routes: a
// connection that brings no complete request, or sits idle after its answer, is closed after a
// while; the connections of one address and of everyone are capped; a request whose method the
// path does not serve gets 405 and one whose body is over the limit 413, both before the body is
// read, and such a connection is closed.
//
// It also knows which connection the HTTP server is reading, so that a route may answer later:
// the route hands its slow part to the thread pool and returns at once, the rooms on the same
// event loop go on, and the page is sent when the work is done, unless the client has gone away.
#pragma once

#include "ServerConfig.h"

#include <QHash>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

class WebListener : public QTcpServer {
    Q_OBJECT
public:
    explicit WebListener(WebLimits limits, QObject *parent = nullptr);

    // A path that takes POST (and only POST), with the largest body it takes; every other path
    // serves GET and HEAD.
    void setPostPath(const QString &path, qint64 maxBody) { postPaths_.insert(path, maxBody); }
    int open() const { return open_; }

    // Sends the answer (once).
    using Answer = std::function<void(const QHttpServerResponse &)>;
    // Only from inside a route handler: keeps the responder of the request being handled.
    Answer later(QHttpServerResponder &&responder);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Watch;
    void watch(QTcpSocket *socket, const QString &address);
    // Reads the head of each request as its bytes arrive; false when the request was refused.
    bool inspect(QTcpSocket *socket, Watch &w, const QByteArray &bytes);
    void refuse(QTcpSocket *socket, int status, const QByteArray &extraHeader = {});

    WebLimits limits_;
    QHash<QString, qint64> postPaths_;
    QHash<QString, int> perAddress_;
    int open_ = 0;
    QPointer<QTcpSocket> reading_;   // the connection whose bytes arrived last
};
