// A small HTTP server on 127.0.0.1 that answers each path as a test tells it and records every
// request it gets (method, path, HTTP version, headers, body). Unknown paths get 404.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class FakeWeb : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;    // path and query as sent
        QByteArray version;   // "HTTP/1.0" or "HTTP/1.1"
        QHash<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
        QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        int delayMs = 0;
    };

    FakeWeb();
    QUrl base() const;
    // path is absolute and without the query: "/radyo/radyolar.php".
    void set(const QByteArray &path, const Response &response) { responses_[path] = response; }
    void set(const QByteArray &path, const QByteArray &body) { responses_[path] = Response{200, body, "text/plain", 0}; }
    QList<Request> requests() const { return requests_; }
    QList<Request> requestsFor(const QByteArray &path) const;
    bool waitForRequest(const QByteArray &path, int ms = 5000) const;

private:
    void handle(QTcpSocket *socket, QByteArray *buffer);

    QTcpServer server_;
    QHash<QByteArray, Response> responses_;
    QList<Request> requests_;
};
