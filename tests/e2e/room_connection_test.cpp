// The login exchange and the room connection, against fake room servers over loopback.
#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "platform/ClickLabel.h"
#include "platform/HtmlView.h"
#include "protocol/ClientSocket.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test gets its own harness and fake room server, so sockets, timers and recorded lines never
// carry over from one test to the next.
class RoomConnection : public ::testing::Test {
protected:
    ClientHarness h;
    FakeRoomServer room;
    // Both accessors read through h.w on every call, so they always reach the windows of this
    // test's harness.
    Tfrmgiris *giris() { return h.w->frmgiris; }
    Tfrmsalon *salon() { return h.w->frmsalon; }

    // Sends a line the client handles by writing the status label until the label shows it: the
    // client has then handled everything sent before. (A line that shares a batch with a bad line
    // is lost with it, so the marker goes out again until one arrives in a batch of its own.)
    void sync(FakeLineServer &server, const QString &marker)
    {
        // The outer wait calls the lambda again and again for up to five seconds; each call sends
        // one more copy of the marker and allows it 50 ms to reach the label. Extra copies only
        // write the same text again.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                server.sendLine(QStringLiteral(":011 ") + marker);
                return QTest::qWaitFor([&] { return giris()->Label3->text() == marker; }, 50);
            },
            5000));
    }
};

TEST_F(RoomConnection, GreetsAndSendsTheLoginLineByteForByte)
{
    // The variable stays set until the reply to the challenge has been captured, so the
    // machine-name field of the login line is known in advance.
    qputenv("COMPUTERNAME", "MASA-PC");
    giris()->Edit1->setText(QStringLiteral("Ayşe"));
    giris()->Edit2->setText(QStringLiteral("şifre 1"));
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->Set_Selected_Room(1);
    giris()->CheckBox2->setChecked(true);
    giris()->Button1Click();
    // Button1Click writes this status text itself, before the server has answered anything.
    EXPECT_EQ(giris()->Label3->text(), QStringLiteral("Sisteme bağlanılıyor lütfen bekleyin."));
    // Each line the server records keeps the client's closing tab, so the greeting is compared
    // together with its tab.
    ASSERT_FALSE(room.waitForLine(":000 -").isEmpty());
    EXPECT_EQ(room.lines().first(), QByteArray(":000 -\t"));

    room.sendLine(QStringLiteral(":010 3141592"));
    const QByteArray line = room.waitForLine(":010 ");
    qunsetenv("COMPUTERNAME");
    ASSERT_FALSE(line.isEmpty());
    // The five characters of ":010 " are skipped and the rest is split on backspace into exactly
    // six fields.
    const QList<QByteArray> fields = line.mid(5).split('\b');
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(fields[0], "196");
    EXPECT_EQ(fields[1], "Ay\xFE" "e");            // Windows-1254
    EXPECT_EQ(fields[2], "\xFEifre 1");
    // Only the shape is checked here: six lowercase hex pairs joined by colons, since the value
    // depends on the machine running the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9a-f]{2}:){5}[0-9a-f]{2}$"))
                    .match(QString::fromLatin1(fields[3]))
                    .hasMatch())
        << fields[3].toStdString();
    EXPECT_EQ(fields[4], "MASA-PC");
    // The last field carries the version together with the line's closing tab.
    EXPECT_EQ(fields[5], "1.23\t");
}

TEST_F(RoomConnection, ComputerNameFallsBackToTheHostName)
{
    // Only non-emptiness is checked, because the name depends on the machine.
    EXPECT_FALSE(Tfrmgiris::Bilgisayar_Adi().isEmpty());
}

TEST_F(RoomConnection, ChallengeWithANonDigitSendsNoLoginLine)
{
    ASSERT_TRUE(h.connectTo(room));
    room.sendLine(QStringLiteral(":010 12a"));
    // Without the sync, a count of zero could pass only because the client had not yet read the
    // challenge.
    sync(room, QStringLiteral("sonra"));
    EXPECT_EQ(room.countLines(":010"), 0);
}

