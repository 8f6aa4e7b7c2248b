// The table chat: lines and treats, sending one line a second, the nudge, the complaint, saving,
// enlarging and copying; on its own against a fake session, and the complaint through the room
// window to a fake room server.
#include "SahteOturum.h"
#include "SalonTestu.h"
#include "Scripted.h"
#include "admin/Tfrmsikayet.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/MasaSohbeti.h"
#include "table/Tfrmoyunmasasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Field separator of the wire protocol.
const QChar F = wire::kAlanAyraci;

// A :164 payload of table 7: nick, nick colour 255 (red), icon 3, text colour 16711680 (blue).
QString satir164(const QString &nick, const QString &metin)
{
    // Field order: table, nick, nick colour, empty field, icon, text colour, text.
    return QStringList{QStringLiteral("7"), nick, QStringLiteral("255"), QString(), QStringLiteral("3"),
                       QStringLiteral("16711680"), metin}
        .join(F);
}

// Every test uses room 3, whose number appears in the saved chat's name, and two registered
// members, ali (11) and veli (12).
class MasaSohbetiTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.dialogs = &dialogs;
        oturum.bilgiler.salon_no = 3;
        oturum.uye(11, QStringLiteral("ali"));
        oturum.uye(12, QStringLiteral("veli"));
    }

    // Table 7, the member in seat 1 of a full table of four; playing or not.
    void ac(bool oyuncu, int durum)
    {
        // The window's object name is what a nudge reports, as in "FRMoyuncu/3/ses".
        masa = std::make_unique<Tfrmoyunmasasi>(oturum, services);
        masa->setObjectName(oyuncu ? QStringLiteral("FRMoyuncu") : QStringLiteral("FRMizleyci"));
        masa->Masa_Oyun_Turu_Kagit_Tas(QStringLiteral("7") + F + QStringLiteral("tas"));
        if (oyuncu)
            masa->Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
        // Seat 2 makes a player and 5 a spectator. The seats hold 11, 12, 11, 12, so every seat
        // maps to a registered member.
        const QString koltuk = oyuncu ? QStringLiteral("2") : QStringLiteral("5");
        masa->Masa_Kontrol_Bilgilerim(QStringList{QStringLiteral("7"), QStringLiteral("11"), QStringLiteral("0"),
                                                  QString::number(durum), koltuk, QStringLiteral("11"),
                                                  QStringLiteral("12"), QStringLiteral("11"), QStringLiteral("12")}
                                          .join(F));
        sohbet = dynamic_cast<MasaSohbeti *>(&masa->Sohbet_Parcasi());
        ASSERT_NE(sohbet, nullptr);
        // Lines sent while opening are cleared, so each check sees only what its own step sent.
        oturum.gonderilen.clear();
    }

    // True only when all four seat labels are shown with a picture whose accessible name is
    // img_ikram followed by the number; the first label that fails returns false.
    bool ikramGorunuyor(int resim) const
    {
        for (int p = 1; p <= 4; ++p) {
            const QLabel *yer = masa->Imagecay[std::size_t(p)];
            if (yer->isHidden() || yer->pixmap().isNull()
                || yer->accessibleName() != QStringLiteral("img_ikram") + QString::number(resim))
                return false;
        }
        return true;
    }

    // True only when all four seat labels are hidden.
    bool ikramYok() const
    {
        for (int p = 1; p <= 4; ++p)
            if (!masa->Imagecay[std::size_t(p)]->isHidden())
                return false;
        return true;
    }

    // The Return key goes through QTest so that the input's real key handling runs, including the
    // one-line-a-second rule.
    void yaz(const QString &metin)
    {
        masa->Edit1->setText(metin);
        QTest::keyClick(masa->Edit1, Qt::Key_Return);
    }

    ScriptedDialogs dialogs;
    Services services;
    SahteOturum oturum;
    std::unique_ptr<Tfrmoyunmasasi> masa;
    MasaSohbeti *sohbet = nullptr;
};

