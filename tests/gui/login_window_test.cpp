// The login window, the room popup, the remembered values and the start-up loader.
#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "login/Tfrmgiris.h"
#include "login/Tfrmloader.h"
#include "login/Tfrmsalonlist.h"
#include "login/Tfrmupdater.h"
#include "platform/ClickLabel.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets its own harness and fake room server; settings() opens the harness's settings
// file in INI format, so a test reads exactly what the login window wrote there.
class LoginWindow : public ::testing::Test {
protected:
    ClientHarness h;
    FakeRoomServer room;
    Tfrmgiris *giris() { return h.w->frmgiris; }
    Tfrmsalon *salon() { return h.w->frmsalon; }
    QSettings settings() { return QSettings(h.services.settingsFile, QSettings::IniFormat); }

    // Runs the loader to its end, closing the updater if it comes up; returns whether it did.
    bool runLoader()
    {
        // exec() runs a nested event loop, so this 10 ms timer keeps firing while the loader
        // blocks; on any tick where the updater is visible it is marked as seen and rejected,
        // which lets exec() return instead of hanging on the updater.
        bool updaterShown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (h.w->frmupdater->isVisible()) {
                updaterShown = true;
                h.w->frmupdater->reject();
            }
        });
        watch.start(10);
        h.w->frmloader->exec();
        return updaterShown;
    }
};

// The owners list must hold the thirteen windows in this exact order, compared by object name.
TEST_F(LoginWindow, WindowsAreCreatedInStartOrderAndOnlyTheLoginWindowShows)
{
    QStringList order;
    for (const auto &window : h.w->sahipler)
        order.append(window->objectName());
    EXPECT_EQ(order, (QStringList{QStringLiteral("frmgiris"), QStringLiteral("frmloader"), QStringLiteral("frmsalon"),
                                  QStringLiteral("frmayarlar"), QStringLiteral("frmsalonlist"),
                                  QStringLiteral("frmbankaldir"), QStringLiteral("frmkredi"),
                                  QStringLiteral("frmzemindeseni"), QStringLiteral("frmarknerede"),
                                  QStringLiteral("frmupdater"), QStringLiteral("frmsalonyonetim"),
                                  QStringLiteral("frmkarsilamabotu"), QStringLiteral("frmlistbrowser")}));
    // The room must exist before show(), because the loader that show() starts is what reads and
    // selects room 1.
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->show();
    // Reaching room 1 within 5 s is the sign that start-up has finished; only then is visibility
    // checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->secili_salon == 1; }, 5000));   // loader ran, room read
    // Each owned window must be hidden except the login window itself.
    for (const auto &window : h.w->sahipler)
        EXPECT_EQ(window->isVisible(), window.get() == giris()) << window->objectName().toStdString();
}

// All four boxes are cleared first, so the read from an empty settings file (mode 2) has to be
// what checks them again.
TEST_F(LoginWindow, FirstStartChecksTheFourBoxesAndSelectsRoomOne)
{
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    for (QCheckBox *box : {giris()->chkbenihatirla, giris()->CheckBox2, giris()->chkdonma, giris()->chkproxyyavas})
        box->setChecked(false);
    giris()->REgister_Islemleri(2);
    for (QCheckBox *box : {giris()->chkbenihatirla, giris()->CheckBox2, giris()->chkdonma, giris()->chkproxyyavas})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(giris()->Edit1->text().isEmpty());
    EXPECT_TRUE(giris()->Edit2->text().isEmpty());
    EXPECT_EQ(giris()->secili_salon, 1);
    // The room label format is number, dash, space, name, shared by the login label and the
    // lobby's room button.
    EXPECT_EQ(giris()->Label12->text(), QStringLiteral("1- Sohbet"));
    EXPECT_EQ(salon()->btnSalonlar->text(), QStringLiteral("1- Sohbet"));
}