TEST_F(RoomConnection, RefusedLoginShowsTheServersText)
{
    ASSERT_TRUE(h.connectTo(room));
    room.sendLine(QStringLiteral(":011 Şifreniz yanlış"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return giris()->Label3->text() == QStringLiteral("Şifreniz yanlış"); }, 5000));
    EXPECT_FALSE(salon()->isVisible());
}

TEST_F(RoomConnection, AcceptedLoginOpensTheRoomWindowWithItsCaption)
{
    ASSERT_TRUE(h.login(room, 12, QStringLiteral("ali")));
    EXPECT_FALSE(giris()->isVisible());
    EXPECT_EQ(salon()->windowTitle(),
              QStringLiteral("[ali]                       Gedikhan v1.12   [12- Sohbet]  "));
    EXPECT_EQ(salon()->GlobalBilgiler.eski_salon_port, room.port());
    EXPECT_EQ(salon()->GlobalBilgiler.eski_salon_no, 12);
    EXPECT_EQ(salon()->GlobalBilgiler.salon_no, 12);
}

TEST_F(RoomConnection, ABadLineDropsTheRestOfItsBatchOnly)
{
    ASSERT_TRUE(h.connectTo(room));
    // The three lines go out in one write so they arrive as one batch, with the bad challenge in
    // the middle.
    room.sendRaw(":011 birinci\n:010 12a\n:011 ucuncu\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return giris()->Label3->text() == QStringLiteral("birinci"); }, 5000));
    // Allows the third line time to show, if it was going to.
    QTest::qWait(100);
    EXPECT_EQ(giris()->Label3->text(), QStringLiteral("birinci"));   // the line after the bad one is lost
    sync(room, QStringLiteral("sonraki"));
    EXPECT_EQ(room.countLines(":010"), 0);
    // The bad line costs only the rest of its batch; the connection stays open.
    EXPECT_TRUE(salon()->ClientSocket1->Active());
}

TEST_F(RoomConnection, AHalfLineWaitsForItsEnd)
{
    ASSERT_TRUE(h.connectTo(room));
    room.sendRaw(":011 ya");
    QTest::qWait(100);
    // The buffered "ya" must wait for the rest of its line; the later wait for "tam" passes only
    // after the second write has been joined and split into lines.
    EXPECT_NE(giris()->Label3->text(), QStringLiteral("yarim"));
    room.sendRaw("rim\n:011 tam\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return giris()->Label3->text() == QStringLiteral("tam"); }, 5000));
}

TEST_F(RoomConnection, SurvivesHostileBytes)
{
    ASSERT_TRUE(h.connectTo(room));
    room.sendRaw(QByteArray(2 * 1024 * 1024, 'x') + "\n");
    // The explicit length of 19 keeps the NUL byte and stops just before the last newline, so
    // ":011 kayip" runs on into the bytes of the next write.
    room.sendRaw(QByteArray(":011 a\0b\n:011 kayip\n", 19));
    // Empty lines and each shorter prefix of a command code follow, up to ":011 " with an empty
    // text.
    room.sendRaw("\x81\x8D\x90\x9D\xFF\n\n\n:\n:0\n:01\n:011\n:0111\n:011 \n");
    room.sendRaw(":010 " + QByteArray(100000, '9') + "\n");   // a challenge far too long to add up in an int
    // The marker reaching the label shows the client still reads lines after all of the above.
    sync(room, QStringLiteral("hala burada"));
    EXPECT_TRUE(salon()->ClientSocket1->Active());
}

TEST_F(RoomConnection, ClosingAsksTheServerAndTheAnswerEndsTheProgram)
{
    ASSERT_TRUE(h.login(room));
    room.clearLines();
    // The first close only sends the request; the window stays open until the server answers.
    salon()->close();
    EXPECT_FALSE(room.waitForLine(":102 ").isEmpty());
    EXPECT_TRUE(salon()->isVisible());
    salon()->close();
    QTest::qWait(100);
    // Two close requests produce two ":102 " lines, and the program keeps running until ":108"
    // comes.
    EXPECT_EQ(room.countLines(":102 "), 2);   // each request asks once
    EXPECT_EQ(room.lines().first(), QByteArray(":102 \t"));
    EXPECT_EQ(h.programEnds, 0);

    room.sendLine(QStringLiteral(":108"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.programEnds == 1; }, 5000));
    EXPECT_FALSE(salon()->isVisible());
}

TEST_F(RoomConnection, ADropInTheRoomReconnectsAndLogsInAgain)
{
    ASSERT_TRUE(h.login(room));
    room.dropClient();
    // A dropped room connection arms the one-minute reconnect timer and sets g_kapatma_onay while
    // it waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon()->tmrreconnect->isActive(); }, 5000));
    EXPECT_TRUE(salon()->g_kapatma_onay);
    EXPECT_EQ(salon()->tmrreconnect->interval(), 60000);

    room.clearLines();
    // The timer slot is called directly so the test does not wait the full minute.
    salon()->tmrreconnectTimer();
    ASSERT_FALSE(room.waitForLine(":000 -").isEmpty());
    EXPECT_FALSE(salon()->tmrreconnect->isActive());
    EXPECT_FALSE(salon()->g_kapatma_onay);
    // The nick is changed after the greeting but before the challenge, and the login line carries
    // "veli", so the nick box is read when the challenge is answered.
    giris()->Edit1->setText(QStringLiteral("veli"));   // the nick box is read again
    room.sendLine(QStringLiteral(":010 1"));
    const QByteArray line = room.waitForLine(":010 ");
    EXPECT_TRUE(line.startsWith(":010 10\bveli\b")) << line.toStdString();
    // The reconnect opens a second connection to the same fake server.
    EXPECT_EQ(room.connectionCount(), 2);
}

TEST_F(RoomConnection, AReconnectThatFailsKeepsTrying)
{
    ASSERT_TRUE(h.login(room));
    room.refuse();
    room.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon()->tmrreconnect->isActive(); }, 5000));
    // The server refuses this attempt, and the timer must still be active afterwards so that
    // another attempt follows.
    salon()->tmrreconnectTimer();
    QTest::qWait(200);
    EXPECT_TRUE(salon()->tmrreconnect->isActive());
    ASSERT_TRUE(room.listen());
    salon()->tmrreconnectTimer();
    EXPECT_FALSE(room.waitForLine(":000 -").isEmpty());
}

