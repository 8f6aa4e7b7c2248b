/*
 * Exercises the room window's services against a fake room server, using the SalonTestu fixture's
 * harness `h`, its `server` and its room window `salon`. Each test drives the window through
 * status-bar panels, child windows, settings or incoming protocol lines. It then checks the lines
 * the client wrote (`server.waitForLine`, `server.lines`), the URLs handed to the fake browser,
 * the dialog names shown as modals and the messages passed to `h.dialogs.asked`. Modal dialogs
 * never block: a callback in `h.dialogs.modalActions` plays the user inside the dialog and returns
 * its result. `server.clearLines` separates steps so each wait sees only the answer to the step
 * that follows it.
 */
#include "SalonTestu.h"

#include "admin/Tfrmonaylama.h"
#include "platform/PanelCubugu.h"
#include "platform/Paths.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrmiconlist.h"
#include "settings/Tfrmkarsilamabotu.h"
#include "settings/Tfrmkredi.h"
#include "settings/Tfrminputbox.h"
#include "settings/Tfrmnickdegistir.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {
// Both separators come from `wire`, so the test builds lines the same way the client parses them:
// `F` between fields, `R` before the trailing part of a record.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Returns the first visible top-level `Tfrmonaylama` whose `p_formadi` is empty, which is the kind
// a warning line opens, or null when there is none. Because it can return null, `qWaitFor` can
// poll it both for the window appearing and for it closing.
Tfrmonaylama *acikUyari()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *o = qobject_cast<Tfrmonaylama *>(w); o && o->isVisible() && o->p_formadi.isEmpty())
            return o;
    return nullptr;
}
} // namespace

using SalonServis = SalonTestu;