TEST_F(MasaSohbetiTesti, LineIsWrittenInTheSendersColoursWithItsPictures)
{
    ac(true, 0);
    // Icon 3 becomes the yicon/3.gif picture and /002 becomes an icon file. The markup in the text
    // is escaped in the HTML, while the plain text keeps it as typed.
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("<b>selam</b> /002")));
    const QString html = masa->chatbrowser->bodyHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("yicon/3.gif")));
    EXPECT_TRUE(html.contains(QStringLiteral("FF0000")));   // the nick in red
    EXPECT_TRUE(html.contains(QStringLiteral("0000FF")));   // the text in blue
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;selam&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("/tmp/ikonlar/2.ico")));
    EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("ali: <b>selam</b>")));
}

TEST_F(MasaSohbetiTesti, EachTreatDuringPlayShowsItsPictureAtTheFourSeatsAndTheTreatLine)
{
    struct Durum {
        const char *kod;
        const char *ad;
        int resim;
        int numara;
    };
    // Each entry holds the code, the name used in the treat line, the picture number and the value
    // of g_caykahve. Picture numbers and treat values differ: tea shows picture 1 but is numbered
    // 4.
    const Durum durumlar[] = {{"/009/009/009/009", "çay", 1, 4},
                              {"/010/010/010/010", "meyve suyu", 3, 3},
                              {"/011/011/011/011", "kahve", 2, 5},
                              {"/012/012/012/012", "sigara", 4, 6}};
    for (const Durum &d : durumlar) {
        // A fresh window in play for each treat, so no earlier treat or timer is carried over.
        ac(true, 1);
        masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("buyrun ") + QLatin1String(d.kod)));
        EXPECT_TRUE(ikramGorunuyor(d.resim)) << d.ad;
        EXPECT_EQ(sohbet->g_caykahve, d.numara) << d.ad;
        EXPECT_EQ(sohbet->g_caykahve_tmr, 1);
        EXPECT_TRUE(sohbet->tmrcaykahve->isActive());
        // The file number drops leading zeros: "/009" gives mid(1, 3) = "009", toInt gives 9 and
        // the file is 9.ico; each of the four codes becomes one picture.
        const QString kod = QString::number(QString::fromLatin1(d.kod).mid(1, 3).toInt());
        EXPECT_EQ(masa->chatbrowser->bodyHtml().count(QStringLiteral("/tmp/ikonlar/") + kod + QStringLiteral(".ico")), 4) << d.ad;
        // The sender as the line names him ("ali: "), then " herkese ": two spaces in the HTML.
        EXPECT_TRUE(masa->chatbrowser->bodyHtml().contains(QStringLiteral("ali:  herkese ") + QString::fromUtf8(d.ad)
                                                           + QStringLiteral(" ısmarladı</font>")));
        EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("ali: herkese ") + QString::fromUtf8(d.ad)
                                                           + QStringLiteral(" ısmarladı")));
    }
}

TEST_F(MasaSohbetiTesti, OutsidePlayATreatCodeIsOnlyFourPictures)
{
    // State 0: outside play, no treat starts and no treat line is written; only the four pictures
    // show.
    ac(true, 0);
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("/009/009/009/009")));
    EXPECT_TRUE(ikramYok());
    EXPECT_EQ(sohbet->g_caykahve, 0);
    EXPECT_FALSE(sohbet->tmrcaykahve->isActive());
    EXPECT_EQ(masa->chatbrowser->bodyHtml().count(QStringLiteral("/tmp/ikonlar/9.ico")), 4);
    EXPECT_FALSE(masa->chatbrowser->plainText().contains(QStringLiteral("ısmarladı")));
}

TEST_F(MasaSohbetiTesti, SeveralTreatsInOneLineTheLastFoundNamesIt)
{
    ac(true, 1);
    // With two kinds in one line, only one treat is shown: the kind found last in the search
    // order.
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("/012/012/012/012 /009/009/009/009")));
    // Searched juice, tea, coffee, cigarette: the cigarette is found last.
    EXPECT_TRUE(ikramGorunuyor(4));
    EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("herkese sigara ısmarladı")));
}

