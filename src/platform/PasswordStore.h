// Keeps the remembered password out of the settings file. The settings hold only a marker
// ("keyring:") when the system keyring took the password, or "enc:" + an encrypted value whose key
// lives in a file of the user's data folder readable by the user alone.
#pragma once

#include <QString>

class PasswordStore {
public:
    // useKeyring false skips the system keyring (tests, machines without a session bus).
    PasswordStore(QString keyFile, bool useKeyring, QString service = QStringLiteral("Gedikhan"));

    // The value to write into the settings for this password.
    QString protect(const QString &account, const QString &password);
    // The password from a settings value; a value in neither protected form is plain text.
    QString reveal(const QString &account, const QString &stored);
    // Forgets whatever the keyring holds for the account.
    void forget(const QString &account);

    static bool isProtected(const QString &stored);

private:
    QByteArray key();
    bool keyringWrite(const QString &account, const QString &password);
    bool keyringRead(const QString &account, QString &password);

    QString keyFile_;
    bool useKeyring_;
    QString service_;
};
