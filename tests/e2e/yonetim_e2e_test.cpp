// Administration end to end: real clients against the real local service.
#include "ClientHarness.h"
#include "LineClient.h"
#include "LocalService.h"
#include "admin/Tfrmbankaldir.h"
#include "admin/Tfrmsikayet.h"
#include "admin/Tfrmyoneticiislem.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "platform/HtmlView.h"
#include "protocol/ClientSocket.h"
#include "settings/Tfrminputbox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

class YonetimUcUca : public ::testing::Test {
protected:
    // Every test starts its own local service; if it fails to start, the test stops here and shows
    // the service's error text.
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // A zero id from addMember counts as failure. Levels 4 and 2 act as managers below, while
    // level 0 members are the ones refused.
    void add(const QString &nick, int level) { ASSERT_NE(local.addMember(nick, level), 0); }
    bool logIn(ClientHarness &client, const QString &nick)
    {
        return client.logInThroughLoader(QUrl(local.webBase()), nick, QStringLiteral("parola1"));
    }
    // Presses the member list's row of the nick, as the manager does before a command.
    static bool select(ClientHarness &client, const QString &nick)
    {
        Tfrmsalon *salon = client.w->frmsalon;
        QAbstractItemModel *rows = salon->lstviewoyuncular->model();
        return QTest::qWaitFor(
            [&] {
                for (int i = 0; i < rows->rowCount(); ++i)
                    if (rows->index(i, 0).data().toString() == nick) {
                        salon->lstviewoyuncular->setCurrentIndex(rows->index(i, 0));
                        salon->lstviewoyuncularClick();
                        return true;
                    }
                return false;
            },
            5000);
    }
    // Chat text arrives later than the action that causes it, so this polls the plain text for up
    // to 5 s.
    static bool chatShows(ClientHarness &client, const QString &text)
    {
        return QTest::qWaitFor([&] { return client.w->frmsalon->chatbrowser->plainText().contains(text); }, 5000);
    }

    LocalService local{0, 2};
};

TEST_F(YonetimUcUca, BanFromTheMenuLiftedFromTheBanList)
{
    add(QStringLiteral("yonetici"), 4);
    add(QStringLiteral("uye"), 0);
    ClientHarness manager, member;
    ASSERT_TRUE(logIn(manager, QStringLiteral("yonetici")));
    ASSERT_TRUE(logIn(member, QStringLiteral("uye")));
    Tfrmsalon *salon = manager.w->frmsalon;
    // Waits until the member list switches to a custom context menu, the sign that the manager's
    // menu is set up before it is triggered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->lstviewoyuncular->contextMenuPolicy() == Qt::CustomContextMenu; }, 5000));
    ASSERT_TRUE(select(manager, QStringLiteral("uye")));

    // "Ban Koy": the dialog, "Hakaret" chosen, a reason typed.
    manager.dialogs.modalActions.append([](QDialog *d) {
        auto *p = qobject_cast<Tfrmyoneticiislem *>(d);
        p->ComboBox1->setCurrentIndex(0);
        p->ComboBox1Change();
        p->txtnick->setText(QStringLiteral("hakaret etti"));
        p->Button1->click();
        return p->result();
    });
    salon->yonetimMenusu.oge(QStringLiteral("pp_sistemdenatbankoy"))->trigger();
    // The ban cuts the member's connection, the manager's chat shows the 6-hour ban for the chosen
    // reason, and the service no longer lists the member online.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !member.w->frmsalon->ClientSocket1->Active(); }, 5000));
    EXPECT_TRUE(chatShows(manager, QStringLiteral("uye 6 saat banlandı.")));
    EXPECT_FALSE(local.service->online(QStringLiteral("uye")));

    // Refused at the next login, in every room.
    member.w->frmsalon->tmrreconnect->stop();
    ClientHarness again;
    // Only the login press is done here, since the login is expected to be refused and its label
    // read.
    ASSERT_TRUE(again.pressLogInThroughLoader(QUrl(local.webBase()), QStringLiteral("uye"), QLatin1String(LocalService::kTestPassword)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.w->frmgiris->Label3->text().startsWith(QStringLiteral("Banlısınız.")); }, 5000))
        << again.w->frmgiris->Label3->text().toStdString();
    EXPECT_FALSE(again.w->frmsalon->isVisible());

    // "Ban Kaldır" shows the ban; lifting it lets the member in again.
    salon->yonetimMenusu.oge(QStringLiteral("pp_banlistesi"))->trigger();
    Tfrmbankaldir *liste = manager.w->frmbankaldir;
    // The ban list holds exactly one row: column 0 is the nick, 4 the reason typed above, and 5
    // the manager who banned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible() && liste->ListView1->topLevelItemCount() == 1; }, 5000));
    QTreeWidgetItem *row = liste->ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("uye"));
    EXPECT_EQ(row->text(4), QStringLiteral("hakaret etti"));
    EXPECT_EQ(row->text(5), QStringLiteral("yonetici"));
    liste->ListView1->setCurrentItem(row);
    // Lifting asks for a reason in an input box, answered and accepted here.
    manager.dialogs.modalActions.append([](QDialog *d) {
        auto *box = qobject_cast<Tfrminputbox *>(d);
        box->Edit1->setText(QStringLiteral("özür diledi"));
        box->Button1->click();
        return int(QDialog::Accepted);
    });
    liste->Button1->click();
    EXPECT_TRUE(chatShows(manager, QStringLiteral("uye adlı üyenin banı kaldırıldı.")));
    // The lifted ban leaves the list at once, and a new client can log in as the member.
    EXPECT_EQ(liste->ListView1->topLevelItemCount(), 0);
    ClientHarness back;
    EXPECT_TRUE(logIn(back, QStringLiteral("uye")));
}