TEST_F(LoginWindow, ARoomNotInTheListIsRefused)
{
    h.addRoom(3, QStringLiteral("Uc"), room);
    // A valid selection is made first, and the dialog log is cleared afterwards, so only the
    // refusals are counted below.
    giris()->Set_Selected_Room(3);
    h.dialogs.asked.clear();
    // The four values cover a number just past the only room, a negative one and two large ones;
    // each must leave room 3 selected and ask exactly one message, four in all.
    for (int missing : {4, -1, 1001, 70000}) {
        giris()->Set_Selected_Room(missing);
        EXPECT_EQ(giris()->secili_salon, 3);
    }
    ASSERT_EQ(h.dialogs.asked.size(), 4);
    EXPECT_EQ(h.dialogs.asked.first(), QStringLiteral("Salon aktif değil, salonu kiralamak için web sayfamızdan "
                                                      "\"Salon kiralama\" sayfasını ziyaret edin"));
    EXPECT_EQ(giris()->Label12->text(), QStringLiteral("3- Uc"));
}

TEST_F(LoginWindow, RememberedValuesComeBackAndThePasswordIsNeverInClear)
{
    h.addRoom(7, QStringLiteral("Yedi"), room);
    giris()->Set_Selected_Room(7);
    giris()->Edit1->setText(QStringLiteral("Ayşe"));
    giris()->Edit2->setText(QStringLiteral("çok gizli"));
    giris()->chkbenihatirla->setChecked(true);
    giris()->chkdonma->setChecked(false);
    // Mode 1 writes the current fields and boxes to the settings file.
    giris()->REgister_Islemleri(1);

    // The raw bytes are searched for both the ASCII part of the password and its full UTF-8 form,
    // so neither may appear in any encoding.
    QFile file(h.services.settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_FALSE(raw.contains("gizli"));
    EXPECT_FALSE(QString::fromUtf8(raw).contains(QStringLiteral("çok gizli")));
    EXPECT_TRUE(settings().value(QStringLiteral("Login/Pass")).toString().startsWith(QStringLiteral("enc:")));
    // A checked box is written as "-1" and an unchecked one as "0".
    EXPECT_EQ(settings().value(QStringLiteral("Login/Donma")).toString(), QStringLiteral("0"));
    EXPECT_EQ(settings().value(QStringLiteral("Login/Hatirla")).toString(), QStringLiteral("-1"));
    // The key file beside the settings may be readable and writable by its owner only, and not
    // executable.
    const QFileDevice::Permissions keyPermissions = QFile::permissions(h.dir.filePath(QStringLiteral("anahtar")));
    EXPECT_TRUE(keyPermissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(keyPermissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                   | QFileDevice::WriteOther | QFileDevice::ExeOwner));

    // A second harness pointed at the same settings file and the same key file stands for a new
    // start; without the shared key the stored password could not be read back.
    ClientHarness other;   // a fresh start reading the same file
    other.services.settingsFile = h.services.settingsFile;
    other.passwords = std::make_unique<PasswordStore>(h.dir.filePath(QStringLiteral("anahtar")), false);
    other.services.passwords = other.passwords.get();
    other.addRoom(7, QStringLiteral("Yedi"), room);
    other.w->frmgiris->REgister_Islemleri(2);
    EXPECT_EQ(other.w->frmgiris->Edit1->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(other.w->frmgiris->Edit2->text(), QStringLiteral("çok gizli"));
    EXPECT_FALSE(other.w->frmgiris->chkdonma->isChecked());
    EXPECT_EQ(other.w->frmgiris->secili_salon, 7);
}

TEST_F(LoginWindow, AHandWrittenPasswordIsReadAsPlainTextAndDeletingForgetsEverything)
{
    {
        // The writes sit in their own scope so this QSettings is destroyed, and its values reach
        // the file, before the window reads it.
        QSettings s = settings();
        s.setValue(QStringLiteral("Login/salon"), QStringLiteral("1"));   // names ignore case
        // A value without the "enc:" prefix is taken as the password itself.
        s.setValue(QStringLiteral("Login/Pass"), QStringLiteral("duz"));
        s.setValue(QStringLiteral("Login/Robot"), QStringLiteral("1"));
    }
    h.addRoom(1, QStringLiteral("Bir"), room);
    giris()->REgister_Islemleri(2);
    EXPECT_EQ(giris()->Edit2->text(), QStringLiteral("duz"));
    EXPECT_EQ(giris()->secili_salon, 1);

    // Saving again rewrites the hand-written password in the encrypted form.
    giris()->REgister_Islemleri(1);
    EXPECT_TRUE(settings().value(QStringLiteral("Login/Pass")).toString().startsWith(QStringLiteral("enc:")));
    // Mode 3 must remove every key in the Login group, including "Robot", which the window itself
    // never wrote.
    giris()->REgister_Islemleri(3);
    QSettings s = settings();
    s.beginGroup(QStringLiteral("Login"));
    EXPECT_TRUE(s.childKeys().isEmpty()) << s.childKeys().join(QLatin1Char(',')).toStdString();
}

TEST_F(LoginWindow, TheRulesMustBeAcceptedBeforeConnecting)
{
    giris()->Edit1->setText(QStringLiteral("ali"));
    giris()->Edit2->setText(QStringLiteral("gizli"));
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->Set_Selected_Room(1);
    giris()->CheckBox2->setChecked(false);
    // The scripted answer "Hayir" declines the question about the rules box.
    h.dialogs.answers = {Dialogs::Hayir};
    giris()->Button1Click();
    // Exactly one question is asked; it starts with the rules sentence and a CRLF and carries the
    // address of the rules page.
    ASSERT_EQ(h.dialogs.asked.size(), 1);
    EXPECT_TRUE(h.dialogs.asked.first().startsWith(
        QStringLiteral("Bağlantı sağlayabilmeniz için Kuralları Kabul Ediyorum seçeneğini işaretlemeniz gerekir.\r\n")));
    EXPECT_TRUE(h.dialogs.asked.first().contains(h.services.config.webUrl(QStringLiteral("oyunkural.html")).toString()));
    EXPECT_TRUE(giris()->Button1->isEnabled());
    // Waiting 100 ms gives a connection attempt time to show up before checking that none reached
    // the room.
    QTest::qWait(100);
    EXPECT_EQ(room.connectionCount(), 0);

    // With "Evet" the click ticks the rules box itself and goes on; the room server then has to
    // receive a line matching ":000 -".
    h.dialogs.answers = {Dialogs::Evet};
    giris()->Button1Click();
    EXPECT_TRUE(giris()->CheckBox2->isChecked());
    EXPECT_FALSE(room.waitForLine(":000 -").isEmpty());
}

// An empty nick or password is refused before anything is sent, and the boxes stay open.
TEST_F(LoginWindow, AnEmptyNickOrPasswordIsRefusedHere)
{
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->Set_Selected_Room(1);
    // A nick of spaces only counts as empty, like a blank one.
    const struct {
        const char *nick, *sifre, *mesaj;
    } durumlar[] = {{"", "gizli", "Lütfen nickinizi girin."}, {"   ", "gizli", "Lütfen nickinizi girin."},
                    {"ali", "", "Lütfen şifrenizi girin."}};
    for (const auto &d : durumlar) {
        h.dialogs.asked.clear();
        giris()->Edit1->setText(QString::fromUtf8(d.nick));
        giris()->Edit2->setText(QString::fromUtf8(d.sifre));
        giris()->Button1Click();
        // Each case must produce that one message and nothing more.
        EXPECT_EQ(h.dialogs.asked, QStringList{QString::fromUtf8(d.mesaj)}) << d.nick;
        EXPECT_TRUE(giris()->Edit1->isEnabled() && giris()->Edit2->isEnabled() && giris()->Button1->isEnabled());
        // Timer1 not running shows that the connection step never started.
        EXPECT_FALSE(giris()->Timer1->isActive());
    }
    QTest::qWait(100);
    EXPECT_EQ(room.connectionCount(), 0);
}

// The login window is drawn the first time already at the top of the screen and with the
// remembered values: it does not come up empty in the middle and jump.
TEST_F(LoginWindow, ComesUpOnceAtItsPlaceWithTheRememberedValues)
{
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->Set_Selected_Room(1);
    giris()->Edit1->setText(QStringLiteral("veli"));
    giris()->Edit2->setText(QStringLiteral("gizli1"));
    giris()->chkbenihatirla->setChecked(true);
    giris()->chkdonma->setChecked(false);
    giris()->REgister_Islemleri(1);
    // After saving, the fields are cleared and the box flipped, so anything show() displays can
    // only have come from the settings file.
    giris()->Edit1->clear();
    giris()->Edit2->clear();
    giris()->chkdonma->setChecked(true);

    // What show() puts on the screen, before anything else runs.
    giris()->show();
    // Read right after show() returns, before the event loop runs the loader, this is what the
    // first paint shows.
    const QString nick = giris()->Edit1->text();
    const bool donma = giris()->chkdonma->isChecked();
    const QPoint yer = giris()->pos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->secili_salon == 1 && !h.w->frmloader->isVisible(); }, 5000));
    EXPECT_EQ(nick, QStringLiteral("veli"));
    EXPECT_FALSE(donma);
    // The position after the loader finishes must equal the first one, so the window never moves,
    // and its top must be the top of the screen's available area.
    EXPECT_EQ(yer, giris()->pos());
    EXPECT_EQ(yer.y(), giris()->screen()->availableGeometry().top());
}