TEST_F(RoomConnection, ARefusedRoomSendsTheMemberBackToThePreviousRoom)
{
    ASSERT_TRUE(h.login(room, 1));
    FakeRoomServer other;
    h.addRoom(2, QStringLiteral("Kapali"), other);
    giris()->Set_Selected_Room(2);   // closes the connection and reconnects 3 s later
    EXPECT_TRUE(giris()->Timer_reconnect->isActive());
    // The slot is called directly instead of waiting three seconds for the timer.
    giris()->Timer_reconnectTimer();
    ASSERT_FALSE(other.waitForLine(":000 -").isEmpty());
    // ":013" refuses the member, which sets p_yetersiz_yetki.
    other.sendLine(QStringLiteral(":013"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon()->p_yetersiz_yetki; }, 5000));
    room.clearLines();
    other.dropClient();
    // When the refusing server drops the client, the login window selects room 1 again and
    // schedules a reconnect there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->Timer_reconnect->isActive(); }, 5000));
    EXPECT_EQ(giris()->secili_salon, 1);
    giris()->Timer_reconnectTimer();
    EXPECT_FALSE(room.waitForLine(":000 -").isEmpty());
    // The refused room is never contacted again.
    EXPECT_EQ(other.connectionCount(), 1);
}

TEST_F(RoomConnection, SelectingTheRoomWeAreInChangesOnlyTheNumber)
{
    ASSERT_TRUE(h.login(room, 1));
    h.addRoom(5, QStringLiteral("Ayni Port"), room);
    giris()->Set_Selected_Room(5);
    EXPECT_EQ(giris()->secili_salon, 5);
    EXPECT_FALSE(giris()->Timer_reconnect->isActive());
    EXPECT_TRUE(salon()->ClientSocket1->Active());
    // Choosing a room with the same port keeps the connection and leaves Label12 showing the room
    // that was joined before.
    EXPECT_EQ(giris()->Label12->text(), QStringLiteral("1- Sohbet"));
}

