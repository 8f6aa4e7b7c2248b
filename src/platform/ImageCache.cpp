/*
 * Keeps one entry per address and answers from it without waiting. The first image() call for an
 * address decides the entry: a file is read at once, an http or https address is requested through
 * the web client, and anything else fails. A download's callback fills the entry later and emits
 * arrived().
 */
#include "platform/ImageCache.h"

#include "platform/WebClient.h"

#include <QImage>

ImageCache::ImageCache(WebClient *web, QObject *parent) : QObject(parent), web_(web)
{
}

ImageCache *ImageCache::of(WebClient *web)
{
    if (!web)
        return nullptr;
    // Only direct children are searched, so each client has at most one cache, created on first
    // use and parented to the client.
    auto *cache = web->findChild<ImageCache *>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? cache : new ImageCache(web, web);
}

ImageCache::State ImageCache::state(const QUrl &url) const
{
    const auto it = entries_.constFind(url);
    // An address never asked for reports Pending.
    return it == entries_.constEnd() ? State::Pending : it->state;
}

QPixmap ImageCache::image(const QUrl &url, State *state)
{
    auto it = entries_.find(url);
    if (it == entries_.end()) {
        Entry entry;
        const QString scheme = url.scheme().toLower();
        if (url.isLocalFile()) {
            entry.pixmap = QPixmap::fromImage(QImage(url.toLocalFile()));
            entry.state = entry.pixmap.isNull() ? State::Failed : State::Ready;
        } else if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && web_) {
            entry.state = State::Pending;
            web_->get(url, this, [this, url](bool ok, const QByteArray &body) {
                Entry &e = entries_[url];
                QImage picture;
                // A failed request leaves the picture null, so the entry becomes Failed and
                // arrived() is still emitted.
                if (ok)
                    picture.loadFromData(body);
                e.pixmap = QPixmap::fromImage(picture);
                e.state = e.pixmap.isNull() ? State::Failed : State::Ready;
                emit arrived(url);
            });
        } else {
            entry.state = State::Failed;
        }
        it = entries_.insert(url, entry);
    }
    if (state)
        *state = it->state;
    return it->pixmap;
}
