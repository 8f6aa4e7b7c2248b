// Limits on login attempts: a bucket of attempts per peer address, a lock on a nick after repeated
// wrong passwords from one address (a stranger elsewhere cannot shut the member out), and a bucket
// of new registrations per address. The state is small and forgets old entries by itself.
#pragma once

#include <QHash>
#include <QString>

struct ServerConfig;

class LoginGuard {
public:
    explicit LoginGuard(const ServerConfig &config);

    // Takes one attempt from the address's bucket; false when the bucket is empty.
    bool allowAttempt(const QString &address, qint64 nowMs);
    bool nickLocked(const QString &nickKey, const QString &address, qint64 nowMs) const;
    void failed(const QString &nickKey, const QString &address, qint64 nowMs);
    void succeeded(const QString &nickKey, const QString &address);
    // Takes one registration from the address's bucket; false when the bucket is empty.
    bool allowRegistration(const QString &address, qint64 nowMs);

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
    static bool take(Bucket &b, double burst, double perMs, qint64 nowMs);
    static QString lockKey(const QString &nickKey, const QString &address);
    void prune(qint64 nowMs);

    double burst_;
    double perMs_;
    double registerBurst_;
    double registerPerMs_;
    int maxFailures_;
    qint64 lockMs_;
    QHash<QString, Bucket> buckets_;
    QHash<QString, Failures> failures_;    // by nick key and address
    QHash<QString, Bucket> registrations_;
};
