// Limits on login attempts: a bucket of attempts per peer address and a lock on a nick after
// repeated wrong passwords. The state is small and forgets old entries by itself.
#pragma once

#include <QHash>
#include <QString>

struct ServerConfig;

class LoginGuard {
public:
    explicit LoginGuard(const ServerConfig &config);

    // Takes one attempt from the address's bucket; false when the bucket is empty.
    bool allowAttempt(const QString &address, qint64 nowMs);
    bool nickLocked(const QString &nickKey, qint64 nowMs) const;
    void failed(const QString &nickKey, qint64 nowMs);
    void succeeded(const QString &nickKey);

private:
    struct Bucket {
        double tokens = 0;
        qint64 stampMs = 0;
    };
    struct Failures {
        int count = 0;
        qint64 firstMs = 0;
        qint64 lockedUntilMs = 0;
    };
    void prune(qint64 nowMs);

    double burst_;
    double perMs_;
    int maxFailures_;
    qint64 lockMs_;
    QHash<QString, Bucket> buckets_;
    QHash<QString, Failures> failures_;
};