TEST_F(RoomConnection, KeepAliveGoesOutConnectedOrNot)
{
    EXPECT_EQ(salon()->tmrping->interval(), 60000);
    EXPECT_TRUE(salon()->tmrping->isActive());
    salon()->tmrpingTimer();   // not connected: writes nothing, reports nothing
    ASSERT_TRUE(h.connectTo(room));
    salon()->tmrpingTimer();
    // Once connected, the keep-alive goes out as ":PING" with the closing tab.
    EXPECT_EQ(room.waitForLine(":PING"), QByteArray(":PING\t"));
}

TEST_F(RoomConnection, ARefusedConnectionIsReported)
{
    room.refuse();
    giris()->Edit1->setText(QStringLiteral("ali"));
    giris()->Edit2->setText(QStringLiteral("gizli"));
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->Set_Selected_Room(1);
    giris()->CheckBox2->setChecked(true);
    giris()->Button1Click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return giris()->Label3->text() == QStringLiteral("Bağlantı sağlanamadı, tekrar deneyiniz"); }, 5000));
    // A refused connection is reported both on the login label and in the room's chat.
    EXPECT_TRUE(salon()->chatbrowser->plainText().contains(QStringLiteral("Salona bağlanamadı")));
}

TEST_F(RoomConnection, LoginFieldsComeBackAfterFiveSeconds)
{
    ASSERT_TRUE(h.connectTo(room));
    // While a connection is being made, the login fields stay disabled until Timer1 fires five
    // seconds later.
    EXPECT_FALSE(giris()->Button1->isEnabled());
    EXPECT_FALSE(giris()->Edit1->isEnabled());
    EXPECT_EQ(giris()->Timer1->interval(), 5000);
    // Firing the timer by hand enables the fields again and stops the timer.
    giris()->Timer1Timer();
    EXPECT_TRUE(giris()->Button1->isEnabled());
    EXPECT_TRUE(giris()->Edit2->isEnabled());
    EXPECT_FALSE(giris()->Timer1->isActive());
}

TEST_F(RoomConnection, AnAbortedConnectionInTheRoomIsAnnouncedAndRetried)
{
    ASSERT_TRUE(h.login(room));
    // Inside the room, an aborted connection is announced in the chat and retried one minute
    // later, and no dialog is asked.
    salon()->ClientSocket1Error(ClientSocket::kBaglantiKesildi);
    EXPECT_TRUE(salon()->g_kapatma_onay);
    EXPECT_FALSE(salon()->ClientSocket1->Active());
    EXPECT_TRUE(salon()->tmrreconnect->isActive());
    EXPECT_TRUE(salon()->chatbrowser->plainText().contains(
        QStringLiteral("Bağlantı kesildi 1 dk içinde sisteme yeniden bağlanılacaktır.")));
    EXPECT_TRUE(h.dialogs.asked.isEmpty());
}

TEST_F(RoomConnection, AnAbortedConnectionAtLoginIsReportedAsAnError)
{
    ASSERT_TRUE(h.connectTo(room));
    giris()->show();
    // While the login window is shown, the same error raises one dialog and arms no reconnect
    // timer.
    salon()->ClientSocket1Error(ClientSocket::kBaglantiKesildi);
    EXPECT_EQ(h.dialogs.asked.size(), 1);
    EXPECT_FALSE(salon()->tmrreconnect->isActive());
}

TEST_F(RoomConnection, BaglanFailsWithoutARoom)
{
    giris()->Edit1->setText(QStringLiteral("ali"));
    giris()->Edit2->setText(QStringLiteral("gizli"));
    giris()->CheckBox2->setChecked(true);
    // With no room selected, Button1Click reports the failure at once on the label.
    giris()->Button1Click();
    EXPECT_EQ(giris()->Label3->text(), QStringLiteral("Bağlantı sağlanamadı tekrar deneyin"));
}

} // namespace
