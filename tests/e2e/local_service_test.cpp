// The real client against the real local service on loopback: the loader's lists, the login of a
// new nick, and what the room then shows.
#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "LineClient.h"
#include "login/Tfrmgiris.h"
#include "platform/HtmlView.h"
#include "settings/Tfrmayarlar.h"
#include "protocol/ClientSocket.h"
#include "LocalService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Each test gets its own local service and client harness. SetUp starts the service, then points
// the harness's configured web base at the service's, so the client's loader talks to loopback.
class YerelSunucu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the service fails to start, the test stops here and reports the service's error text.
        ASSERT_TRUE(local.start()) << local.error.toStdString();
        h.services.config.webBase = QUrl(local.webBase());
    }

    bool logIn(ClientHarness &client, const QString &nick, const QString &password)
    {
        // Every test logs in through the loader page at the service's web base. The trailing flag
        // is always true here.
        return client.logInThroughLoader(QUrl(local.webBase()), nick, password, true);
    }

    // The nicks in the room window's member list.
    static QStringList memberList(ClientHarness &client)
    {
        // Reads column 0 of each row in the room window's player view. A null model yields an
        // empty list. Sorting lets tests compare against a fixed list whatever the row order.
        QStringList nicks;
        const QAbstractItemModel *rows = client.w->frmsalon->lstviewoyuncular->model();
        for (int i = 0; rows && i < rows->rowCount(); ++i)
            nicks << rows->index(i, 0).data().toString();
        nicks.sort();
        return nicks;
    }

    // The tests expect room 0 to have two nicks present before any client logs in: Deniz and Elif.
    LocalService local{2, 2};
    ClientHarness h;
};

TEST_F(YerelSunucu, ANewNickLogsInAndTheRoomWindowOpens)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("Yeniüye"), QStringLiteral("parola1")));
    EXPECT_EQ(h.w->frmsalon->windowTitle(),
              QStringLiteral("[Yeniüye]                       Gedikhan v1.12   [1- Sohbet]  "));
    EXPECT_FALSE(h.w->frmgiris->isVisible());
    // The login of a nick unknown to the loader leaves both a stored member record and an online
    // session behind.
    EXPECT_TRUE(local.service->storage().memberByNick(QStringLiteral("Yeniüye")).has_value());
    EXPECT_TRUE(local.service->online(QStringLiteral("Yeniüye")));
}

TEST_F(YerelSunucu, AWrongPasswordIsShownInTheLoginWindow)
{
    Member m;
    m.nick = QStringLiteral("eskiuye");
    // The member is stored with the hash of the right password, and the client then presses login
    // with a different one.
    m.passwordHash = passwords::hash(QStringLiteral("dogru1"), true);
    ASSERT_NE(local.service->storage().addMember(m), 0);
    // This only presses the login button, so the test polls the login window's label for the
    // rejection text instead of expecting a session.
    ASSERT_TRUE(h.pressLogInThroughLoader(QUrl(local.webBase()), QStringLiteral("eskiuye"), QStringLiteral("yanlis1")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return h.w->frmgiris->Label3->text() == QStringLiteral("Nick veya şifre hatalı."); }, 5000));
    EXPECT_FALSE(h.w->frmsalon->isVisible());
}

TEST_F(YerelSunucu, ClosingTheRoomWindowEndsTheSession)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("cikan"), QStringLiteral("parola1")));
    // Two nicks were present before, so three means this client has joined room 0. Closing the
    // room window must end the program exactly once and bring the count back to two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.room(0).present() == 3; }, 5000));
    h.w->frmsalon->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.programEnds == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return local.room(0).present() == 2; }, 5000));
}

TEST_F(YerelSunucu, TheMemberListHoldsSelfAndTheBots)
{
    // Waiting for both bots first keeps their arrival from racing the member-list comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.room(0).present() == 2; }, 5000));
    ASSERT_TRUE(logIn(h, QStringLiteral("Yeniüye"), QStringLiteral("parola1")));
    const QStringList expected = {QStringLiteral("Deniz"), QStringLiteral("Elif"), QStringLiteral("Yeniüye")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return memberList(h) == expected; }, 5000)) << memberList(h).join(QLatin1Char(',')).toStdString();
}

