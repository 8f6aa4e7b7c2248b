// The table settings dialog ("Masa Ayarları"), the room game settings dialog ("Salon Oyun
// Ayarları"), the pattern dialog and the table window's background and colour.
#include "SahteOturum.h"
#include "SalonTestu.h"
#include "Scripted.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/Tfrmmasaac.h"
#include "table/Tfrmoyunayarlari.h"
#include "table/Tfrmoyunmasasi.h"
#include "table/Tfrmzemindeseni.h"
#include "login/Pencereler.h"
#include "platform/ClickLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Within a message F separates fields and R separates records; both come from the wire protocol.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// The allowed settings with every flag "-1", point limit 0, three nicks; `kapali` fields "0".
QString izinli(std::initializer_list<int> kapali = {})
{
    // Field 16 (the point limit) is set to "0" and field 17 (the nick count) to "3"; the other 28
    // fields are "-1".
    QStringList f;
    for (int i = 0; i < 30; ++i)
        f << (i == 16 ? QStringLiteral("0") : i == 17 ? QStringLiteral("3") : QStringLiteral("-1"));
    for (int i : kapali)
        f[i] = QStringLiteral("0");
    return f.join(R);
}

QString alanlar(std::initializer_list<const char *> f)
{
    // Joins plain UTF-8 strings with the field separator, as the table messages are built.
    QStringList s;
    for (const char *a : f)
        s << QString::fromUtf8(a);
    return s.join(F);
}

// ac() builds a new dialog on each call, destroying the one made before, and shows it over a fake
// session that records every line sent in gonderilen.
class MasaAyarlari : public ::testing::Test {
protected:
    void SetUp() override { oturum.salon_oyun_ayar = izinli(); }

    Tfrmmasaac &ac()
    {
        dialog = std::make_unique<Tfrmmasaac>(oturum);
        dialog->show();
        return *dialog;
    }

    SahteOturum oturum;
    std::unique_ptr<Tfrmmasaac> dialog;
};

