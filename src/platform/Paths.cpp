/*
 * Helpers for per-user locations; desktop and data create their folder before returning it, and
 * safeFileName turns outside text into a single file name.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Paths {

QString desktop()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(path);
    return path;
}

QString temp()
{
    QString path = QDir::tempPath();
    // Callers can append a file name directly.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString data()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/Gedikhan");
    QDir().mkpath(path);
    return path;
}

QString settingsFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Gedikhan"),
                     QStringLiteral("Gedikhan"))
        .fileName();
}

QString safeFileName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    // Repeats until no pair is left, so '...' becomes '..' and then '.'.
    while (out.contains(QStringLiteral("..")))
        out.replace(QStringLiteral(".."), QStringLiteral("."));
    out = out.trimmed();
    // Example: '  ..  ' becomes '  .  ', trims to '.', and is replaced by '_'.
    if (out.isEmpty() || out == QLatin1String("."))
        out = QStringLiteral("_");
    return out;
}

} // namespace Paths
