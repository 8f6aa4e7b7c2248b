/*
 * Drives the room window through ":900" system lines sent by the fake server, each naming a
 * sub-code and its values, and checks the effect on the window, on its state fields and on the
 * lines the client sends back. Sub-codes cover the chat switch, scrolling text, sponsor button,
 * announcements, colours and settings, chat clearing, radios, question uploads and the IP query;
 * some tests call the room's handlers or the settings input box directly. Values within a line are
 * split by F, and records within one value by R.
 */
#include "SalonTestu.h"

#include "admin/Tfrmonaylama.h"
#include "platform/ClickLabel.h"
#include "platform/HtmlView.h"
#include "platform/PanelCubugu.h"
#include "platform/RadyoCalar.h"
#include "platform/WebPage.h"
#include "settings/Tfrmayarlar.h"
#include "settings/Tfrminputbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTimer>
#include <QTreeWidget>

namespace {
// F separates a line's values; R separates records inside one value, as in the name and address of
// sub-code 108 or the numbered question lines of 130.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
} // namespace

using SistemKomut = SalonTestu;

// Without a value field the switch is ignored and the typed text survives; "1" disables the box
// and shows a notice in it, "0" enables and empties it.
TEST_F(SistemKomut, ChatSwitchNeedsAValueAndSparesManagers)
{
    salon->Edit1->setText(QStringLiteral("yazıyorum"));
    gonder(QStringLiteral(":900 7"));
    EXPECT_TRUE(salon->Edit1->isEnabled());
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("yazıyorum"));

    gonder(QStringLiteral(":900 7") + F + QStringLiteral("1"));
    EXPECT_FALSE(salon->Edit1->isEnabled());
    EXPECT_EQ(salon->Edit1->text(), QStringLiteral("Sohbet kapalı"));

    gonder(QStringLiteral(":900 7") + F + QStringLiteral("0"));
    EXPECT_TRUE(salon->Edit1->isEnabled());
    EXPECT_TRUE(salon->Edit1->text().isEmpty());

    // With authority level 3 the same "off" switch leaves the box usable.
    salon->GlobalBilgiler.yetki = 3;
    gonder(QStringLiteral(":900 7") + F + QStringLiteral("1"));
    EXPECT_TRUE(salon->Edit1->isEnabled());
}

// Each text is wrapped in 210 leading and 110 trailing spaces and appended, so "Birinci" then
// "İkinci" give 210 + 7 + 110 + 210 + 6 + 110 characters.
TEST_F(SistemKomut, ScrollingTextsAddUpPadded)
{
    gonder(QStringLiteral(":900 104") + F + QStringLiteral("Birinci"));
    gonder(QStringLiteral(":900 104") + F + QStringLiteral("İkinci"));
    const QString bosluk210(210, QLatin1Char(' '));
    const QString bosluk110(110, QLatin1Char(' '));
    EXPECT_EQ(salon->g_kayanyazi, bosluk210 + QStringLiteral("Birinci") + bosluk110 + bosluk210
                                      + QStringLiteral("İkinci") + bosluk110);
    EXPECT_TRUE(salon->tmrkayanyazi->isActive());
    EXPECT_EQ(salon->tmrkayanyazi->interval(), 50);
    // The timer is stopped so that each tick below is driven by hand.
    salon->tmrkayanyazi->stop();

    // The window of 210 characters moves one character a tick.
    salon->g_kayanyazi_konum = 210;
    // From position 210 the first tick shows the text right after the leading padding, and the
    // next tick one character further, dropping the "B".
    salon->tmrkayanyaziTimer();
    EXPECT_TRUE(salon->lbl_kayanyazi->text().startsWith(QStringLiteral("Birinci")));
    salon->tmrkayanyaziTimer();
    EXPECT_TRUE(salon->lbl_kayanyazi->text().startsWith(QStringLiteral("irinci")));
    salon->lbl_kayanyaziClick();
    EXPECT_FALSE(salon->lbl_kayanyazi->isVisible());
}