TEST_F(MasaSohbetiTesti, TreatEndsFortyFiveSecondsAfterTheLastOneStartedAndAnimates)
{
    ac(true, 1);
    // The treat timer ticks every 15 seconds, so it ends after three ticks unless a new treat
    // restarts the count.
    EXPECT_EQ(sohbet->tmrcaykahve->interval(), 15000);
    sohbet->Masa_Ikram_Goster(QStringLiteral("cay"));
    const QImage ilk = masa->Imagecay[1]->pixmap().toImage();
    sohbet->tmrikramkareTimer();
    // The frame timer changes the seat picture on each tick.
    EXPECT_NE(masa->Imagecay[1]->pixmap().toImage(), ilk);   // the steam moved
    sohbet->tmrcaykahveTimer();   // 15 s
    sohbet->tmrcaykahveTimer();   // 30 s
    // A new treat at 30 s starts the 45 seconds again.
    sohbet->Masa_Ikram_Goster(QStringLiteral("kahve"));
    sohbet->tmrcaykahveTimer();
    sohbet->tmrcaykahveTimer();
    EXPECT_TRUE(ikramGorunuyor(2));
    sohbet->tmrcaykahveTimer();   // 45 s after the coffee
    EXPECT_TRUE(ikramYok());
    EXPECT_FALSE(sohbet->tmrcaykahve->isActive());
    EXPECT_FALSE(sohbet->tmrikramkare->isActive());

    // An unknown kind shows nothing and has the number 0.
    sohbet->Masa_Ikram_Goster(QStringLiteral("bira"));
    EXPECT_TRUE(ikramYok());
    EXPECT_EQ(sohbet->g_caykahve, 0);
}

TEST_F(MasaSohbetiTesti, MesajiKapatHidesMembersButNotSystemLines)
{
    // A spectator outside play; clicking the label toggles the hidden-messages checkbox.
    ac(false, 0);
    QTest::mouseClick(masa->lblmesajkapat, Qt::LeftButton);
    ASSERT_TRUE(masa->chkmesajkapat->isChecked());
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("gizli")));
    // A nick of a single space marks a system line, which is shown even while member lines are
    // hidden.
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral(" "), QStringLiteral("Sistem duyurusu")));
    EXPECT_FALSE(masa->chatbrowser->plainText().contains(QStringLiteral("gizli")));
    EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("Sistem duyurusu")));
    QTest::mouseClick(masa->lblmesajkapat, Qt::LeftButton);
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QStringLiteral("açık")));
    EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("ali: açık")));
}

TEST_F(MasaSohbetiTesti, BadLinesWriteNothingAndLongTextIsCut)
{
    ac(false, 1);
    const int satirlar = masa->chatbrowser->rowCount();
    // Fewer than seven fields: the receive path drops the line.
    EXPECT_THROW(masa->Masa_Mesaj_Goster(QStringLiteral("7") + F + QStringLiteral("ali")), std::exception);
    EXPECT_EQ(masa->chatbrowser->rowCount(), satirlar);
    // A 5000-character text is cut so the whole chat stays under 1200 characters; without a treat
    // code nothing is shown at the seats.
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("ali"), QString(5000, QLatin1Char('a'))));
    EXPECT_LT(masa->chatbrowser->plainText().size(), 1200);
    EXPECT_TRUE(ikramYok());
}

TEST_F(MasaSohbetiTesti, OneLineASecondCleanedAsInTheRoom)
{
    ac(true, 0);
    // The long run of one letter is shortened and ":)" is sent as /002; the input is emptied after
    // sending.
    yaz(QStringLiteral("seeeeeeeeeelam :)"));
    EXPECT_EQ(oturum.gonderilen, QStringList{QStringLiteral(":164 7") + F + QStringLiteral("seeeeeelam /002")});
    EXPECT_TRUE(masa->Edit1->text().isEmpty());
    // The second Enter within the second sends nothing and the text stays.
    yaz(QStringLiteral("ikinci"));
    EXPECT_EQ(oturum.gonderilen.size(), 1);
    EXPECT_EQ(masa->Edit1->text(), QStringLiteral("ikinci"));
    // The one-second timer's tick lets the next Enter send the text that was held back.
    EXPECT_EQ(sohbet->tmrlistplayerselect->interval(), 1000);
    EXPECT_TRUE(sohbet->tmrlistplayerselect->isActive());
    sohbet->tmrlistplayerselectTimer();
    QTest::keyClick(masa->Edit1, Qt::Key_Return);
    EXPECT_EQ(oturum.gonderilen.value(1), QStringLiteral(":164 7") + F + QStringLiteral("ikinci"));
    // A blank line is not sent; its release empties the input. Control characters never leave.
    sohbet->tmrlistplayerselectTimer();
    yaz(QStringLiteral("   "));
    EXPECT_EQ(oturum.gonderilen.size(), 2);
    EXPECT_TRUE(masa->Edit1->text().isEmpty());
    // A field separator typed into the input must not reach the wire. mid(7) skips ":164 7" and
    // the separator after it, so only the text is checked.
    masa->Edit1->setText(QStringLiteral("a") + F + QStringLiteral("b"));
    sohbet->Edit1KeyPress();
    EXPECT_FALSE(oturum.gonderilen.value(2).mid(7).contains(F));
    EXPECT_EQ(masa->Edit1->maxLength(), 255);
}