// The click lands 3 pixels inside the right edge, in the last of the 11 panels (index 10, "
// Çıkış"). Leaving only sends a ":102 " line; the room window itself stays visible.
TEST_F(SalonServis, ClickRightOfTheExitPanelSendsLeave)
{
    PanelCubugu *bar = salon->StatusBar1;
    // The panel count is asserted first so that index 10 and the right-edge click are known to hit
    // the exit panel.
    ASSERT_EQ(bar->panelSayisi(), 11);
    EXPECT_EQ(bar->panelMetni(10), QStringLiteral("  Çıkış"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    EXPECT_FALSE(server.waitForLine(satir(QStringLiteral(":102 "))).isEmpty());
    EXPECT_TRUE(salon->isVisible());
}

TEST_F(SalonServis, StatusPanelsOpenPagesAndWindows)
{
    // The point (10, 10) falls in panel 0, whose page is "oyun/help.php".
    QTest::mouseClick(salon->StatusBar1, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(h.browser.opened.size(), 1);
    EXPECT_EQ(h.browser.opened[0], h.services.config.webUrl(QStringLiteral("oyun/help.php")));
    // The remaining panels are driven by index: 7 opens the profile page, 5 then 1 open the two
    // modals in that order, and 9 only shows a message.
    salon->StatusBar1Click(7);
    EXPECT_EQ(h.browser.opened.last(), h.services.config.webUrl(QStringLiteral("oyun/change_profil.php")));
    salon->StatusBar1Click(5);
    salon->StatusBar1Click(1);
    EXPECT_EQ(h.dialogs.modals, (QStringList{QStringLiteral("frmkredi"), QStringLiteral("frmarknerede")}));
    salon->StatusBar1Click(9);
    EXPECT_EQ(h.dialogs.asked.last(), QStringLiteral("Özel karakterli nick alım sayfası yapım aşamasında"));
}

TEST_F(SalonServis, NickPanelNeedsGoldOrCafeGold)
{
    // Without gold, panel 8 shows a message and opens no dialog; setting `cafegold` to "1" alone
    // is enough to open `frmnickdegistir`.
    salon->StatusBar1Click(8);
    EXPECT_EQ(h.dialogs.asked, QStringList{QStringLiteral("Sadece gold üyeler nick değişikliği yapabilirler")});
    EXPECT_TRUE(h.dialogs.modals.isEmpty());

    salon->GlobalBilgiler.cafegold = QStringLiteral("1");
    salon->StatusBar1Click(8);
    EXPECT_EQ(h.dialogs.modals, QStringList{QStringLiteral("frmnickdegistir")});
}

TEST_F(SalonServis, ShortNicksAreRefused)
{
    Tfrmnickdegistir pencere(*h.w);
    pencere.Edit1->setText(QStringLiteral("ab"));
    pencere.btnDegistir->click();
    // Only "ab" produces the message. The later check that `server.lines()` holds exactly the
    // ":914 yeninick" line shows that neither "ab" nor the blank input sent anything.
    EXPECT_EQ(h.dialogs.asked, QStringList{QStringLiteral("Nickiniz en az 3 karakterden oluşmak zorunda")});
    pencere.Edit1->setText(QStringLiteral("   "));
    pencere.btnDegistir->click();
    pencere.Edit1->setText(QStringLiteral("yeninick"));
    pencere.btnDegistir->click();
    EXPECT_FALSE(server.waitForLine(QByteArray(":914 ")).isEmpty());
    EXPECT_EQ(server.lines(), QList<QByteArray>{satir(QStringLiteral(":914 yeninick"))});
}

TEST_F(SalonServis, WelcomeBotGreetsWhenActive)
{
    Tfrmkarsilamabotu *bot = h.w->frmkarsilamabotu;
    // With `chkaktif` off, the call for "veli" sends nothing, which the one-line list below
    // confirms; only "ali", greeted after the box is ticked, gets a line.
    bot->Karsilama_Botu_Kullan(QStringLiteral("veli"));
    bot->chkaktif->setChecked(true);
    bot->Karsilama_Botu_Kullan(QStringLiteral("ali"));
    EXPECT_FALSE(server.waitForLine(QByteArray(":140 ")).isEmpty());
    EXPECT_EQ(server.lines(), QList<QByteArray>{satir(QStringLiteral(":140 ali hoş geldiniz /001"))});

    // A new connection switches the bot off.
    salon->ClientSocket1Connecting();
    // `ClientSocket1Connecting` is called directly, with no real connection, and it unticks the
    // bot's box.
    EXPECT_FALSE(bot->chkaktif->isChecked());
}

TEST_F(SalonServis, SecondOfferIsAnsweredBusy)
{
    // The first offer: four fields joined by `F`, then `R` before a last "1".
    const QString teklif = QStringLiteral("2") + F + QStringLiteral("Admin") + F + QStringLiteral("mehmet") + F
                           + QStringLiteral("77") + R + QStringLiteral("1");
    server.sendLine(QStringLiteral(":913") + F + teklif);
    // The line arrives asynchronously over the socket, hence the wait for the offer window to
    // show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->frmyonetici->isVisible(); }));
    EXPECT_EQ(salon->frmyonetici->Label1->text(),
              QStringLiteral("Admin mehmet sizi salona op olarak atamak istiyor. Onaylıyor musunuz?"));
    EXPECT_EQ(salon->frmyonetici->windowTitle(), QStringLiteral("Yöneticilik Talebi"));
    EXPECT_EQ(salon->frmyonetici->palette().color(QPalette::Window), QColor(0x00, 0xB9, 0xFE));

    // A second offer arrives while the first window is open. The client answers it with ":913", a
    // "2" and the second offer's fields joined by `R`, while `g_teklif_nick` still holds the first
    // offer's nick.
    server.sendLine(QStringLiteral(":913") + F + QStringLiteral("3") + F + QStringLiteral("Op") + F
                    + QStringLiteral("ayse") + F + QStringLiteral("78") + R + QStringLiteral("1"));
    EXPECT_EQ(server.waitForLine(QByteArray(":913")),
              satir(QStringLiteral(":913") + F + QStringLiteral("2") + R + QStringLiteral("Op") + R
                    + QStringLiteral("ayse") + R + QStringLiteral("78") + R + QStringLiteral("1")));
    EXPECT_EQ(salon->frmyonetici->g_teklif_nick, QStringLiteral("mehmet"));

    // Clearing means `waitForLine` returns the accept line, not the earlier busy answer, which
    // also starts with ":913".
    server.clearLines();
    salon->frmyonetici->Button1->click();
    // Accepting echoes the first offer's role, nick and number after a "1", joined by `R`; the
    // offer's trailing "1" is not sent back.
    EXPECT_EQ(server.waitForLine(QByteArray(":913")),
              satir(QStringLiteral(":913") + F + QStringLiteral("1") + R + QStringLiteral("Admin") + R
                    + QStringLiteral("mehmet") + R + QStringLiteral("77")));
    EXPECT_FALSE(salon->frmyonetici->isVisible());
}

TEST_F(SalonServis, WarningsOpenTheirOwnWindow)
{
    // A warning is its text, then `R` and a "2".
    server.sendLine(QStringLiteral(":912") + F + QStringLiteral("Dikkatli olun") + R + QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([] { return acikUyari() != nullptr; }));
    Tfrmonaylama *uyari = acikUyari();
    EXPECT_EQ(uyari->Label1->text(), QStringLiteral("Dikkatli olun"));
    EXPECT_EQ(uyari->windowTitle(), QStringLiteral("Uyarı"));
    // Only one button remains: `Button1` is hidden and `Button2` reads "Tamam".
    EXPECT_FALSE(uyari->Button1->isVisible());
    EXPECT_EQ(uyari->Button2->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(uyari->palette().color(QPalette::Window), QColor(0xCA, 0, 0));
    uyari->Button2->click();
    // After "Tamam" is clicked, `acikUyari` returns null again.
    EXPECT_TRUE(QTest::qWaitFor([] { return acikUyari() == nullptr; }));
}

TEST_F(SalonServis, AvatarWithoutAvatarGoldSendsZero)
{
    Tfrmayarlar *ayarlar = h.w->frmayarlar;
    // There are 255 avatars, and their texts carry a leading space (" 1" for index 0).
    ASSERT_EQ(ayarlar->cmbAvatarlar->count(), 255);
    EXPECT_EQ(ayarlar->cmbAvatarlar->itemText(0), QStringLiteral(" 1"));
    // The colours are set only so the last two fields of the ":104 " line can be matched exactly.
    salon->GlobalBilgiler.n_renk = 255;
    salon->GlobalBilgiler.m_renk = 16776960;
    // Stands in for the user inside the settings dialog: picks index 4, unticks `chkozelmesaj` and
    // presses "Tamam".
    h.dialogs.modalActions = {[&](QDialog *d) {
        ayarlar->cmbAvatarlar->setCurrentIndex(4);
        ayarlar->chkozelmesaj->setChecked(false);
        ayarlar->btnTamam->click();
        return d->result();
    }};
    salon->btnAyarlarClick();
    // Without avatar gold the client refuses the change, sends "0" in the avatar field of ":104 "
    // and leaves no avatar selected (index -1).
    EXPECT_EQ(h.dialogs.asked, QStringList{QStringLiteral("Avatar Gold Olmadığınız İçin Avatar Değiştiremezsiniz!")});
    EXPECT_EQ(server.waitForLine(QByteArray(":104 ")),
              satir(QStringLiteral(":104 0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                    + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("0")
                    + F + QStringLiteral("255") + F + QStringLiteral("16776960")));
    EXPECT_EQ(ayarlar->cmbAvatarlar->currentIndex(), -1);

    // With avatar gold the avatar goes; "İptal" sends nothing but keeps the boxes as they are.
    server.clearLines();
    // With avatar gold, index 9 goes out as "10" (index plus one, as index 0 shows " 1").
    // `chopped(1)` drops the last byte of the encoded expectation so only the prefix is compared.
    salon->GlobalBilgiler.avatargold = QStringLiteral("1");
    ayarlar->cmbAvatarlar->setCurrentIndex(9);
    ayarlar->Sistem_Genel_Ayarlari_Gonder();
    EXPECT_TRUE(server.waitForLine(QByteArray(":104 ")).startsWith(satir(QStringLiteral(":104 10") + F).chopped(1)));
    server.clearLines();
    // On "İptal" the cancelled dialog sends nothing, yet the unticked `chkdavet` stays unticked.
    h.dialogs.modalActions = {[&](QDialog *d) {
        ayarlar->chkdavet->setChecked(false);
        ayarlar->btniptal->click();
        return d->result();
    }};
    salon->btnAyarlarClick();
    // A server line followed by 100 ms gives any queued outgoing line time to show up before the
    // emptiness check.
    server.sendLine(QStringLiteral(":PING"));
    QTest::qWait(100);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_FALSE(ayarlar->chkdavet->isChecked());
}

TEST_F(SalonServis, PickingFromThePaletteSetsTheLabelColour)
{
    Tfrmayarlar *ayarlar = h.w->frmayarlar;
    // The third colour of the upper row is red (255); the last of the lower row is blue.
    ayarlar->Image1MouseDown(QPoint(17 * 2 + 15, 5));
    EXPECT_EQ(Tfrmayarlar::Renk_Degeri(ayarlar->Label1), 255);
    ayarlar->Image2MouseDown(QPoint(17 * 13 + 15, 26 + 5));
    EXPECT_EQ(Tfrmayarlar::Renk_Degeri(ayarlar->Label2), 0xFF0000);
}

TEST_F(SalonServis, IconGridCellThreeOneAppends028)
{
    Tfrmiconlist *picker = h.w->frmiconlist;
    salon->Edit1->setText(QStringLiteral("selam "));
    picker->Goster(salon->Edit1);
    // Row 1, column 3 of the grid is clicked at its centre. Its code "/028" is appended to "selam
    // " with no extra space and shown in `Label2`.
    const QRect hucre = picker->DrawGrid1->visualRect(picker->DrawGrid1->model()->index(1, 3));
    QTest::mouseClick(picker->DrawGrid1->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("selam /028"));
    EXPECT_EQ(picker->Label2->text(), QStringLiteral("/028"));
    // `DrawGrid1SelectCell` appends the next code directly after the previous one; Return then
    // closes the picker.
    picker->DrawGrid1SelectCell(26, 7);
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("selam /028/201"));
    QTest::keyClick(picker->DrawGrid1, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(SalonServis, TopTenRowOpensTheMemberPage)
{
    // Only column 0 (the nick) is used. "Ayşe Nur" goes into `p` percent-encoded: ş as its UTF-8
    // bytes %C5%9F and the space as %20.
    auto *satirItem = new QTreeWidgetItem({QStringLiteral("Ayşe Nur"), QStringLiteral("500")});
    salon->lstviewtopon->addTopLevelItem(satirItem);
    salon->lstviewtoponClick(satirItem);
    ASSERT_EQ(h.browser.opened.size(), 1);
    EXPECT_EQ(h.browser.opened[0].toString(QUrl::FullyEncoded),
              h.services.config.webText() + QStringLiteral("oyuncu_sayfa.php?p=Ay%C5%9Fe%20Nur"));
}

TEST_F(SalonServis, PatternMenuHoldsSeventeenPatterns)
{
    // The menu lists patterns 0 to 16; triggering the action at index 12 stores 12 in
    // `zemin_desen`.
    const QList<QAction *> ogeler = salon->PopupDesen->actions();
    ASSERT_EQ(ogeler.size(), 17);
    EXPECT_EQ(ogeler.first()->text(), QStringLiteral("Desen 0"));
    EXPECT_EQ(ogeler.last()->text(), QStringLiteral("Desen 16"));
    ogeler[12]->trigger();
    EXPECT_EQ(salon->GlobalBilgiler.zemin_desen, 12);
}

TEST_F(SalonServis, RemovalNoticesShowTheRecordWindow)
{
    QString metin;
    QString baslik;
    // Captures the notice's text and title, checks that `p_sonuc` holds the table number taken
    // from the line ("9"), then presses "Kayıt Al".
    h.dialogs.modalActions = {[&](QDialog *d) {
        auto *onay = static_cast<Tfrmonaylama *>(d);
        metin = onay->Label1->text();
        baslik = onay->windowTitle();
        EXPECT_EQ(onay->Button1->text(), QStringLiteral("Kayıt Al"));
        EXPECT_EQ(onay->p_sonuc, QStringLiteral("9"));
        onay->Button1->click();
        return d->result();
    }};
    QList<int> kaydedilen;
    // The hook is replaced so the test records which table would be saved instead of writing a
    // file.
    salon->p_masa_kaydi_al = [&](int masano) { kaydedilen.append(masano); };
    server.sendLine(QStringLiteral(":900 602") + F + QStringLiteral("veli") + F + QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kaydedilen.isEmpty(); }));
    EXPECT_EQ(kaydedilen, QList<int>{9});
    EXPECT_EQ(baslik, QStringLiteral("Uyarı"));
    EXPECT_TRUE(metin.startsWith(QStringLiteral("Sistem: veli oyuncusunu masada oyun devam ederken sizin tarafınızdan atıldı.")));
    // The shown text contains no record separator.
    EXPECT_FALSE(metin.contains(R));

    // "Kapat" on the other notice empties the result, so nothing is saved.
    salon->p_oyuncumasa_html = QStringLiteral("<b>masa</b>");
    // Here "Kapat" (`Button2`) empties `p_sonuc`, so the kept table chat stays as it was.
    h.dialogs.modalActions = {[&](QDialog *d) {
        auto *onay = static_cast<Tfrmonaylama *>(d);
        metin = onay->Label1->text();
        onay->Button2->click();
        EXPECT_TRUE(onay->p_sonuc.isEmpty());
        return d->result();
    }};
    server.sendLine(QStringLiteral(":900 601") + F + QStringLiteral("yonetici") + F + QStringLiteral("4"));
    // `modals` counts every dialog shown, so 2 means the second notice has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.dialogs.modals.size() == 2; }));
    EXPECT_TRUE(metin.startsWith(QStringLiteral("Sistem: Salon yonetici tarafından oyun devam ederken masadan atıldınız.")));
    EXPECT_EQ(salon->p_oyuncumasa_html, QStringLiteral("<b>masa</b>"));
}

TEST_F(SalonServis, RemovalFromATableSavesTheKeptTableChats)
{
    // `salon_no` 3 and table 4 from the line give the file name "Salon3 - Masa4-" plus today's
    // date in dd.MM.yyyy, on the desktop.
    salon->GlobalBilgiler.salon_no = 3;
    salon->p_oyuncumasa_html = QStringLiteral("<b>oyuncu sohbeti</b>");
    salon->p_izleyicimasa_html = QStringLiteral("<b>izleyici sohbeti</b>");
    h.dialogs.modalActions = {[&](QDialog *d) {
        static_cast<Tfrmonaylama *>(d)->Button1->click();   // "Kayıt Al"
        return d->result();
    }};
    server.sendLine(QStringLiteral(":900 601") + F + QStringLiteral("yonetici") + F + QStringLiteral("4"));
    // Both kept chats are emptied once saved; the wait uses the spectator chat and then checks the
    // player chat.
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->p_izleyicimasa_html.isEmpty(); }));
    EXPECT_TRUE(salon->p_oyuncumasa_html.isEmpty());
    QFile kayit(QDir(Paths::desktop())
                    .filePath(QStringLiteral("Salon3 - Masa4-") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                              + QStringLiteral(".html")));
    ASSERT_TRUE(kayit.open(QIODevice::ReadOnly));
    // "sohbeti</b>" ends both kept chats, so this only shows that kept chat text reached the file.
    EXPECT_TRUE(kayit.readAll().contains("sohbeti</b>"));
}