// A full address shows the sponsor button, keeps the address and starts the popup timer, which one
// tick stops again.
TEST_F(SistemKomut, SponsorButtonOnlyForARealAddress)
{
    gonder(QStringLiteral(":900 103") + F + QStringLiteral("http://reklam.example/sayfa"));
    EXPECT_TRUE(salon->btnadminsponsor->isVisible());
    EXPECT_EQ(salon->g_popup_adres, QStringLiteral("http://reklam.example/sayfa"));
    EXPECT_TRUE(salon->tmrpopup->isActive());
    salon->tmrpopupTimer();
    EXPECT_FALSE(salon->tmrpopup->isActive());

    // A bare scheme with nothing after it hides the button.
    for (const char *adres : {"http://", "https://"}) {
        gonder(QStringLiteral(":900 103") + F + QString::fromLatin1(adres));
        EXPECT_FALSE(salon->btnadminsponsor->isVisible()) << adres;
        // A real address is sent again, so the next scheme is tested against a visible button and
        // not one already hidden.
        gonder(QStringLiteral(":900 103") + F + QStringLiteral("http://x.example"));
    }
}

// The escaped text is split into pieces separated by rules and only twenty are kept; with the
// banner's own rule that gives 21, and fewer than the 4000 letters survive.
TEST_F(SistemKomut, AnnouncementIsCutAfterTwentyPiecesAndEscaped)
{
    const QString uzun = QStringLiteral("<b>") + QString(4000, QLatin1Char('m'));
    gonder(QStringLiteral(":900 101") + F + uzun);
    const QString html = salon->chatbrowser->bodyHtml();
    EXPECT_EQ(html.count(QStringLiteral("<hr>")), 20 + 1);   // the banner's rule and the twenty pieces
    EXPECT_TRUE(html.contains(QStringLiteral("</center><hr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_LT(html.count(QLatin1Char('m')), 4000);
}

// Pieces are measured on the text as it shows and escaped afterwards: every piece holds whole
// entities, and the first one as many characters as fit the line.
TEST_F(SistemKomut, AnnouncementIsCutOnTheShownTextThenEscaped)
{
    // Each "&" shows as one character but is escaped into five, so cutting on the escaped text
    // would split entities.
    const QString metin = QString(300, QLatin1Char('&'));
    gonder(QStringLiteral(":900 101") + F + metin);
    const QString html = salon->chatbrowser->bodyHtml();
    const qsizetype bas = html.lastIndexOf(QStringLiteral("<center>"));
    const qsizetype son = html.indexOf(QStringLiteral("</center>"), bas);
    ASSERT_TRUE(bas >= 0 && son > bas);
    // The text between the last "<center>" and its closing tag, skipping the eight characters of
    // "<center>", split on the rules.
    const QStringList parcalar = html.mid(bas + 8, son - bas - 8).split(QStringLiteral("<hr>"));
    ASSERT_GE(parcalar.size(), 2);
    // A piece must consist of whole "&amp;" entities only, with no entity broken across two
    // pieces.
    const QRegularExpression butunVarliklar(QStringLiteral("^(&amp;)+$"));
    for (const QString &parca : parcalar)
        EXPECT_TRUE(butunVarliklar.match(parca).hasMatch()) << parca.toStdString();
    // The first piece holds exactly as many characters as the width measure allows for the
    // unescaped text.
    EXPECT_EQ(parcalar[0].count(QStringLiteral("&amp;")), salon->Sistem_Text_GetWidth(metin));
}

TEST_F(SistemKomut, ColoursPatternsAndRoomSettings)
{
    // Sub-code 17 carries pattern, background colour and button colour as decimal numbers.
    gonder(QStringLiteral(":900 17") + F + QStringLiteral("5") + F + QStringLiteral("16776960") + F
           + QStringLiteral("255"));
    EXPECT_EQ(salon->GlobalBilgiler.zemin_desen, 5);
    EXPECT_EQ(salon->GlobalBilgiler.zemin_renk, 16776960);
    EXPECT_EQ(salon->GlobalBilgiler.buton_renk, 255);
    // The number is read with red in the low byte: 16776960 is 0xFFFF00, so red 0x00, green 0xFF,
    // blue 0xFF; likewise 255 gives a red button text.
    EXPECT_EQ(salon->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(salon->btnAyarlar->palette().color(QPalette::ButtonText), QColor(0xFF, 0, 0));

    // Sub-code 127 sets the table background colour and pattern.
    gonder(QStringLiteral(":900 127") + F + QStringLiteral("202") + F + QStringLiteral("4"));
    EXPECT_EQ(salon->GlobalBilgiler.masa_zemin_renk, 202);
    EXPECT_EQ(salon->GlobalBilgiler.masa_zemin_desen, 4);

    EXPECT_EQ(salon->lstviewoyuncular->contextMenuPolicy(), Qt::NoContextMenu);
    // Sub-code "000" with any value opens the player list's context menu; the unknown-code test
    // sends "0" and the menu stays off, so the code is not read as a plain number.
    gonder(QStringLiteral(":900 000") + F + QStringLiteral("-"));
    EXPECT_EQ(salon->lstviewoyuncular->contextMenuPolicy(), Qt::CustomContextMenu);

    // "off" and "on" set and clear the management chat flag.
    gonder(QStringLiteral(":900 122") + F + QStringLiteral("off"));
    EXPECT_TRUE(salon->p_yonetim_sohbeti_kapali);
    gonder(QStringLiteral(":900 122") + F + QStringLiteral("on"));
    EXPECT_FALSE(salon->p_yonetim_sohbeti_kapali);
}

TEST_F(SistemKomut, ABadColourFieldEndsTheBatch)
{
    // Two lines arrive in one send; the non-numeric first colour field of the 17 line ends the
    // batch, so the 126 line after it is never applied.
    server.sendLine(QStringLiteral(":900 17") + F + QStringLiteral("x") + F + QStringLiteral("1") + F
                    + QStringLiteral("2") + QStringLiteral("\n:900 126") + F + QStringLiteral("kayip"));
    QTest::qWait(200);   // its own batch
    EXPECT_NE(salon->g_salon_oyun_ayar, QStringLiteral("kayip"));
    // A line arriving in a batch of its own afterwards is handled again.
    gonder(QStringLiteral(":900 126") + F + QStringLiteral("sonra"));
    EXPECT_EQ(salon->GlobalBilgiler.zemin_desen, 1);
}

TEST_F(SistemKomut, ChatClearedForMembersButNotForManagers)
{
    salon->chatbrowser->append(QStringLiteral("eski satır<br>"));
    // For a member the old lines go and a notice names who cleared the chat, with the name
    // escaped.
    gonder(QStringLiteral(":900 8") + F + QStringLiteral("<yonetici>"));
    QString html = salon->chatbrowser->bodyHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("eski satır")));
    EXPECT_TRUE(html.contains(QStringLiteral("Sistem: &lt;yonetici&gt; tarafından salon sohbeti temizlendi.")));
    EXPECT_FALSE(html.contains(QStringLiteral("Yönetici olduğunuz için")));

    // At authority level 2 the chat is kept and the notice says why.
    salon->GlobalBilgiler.yetki = 2;
    salon->chatbrowser->append(QStringLiteral("yeni satır<br>"));
    gonder(QStringLiteral(":900 8") + F + QStringLiteral("op"));
    html = salon->chatbrowser->bodyHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("yeni satır")));
    EXPECT_TRUE(html.contains(QStringLiteral("Yönetici olduğunuz için geneliniz silinmedi")));
}

