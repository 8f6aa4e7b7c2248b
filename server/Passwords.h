// Password hashes (argon2id through libsodium). Hashing is slow on purpose, so the service runs it
// on a worker thread and hands the result back to the thread that asked.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace passwords {

// Must be called once before any other function; false when libsodium cannot start.
bool init();

// An argon2id hash string with its own salt and limits; empty on failure. cheap selects the
// smallest limits libsodium allows (tests and benchmarks), otherwise its interactive limits.
QString hash(const QString &password, bool cheap);
bool verify(const QString &hash, const QString &password);

// The same on the global thread pool; done runs on the application's thread unless context (an object
// of that thread) is gone by then.
void hashAsync(const QString &password, bool cheap, QObject *context, std::function<void(QString)> done);
void verifyAsync(const QString &hash, const QString &password, QObject *context, std::function<void(bool)> done);

} // namespace passwords