TEST_F(MasaSohbetiTesti, TitretNudgesOnlyFromThePlayerWindowOutsidePlay)
{
    // Only a player outside play can nudge: the button sends ":128 7", hides itself and records
    // the nudge of the player window.
    ac(true, 0);
    masa->btntitresim->show();
    masa->btntitresim->click();
    EXPECT_EQ(oturum.gonderilen, QStringList{QStringLiteral(":128 7")});
    EXPECT_TRUE(masa->btntitresim->isHidden());
    EXPECT_EQ(oturum.titretilen, QStringList{QStringLiteral("FRMoyuncu/3/ses")});

    // Neither a player during play nor a spectator sends or records a nudge.
    for (const auto &[oyuncu, durum] : {std::pair{true, 1}, std::pair{false, 0}}) {
        ac(oyuncu, durum);
        oturum.titretilen.clear();
        masa->btntitresim->show();
        masa->btntitresim->click();
        EXPECT_TRUE(oturum.gonderilen.isEmpty()) << oyuncu;
        EXPECT_TRUE(oturum.titretilen.isEmpty()) << oyuncu;
    }
}

TEST_F(MasaSohbetiTesti, ComplaintSaveClearEnlargeAndCopy)
{
    ac(true, 0);
    // The complaint carries the table number and the chat lines, then disables its button for 15
    // seconds until the timer's tick.
    masa->Masa_Mesaj_Goster(satir164(QStringLiteral("veli"), QStringLiteral("kaba söz")));
    masa->btnsikayet->click();
    ASSERT_EQ(oturum.sikayetler.size(), 1);
    EXPECT_TRUE(oturum.sikayetler[0].startsWith(QStringLiteral("Şikayet (Masa 7)|")));
    EXPECT_TRUE(oturum.sikayetler[0].contains(QStringLiteral("veli: kaba söz")));
    EXPECT_FALSE(masa->btnsikayet->isEnabled());
    EXPECT_EQ(sohbet->tmrsikayet->interval(), 15000);
    sohbet->tmrsikayetTimer();
    EXPECT_TRUE(masa->btnsikayet->isEnabled());

    // The saved chat is named after the room and table numbers.
    masa->btnkaydet->click();
    EXPECT_EQ(oturum.kayitlar, QStringList{QStringLiteral("Salon3 - Masa7")});

    // Enlarging moves the chat up to y 70 at 593 pixels high and stacks the buttons above it; the
    // second click restores y 542 at 123 pixels high.
    masa->btnbuyut->click();
    EXPECT_EQ(masa->btnbuyut->text(), QStringLiteral("-"));
    EXPECT_EQ(masa->chatbrowser->geometry(), QRect(102, 70, 528, 593));
    EXPECT_EQ(masa->btnkaydet->y(), 102);
    EXPECT_EQ(masa->btnsikayet->y(), 87);
    EXPECT_EQ(masa->btntemizle->y(), 71);
    masa->btnbuyut->click();
    EXPECT_EQ(masa->btnbuyut->text(), QStringLiteral("¯"));
    EXPECT_EQ(masa->chatbrowser->geometry(), QRect(102, 542, 528, 123));
    EXPECT_EQ(masa->btnkaydet->y(), 573);

    // Copy puts the whole chat on the clipboard, and the context menu shows only the two copy
    // actions.
    sohbet->TumunuKopyalaClick();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("veli: kaba söz")));
    QStringList menu;
    for (QAction *a : sohbet->PopupMenuRV->actions())
        if (a->isVisible())
            menu << a->text();
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Tümünü Kopyala"), QStringLiteral("Seçili Kısmı Kopyala")}));

    // Clearing removes the members' lines but keeps the system header line.
    masa->btntemizle->click();
    EXPECT_FALSE(masa->chatbrowser->plainText().contains(QStringLiteral("kaba")));
    EXPECT_TRUE(masa->chatbrowser->plainText().contains(QStringLiteral("Gedikhan Oyun Sistemi")));

    // BitBtn1 opens the picture list once.
    masa->BitBtn1->click();
    EXPECT_EQ(oturum.resim_listesi, 1);
}