// Sub-code 105 selects the radio whose stored address matches the sent one without regard to case,
// and plays the stored spelling, not the sent one.
TEST_F(SistemKomut, RadiosAreChosenByAddressAndPlayedTwice)
{
    salon->ComboBox1->clear();
    salon->ComboBox1->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
    salon->radyo_url_list[0] = QStringLiteral("http://127.0.0.1:9/bir");
    salon->radyo_url_list[1] = QStringLiteral("http://127.0.0.1:9/IKI");

    gonder(QStringLiteral(":900 105") + F + QStringLiteral("HTTP://127.0.0.1:9/iki"));
    EXPECT_EQ(salon->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(salon->WebBrowser2->Istasyon(), QStringLiteral("http://127.0.0.1:9/IKI"));   // "play at start" is on
    EXPECT_EQ(h.yayin.played, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/IKI"))});

    // 107 stops the radio and 106 starts it again.
    gonder(QStringLiteral(":900 107") + F + QStringLiteral("-"));
    EXPECT_FALSE(salon->WebBrowser2->Caliyor());
    gonder(QStringLiteral(":900 106") + F + QStringLiteral("-"));
    EXPECT_TRUE(salon->WebBrowser2->Caliyor());
    EXPECT_EQ(h.yayin.played.size(), 1 + 2);   // the sub-code is tested twice

    // With "play at start" off the choice still moves, but the station playing is left as it was.
    h.w->frmayarlar->chkradyocal->setChecked(false);
    gonder(QStringLiteral(":900 105") + F + QStringLiteral("http://127.0.0.1:9/bir"));
    EXPECT_EQ(salon->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(salon->WebBrowser2->Istasyon(), QStringLiteral("http://127.0.0.1:9/IKI"));

    // The name and address arrive as two records of one value: the name becomes a new combo entry,
    // the address goes to the extra list.
    gonder(QStringLiteral(":900 108") + F + QStringLiteral("Üç") + R + QStringLiteral("http://127.0.0.1:9/uc"));
    EXPECT_EQ(salon->ComboBox1->itemText(2), QStringLiteral("Üç"));
    EXPECT_EQ(salon->radyo_ek_list, QStringList{QStringLiteral("http://127.0.0.1:9/uc")});
}

// A bar value of 30 turns into a volume of 70, written to the page's "ses" element, to the page's
// own value and to the fake player.
TEST_F(SistemKomut, VolumeBarAtThirtyWritesSeventy)
{
    salon->WebBrowser2->Navigate(QStringLiteral("http://127.0.0.1:9/yayin"));
    salon->TrackBar1->setValue(30);
    EXPECT_EQ(salon->WebBrowser2->ElementValue(QStringLiteral("ses")), QStringLiteral("70"));
    EXPECT_EQ(salon->WebBrowser2->Ses(), 70);
    EXPECT_EQ(h.yayin.volume, 70);
}

TEST_F(SistemKomut, QuestionFilesSendFiftyPairsAtMost)
{
    // The file is written in Windows-1254 with CRLF lines, so the upload must decode the Turkish
    // letters back correctly.
    QTextCodec *codec = QTextCodec::codecForName("Windows-1254");
    auto dosya = [&](int ciftler) {
        const QString yol = h.dir.filePath(QStringLiteral("sorular%1.txt").arg(ciftler));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= ciftler; ++i)
            f.write(codec->fromUnicode(QStringLiteral("Soru ğüşı %1\r\nCevap %1\r\n").arg(i)));
        return yol;
    };
    // The faked open-file dialog returns this path.
    h.dialogs.fileNames = {dosya(50)};
    gonder(QStringLiteral(":900 130") + F + QStringLiteral("-"));
    ASSERT_FALSE(server.waitForLine(satir(QStringLiteral(":900 130") + F + QStringLiteral("ok"))).isEmpty());
    // Fifty question lines plus the closing "ok" make 51 lines.
    EXPECT_EQ(server.countLines(satir(QStringLiteral(":900 130") + F).chopped(1)), 51);
    // Each pair goes as one line: its number, question and answer as three records, with the
    // letters intact.
    EXPECT_EQ(server.lines().first(),
              satir(QStringLiteral(":900 130") + F + QStringLiteral("1") + R + QStringLiteral("Soru ğüşı 1") + R
                    + QStringLiteral("Cevap 1")));
    EXPECT_TRUE(salon->chatbrowser->bodyHtml().contains(QStringLiteral("Yarışma soruları sisteme yüklendi.")));

    server.clearLines();
    // With 51 pairs the limit message is shown; fifty lines still go out but no "ok".
    h.dialogs.fileNames = {dosya(51)};
    gonder(QStringLiteral(":900 130") + F + QStringLiteral("-"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.dialogs.asked.contains(QStringLiteral("50 den fazla soru gönderemezsiniz")); }));
    // The PING and the wait give the client time to send anything further before the lines are
    // counted.
    server.sendLine(QStringLiteral(":PING"));
    QTest::qWait(100);
    EXPECT_EQ(server.countLines(satir(QStringLiteral(":900 130") + F).chopped(1)), 50);
    EXPECT_EQ(server.countLines(satir(QStringLiteral(":900 130") + F + QStringLiteral("ok"))), 0);
}

TEST_F(SistemKomut, PatternInputMustBeZeroToSixteen)
{
    // Builds a modal action that types the text, presses the accept button and returns the
    // dialog's result.
    auto yaz = [](const QString &metin) {
        return [metin](QDialog *d) {
            auto *box = static_cast<Tfrminputbox *>(d);
            box->Edit1->setText(metin);
            box->Button1->click();
            return int(d->result());
        };
    };
    // Both an out-of-range number and a non-number bring the same message.
    for (const QString &kotu : {QStringLiteral("17"), QStringLiteral("abc")}) {
        h.dialogs.asked.clear();
        h.dialogs.modalActions = {yaz(kotu)};
        salon->Salon_Ayar_Gir(QStringLiteral("Zemin Deseni Belirle"),
                              QStringLiteral("Zemin deseni için 0-16 arasında bir değer girin."), 1, QStringLiteral("0"));
        EXPECT_EQ(h.dialogs.asked, QStringList{QStringLiteral("0 ile 16 arasında bir değer girin")}) << kotu.toStdString();
    }
    h.dialogs.modalActions = {yaz(QStringLiteral("16"))};
    salon->Salon_Ayar_Gir(QStringLiteral("Zemin Deseni Belirle"), QString(), 1, QStringLiteral("0"));
    EXPECT_FALSE(server.waitForLine(satir(QStringLiteral(":900 14") + F + QStringLiteral("16"))).isEmpty());
    // Exactly one pattern line was sent, so the rejected values sent nothing.
    EXPECT_EQ(server.countLines(QByteArray(":900 14")), 1);

    // Cancelling sends nothing; the radio address goes as typed.
    h.dialogs.modalActions = {[](QDialog *d) {
        // The second button cancels the box.
        static_cast<Tfrminputbox *>(d)->Button2->click();
        return int(d->result());
    }};
    salon->Salon_Ayar_Gir(QStringLiteral("Radyo Değiştir"), QStringLiteral("Yeni radyoya ait URL girin"), 2,
                          QStringLiteral("http://eski"));
    h.dialogs.modalActions = {yaz(QStringLiteral("http://yeni"))};
    salon->Salon_Ayar_Gir(QStringLiteral("Radyo Değiştir"), QStringLiteral("Yeni radyoya ait URL girin"), 2,
                          QStringLiteral("http://eski"));
    EXPECT_FALSE(server.waitForLine(satir(QStringLiteral(":900 105") + F + QStringLiteral("http://yeni"))).isEmpty());
    // Only the typed address was sent; the cancelled box added no line.
    EXPECT_EQ(server.countLines(QByteArray(":900 105")), 1);
}

// Unknown sub-codes leave the chat and the player menu as they were.
TEST_F(SistemKomut, UnknownSubCodesDoNothing)
{
    const QString once = salon->chatbrowser->bodyHtml();
    gonder(QStringLiteral(":900 999") + F + QStringLiteral("x"));
    gonder(QStringLiteral(":900 0") + F + QStringLiteral("x"));
    EXPECT_EQ(salon->chatbrowser->bodyHtml(), once);
    EXPECT_EQ(salon->lstviewoyuncular->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(SistemKomut, IpQueryOpensTheBrowserWindowWithTheAddressEncoded)
{
    h.services.config.ipLookupSite = QStringLiteral("http://127.0.0.1:1");
    // The IP value holds characters that would break the query if not encoded.
    gonder(QStringLiteral(":900 10") + F + QStringLiteral("1.2.3.4&x=<y>"));
    QWidget *pencere = nullptr;
    // The visible top-level window named "frmbrowser" is the one the query opened.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmbrowser") && w->isVisible())
            pencere = w;
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->windowTitle(), QStringLiteral("Ip Detay"));
    auto *sayfa = pencere->findChild<WebPage *>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(sayfa, nullptr);
    // The lookup site gets the address as the "ip" parameter, with "&", "=" and the angle brackets
    // percent-encoded, followed by the "#sorgu" fragment.
    EXPECT_EQ(sayfa->LocationURL().toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1:1/?ip=1.2.3.4%26x%3D%3Cy%3E#sorgu"));
    // Closed here so that the window does not stay open after the test.
    pencere->close();
}