// The expected fields are name, game kind, penalty, partners, hands, tournament, chat, spectators,
// silent spectators, invitation and the hand count again: here game 6, penalty off, partners on
// and 3 hands.
TEST_F(MasaAyarlari, BatakOfThreeHandsWithPartnersSendsTheElevenFields)
{
    Tfrmmasaac &d = ac();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Masa Ayarları"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("Yeni Masa"));
    EXPECT_TRUE(d.rdoyun[1]->isChecked());
    d.rdoyun[6]->click();
    d.chkesli->click();
    d.chkcezali->click();   // design time: checked
    d.cmbelsayi->setCurrentIndex(1);
    d.btntamam->click();
    EXPECT_EQ(oturum.gonderilen,
              QStringList{QStringLiteral(":110 ") + alanlar({"Yeni Masa", "6", "0", "1", "3", "0", "1", "1", "0", "0", "3"})});
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(MasaAyarlari, TournamentForcesElevenHandsAndGameButtonsSetTheBoxes)
{
    Tfrmmasaac &d = ac();
    d.chkturnuva->click();
    EXPECT_EQ(d.cmbelsayi->currentText(), QStringLiteral("11 El"));
    EXPECT_FALSE(d.cmbelsayi->isEnabled());
    // mid(5) drops the ":110 " prefix, so field 4 and field 10 are the hand counts and field 5 is
    // the tournament flag.
    const QStringList f = d.Istek().mid(5).split(F);
    EXPECT_EQ(f.value(4), QStringLiteral("11"));
    EXPECT_EQ(f.value(5), QStringLiteral("1"));
    EXPECT_EQ(f.value(10), QStringLiteral("11"));
    d.chkturnuva->click();
    EXPECT_TRUE(d.cmbelsayi->isEnabled());

    // The penalty box is cleared first, so game 2 has to tick it itself while renaming it "Renkli"
    // and locking it.
    d.chkcezali->setChecked(false);
    d.rdoyun[2]->click();
    EXPECT_EQ(d.chkcezali->text(), QStringLiteral("Renkli"));
    EXPECT_TRUE(d.chkcezali->isChecked());
    EXPECT_FALSE(d.chkcezali->isEnabled());
    d.chkesli->setChecked(true);
    // Game 8 both clears and locks the partners box; game 1 afterwards unlocks both boxes and
    // restores the "Cezalı" label.
    d.rdoyun[8]->click();
    EXPECT_FALSE(d.chkesli->isChecked());
    EXPECT_FALSE(d.chkesli->isEnabled());
    d.rdoyun[1]->click();
    EXPECT_EQ(d.chkcezali->text(), QStringLiteral("Cezalı"));
    EXPECT_TRUE(d.chkcezali->isEnabled());
    EXPECT_TRUE(d.chkesli->isEnabled());
    // Kastet and "34 oyunu" are hidden, 51 and Banko cannot be chosen.
    EXPECT_TRUE(d.rdoyun[3]->isHidden());
    EXPECT_TRUE(d.rdoyun[11]->isHidden());
    EXPECT_FALSE(d.rdoyun[4]->isEnabled());
    EXPECT_FALSE(d.rdoyun[5]->isEnabled());
}

TEST_F(MasaAyarlari, WhatTheRoomForbidsIsRefusedInTheTitleAndNothingIsSent)
{
    struct Durum {
        int alan;
        int oyun;
        bool esli;
        int el_indeksi;
        const char *baslik;
    };
    // Each case closes one field of the room settings and builds a table that needs it: fields 2
    // to 7 match the hand choices 0 to 5 (1, 3, 5, 7, 9 and 11 hands), and fields 8 to 11 match
    // games 1, 2, 4 and 5.
    const Durum durumlar[] = {
        {0, 1, false, 0, "Eşsiz oyunlar iptal edilmiştir."},
        {1, 1, true, 0, "Eşli oyunlar iptal edilmiştir."},
        {2, 1, false, 0, "1 ellik oyunlar iptal edilmiştir."},
        {3, 1, false, 1, "3 ellik oyunlar iptal edilmiştir."},
        {4, 1, false, 2, "5 ellik oyunlar iptal edilmiştir."},
        {5, 1, false, 3, "7 ellik oyunlar iptal edilmiştir."},
        {6, 1, false, 4, "9 ellik oyunlar iptal edilmiştir."},
        {7, 1, false, 5, "11 ellik oyunlar iptal edilmiştir."},
        {8, 1, false, 0, "101 oyunu iptal edilmiştir."},
        {9, 2, false, 0, "Okey oyunu iptal edilmiştir.."},
        {10, 4, false, 0, "51 oyunu iptal edilmiştir."},
        {11, 5, false, 0, "Banko oyunu iptal edilmiştir."},
        // Gömülü Batak unchecks "Eşli": a room without games alone refuses it.
        {0, 8, true, 0, "Eşsiz oyunlar iptal edilmiştir."},
    };
    for (const Durum &d : durumlar) {
        oturum.salon_oyun_ayar = izinli({d.alan});
        Tfrmmasaac &m = ac();
        // Games 4 and 5 are disabled in the dialog, so the button is enabled here to be able to
        // click it.
        m.rdoyun[std::size_t(d.oyun)]->setEnabled(true);
        m.rdoyun[std::size_t(d.oyun)]->click();
        // Partners is set only while its box is enabled; game 8 locks it, so in the last case the
        // table stays solo and field 0 refuses it.
        if (m.chkesli->isEnabled())
            m.chkesli->setChecked(d.esli);
        m.cmbelsayi->setCurrentIndex(d.el_indeksi);
        m.btntamam->click();
        EXPECT_EQ(m.windowTitle(), QString::fromUtf8(d.baslik)) << d.alan;
        EXPECT_TRUE(m.isVisible()) << d.alan;
        EXPECT_TRUE(oturum.gonderilen.isEmpty()) << d.alan;
    }
    // The card games are left to the server.
    oturum.salon_oyun_ayar = izinli({12, 13, 14, 15});
    ac().rdoyun[6]->click();
    dialog->btntamam->click();
    EXPECT_EQ(oturum.gonderilen.size(), 1);
    // A room whose settings are missing or short refuses everything.
    oturum.gonderilen.clear();
    // A settings string of only two records must block OK and change the title away from "Masa
    // Ayarları".
    oturum.salon_oyun_ayar = QStringLiteral("-1") + R + QStringLiteral("-1");
    ac().btntamam->click();
    EXPECT_TRUE(oturum.gonderilen.isEmpty());
    EXPECT_NE(dialog->windowTitle(), QStringLiteral("Masa Ayarları"));
}

TEST_F(MasaAyarlari, LoadingATableShowsItsSettingsAndOnlyTheManagerChangesThem)
{
    // name, kind, penalty, hands, playing, partners, money, tournament, chat, spectators, silent, invitation
    oturum.masa_ayarlari[12] = alanlar({"Akşam", "6", "0", "7", "0", "1", "0", "0", "1", "0", "1", "1", "0", "0"});
    for (bool yonetici : {false, true}) {
        Tfrmmasaac &d = ac();
        d.Masa_Ayarlari_Yukle(12, yonetici);
        // The mode is set after loading, so the OK click below is sent as an edit of the table
        // (":111").
        d.masa_ayar_sekli = QStringLiteral("duzelt");
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Akşam"));
        EXPECT_TRUE(d.rdoyun[6]->isChecked());
        EXPECT_FALSE(d.chkcezali->isChecked());
        // Combo index 3 is the 7-hand choice, from the value "7" in the loaded fields.
        EXPECT_EQ(d.cmbelsayi->currentIndex(), 3);   // " 7 El"
        EXPECT_TRUE(d.chkesli->isChecked());
        EXPECT_FALSE(d.chkturnuva->isChecked());
        EXPECT_TRUE(d.chksohbet->isChecked());
        EXPECT_FALSE(d.chkizleyici->isChecked());
        EXPECT_TRUE(d.chksessizizleyici->isChecked());
        EXPECT_TRUE(d.chkdavet->isChecked());
        // Game, penalty, partners, ranking and tournament stay locked for everyone; the name and
        // the chat, spectator and invitation options open only for the manager.
        for (QWidget *w : std::initializer_list<QWidget *>{d.rdoyun[1], d.rdoyun[6], d.chkcezali, d.chkesli,
                                                           d.chkklasman, d.chkturnuva})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QWidget *w : std::initializer_list<QWidget *>{d.Edit1, d.chksohbet, d.chkizleyici, d.chksessizizleyici,
                                                           d.chkdavet, d.cmbelsayi})
            EXPECT_EQ(w->isEnabled(), yonetici) << w->objectName().toStdString();
    }
    // After the loop the dialog is the manager's, and OK sends the loaded values back in the
    // 11-field order, with the hand count "7" in fields 4 and 10.
    dialog->btntamam->click();
    EXPECT_EQ(oturum.gonderilen,
              QStringList{QStringLiteral(":111 ") + alanlar({"Akşam", "6", "0", "1", "7", "0", "1", "0", "1", "1", "7"})});
}

