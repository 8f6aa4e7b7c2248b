#include "LoginGuard.h"

#include "ServerConfig.h"

#include <algorithm>

LoginGuard::LoginGuard(const ServerConfig &config)
    : burst_(config.loginBurst), perMs_(config.loginPerMinute / 60000.0), maxFailures_(config.nickFailures),
      lockMs_(config.nickLockMs)
{
}

bool LoginGuard::allowAttempt(const QString &address, qint64 nowMs)
{
    if (buckets_.size() > 10000 || failures_.size() > 10000)
        prune(nowMs);
    auto it = buckets_.find(address);
    if (it == buckets_.end())
        it = buckets_.insert(address, Bucket{burst_, nowMs});
    Bucket &b = it.value();
    b.tokens = std::min(burst_, b.tokens + double(nowMs - b.stampMs) * perMs_);
    b.stampMs = nowMs;
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}

bool LoginGuard::nickLocked(const QString &nickKey, qint64 nowMs) const
{
    const auto it = failures_.constFind(nickKey);
    return it != failures_.cend() && it->lockedUntilMs > nowMs;
}

void LoginGuard::failed(const QString &nickKey, qint64 nowMs)
{
    Failures &f = failures_[nickKey];
    if (f.count == 0 || nowMs - f.firstMs > lockMs_) {
        f.count = 0;
        f.firstMs = nowMs;
    }
    if (++f.count >= maxFailures_) {
        f.lockedUntilMs = nowMs + lockMs_;
        f.count = 0;
    }
}

void LoginGuard::succeeded(const QString &nickKey)
{
    failures_.remove(nickKey);
}

void LoginGuard::prune(qint64 nowMs)
{
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        if (it->tokens + double(nowMs - it->stampMs) * perMs_ >= burst_)
            it = buckets_.erase(it);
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
