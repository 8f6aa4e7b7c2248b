// What a new member meets in the first minute: the keyboard focus, a room change, a warning over a
// modal window, message boxes, a missing browser, and what a screen reader finds in the room.
#include "SalonTestu.h"
#include "Resim.h"

#include "admin/Tfrmonaylama.h"
#include "lobby/OyuncuListesi.h"
#include "login/Tfrmgiris.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/PanelCubugu.h"
#include "platform/SystemBrowser.h"
#include "settings/Tfrmkredi.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QToolButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// F joins the fields of one record and K joins the parts inside a field. Both come from the wire
// protocol header.
const QChar F = wire::kAlanAyraci;
const QChar K = wire::kKayitAyraci;

// Builds a member record of 11 fields joined by F: the nick first, the id fourth, and fixed values
// everywhere else.
QString uye(const QString &nick, int id)
{
    return QStringList{nick, QStringLiteral("1500"), QStringLiteral("0"), QString::number(id), QStringLiteral("1"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0")}
        .join(F);
}

// Table 7 with ali on seat 1 and three free seats.
QString masa7()
{
    QStringList f{QStringLiteral("7"), QStringLiteral("Keyif"), QStringLiteral("2"), QStringLiteral("0"),
                  QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // Each seat field is an id and a nick joined by K. Seat 1 carries id 12, the same id uye gives
    // ali in these tests, and "0" marks an empty seat.
    f << QStringLiteral("12") + K + QStringLiteral("ali") << QStringLiteral("0") + K << QStringLiteral("0") + K
      << QStringLiteral("0") + K;
    return QStringLiteral(":110 ") + f.join(F);
}

using LobiDuzeltme = SalonTestu;

TEST_F(LobiDuzeltme, TheChatInputHasTheKeyboardAfterLoginAndAfterARoomChange)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(salon));
    EXPECT_EQ(QApplication::focusWidget(), salon->Edit1);
    resimKaydet(salon, "salon-giristen-sonra");

    // The room gets a member, a table and a chat line, so the room change below has lists and chat
    // text to empty.
    gonder(QStringLiteral(":100 ") + uye(QStringLiteral("ali"), 12));
    gonder(masa7());
    gonder(QStringLiteral(":140 ali") + F + QStringLiteral("0") + F + F + QStringLiteral("1") + F + QStringLiteral("0")
           + F + QStringLiteral("eski salondan selam"));
    ASSERT_EQ(salon->lstviewmasalar->topLevelItemCount(), 1);

    // Another room while connected: the old room's lists and chat go at once, the status bar says so.
    FakeRoomServer ikinci;
    h.addRoom(2, QStringLiteral("Okey"), ikinci);
    // A second room is added and selected while still connected. The checks right after it show
    // that the old room's member list, table list and chat are emptied before any new connection
    // is made.
    h.w->frmgiris->Set_Selected_Room(2);
    EXPECT_EQ(salon->StatusBar1->mesaj(), QStringLiteral("Bağlanıyor…"));
    EXPECT_EQ(salon->oyuncuListesi->satirSayisi(), 0);
    EXPECT_EQ(salon->lstviewmasalar->topLevelItemCount(), 0);
    EXPECT_FALSE(salon->chatbrowser->plainText().contains(QStringLiteral("eski salondan selam")));

    // Focus is moved away on purpose. The final check then proves the new connection gives the
    // keyboard back to the chat input, not that focus simply stayed there.
    salon->btnAyarlar->setFocus();
    // The reconnect timer is run by hand. The second fake server then walks the handshake: it
    // waits for the client's ":000 -", answers ":010 123", waits for ":010 ", then sends ":012".
    // After that the status bar message clears.
    h.w->frmgiris->Timer_reconnectTimer();
    ASSERT_FALSE(ikinci.waitForLine(":000 -").isEmpty());
    ikinci.sendLine(QStringLiteral(":010 123"));
    ASSERT_FALSE(ikinci.waitForLine(":010 ").isEmpty());
    ikinci.sendLine(QStringLiteral(":012"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->StatusBar1->mesaj().isEmpty(); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), salon->Edit1);
}

TEST_F(LobiDuzeltme, AWarningOverTheCreditWindowTakesTheKeyboardAndOneEnterClosesIt)
{
    Tfrmkredi *kredi = h.w->frmkredi;
    kredi->setWindowModality(Qt::ApplicationModal);   // as the status bar opens it
    kredi->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(kredi));
    // A ":912" text with K and "2" comes from the server while the credit window is modal. The
    // warning window must open above it and become the active modal window.
    server.sendLine(QStringLiteral(":912 Krediniz yetersiz") + K + QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->p_uyari_penceresi && salon->p_uyari_penceresi->isVisible(); }, 5000));
    QPointer<Tfrmonaylama> uyari = salon->p_uyari_penceresi;
    EXPECT_EQ(QApplication::activeModalWidget(), uyari.data());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == uyari; }, 5000));
    // Lines are cleared just before Enter, so the count below only sees what the credit window
    // sends after the warning closes.
    server.clearLines();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !uyari || !uyari->isVisible(); }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(server.countLines(QByteArray(":912 ")), 0);   // the credit window did not ask again
    kredi->hide();
    kredi->setWindowModality(Qt::NonModal);
}

