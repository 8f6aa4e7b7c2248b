// Every test binary runs offscreen, in a home folder of its own, without the system keyring.
#include "platform/Fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    // The temporary home is removed when `main` returns, after all tests have run.
    QTemporaryDir home;
    const QByteArray path = home.path().toUtf8();
    // These variables are set before QApplication is constructed, so Qt and the program pick up
    // the isolated folders from the start.
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("TMPDIR", path + "/tmp");
    // TMPDIR is only a name; the folder must exist before anything creates temporary files in it.
    QDir().mkpath(home.path() + QStringLiteral("/tmp"));
    qputenv("GEDIKHAN_NO_KEYRING", "1");
    qunsetenv("GEDIKHAN_WEB_URL");
    qunsetenv("COMPUTERNAME");
    // A platform the caller already set, such as a real display, is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing a test's last window must not make the application quit while later tests still need
    // it.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::Yerlestir();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
