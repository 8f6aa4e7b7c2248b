// The real client against the real local service on loopback: the loader's lists, the login of a
// new nick, and what the room then shows.
#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "protocol/ClientSocket.h"
#include "LocalService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class YerelSunucu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(local.start()) << local.error.toStdString();
        h.services.config.webBase = QUrl(local.webBase());
    }

    // Shows the login window as the program does (the loader fetches the lists from the service)
    // and logs in to the first room.
    bool logIn(ClientHarness &client, const QString &nick, const QString &password)
    {
        client.services.config.webBase = QUrl(local.webBase());
        Tfrmgiris *giris = client.w->frmgiris;
        giris->show();
        if (!QTest::qWaitFor([&] { return !giris->salon_listesi.value(1).isEmpty(); }, 10000))
            return false;
        giris->Edit1->setText(nick);
        giris->Edit2->setText(password);
        giris->Set_Selected_Room(1);
        giris->CheckBox2->setChecked(true);
        giris->Button1Click();
        return QTest::qWaitFor([&] { return client.w->frmsalon->isVisible(); }, 10000);
    }

    LocalService local{2, 2};
    ClientHarness h;
};

TEST_F(YerelSunucu, ANewNickLogsInAndTheRoomWindowOpens)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("Yeniüye"), QStringLiteral("parola1")));
    EXPECT_EQ(h.w->frmsalon->windowTitle(),
              QStringLiteral("[Yeniüye]                       Gedikhan v1.12   [1- Sohbet]  "));
    EXPECT_FALSE(h.w->frmgiris->isVisible());
    EXPECT_TRUE(local.service->storage().memberByNick(QStringLiteral("Yeniüye")).has_value());
    EXPECT_TRUE(local.service->online(QStringLiteral("Yeniüye")));
}

TEST_F(YerelSunucu, AWrongPasswordIsShownInTheLoginWindow)
{
    Member m;
    m.nick = QStringLiteral("eskiuye");
    m.passwordHash = passwords::hash(QStringLiteral("dogru1"), true);
    ASSERT_NE(local.service->storage().addMember(m), 0);
    EXPECT_FALSE(logIn(h, QStringLiteral("eskiuye"), QStringLiteral("yanlis1")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return h.w->frmgiris->Label3->text() == QStringLiteral("Nick veya şifre hatalı."); }, 5000));
}

TEST_F(YerelSunucu, ClosingTheRoomWindowEndsTheSession)
{
    ASSERT_TRUE(logIn(h, QStringLiteral("cikan"), QStringLiteral("parola1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.room(0).present() == 3; }, 5000));
    h.w->frmsalon->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.programEnds == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return local.room(0).present() == 2; }, 5000));
}

} // namespace