TEST_F(YonetimUcUca, ARawBanWithoutTheLevelIsRefused)
{
    add(QStringLiteral("hileci"), 0);
    add(QStringLiteral("kurban"), 0);
    ClientHarness cheat, victim;
    ASSERT_TRUE(logIn(cheat, QStringLiteral("hileci")));
    ASSERT_TRUE(logIn(victim, QStringLiteral("kurban")));
    const Session *target = local.service->online(QStringLiteral("kurban"));
    ASSERT_TRUE(target);
    // The ban command is built by hand, skipping the menu, with the target's session id taken from
    // the service. Only the sender's level keeps it from working.
    cheat.w->frmsalon->Veri_Gonder(QStringLiteral(":900 2") + F + QString::number(target->id) + R + QStringLiteral("24") + R
                                   + QStringLiteral("x") + R + QStringLiteral("1") + R + QStringLiteral("1") + R
                                   + QStringLiteral("Küfür"));
    EXPECT_TRUE(chatShows(cheat, QStringLiteral("Bu işlem için yetkiniz yok.")));
    EXPECT_TRUE(victim.w->frmsalon->ClientSocket1->Active());
    // No ban is stored for the room as of now, and the victim stays connected.
    EXPECT_TRUE(local.service->storage().bans(local.room().info().number, Service::now()).isEmpty());
}

TEST_F(YonetimUcUca, AComplaintReachesAManagerWhoTakesThem)
{
    add(QStringLiteral("sikayetci"), 0);
    add(QStringLiteral("nobetci"), 2);
    // The manager is a plain line client, so the complaint can be read as the raw line the service
    // forwards. A reply starting ":012" marks a good login.
    LineClient manager;
    ASSERT_TRUE(manager.connectTo(local.roomPort()));
    ASSERT_TRUE(manager.login(QStringLiteral("nobetci"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    ClientHarness member;
    ASSERT_TRUE(logIn(member, QStringLiteral("sikayetci")));
    ASSERT_TRUE(select(member, QStringLiteral("nobetci")));

    Tfrmsikayet sikayet(*member.w);
    // Only nobetci is listed: the complainer, at level 0, is not a manager.
    sikayet.Yonetici_Listesi_Olustur();
    ASSERT_EQ(sikayet.ListBox1->count(), 1);
    EXPECT_EQ(sikayet.ListBox1->item(0)->text(), QStringLiteral("nobetci"));
    sikayet.Sikayet_Metni(QStringLiteral("kotu: seni masadan atarım\nkotu: küfür"), QStringLiteral("Şikayet (Masa 3)"));
    sikayet.ListBox1->setCurrentRow(0);
    sikayet.Button1Click();
    // Waits for the forwarded ":240" from the complainer. An empty line means it never came.
    const QString line = manager.waitFor(QStringLiteral(":240 sikayetci"));
    ASSERT_FALSE(line.isEmpty());
    // After the title and a dash rule, each line of the complaint text follows, and every part,
    // the last included, ends with this separator.
    const QChar a = wire::kOzelAyrac6;
    EXPECT_TRUE(line.endsWith(QStringLiteral("Şikayet (Masa 3)") + a + QStringLiteral("--------------") + a
                              + QStringLiteral("kotu: seni masadan atarım") + a + QStringLiteral("kotu: küfür") + a));
}

} // namespace