TEST_F(LoginWindow, EnterPressesBaglan)
{
    h.addRoom(1, QStringLiteral("Sohbet"), room);
    giris()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->secili_salon == 1 && !h.w->frmloader->isVisible(); }, 5000));
    giris()->Edit1->setText(QStringLiteral("ali"));
    giris()->Edit2->setText(QStringLiteral("gizli"));
    // The window is activated and the password box focused, so the Return key arrives as it would
    // from a user typing there.
    giris()->activateWindow();
    giris()->Edit2->setFocus();
    QTest::keyClick(giris()->Edit2, Qt::Key_Return);
    EXPECT_FALSE(room.waitForLine(":000 -").isEmpty());
}

TEST_F(LoginWindow, LinksOpenTheServicePagesInTheSystemBrowser)
{
    // Each clickable label is paired with a path on the configured web site.
    const QList<QPair<QString, QString>> links = {{QStringLiteral("Label4"), QStringLiteral("oyun/signup.php")},
                                                  {QStringLiteral("Label5"), QStringLiteral("oyun/sss.php")},
                                                  {QStringLiteral("Label6"), QStringLiteral("oyun/search_friend.php")},
                                                  {QStringLiteral("Label8"), QStringLiteral("oyun/remind_pass.php")},
                                                  {QStringLiteral("Label9"), QStringLiteral("oyun/gold_member.php")}};
    for (const auto &[name, path] : links) {
        auto *label = giris()->findChild<ClickLabel *>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        QTest::mouseClick(label, Qt::LeftButton);
        // Each click must add an address to the browser log, and the newest one must be that
        // label's page.
        ASSERT_FALSE(h.browser.opened.isEmpty());
        EXPECT_EQ(h.browser.opened.last(), h.services.config.webUrl(path));
    }
}

