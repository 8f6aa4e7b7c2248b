/*
 * Wraps libsodium's argon2id string hashing. hash and verify run on the calling thread. The async
 * variants run them on the global thread pool and post the result back through the application
 * object's event queue. init must succeed before any of them is used.
 */
#include "Passwords.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <sodium.h>

namespace passwords {

bool init()
{
    return sodium_init() >= 0;
}

QString hash(const QString &password, bool cheap)
{
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_STRBYTES is the full size of a hash string including its terminating NUL,
    // which fromLatin1 stops at.
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str_alg(out, bytes.constData(), size_t(bytes.size()), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verify(const QString &hash, const QString &password)
{
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    // A stored string of STRBYTES or more cannot be a hash string, and an empty one is refused
    // outright.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), size_t(bytes.size())) == 0;
}

namespace {
template <typename Result>
void runAsync(std::function<Result()> work, QObject *context, std::function<void(Result)> done)
{
    // The worker only carries the guard; it is looked at on the application's thread, where the
    // context lives and dies.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([work = std::move(work), guard, done = std::move(done)] {
        Result result = work();
        // Posted to the application object with a queued call, so done runs on that object's
        // thread; the result is captured by value into the posted call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [guard, done, result] {
            if (guard)
                done(result);
        }, Qt::QueuedConnection);
    });
}
} // namespace

void hashAsync(const QString &password, bool cheap, QObject *context, std::function<void(QString)> done)
{
    runAsync<QString>([password, cheap] { return hash(password, cheap); }, context, std::move(done));
}

void verifyAsync(const QString &stored, const QString &password, QObject *context, std::function<void(bool)> done)
{
    runAsync<bool>([stored, password] { return verify(stored, password); }, context, std::move(done));
}

} // namespace passwords
