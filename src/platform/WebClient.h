// Asynchronous HTTP for lists, pages and pictures. Every request has a timeout; the answer comes back
// on the GUI thread through a callback that is dropped when its context object is gone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// How one request is made.
struct WebIstek {
    int timeoutMs = 0;          // 0: the client's default
    bool http10 = false;        // speak HTTP/1.0 on a connection of its own and close it afterwards
    QList<QPair<QByteArray, QByteArray>> headers;
};

class WebClient : public QObject {
    Q_OBJECT
public:
    using Istek = WebIstek;
    // ok is true for a 2xx answer whose body arrived whole.
    using Cevap = std::function<void(bool ok, const QByteArray &body)>;

    explicit WebClient(QObject *parent = nullptr);

    void get(const QUrl &url, QObject *context, Cevap cevap, const Istek &istek = {});
    void post(const QUrl &url, const QByteArray &body, const QByteArray &contentType, QObject *context,
              Cevap cevap, const Istek &istek = {});

    int defaultTimeoutMs() const { return defaultTimeoutMs_; }
    void setDefaultTimeoutMs(int ms) { defaultTimeoutMs_ = ms; }

private:
    void http10Get(const QUrl &url, QObject *context, Cevap cevap, const Istek &istek);

    QNetworkAccessManager *nam_;
    int defaultTimeoutMs_ = 15000;
};
