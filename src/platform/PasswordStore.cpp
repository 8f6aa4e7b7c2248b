/*
 * Turns a password into a settings value and back. protect tries the system keyring first and,
 * failing that, seals the UTF-8 text with libsodium's secretbox under a key kept in keyFile_;
 * reveal undoes whichever form it finds. key() reads the key file or, when it is missing or of the
 * wrong length, writes a fresh one, so a replaced key leaves earlier enc: values unreadable. Every
 * keyring call runs synchronously through runJob with a three-second limit.
 */
#include "platform/PasswordStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace {

const QString kKeyringMarker = QStringLiteral("keyring:");
const QString kEncryptedPrefix = QStringLiteral("enc:");
constexpr int kKeyringWaitMs = 3000;

// Runs a keychain job to its end, waiting at most a few seconds for the keyring to answer.
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // If the keyring never answers, the timer ends the loop and the unfinished job counts as a
    // failure.
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job.start();
    // start() can finish the job at once; the flag then skips exec, which would otherwise wait for
    // the timer.
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

PasswordStore::PasswordStore(QString keyFile, bool useKeyring, QString service)
    : keyFile_(std::move(keyFile)), useKeyring_(useKeyring), service_(std::move(service))
{
    // sodium_init must succeed before any key generation, random bytes or sealing below.
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
}

bool PasswordStore::isProtected(const QString &stored)
{
    return stored == kKeyringMarker || stored.startsWith(kEncryptedPrefix);
}

QByteArray PasswordStore::key()
{
    QFile file(keyFile_);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray existing = file.readAll();
        // Any other length, an empty file included, counts as no key and is replaced.
        if (existing.size() == crypto_secretbox_KEYBYTES)
            return existing;
        file.close();
    }
    QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(fresh.data()));
    QDir().mkpath(QFileInfo(keyFile_).absolutePath());
    QFile out(keyFile_);
    // Create with owner-only permissions before any key byte is written.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(fresh) != fresh.size())
        return {};
    return fresh;
}

bool PasswordStore::keyringWrite(const QString &account, const QString &password)
{
    if (!useKeyring_)
        return false;
    QKeychain::WritePasswordJob job(service_);
    // The job lives on the stack, so it must not delete itself when done.
    job.setAutoDelete(false);
    job.setKey(account);
    job.setTextData(password);
    return runJob(job);
}

bool PasswordStore::keyringRead(const QString &account, QString &password)
{
    if (!useKeyring_)
        return false;
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(account);
    if (!runJob(job))
        return false;
    password = job.textData();
    return true;
}

void PasswordStore::forget(const QString &account)
{
    if (!useKeyring_)
        return;
    QKeychain::DeletePasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(account);
    runJob(job);
}

QString PasswordStore::protect(const QString &account, const QString &password)
{
    if (password.isEmpty())
        return {};
    if (keyringWrite(account, password))
        return kKeyringMarker;
    const QByteArray k = key();
    // key() returns an empty array when the key file could not be written.
    if (k.size() != crypto_secretbox_KEYBYTES)
        return {};   // nothing is remembered rather than the password in clear
    const QByteArray plain = password.toUtf8();
    // Layout: nonce, then MAC, then ciphertext; a 3-byte password gives 24 + 16 + 3 = 43 bytes,
    // stored as 'enc:' plus 60 base64 characters.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          quint64(plain.size()), nonce, reinterpret_cast<const unsigned char *>(k.constData()));
    return kEncryptedPrefix + QString::fromLatin1(box.toBase64());
}

QString PasswordStore::reveal(const QString &account, const QString &stored)
{
    if (stored == kKeyringMarker) {
        QString password;
        // A keyring that is off, times out or has no entry gives an empty password.
        return keyringRead(account, password) ? password : QString();
    }
    if (!stored.startsWith(kEncryptedPrefix))
        return stored;
    const QByteArray box = QByteArray::fromBase64(stored.mid(kEncryptedPrefix.size()).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    const QByteArray k = key();
    // Anything shorter than nonce plus MAC cannot hold a sealed value.
    if (box.size() < overhead || k.size() != crypto_secretbox_KEYBYTES)
        return {};
    QByteArray plain(box.size() - overhead, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    // The input after the nonce is MAC plus ciphertext; a wrong key or altered bytes fail the
    // check and yield an empty string.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(k.constData()))
        != 0)
        return {};
    return QString::fromUtf8(plain);
}