// The complaint button through the room window: the complaint window lists the managers who take
// complaints and sends the table's last lines to the chosen one.
QString uyeKaydi(const QString &nick, int id, int yetki, bool sikayet)
{
    // A member record of eleven fields: nick first, the id fourth, yetki sixth and the complaint
    // flag last.
    return QStringList{nick, QStringLiteral("1500"), QStringLiteral("0"), QString::number(id), QStringLiteral("1"),
                       QString::number(yetki), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("0"), sikayet ? QStringLiteral("1") : QStringLiteral("0")}
        .join(F);
}

using MasaSikayeti = SalonTestu;

TEST_F(MasaSikayeti, ComplaintFromTheTableReachesTheChosenManager)
{
    // The member list: only nobetci has yetki 3 and takes complaints, so only nobetci should be
    // offered.
    gonder(QStringLiteral(":100 ") + QStringList{uyeKaydi(QStringLiteral("ali"), 11, 0, false),
                                                   uyeKaydi(QStringLiteral("veli"), 12, 0, false),
                                                   uyeKaydi(QStringLiteral("nobetci"), 13, 3, true)}
                                          .join(QChar(wire::kKayitAyraci)));
    // The family line and then the control state make the room open its player window for table 7.
    gonder(QStringLiteral(":120 7") + F + QStringLiteral("tas"));
    gonder(QStringLiteral(":113 7") + F + QStringLiteral("11") + F + QStringLiteral("0") + F + QStringLiteral("0") + F
           + QStringLiteral("1") + F + QStringLiteral("11") + F + QStringLiteral("12") + F + QStringLiteral("0") + F
           + QStringLiteral("0"));
    ASSERT_TRUE(salon->frmoyuncu);
    gonder(QStringLiteral(":164 ") + satir164(QStringLiteral("veli"), QStringLiteral("hakaret")));
    ASSERT_TRUE(salon->frmoyuncu->chatbrowser->plainText().contains(QStringLiteral("veli: hakaret")));

    QStringList listelenen;
    // Runs when the complaint dialog opens modally: it records the listed names, chooses the first
    // one and sends.
    h.dialogs.modalActions.append([&](QDialog *d) {
        auto *sikayet = qobject_cast<Tfrmsikayet *>(d);
        for (int i = 0; i < sikayet->ListBox1->count(); ++i)
            listelenen << sikayet->ListBox1->item(i)->text();
        sikayet->ListBox1->setCurrentRow(0);
        sikayet->Button1Click();
        return int(QDialog::Accepted);
    });
    salon->frmoyuncu->btnsikayet->click();
    EXPECT_EQ(h.dialogs.modals, QStringList{QStringLiteral("frmsikayet")});
    EXPECT_EQ(listelenen, QStringList{QStringLiteral("nobetci")});
    // Inside the complaint, the chat lines are separated by this character.
    const QChar a = wire::kOzelAyrac6;
    // Waits until the fake server receives a line that starts with the complaint's encoded prefix,
    // then decodes it for the checks.
    const QString giden = wire::decode(server.waitForLine(wire::encode(QStringLiteral(":245 13"))));
    EXPECT_TRUE(giden.startsWith(QStringLiteral(":245 13") + F + QStringLiteral("Şikayet (Masa 7)") + a
                                 + QStringLiteral("--------------") + a));
    EXPECT_TRUE(giden.contains(QStringLiteral("veli: hakaret") + a));
}

} // namespace