TEST_F(LobiDuzeltme, EveryButtonIsFoundWithItsTextAndReachedWithTheKeyboard)
{
    // The table buttons are created before the member and table arrive, so the seat and watch
    // buttons exist for table 7.
    salon->Masa_Butonlarini_Olustur();
    gonder(QStringLiteral(":100 ") + uye(QStringLiteral("ali"), 12));
    gonder(masa7());
    salon->show();
    QStringList adlar;
    // Walks the accessibility tree and collects the names of visible push buttons and button
    // menus. It stops at tables, trees and lists, whose children are rows.
    std::function<void(QAccessibleInterface *)> gez = [&](QAccessibleInterface *a) {
        if (!a)
            return;
        if ((a->role() == QAccessible::PushButton || a->role() == QAccessible::ButtonMenu) && !a->state().invisible)
            adlar << a->text(QAccessible::Name);
        // Lists expose their rows, not buttons: no need to walk every cell.
        if (a->role() == QAccessible::Table || a->role() == QAccessible::Tree || a->role() == QAccessible::List)
            return;
        for (int i = 0; i < a->childCount(); ++i)
            gez(a->child(i));
    };
    gez(QAccessible::queryAccessibleInterface(salon));
    // Table 7 has three free seats and one seated player, which gives three "Oyna" buttons and one
    // "İzle" button.
    EXPECT_EQ(adlar.count(QStringLiteral("Oyna")), 3) << adlar.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(adlar.count(QStringLiteral("İzle")), 1);
    // Every visible, enabled button must be reachable with Tab and must carry visible text or an
    // accessible name.
    for (QAbstractButton *b : salon->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(salon) || !b->isEnabled())
            continue;
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();
        EXPECT_FALSE(b->text().trimmed().isEmpty() && b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
    const auto ad = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(ad(salon->Edit1), QStringLiteral("Mesaj"));
    EXPECT_EQ(ad(h.w->frmgiris->Edit1), QStringLiteral("Nick"));
    EXPECT_EQ(ad(h.w->frmgiris->Edit2), QStringLiteral("Şifre"));

    // A seat button still sits on its row and asks for its seat.
    QPushButton *oyna = salon->findChild<QPushButton *>(QStringLiteral("btnoyna_0_1"));
    ASSERT_NE(oyna, nullptr);
    EXPECT_TRUE(oyna->isVisibleTo(salon));
    server.clearLines();
    oyna->click();
    // Clicking the seat button for row 0, seat 1 sends ":120" with 2 and table number 7.
    EXPECT_FALSE(server.waitForLine(satir(QStringLiteral(":120 2") + F + QStringLiteral("7"))).isEmpty());
}

TEST(Mesajlar, BoxesCarryTheProgramNameAndTheUsualIcons)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Gedikhan"));
    QtDialogs dialogs;
    // Each case pairs a box type and its buttons with the icon expected. A box with no type gets
    // Information when it has one button and Question when it asks yes or no.
    const struct {
        Dialogs::Tur tur;
        QList<int> dugmeler;
        QMessageBox::Icon simge;
    } durumlar[] = {
        {Dialogs::Tur::Yok, {Dialogs::Tamam}, QMessageBox::Information},
        {Dialogs::Tur::Yok, {Dialogs::Evet, Dialogs::Hayir}, QMessageBox::Question},
        {Dialogs::Tur::Uyari, {Dialogs::Tamam}, QMessageBox::Warning},
        {Dialogs::Tur::Onay, {Dialogs::Evet, Dialogs::Hayir}, QMessageBox::Question},
    };
    bool ilk = true;
    for (const auto &d : durumlar) {
        QString baslik;
        QMessageBox::Icon simge = QMessageBox::NoIcon;
        // The zero-delay timer runs once the message box's own event loop is turned. It reads the
        // title and icon, then clicks the default button so MessageDlg returns.
        QTimer::singleShot(0, [&] {
            auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(kutu, nullptr);
            baslik = kutu->windowTitle();
            simge = kutu->icon();
            // std::exchange gives back true only for the first box, so only one picture is saved.
            if (std::exchange(ilk, false))
                resimKaydet(kutu, "mesaj-kutusu");
            kutu->defaultButton()->click();
        });
        dialogs.MessageDlg(nullptr, QStringLiteral("Sadece gold üyeler nick değişikliği yapabilirler"), d.tur,
                           d.dugmeler, {}, d.dugmeler.first());
        EXPECT_EQ(baslik, QStringLiteral("Gedikhan"));
        EXPECT_EQ(simge, d.simge) << int(d.tur);
    }
}