TEST(OyunAyarlari, ThirtyFieldsComeBackAsTheyWereLoaded)
{
    SahteOturum oturum;
    oturum.bilgiler.yetki = 5;
    // The replace changes fields 16 and 17 only, since "0", R, "3" occurs just where the point
    // limit meets the nick count: the limit becomes 125000 and the count 2.
    const QString metin = izinli({1, 4, 9, 14, 20, 25, 29}).replace(QStringLiteral("0") + R + QStringLiteral("3"),
                                                                   QStringLiteral("125000") + R + QStringLiteral("2"));
    Tfrmoyunayarlari d(oturum);
    d.Ayarlari_Yukle(metin);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Salon Oyun Ayarları"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("125000"));
    EXPECT_FALSE(d.chkayar[2]->isChecked());
    EXPECT_FALSE(d.chkadmin[3]->isChecked());
    EXPECT_TRUE(d.chkoyun[8]->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{d.chkayar[1], d.chkoyun[3], d.Edit1, d.Edit2, d.chkadmin[12]})
        EXPECT_TRUE(w->isEnabled());
    d.btntamam->click();
    // With rights 5 every field comes back unchanged after the ":900 126" prefix and one field
    // separator.
    EXPECT_EQ(oturum.gonderilen, QStringList{QStringLiteral(":900 126") + F + metin});
}