TEST_F(LoginWindow, PopupShowsARoomOnItsFloorAndSlotAndAClickSelectsIt)
{
    // A room line uses "{}" between number, name, host, port, member count and capacity; here room
    // 130 listens on the fake server's port, with 12 of 100 places taken.
    h.w->frmgiris->Salon_Satiri_Kaydet(QStringLiteral("130{}Sohbet{}127.0.0.1{}%1{}12{}100").arg(room.port()));
    // Showing floor 2 opens the popup and records it as the chosen floor.
    giris()->Salon_Kat_Listesi(2, 0, 0);
    Tfrmsalonlist *popup = h.w->frmsalonlist;
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(giris()->secilen_kat, 2);
    // On floor 2, slot 6 holds room 130 and slot 7 holds room 131; a slot shows its number even
    // when no room is stored for it.
    auto *name = popup->findChild<ClickLabel *>(QStringLiteral("lblSalonAd_6"));
    auto *count = popup->findChild<ClickLabel *>(QStringLiteral("lblSalonSayi_6"));
    auto *icon = popup->findChild<ClickLabel *>(QStringLiteral("lblSalonImg_6"));
    ASSERT_TRUE(name && count && icon);
    EXPECT_EQ(name->text(), QStringLiteral(" 130-Sohbet"));
    EXPECT_EQ(count->text(), QStringLiteral("12/100 "));
    EXPECT_TRUE(icon->isVisible());
    // Slots are laid out as x = 193 × column + 4 and y = 19 × row + 3; slot 6 lands at column 0,
    // row 6 (y 117) and slot 123 at column 3, row 30.
    EXPECT_EQ(name->geometry(), QRect(4, 19 * 6 + 3, 156, 18));
    auto *empty = popup->findChild<ClickLabel *>(QStringLiteral("lblSalonAd_7"));
    EXPECT_EQ(empty->text(), QStringLiteral(" 131-"));
    EXPECT_FALSE(popup->findChild<ClickLabel *>(QStringLiteral("lblSalonImg_7"))->isVisible());
    auto *lastColumn = popup->findChild<ClickLabel *>(QStringLiteral("lblSalonAd_123"));
    EXPECT_EQ(lastColumn->geometry().topLeft(), QPoint(193 * 3 + 4, 19 * 30 + 3));

    // Clicking the name closes the popup and copies the room's number, name and port into the
    // login window.
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(giris()->secili_salon, 130);
    EXPECT_EQ(giris()->Label12->text(), QStringLiteral("130- Sohbet"));
    EXPECT_EQ(giris()->secili_salon_port, QString::number(room.port()));
}