TEST(Tarayici, WithoutABrowserTheAddressIsShownToCopy)
{
    const QUrl adres(QStringLiteral("http://127.0.0.1:8080/oyun/help.php"));
    int acilan = 0;
    // The opener stands for the system browser. This one counts its call and reports success, so
    // no notice may appear.
    DesktopBrowser var([&](const QUrl &) { return ++acilan > 0; });
    var.open(adres);
    const auto bildirim = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("tarayiciAcilamadi") && w->isVisible())
                return qobject_cast<QMessageBox *>(w);
        return static_cast<QMessageBox *>(nullptr);
    };
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(bildirim(), nullptr);

    // An opener that reports failure must bring up a visible box named "tarayiciAcilamadi" that
    // shows the address as text the user can select with the mouse.
    DesktopBrowser yok([](const QUrl &) { return false; });
    yok.open(adres);
    QMessageBox *not_ = bildirim();
    ASSERT_NE(not_, nullptr);
    EXPECT_TRUE(not_->text().contains(adres.toString()));
    EXPECT_TRUE(not_->textInteractionFlags() & Qt::TextSelectableByMouse);
    not_->close();
}

} // namespace

namespace {

// Gives a widget's rectangle in the window's coordinates, so widgets with different parents can be
// tested for overlap.
QRect yeri(const QWidget *w, const QWidget *pencere)
{
    return QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
}

} // namespace

// The right column and the chat: the ten top-10 rows all in sight, "A"/"T" clear of the column
// captions, the chat's small buttons and scrolling text clear of its text, in both chat sizes.
TEST_F(LobiDuzeltme, NoControlCoversAListRowAHeaderCaptionOrChatText)
{
    for (int i = 1; i <= 10; ++i)
        salon->Top10_Satiri_Ekle(i, QStringLiteral("oyuncu%1").arg(i), QString::number(250000 - i * 9000));
    salon->show();
    QTreeWidget *top10 = salon->lstviewtopon;
    // Each of the ten rows must lie wholly inside the visible viewport, so all of them can be seen
    // without scrolling.
    const QRect gorunen = top10->viewport()->rect();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(gorunen.contains(top10->visualItemRect(top10->topLevelItem(i)))) << "row " << i + 1;

    QHeaderView *baslik = top10->header();
    const auto *a = salon->findChild<QWidget *>(QStringLiteral("btnarkadas"));
    const auto *t = salon->findChild<QWidget *>(QStringLiteral("btntop10"));
    ASSERT_TRUE(a && t);
    for (int s = 0; s < 2; ++s) {
        // Each of the first two header sections is mapped into window coordinates and must not
        // meet either of the two small buttons.
        const QRect kolon(baslik->mapTo(salon, QPoint(baslik->sectionViewportPosition(s), 0)),
                          QSize(baslik->sectionSize(s), baslik->height()));
        EXPECT_FALSE(kolon.intersects(yeri(a, salon))) << "column " << s;
        EXPECT_FALSE(kolon.intersects(yeri(t, salon))) << "column " << s;
    }

    // The scrolling text is shown so it has a place that could overlap the chat text.
    salon->lbl_kayanyazi->show();
    for (int boy = 0; boy < 2; ++boy) {
        // The chat text area is moved by the chat view's place in the window. It is measured again
        // for each size, because btnbuyutClick changes the chat size between the two passes.
        const QRect metin = salon->chatbrowser->textArea().translated(yeri(salon->chatbrowser, salon).topLeft());
        for (QWidget *w : {static_cast<QWidget *>(salon->btnkaydet), static_cast<QWidget *>(salon->btnbuyut),
                           static_cast<QWidget *>(salon->btnmsjtemizle), static_cast<QWidget *>(salon->lbl_kayanyazi)})
            EXPECT_FALSE(metin.intersects(yeri(w, salon))) << w->objectName().toStdString() << " size " << boy;
        salon->btnbuyutClick();
    }
    resimKaydet(salon, "salon_sag_sutun");
}