TEST_F(YerelSunucu, TwoClientsSeeEachOtherComeAndGo)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("birinci"), QStringLiteral("parola1")));
    ClientHarness second;
    ASSERT_TRUE(logIn(second, QStringLiteral("ikinci"), QStringLiteral("parola1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return memberList(h).contains(QStringLiteral("ikinci")); }, 5000));
    EXPECT_TRUE(memberList(second).contains(QStringLiteral("birinci")));
    // Closing the second client's room window ends only that client's program. The first client's
    // list must then drop ikinci.
    second.w->frmsalon->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.programEnds == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !memberList(h).contains(QStringLiteral("ikinci")); }, 5000));
}

TEST_F(YerelSunucu, AManagerKicksAMemberAndTheClientSeesTheClose)
{
    ASSERT_NE(local.addMember(QStringLiteral("yonetici"), 2), 0);
    LineClient manager;
    // The manager uses a raw line connection on the room port, not a harness. A reply starting
    // ":012" counts as a successful login.
    ASSERT_TRUE(manager.connectTo(local.roomPort()));
    ASSERT_TRUE(manager.login(QStringLiteral("yonetici"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    ASSERT_TRUE(logIn(h, QStringLiteral("atilan"), QStringLiteral("parola1")));
    const Session *member = local.service->online(QStringLiteral("atilan"));
    ASSERT_TRUE(member);
    // Kick command: ":900 1", a field separator, the target session's id, a record separator, then
    // a reason text.
    manager.send(QStringLiteral(":900 1") + wire::kAlanAyraci + QString::number(member->id) + wire::kKayitAyraci
                 + QStringLiteral("deneme"));
    // After the kick, the client's socket goes inactive and its reconnect timer is armed. The
    // service also stops listing the nick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !h.w->frmsalon->ClientSocket1->Active(); }, 5000));
    EXPECT_TRUE(h.w->frmsalon->tmrreconnect->isActive()) << "the client will try again in a minute";
    EXPECT_FALSE(local.service->online(QStringLiteral("atilan")));
}

TEST_F(YerelSunucu, AChatLineComesBackToTheSenderAndReachesTheOtherClient)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("yazan"), QStringLiteral("parola1")));
    ClientHarness second;
    ASSERT_TRUE(logIn(second, QStringLiteral("okuyan"), QStringLiteral("parola1")));
    Tfrmsalon *salon = h.w->frmsalon;
    // Calling the timer slot directly opens the send gate without waiting a second for the timer
    // to fire.
    salon->tmrlistplayerselectTimer();   // the one-line-a-second gate opens
    salon->Edit1->setText(QStringLiteral("merhaba çaylar :)"));
    QTest::keyClick(salon->Edit1, Qt::Key_Return);
    // The expected text leaves out ":)" because the smiley comes back as a 2.ico picture in the
    // HTML, not as plain text.
    const QString shown = QStringLiteral("merhaba çaylar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(shown); }, 5000));
    EXPECT_TRUE(salon->chatbrowser->bodyHtml().contains(QStringLiteral("2.ico")));   // the smiley came back as its picture
    // The other client shows the line prefixed with the sender's nick and ": ".
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return second.w->frmsalon->chatbrowser->plainText().contains(QStringLiteral("yazan: ") + shown); }, 5000));
}

TEST_F(YerelSunucu, ChangedSettingsComeBackAsTheMembersRecord)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("ayarci"), QStringLiteral("parola1")));
    Tfrmayarlar *ayarlar = h.w->frmayarlar;
    Tfrmayarlar::Renk_Ver(ayarlar->Label2, 255);        // nick colour: red
    Tfrmayarlar::Renk_Ver(ayarlar->Label1, 16711680);   // message colour: blue
    // Sending the settings makes the service answer with the member's record. Only then do the
    // room window's GlobalBilgiler colours hold both new values.
    ayarlar->Sistem_Genel_Ayarlari_Gonder();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return h.w->frmsalon->GlobalBilgiler.n_renk == 255 && h.w->frmsalon->GlobalBilgiler.m_renk == 16711680; },
        5000));
}

} // namespace
