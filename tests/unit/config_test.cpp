/*
 * Loads Config from an INI file through QSettings. Defaults apply when the file is missing, and
 * any value that is not a number or is out of range keeps its default. The GEDIKHAN_WEB_URL
 * environment variable overrides the file's base URL. Paths::safeFileName turns any name into one
 * without separators or "..".
 */
#include "platform/Config.h"
#include "platform/Paths.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Config, DefaultsSettingsAndTheEnvironment)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Gedikhan.conf"));
    // The temporary folder is fresh, so the file does not exist yet and every value is a default.
    Config defaults = Config::load(file);
    EXPECT_EQ(defaults.webBase, QUrl(QStringLiteral("http://127.0.0.1:8080/")));
    EXPECT_EQ(defaults.handshake.multiplier, 7);
    EXPECT_EQ(defaults.handshake.addend, 3);
    EXPECT_EQ(defaults.friendsPort, 8888);
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("Web/BaseUrl"), QStringLiteral("http://oyun.example/servis"));
        s.setValue(QStringLiteral("Handshake/Multiplier"), 11);
        s.setValue(QStringLiteral("Handshake/Addend"), QStringLiteral("bozuk"));
        s.setValue(QStringLiteral("Friends/Port"), 70000);
    }
    Config set = Config::load(file);
    // The relative path is added under the base path even though the stored base has no trailing
    // slash.
    EXPECT_EQ(set.webUrl(QStringLiteral("yicon/3.gif")), QUrl(QStringLiteral("http://oyun.example/servis/yicon/3.gif")));
    EXPECT_EQ(set.handshake.multiplier, 11);
    EXPECT_EQ(set.handshake.addend, 3);   // a setting that is not a number keeps the default
    EXPECT_EQ(set.friendsPort, 8888);     // and so does a port outside 1 to 65535

    qputenv("GEDIKHAN_WEB_URL", "http://127.0.0.1:9999");
    // The environment value wins over the file and gains a trailing slash.
    EXPECT_EQ(Config::load(file).webText(), QStringLiteral("http://127.0.0.1:9999/"));
    // Unset so that later loads read the file again.
    qunsetenv("GEDIKHAN_WEB_URL");
}

TEST(Paths, SafeFileNamesStayInTheirFolder)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("Salon12 Genel Mesaj-05.03.2024.html"), QStringLiteral("Salon12 Genel Mesaj-05.03.2024.html")},
        {QStringLiteral("../../.bashrc"), QStringLiteral("._._.bashrc")},
        {QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
        {QStringLiteral("x\ny\tz"), QStringLiteral("x_y_z")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QString(), QStringLiteral("_")},
    };
    for (const auto &[in, out] : cases) {
        EXPECT_EQ(Paths::safeFileName(in), out) << in.toStdString();
        // In "../../.bashrc" each ".." becomes "." and each slash "_", so no pair of dots remains.
        EXPECT_FALSE(Paths::safeFileName(in).contains(QStringLiteral("..")));
    }
}
