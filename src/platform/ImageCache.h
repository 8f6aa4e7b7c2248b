// Pictures shown in chat views, by address: files are read once, remote pictures fetched once through
// the web client. Asking never waits: a picture that is not here yet is reported as pending and
// announced with arrived() when its answer comes (a failed one too, so that nobody waits for it).
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

class WebClient;

class ImageCache : public QObject {
    Q_OBJECT
public:
    enum class State { Ready, Pending, Failed };

    explicit ImageCache(WebClient *web, QObject *parent = nullptr);

    // The cache shared by everything that uses this web client (it lives as the client's child).
    static ImageCache *of(WebClient *web);

    // The picture at url; a null pixmap while it is pending or when it failed. The first call for a
    // remote address starts its download.
    QPixmap image(const QUrl &url, State *state = nullptr);
    State state(const QUrl &url) const;

signals:
    void arrived(const QUrl &url);

private:
    struct Entry {
        State state = State::Pending;
        QPixmap pixmap;
    };
    QPointer<WebClient> web_;
    QHash<QUrl, Entry> entries_;
};
