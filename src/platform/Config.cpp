/*
 * Starts from Config's built-in defaults, lays the INI settings file over them, then the
 * GEDIKHAN_WEB_URL variable. A value that is missing or cannot be used keeps the value already
 * there.
 */
#include "platform/Config.h"

#include <QSettings>

namespace {
QUrl withSlash(QUrl url)
{
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}
} // namespace

Config Config::load(const QString &settingsFile)
{
    Config config;
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QUrl base(settings.value(QStringLiteral("Web/BaseUrl"), config.webBase.toString()).toString());
    // An address without a host, such as an empty or relative one, is ignored and the default
    // stays.
    if (base.isValid() && !base.host().isEmpty())
        config.webBase = withSlash(base);
    // The environment is read after the file, so it wins over BaseUrl.
    const QByteArray env = qgetenv("GEDIKHAN_WEB_URL");
    if (!env.isEmpty()) {
        const QUrl fromEnv(QString::fromUtf8(env));
        if (fromEnv.isValid() && !fromEnv.host().isEmpty())
            config.webBase = withSlash(fromEnv);
    }
    config.webTimeoutMs = settings.value(QStringLiteral("Web/TimeoutMs"), config.webTimeoutMs).toInt();
    // A missing or unreadable value gives 0 from toInt, so it falls back to 15000 ms just like a
    // negative one.
    if (config.webTimeoutMs <= 0)
        config.webTimeoutMs = 15000;
    config.ipLookupSite = settings.value(QStringLiteral("Web/IpLookupSite"), config.ipLookupSite).toString();
    bool ok = false;
    const uint port = settings.value(QStringLiteral("Friends/Port")).toUInt(&ok);
    // Zero, anything above 65535 or text that is not a number keeps the default 8888.
    if (ok && port > 0 && port <= 65535)
        config.friendsPort = quint16(port);
    const qint64 multiplier = settings.value(QStringLiteral("Handshake/Multiplier")).toLongLong(&ok);
    // Each handshake value is replaced only when it parses as a number. Otherwise HandshakeRule's
    // own value stays.
    if (ok)
        config.handshake.multiplier = multiplier;
    const qint64 addend = settings.value(QStringLiteral("Handshake/Addend")).toLongLong(&ok);
    if (ok)
        config.handshake.addend = addend;
    return config;
}

QUrl Config::webUrl(const QString &path) const
{
    return QUrl(webBase.toString() + path);
}