TEST(OyunAyarlari, AssistantsChangeOnlyWhatTheirRightsAllow)
{
    SahteOturum oturum;
    oturum.bilgiler.yetki = 3;
    Tfrmoyunayarlari d(oturum);
    // Field 19 closed takes the point limit away from this assistant.
    d.Ayarlari_Yukle(izinli({19}));   // games yes, point limit no, nick count yes
    d.show();
    EXPECT_TRUE(d.chkayar[1]->isEnabled());
    EXPECT_TRUE(d.chkoyun[7]->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_TRUE(d.Edit2->isEnabled());
    // With rights 3, none of the twelve admin boxes can be changed.
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(d.chkadmin[std::size_t(i)]->isEnabled()) << i;
    d.Ayarlari_Yukle(izinli({18, 20}));
    // Fields 18 and 20 closed, and the rights applied again, lock the game boxes and the nick
    // count.
    d.Yetkileri_Uygula();
    EXPECT_FALSE(d.chkayar[1]->isEnabled());
    EXPECT_FALSE(d.Edit2->isEnabled());

    // Leaving the nick count: empty becomes 1, above 5 becomes 5.
    for (const auto &[yazilan, olan] : {std::pair{"", "1"}, std::pair{"8", "5"}, std::pair{"4", "4"}}) {
        d.Edit2->setText(QString::fromLatin1(yazilan));
        d.Edit2Exit();
        EXPECT_EQ(d.Edit2->text(), QString::fromLatin1(olan));
    }

    // A malformed field stops the loading there: what came before is set, what follows stays.
    d.chkadmin[1]->setChecked(false);
    QStringList bozuk = izinli().split(R);
    bozuk[0] = QStringLiteral("0");
    bozuk[16] = QStringLiteral("yüz");
    d.Ayarlari_Yukle(bozuk.join(R));
    EXPECT_FALSE(d.chkayar[1]->isChecked());
    EXPECT_FALSE(d.chkadmin[1]->isChecked());
    // 29 fields: the last box keeps its value.
    d.chkadmin[12]->setChecked(false);
    // section(R, 0, 28) keeps records 0 to 28, dropping only the last one.
    d.Ayarlari_Yukle(izinli().section(R, 0, 28));
    EXPECT_TRUE(d.chkadmin[11]->isChecked());
    EXPECT_FALSE(d.chkadmin[12]->isChecked());
}

// The table window's background: the room's pattern behind everything, or only the room's colour;
// "Renk" recolours the window for the member alone.
TEST(MasaZemini, PatternSevenFillsTheWindowPatternZeroLeavesTheColour)
{
    ScriptedDialogs dialogs;
    Services services;
    services.dialogs = &dialogs;
    SahteOturum oturum;
    oturum.bilgiler.masa_zemin_renk = 0x0000ff;   // red
    oturum.bilgiler.masa_zemin_desen = 0;
    {
        // The first table window lives only inside this block, so the second one is built from the
        // same session with pattern 7.
        Tfrmoyunmasasi masa(oturum, services);
        auto *zemin = masa.findChild<QLabel *>(QStringLiteral("img_background"));
        EXPECT_TRUE(!zemin || zemin->isHidden());
        EXPECT_EQ(masa.palette().color(QPalette::Window), QColor(Qt::red));
    }
    oturum.bilgiler.masa_zemin_desen = 7;
    Tfrmoyunmasasi masa(oturum, services);
    auto *zemin = masa.findChild<QLabel *>(QStringLiteral("img_background"));
    ASSERT_TRUE(zemin);
    EXPECT_FALSE(zemin->isHidden());
    // The pattern label covers the whole window, is named "img_back7", holds a loaded image and is
    // the first child, so every other control is drawn over it.
    EXPECT_EQ(zemin->geometry(), QRect(0, 0, Tfrmoyunmasasi::kGenislik, Tfrmoyunmasasi::kYukseklik));
    EXPECT_EQ(zemin->accessibleName(), QStringLiteral("img_back7"));
    EXPECT_FALSE(zemin->pixmap().isNull());
    EXPECT_EQ(masa.children().indexOf(zemin), 0) << "behind every other control";

    // The scripted colour dialog returns dark green; the member's own colour hides the pattern and
    // repaints the window.
    dialogs.colors = {QColor(Qt::darkGreen)};
    masa.btnrenk->click();
    EXPECT_TRUE(zemin->isHidden());
    EXPECT_EQ(masa.palette().color(QPalette::Window), QColor(Qt::darkGreen));
    masa.btnrenk->click();   // cancelled: nothing changes
    EXPECT_EQ(masa.palette().color(QPalette::Window), QColor(Qt::darkGreen));
}

// The pattern dialog of the room, against a fake room server.
using ZeminDeseni = SalonTestu;

TEST_F(ZeminDeseni, FrameSitsOnTheRoomsPatternAndTheButtonsSendColourAndPattern)
{
    // The room's settings message carries colour 202 and pattern 7 in separate fields.
    gonder(QStringLiteral(":900 127") + F + QStringLiteral("202") + F + QStringLiteral("7"));
    Tfrmzemindeseni *d = h.w->frmzemindeseni;
    d->show();
    // The selection frame starts on the room's pattern 7, covering tile 7's 105 × 105 area.
    EXPECT_EQ(d->Shape1->pos(), QPoint(104, 105));
    EXPECT_TRUE(d->Shape1->isVisible());
    EXPECT_EQ(d->img_back[7]->geometry(), QRect(104, 105, 105, 105));
    EXPECT_EQ(d->img_back[6]->geometry(), QRect(-1, 105, 105, 105));
    EXPECT_FALSE(d->img_back[1]->pixmap().isNull());
    // "Değiştir" without a click sends the room's pattern unchanged.
    d->btndegistir->click();
    // The reply is matched by its encoded prefix and decoded; it puts colour and pattern in
    // separate records and ends with a tab.
    EXPECT_EQ(wire::decode(server.waitForLine(wire::encode(QStringLiteral(":900 127")))),
              QStringLiteral(":900 127") + F + QStringLiteral("202") + R + QStringLiteral("7") + QStringLiteral("\t"));

    // Clearing the received lines before each round ensures every wait sees the new message, not
    // the previous one.
    server.clearLines();
    d->show();
    // Clicking tile 3 selects pattern 3 and moves the frame to (208, 0).
    QTest::mouseClick(d->img_back[3], Qt::LeftButton);
    EXPECT_EQ(d->zemin_desen, 3);
    EXPECT_EQ(d->Shape1->pos(), QPoint(208, 0));
    d->btndegistir->click();
    EXPECT_EQ(wire::decode(server.waitForLine(wire::encode(QStringLiteral(":900 127")))),
              QStringLiteral(":900 127") + F + QStringLiteral("202") + R + QStringLiteral("3") + QStringLiteral("\t"));

    server.clearLines();
    d->show();
    // Cancel still sends a message, with pattern 0, and hides the dialog.
    d->btniptal->click();
    EXPECT_EQ(wire::decode(server.waitForLine(wire::encode(QStringLiteral(":900 127")))),
              QStringLiteral(":900 127") + F + QStringLiteral("202") + R + QStringLiteral("0") + QStringLiteral("\t"));
    EXPECT_FALSE(d->isVisible());
}

} // namespace
