/*
 * Each limit is a token bucket, refilled continuously at a per-millisecond rate taken from the
 * config and capped at its burst. One bucket map is keyed by address for attempts and one for
 * registrations. Wrong passwords are counted per nick key and address pair within a window of
 * lockMs_, and a full count locks that pair for lockMs_.
 */
#include "LoginGuard.h"

#include "ServerConfig.h"

#include <algorithm>

LoginGuard::LoginGuard(const ServerConfig &config)
    : burst_(config.loginBurst), perMs_(config.loginPerMinute / 60000.0), registerBurst_(config.registerBurst),
      registerPerMs_(config.registerPerHour / 3600000.0), maxFailures_(config.nickFailures),
      lockMs_(config.nickLockMs)
{
}

bool LoginGuard::take(Bucket &b, double burst, double perMs, qint64 nowMs)
{
    // Refills by elapsed time times rate before spending: at 6 per minute perMs is 0.0001, so
    // after 10 s an empty bucket holds exactly one token.
    b.tokens = std::min(burst, b.tokens + double(nowMs - b.stampMs) * perMs);
    b.stampMs = nowMs;
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}

QString LoginGuard::lockKey(const QString &nickKey, const QString &address)
{
    return nickKey + QLatin1Char('\n') + address;
}

bool LoginGuard::allowAttempt(const QString &address, qint64 nowMs)
{
    // Pruning of all three maps happens here, once any of them holds more than 10000 entries.
    if (buckets_.size() > 10000 || failures_.size() > 10000 || registrations_.size() > 10000)
        prune(nowMs);
    auto it = buckets_.find(address);
    if (it == buckets_.end())
        it = buckets_.insert(address, Bucket{burst_, nowMs});
    return take(it.value(), burst_, perMs_, nowMs);
}

bool LoginGuard::allowRegistration(const QString &address, qint64 nowMs)
{
    auto it = registrations_.find(address);
    if (it == registrations_.end())
        it = registrations_.insert(address, Bucket{registerBurst_, nowMs});
    return take(it.value(), registerBurst_, registerPerMs_, nowMs);
}

bool LoginGuard::nickLocked(const QString &nickKey, const QString &address, qint64 nowMs) const
{
    const auto it = failures_.constFind(lockKey(nickKey, address));
    return it != failures_.cend() && it->lockedUntilMs > nowMs;
}

void LoginGuard::failed(const QString &nickKey, const QString &address, qint64 nowMs)
{
    Failures &f = failures_[lockKey(nickKey, address)];
    // A first failure, or one after the window since the first has passed, starts a new count;
    // with maxFailures 3, the third failure within lockMs locks the pair for lockMs and the count
    // starts over.
    if (f.count == 0 || nowMs - f.firstMs > lockMs_) {
        f.count = 0;
        f.firstMs = nowMs;
    }
    if (++f.count >= maxFailures_) {
        f.lockedUntilMs = nowMs + lockMs_;
        f.count = 0;
    }
}

void LoginGuard::succeeded(const QString &nickKey, const QString &address)
{
    failures_.remove(lockKey(nickKey, address));
}

void LoginGuard::prune(qint64 nowMs)
{
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        // A bucket that would have refilled to its burst is the same as a new one, so dropping it
        // changes nothing.
        if (it->tokens + double(nowMs - it->stampMs) * perMs_ >= burst_)
            it = buckets_.erase(it);
        else
            ++it;
    }
    for (auto it = registrations_.begin(); it != registrations_.end();) {
        if (it->tokens + double(nowMs - it->stampMs) * registerPerMs_ >= registerBurst_)
            it = registrations_.erase(it);
        else
            ++it;
    }
    for (auto it = failures_.begin(); it != failures_.end();) {
        if (it->lockedUntilMs <= nowMs && nowMs - it->firstMs > lockMs_)
            it = failures_.erase(it);
        else
            ++it;
    }
}