TEST_F(LoginWindow, HoverHighlightsASlotAndLeavingRestoresIt)
{
    giris()->Salon_Kat_Listesi(1, 0, 0);
    auto *name = h.w->frmsalonlist->findChild<ClickLabel *>(QStringLiteral("lblSalonAd_0"));
    const QColor before = name->palette().color(QPalette::WindowText);
    // The label's signals are emitted directly, standing in for the mouse entering and leaving.
    emit name->entered();
    EXPECT_EQ(name->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(Qt::white));
    emit name->left();
    EXPECT_EQ(name->palette().color(QPalette::WindowText), before);
    // Leaving restores the text colour exactly, but the background is only checked to be no longer
    // blue.
    EXPECT_NE(name->palette().color(QPalette::Window), QColor(Qt::blue));
}

TEST_F(LoginWindow, LoaderFillsTheThreeListsAndPlacesALauncher)
{
    // Top-ten rows are separated by newlines, with rank, name and score split by "\b".
    h.web.set("/giris_oyuncu_top10.asp", QStringLiteral("1\bŞükrü\b250000\n2\bali\b1200\n3\bveli\b900\n4\bx\b8\n5\by\b7")
                                             .toUtf8());
    // The room list's first line is the version; "1.2.12" matches the client, so runLoader must
    // return without the updater.
    h.web.set("/giris_oyuncu_listesi.asp",
              "1.2.12\n" + ClientHarness::roomLine(130, QStringLiteral("Sohbet"), room).toLatin1() + "\n"
                  + ClientHarness::roomLine(1, QStringLiteral("Bir"), room).toLatin1() + "\n");
    // Radio records are split by "\b" and their name, stream address and request address by
    // "\x07"; Rock has an empty request address, and the third name is sent as a single Latin-1
    // byte that must come out as "Türk".
    h.web.set("/radyo/radyolar.php", "Pop\x07http://r/pop\x07http://r/pop-istek\bRock\x07http://r/rock\x07\b"
                                     "T\xFCrk\x07http://r/turk\x07http://r/istek");
    EXPECT_FALSE(runLoader());

    QTreeWidget *top = salon()->lstviewtopon;
    ASSERT_EQ(top->topLevelItemCount(), 5);
    EXPECT_EQ(top->topLevelItem(0)->text(0), QStringLiteral("Şükrü"));
    EXPECT_EQ(top->topLevelItem(0)->text(1), QStringLiteral("250000"));
    EXPECT_EQ(top->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_FALSE(giris()->salon_listesi[130].isEmpty());
    EXPECT_FALSE(giris()->salon_listesi[1].isEmpty());
    ASSERT_EQ(salon()->ComboBox1->count(), 3);
    EXPECT_EQ(salon()->ComboBox1->itemText(2), QStringLiteral("Türk"));
    EXPECT_EQ(salon()->radyo_url_list[1], QStringLiteral("http://r/rock"));
    EXPECT_EQ(salon()->radyo_istek_list[0], QStringLiteral("http://r/pop-istek"));
    EXPECT_TRUE(salon()->radyo_istek_list[1].isEmpty());
    // The loader's progress bar ends at 90.
    EXPECT_EQ(h.w->frmloader->ProgressBar1->value(), 90);

    // The loader also leaves a launcher file on the desktop that must contain an Exec line.
    QFile launcher(Paths::desktop() + QStringLiteral("/Gedikhan.desktop"));
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly));
    EXPECT_TRUE(launcher.readAll().contains("Exec="));

    const auto rooms = h.web.requestsFor("/giris_oyuncu_listesi.asp");
    // The room list is fetched once, and the request carries a "?t=" query.
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_TRUE(rooms.first().target.contains("?t="));
}

