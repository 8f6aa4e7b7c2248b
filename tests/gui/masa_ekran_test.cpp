// Pictures of a tile table and a card table window with four players and two spectators, as the
// member in seat 2 sees them. Saved as PNG files when GEDIKHAN_SCREENSHOTS names a folder.
#include "SahteOturum.h"
#include "Resim.h"
#include "Scripted.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Joins the fields, each decoded as UTF-8 so the Turkish names survive, with the wire field
// separator into one payload line of the kind the window's handlers take; an empty list gives an
// empty line.
QString satir(std::initializer_list<const char *> alanlar)
{
    QStringList s;
    for (const char *a : alanlar)
        s << QString::fromUtf8(a);
    return s.join(wire::kAlanAyraci);
}

// Feeds table 12 to the window in the order the room does: family, player role, control state,
// settings line. In the control state the member sits in seat 2, seats 1..4 hold 31..34 and 41 and
// 42 follow them. The clock is then started at 42 seconds and ticked once so the clock label is
// filled before the picture.
void masaKur(Tfrmoyunmasasi &m, const char *tur, const char *oyun)
{
    m.Masa_Oyun_Turu_Kagit_Tas(satir({"12", tur}));
    m.Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
    m.Masa_Kontrol_Bilgilerim(satir({"12", "31", "0", "0", "2", "31", "32", "33", "34", "41", "42"}));
    m.Masa_Oyunculari_Yerlestir(satir({"12", "Akşam keyfi", oyun, "1", "5", "1", "0", "0", "0", "1", "1", "0", "0",
                                       "2", "150", "31", "32", "33", "34"}));
    m.Oyun_Suresi_Baslat(42);
    m.tmroyunsureTimer();
}

TEST(MasaEkrani, TileAndCardTablesWithFourPlayersAndTwoSpectators)
{
    ScriptedDialogs dialogs;
    Services services;
    services.dialogs = &dialogs;
    SahteOturum oturum;
    oturum.bilgiler.oyuncu_nick = QStringLiteral("Yıldız");
    oturum.bilgiler.masa_zemin_renk = 5737262;
    oturum.uye(31, QStringLiteral("Karaağaç"), QStringLiteral("184250"));
    oturum.uye(32, QStringLiteral("Yıldız"), QStringLiteral("98400"), 2);
    oturum.uye(33, QStringLiteral("Çınar"), QStringLiteral("51200"));
    oturum.uye(34, QStringLiteral("Gülsüm"), QStringLiteral("230900"), 2);
    oturum.uye(41, QStringLiteral("seyirci1"), QStringLiteral("1200"));
    oturum.uye(42, QStringLiteral("meraklı"), QStringLiteral("800"), 2);

    // One pass per family: the tile table with game "2" and the card table with game "6". Each
    // pass builds a fresh window and names its picture.
    for (const auto &[tur, oyun, ad] : {std::tuple{"tas", "2", "masa_tas"}, std::tuple{"card", "6", "masa_kart"}}) {
        Tfrmoyunmasasi masa(oturum, services);
        masaKur(masa, tur, oyun);
        masa.show();
        // Six rows: the four seated members plus the two spectators.
        EXPECT_EQ(masa.lstviewoyuncular->topLevelItemCount(), 6);
        // Position 1 is skipped because it shows the member's own seat, whose plate a seated
        // member does not see; positions 2..4 must carry a drawn plate.
        for (int p = 2; p <= 4; ++p)
            EXPECT_FALSE(masa.imgoyuncuad[std::size_t(p)]->pixmap().isNull()) << ad << p;
        const QPixmap resim = masa.grab();
        // The grab must have this fixed size, so any change to the window's layout that alters its
        // outer size fails here.
        EXPECT_EQ(resim.size(), QSize(922, 692));
        resimKaydet(resim, ad);
    }
}

// The captions of the 101 buttons fit inside their buttons: no letter is cut off.
TEST(MasaEkrani, TheAutomaticOpeningButtonsShowTheirWholeCaption)
{
    ScriptedDialogs dialogs;
    Services services;
    services.dialogs = &dialogs;
    SahteOturum oturum;
    oturum.uye(31, QStringLiteral("Karaağaç"), QStringLiteral("184250"));
    Tfrmoyunmasasi masa(oturum, services);
    masaKur(masa, "tas", "1");
    masa.show();
    // The four buttons shown on a 101 table; each must be visible before its caption is measured.
    for (QPushButton *b : {masa.btnotoseriac, masa.btnotociftac, masa.btngerial, masa.btngeritopla}) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        QStyleOptionButton secenek;
        secenek.initFrom(b);
        secenek.text = b->text();
        // The style's content rectangle leaves out the frame and margins, so the caption is
        // compared against the space it is actually drawn in.
        const QRect icerik = b->style()->subElementRect(QStyle::SE_PushButtonContents, &secenek, b);
        // '&' only marks the keyboard mnemonic and is not drawn, so it is removed before the width
        // is measured.
        const QString yazi = QString(b->text()).remove(QLatin1Char('&'));
        const QFontMetrics olcu(b->font());
        EXPECT_LE(olcu.horizontalAdvance(yazi), icerik.width()) << yazi.toStdString();
        EXPECT_LE(olcu.height(), icerik.height()) << yazi.toStdString();
    }
    // The row of the two automatic buttons, four times as large.
    const QPixmap sira = masa.grab(QRect(600, 346, 180, 32));
    resimKaydet(sira.scaled(sira.size() * 4), "masa_oto_dugmeleri");
}

} // namespace
