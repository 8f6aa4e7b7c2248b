// The database file of the service: who may read it, and who writes a member's level.
#include "LineClient.h"
#include "LocalService.h"
#include "Storage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QChar F = wire::kAlanAyraci;

int modeOf(const QString &file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

TEST(SunucuVeritabani, DatabaseAndItsWalAndShmFilesArePrivate)
{
    const mode_t oldMask = ::umask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gedikhan-server.sqlite"));
    for (const bool olderFile : {false, true}) {
        if (olderFile) {
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        Storage storage;
        ASSERT_TRUE(storage.open(path));
        Member m;
        m.nick = olderFile ? QStringLiteral("veli") : QStringLiteral("ali");
        m.passwordHash = QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$tuz$ozet");
        ASSERT_NE(storage.addMember(m), 0);
        for (const char *suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(path + QLatin1String(suffix)), 0600) << suffix << (olderFile ? " (older file)" : "");
    }
    ::umask(oldMask);
}

TEST(SunucuVeritabani, LevelSetWhileOnlineReachesTheMemberAndOutlivesTheLeave)
{
    QTemporaryDir dir;
    LocalService local;
    local.config.databasePath = dir.filePath(QStringLiteral("gedikhan-server.sqlite"));
    ASSERT_TRUE(local.start()) << local.error.toStdString();
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    ASSERT_TRUE(c.login(QStringLiteral("ali"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    ASSERT_EQ(Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).items().value(3), QStringLiteral("0"));

    // What "gedikhan-server --set-level ali 6" does, from a process of its own.
    {
        Storage commandLine;
        ASSERT_TRUE(commandLine.open(local.config.databasePath));
        ASSERT_TRUE(commandLine.setLevel(QStringLiteral("ali"), 6));
    }
    // The member gets its own record with the new level (the menus follow it), and the room the
    // complaint flag that goes with a manager.
    EXPECT_EQ(Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).items().value(3), QStringLiteral("6"));
    const Fields looks = Veri_Parcala(c.payload(QStringLiteral(":103 2")), F);
    EXPECT_EQ(looks.items().value(looks.size() - 1), QStringLiteral("1"));

    // Leaving stores the member's record; the level stays.
    c.send(QStringLiteral(":102 "));
    EXPECT_FALSE(c.waitFor(QStringLiteral(":108")).isEmpty());
    EXPECT_TRUE(c.waitForClose());
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.service->onlineCount() == 0; }, 5000));
    Storage after;
    ASSERT_TRUE(after.open(local.config.databasePath));
    EXPECT_EQ(after.memberByNick(QStringLiteral("ali"))->level, 6);
}

} // namespace