TEST_F(LoginWindow, AnotherVersionShowsTheUpdater)
{
    // A version line different from the client's makes the loader show the updater.
    h.web.set("/giris_oyuncu_listesi.asp", "1.2.13\n");
    EXPECT_TRUE(runLoader());
}

TEST_F(LoginWindow, AFailingOrSlowWebServerLeavesTheListsAsTheyWere)
{
    h.addRoom(4, QStringLiteral("Eski"), room);
    const QString before = giris()->salon_listesi[4];
    // Three failures at once: a 500 status, a room-list reply delayed 3000 ms against a 300 ms
    // timeout, and a radio body with no separators.
    h.web.set("/giris_oyuncu_top10.asp", FakeWeb::Response{500, "1\bx\b1", "text/plain", 0});
    h.web.set("/giris_oyuncu_listesi.asp", FakeWeb::Response{200, "1.2.12\n4{}Yeni{}h{}1{}0{}0\n", "text/plain", 3000});
    h.web.set("/radyo/radyolar.php", "bozuk");
    h.webClient.setDefaultTimeoutMs(300);
    EXPECT_FALSE(runLoader());
    EXPECT_EQ(salon()->lstviewtopon->topLevelItemCount(), 0);
    // Room 4 keeps its old line, so the late "Yeni" reply never replaces it.
    EXPECT_EQ(giris()->salon_listesi[4], before);
    EXPECT_EQ(salon()->ComboBox1->count(), 0);   // a radio item without its stream address is not added
}

TEST_F(LoginWindow, RoomListRefreshSpeaksHttp10AndSkipsTheVersionLine)
{
    // The room-list refresh timer runs from start-up once a minute; it is called directly here so
    // the test does not wait.
    EXPECT_EQ(giris()->timer_salonlist->interval(), 60000);
    EXPECT_TRUE(giris()->timer_salonlist->isActive());
    h.addRoom(2, QStringLiteral("Eski"), room);
    // The version line "9.9.9" is skipped on refresh and does not bring up the updater, while room
    // 2's line is replaced by "Yeni".
    h.web.set("/giris_oyuncu_listesi.asp", "9.9.9\n2{}Yeni{}127.0.0.1{}7002{}5{}50\n2000{}Uzak{}h{}1{}0{}0\n");
    giris()->timer_salonlistTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return giris()->salon_listesi[2].contains(QStringLiteral("Yeni")); }, 5000));
    const auto requests = h.web.requestsFor("/giris_oyuncu_listesi.asp");
    ASSERT_EQ(requests.size(), 1);
    // The refresh request must use HTTP/1.0 with a "Connection: close" header, matched without
    // regard to case.
    EXPECT_EQ(requests.first().version, "HTTP/1.0");
    EXPECT_EQ(requests.first().headers.value("connection").toLower(), "close");
    EXPECT_FALSE(h.w->frmupdater->isVisible());
}

} // namespace

namespace {

// Before any room colours arrive, the lobby's background and the text of the player-count label
// must differ in lightness by more than 120.
TEST(RoomWindowColours, BeforeTheRoomSendsItsColoursTheLobbyIsReadable)
{
    ClientHarness h;
    const QPalette p = h.w->frmsalon->palette();
    const QColor zemin = p.color(QPalette::Window);
    const QColor yazi = h.w->frmsalon->findChild<QWidget *>(QStringLiteral("lbloyuncusayi"))->palette().color(QPalette::WindowText);
    EXPECT_GT(qAbs(zemin.lightness() - yazi.lightness()), 120);
}

} // namespace
