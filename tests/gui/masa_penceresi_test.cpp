// The table window on its own, against a fake room session: seating and plates, the player list,
// leaving, the start guard and its countdown, the turn clock and the break.
#include "SahteOturum.h"
#include "Scripted.h"
#include "platform/HtmlView.h"
#include "platform/Services.h"
#include "platform/WebClient.h"
#include "protocol/Wire.h"
#include "table/Tfrmoyunmasasi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Field separator of the wire protocol, shared by both line builders below.
const QChar F = wire::kAlanAyraci;

// Overload for QString fields, used when a field is built at run time.
QString satir(std::initializer_list<QString> alanlar)
{
    return QStringList(alanlar).join(F);
}

// Overload for C string literals, decoded as UTF-8 so that names such as "Başlat" compare
// correctly.
QString satir(std::initializer_list<const char *> alanlar)
{
    QStringList s;
    for (const char *a : alanlar)
        s << QString::fromUtf8(a);
    return s.join(F);
}

// Every test gets the same five registered members: ali (11, the member's own nick), veli (12,
// with extra values), ayse (13), can (14) and izleyen (21). Ids outside this registry are what the
// bad-line tests rely on.
class MasaPenceresi : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.dialogs = &dialogs;
        oturum.bilgiler.oyuncu_nick = QStringLiteral("ali");
        oturum.uye(11, QStringLiteral("ali"));
        oturum.uye(12, QStringLiteral("veli"), QStringLiteral("2200"), 2);
        oturum.uye(13, QStringLiteral("ayse"));
        oturum.uye(14, QStringLiteral("can"));
        oturum.uye(21, QStringLiteral("izleyen"));
    }

    // A window as the room opens it: family, player or spectator, then :113.
    Tfrmoyunmasasi &ac(const QString &tur, bool oyuncu, const QString &durum)
    {
        // Each call builds a new window; the unique_ptr destroys any earlier one first, so a test
        // can open several windows in turn.
        masa = std::make_unique<Tfrmoyunmasasi>(oturum, services);
        // The family line carries table 7 in its first field.
        masa->Masa_Oyun_Turu_Kagit_Tas(satir({QStringLiteral("7"), tur}));
        // A spectator window skips the player role, and only that call differs between the two
        // kinds of window.
        if (oyuncu)
            masa->Masa_Oyuncu_Izleyici(QStringLiteral("oyuncu"));
        masa->Masa_Kontrol_Bilgilerim(durum);
        return *masa;
    }

    // Column 0 texts of the player list in display order. The manager's row is shown with a
    // leading '@', which the tests look for.
    QStringList liste() const
    {
        QStringList satirlar;
        for (int i = 0; i < masa->lstviewoyuncular->topLevelItemCount(); ++i)
            satirlar << masa->lstviewoyuncular->topLevelItem(i)->text(0);
        return satirlar;
    }

    // The plate label's accessible name holds the nick shown on the plate, so it is empty once a
    // seat has been cleared.
    QString plaka(int p) const { return masa->imgoyuncuad[std::size_t(p)]->accessibleName(); }

    // Declared before the window so that, in reverse order of destruction, the window goes before
    // the session and services it refers to.
    ScriptedDialogs dialogs;
    Services services;
    SahteOturum oturum;
    std::unique_ptr<Tfrmoyunmasasi> masa;
};

// The window turns the seats so that the member's own seat is position 1: with own seat 3, seat 3
// goes to position 1, seat 4 to 2, seat 1 to 3 and seat 2 to 4. A manager field of 0 is expected
// to be kept as 4.
TEST_F(MasaPenceresi, SeatThreeSeesEveryoneTurnedRoundAndZeroManagerIsStoredAsFour)
{
    // table 7, manager 0, not the manager, not playing, own seat 3; seats 1..4 = 12, 13, 11, 14
    ac(QStringLiteral("tas"), true, satir({"7", "0", "0", "0", "3", "12", "13", "11", "14"}));
    const TMasaKontrol &k = masa->MasaKontrol;
    EXPECT_EQ(k.masano, QStringLiteral("7"));
    EXPECT_EQ(k.yonetici_id, 4);
    EXPECT_EQ(k.koltuk_no, 3);
    // position 1 shows seat 3, 2 seat 4, 3 seat 1, 4 seat 2
    EXPECT_EQ(k.masa_oyuncular[1], QStringLiteral("11"));
    EXPECT_EQ(k.masa_oyuncular[2], QStringLiteral("14"));
    EXPECT_EQ(k.masa_oyuncular[3], QStringLiteral("12"));
    EXPECT_EQ(k.masa_oyuncular[4], QStringLiteral("13"));
    EXPECT_TRUE(masa->imgoyuncuad[1]->isHidden());   // a seated member does not see his own name
    EXPECT_EQ(plaka(2), QStringLiteral("can"));
    EXPECT_EQ(plaka(3), QStringLiteral("veli"));
    EXPECT_EQ(plaka(4), QStringLiteral("ayse"));
    // Column 3 of the score list is headed by the member shown at position 3.
    EXPECT_EQ(masa->lstviewyazboz->headerItem()->text(3), QStringLiteral("veli"));
    // vertical plates are tall, horizontal ones wide
    EXPECT_GT(masa->imgoyuncuad[2]->height(), masa->imgoyuncuad[2]->width());
    EXPECT_GT(masa->imgoyuncuad[3]->width(), masa->imgoyuncuad[3]->height());
    EXPECT_EQ(liste().size(), 4);
    // Opening as a player ends with the window sending ":426 7" for its table.
    EXPECT_EQ(oturum.gonderilen.last(), QStringLiteral(":426 7"));
}

TEST_F(MasaPenceresi, ASpectatorSeesSeatsInOrderWithHisOwnPlateAndTheManagerMarked)
{
    // Own seat 5 makes the member a spectator. Manager 12 is veli, and a spectator sees seats 1..4
    // at positions 1..4 without any turning.
    ac(QStringLiteral("card"), false, satir({"7", "12", "0", "0", "5", "12", "13", "11", "14", "21"}));
    EXPECT_FALSE(masa->imgoyuncuad[1]->isHidden());
    EXPECT_EQ(plaka(1), QStringLiteral("veli"));
    EXPECT_EQ(plaka(3), QStringLiteral("ali"));
    EXPECT_TRUE(liste().contains(QStringLiteral("@veli")));
    EXPECT_TRUE(liste().contains(QStringLiteral("izleyen")));
    EXPECT_TRUE(masa->panel_kartoyunu->isVisibleTo(masa.get()));
    EXPECT_FALSE(masa->imgtascek->isVisibleTo(masa.get()));
    // Hand pieces are created only for a seated player, so the spectator's slot stays null.
    EXPECT_EQ(masa->img_istaka[1], nullptr);   // no hand in the spectator window
}

TEST_F(MasaPenceresi, BadTableStateChangesNothing)
{
    // A valid start: the member alone in seat 1 and the manager. The list and the sent lines are
    // captured so that the bad lines below can be shown to change nothing.
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "0", "1", "11", "0", "0", "0"}));
    const QStringList once = liste();
    oturum.gonderilen.clear();
    // Each bad line must throw before anything is applied. Afterwards the seat is still 1, the
    // list is unchanged and nothing has been sent.
    for (const QString &kotu : {satir({"7", "11", "1", "0", "9", "11", "12", "13", "14"}),     // seat 9
                                satir({"7", "11", "1", "0", "2", "11", "12", "x", "14"}),      // id not a number
                                satir({"7", "11", "1", "0", "2", "11", "12", "40000", "14"}),  // id outside the registry
                                satir({"7", "11", "1", "0", "2", "11"})})                      // seats missing
        EXPECT_ANY_THROW(masa->Masa_Kontrol_Bilgilerim(kotu)) << kotu.toStdString();
    EXPECT_EQ(masa->MasaKontrol.koltuk_no, 1);
    EXPECT_EQ(liste(), once);
    EXPECT_TRUE(oturum.gonderilen.isEmpty());
    // an arrival of a member the room does not know, and a seat below 1
    EXPECT_ANY_THROW(masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "2", "99", "11"})));
    EXPECT_ANY_THROW(masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "0", "12", "11"})));
    EXPECT_EQ(liste(), once);
}

TEST_F(MasaPenceresi, ArrivalsAndDeparturesOfSeatsAndSpectators)
{
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "0", "1", "11", "0", "0", "0"}));
    // Seat 3 arrives with member 13, so plate 3 shows ayse because position 3 is seat 3 when the
    // member sits in seat 1.
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "3", "13", "11"}));
    EXPECT_EQ(plaka(3), QStringLiteral("ayse"));
    EXPECT_EQ(masa->MasaKontrol.masa_oyuncular[3], QStringLiteral("13"));
    // a second arrival of the same member adds no second entry
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "3", "13", "11"}));
    EXPECT_EQ(liste().count(QStringLiteral("ayse")), 1);
    // a spectator: a list entry with the spectator's state icon, no plate
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "5", "21", "11"}));
    const QTreeWidgetItem *izleyen = masa->lstviewoyuncular->topLevelItem(liste().indexOf(QStringLiteral("izleyen")));
    ASSERT_NE(izleyen, nullptr);
    // Spectator rows carry state icon 4 in Qt::UserRole.
    EXPECT_EQ(izleyen->data(0, Qt::UserRole).toInt(), 4);
    // Only seats 1 and 3 are taken; the spectator is not counted.
    EXPECT_EQ(masa->MasaKontrol.Dolu_Koltuk(), 2);
    // All three arrival calls play the arrival sound, including the repeated arrival that added no
    // list entry.
    EXPECT_EQ(oturum.sesler.count(QStringLiteral("masagir")), 3);

    // seat 3 leaves during play: interrupted, clock stopped, plate cleared, column empty
    masa->MasaKontrol.oyun_durum = 1;
    masa->Oyun_Suresi_Baslat(60);
    masa->Masa_Yeni_Oyuncu_Geldi(2, satir({"7", "3", "13", "1"}));
    EXPECT_EQ(masa->MasaKontrol.oyun_durum, 2);
    EXPECT_FALSE(masa->tmroyunsure->isActive());
    EXPECT_TRUE(plaka(3).isEmpty());
    EXPECT_EQ(masa->MasaKontrol.masa_oyuncular[3], QStringLiteral("0"));
    EXPECT_EQ(masa->lstviewyazboz->headerItem()->text(3), QStringLiteral("<Boş>"));
    EXPECT_FALSE(liste().contains(QStringLiteral("ayse")));
    // the spectator leaves: the plates stay
    masa->Masa_Yeni_Oyuncu_Geldi(2, satir({"7", "5", "21", "1"}));
    EXPECT_FALSE(liste().contains(QStringLiteral("izleyen")));
}

TEST_F(MasaPenceresi, ADepartureNamingOwnSeatMakesTheMemberManager)
{
    // The member sits in seat 2 under manager 12, who sits in seat 1. Seat 1's departure names
    // seat 2 in its last field, and that makes the member the manager, shown as "@ali".
    ac(QStringLiteral("tas"), true, satir({"7", "12", "0", "0", "2", "12", "11", "13", "0"}));
    EXPECT_FALSE(masa->MasaKontrol.yoneticiyim);
    masa->Masa_Yeni_Oyuncu_Geldi(2, satir({"7", "1", "12", "2"}));
    EXPECT_TRUE(masa->MasaKontrol.yoneticiyim);
    EXPECT_TRUE(liste().contains(QStringLiteral("@ali")));
}

TEST_F(MasaPenceresi, TheManagersCountdownAndTheStartRequests)
{
    // The member is the manager with three seats filled, so no start check has run yet.
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "0", "1", "11", "12", "13", "0"}));
    EXPECT_FALSE(oturum.gonderilen.contains(QStringLiteral(":173 0")));
    // The fourth arrival fills the table: one ":173 0" goes out and a 10-second start guard
    // begins.
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "4", "14", "11"}));
    EXPECT_EQ(oturum.gonderilen.count(QStringLiteral(":173 0")), 1);
    EXPECT_TRUE(masa->tmrbaslatma->isActive());
    EXPECT_EQ(masa->tmrbaslatma->interval(), 10000);
    QStringList basliklar;
    // Ten countdown ticks count the caption down from 9 to 0 while the button stays disabled for
    // the whole guard.
    for (int i = 0; i < 10; ++i) {
        masa->tmrgerisayimTimer();
        basliklar << masa->btnbaslat->text();
        EXPECT_FALSE(masa->btnbaslat->isEnabled());
    }
    EXPECT_EQ(basliklar.first(), QStringLiteral("Başlat(9)"));
    EXPECT_EQ(basliklar.last(), QStringLiteral("Başlat(0)"));
    // The guard's end enables the button, and the next countdown tick restores the plain caption.
    masa->tmrbaslatmaTimer();
    EXPECT_TRUE(masa->btnbaslat->isEnabled());
    masa->tmrgerisayimTimer();
    EXPECT_EQ(masa->btnbaslat->text(), QStringLiteral("Başlat"));
    // a spectator arriving runs the checks again: a fresh guard and another :173 0
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "5", "21", "11"}));
    EXPECT_EQ(oturum.gonderilen.count(QStringLiteral(":173 0")), 2);
    EXPECT_FALSE(masa->btnbaslat->isEnabled());
    masa->tmrbaslatmaTimer();
    oturum.gonderilen.clear();
    // The manager's start sends the table's start request ":168 7" and then ":160 ", in that
    // order.
    masa->btnbaslat->click();
    EXPECT_EQ(oturum.gonderilen, QStringList({QStringLiteral(":168 7"), QStringLiteral(":160 ")}));
}

TEST_F(MasaPenceresi, TheWarningBannerShowsForThreeSecondsAndTheFirstActionRemovesTheAdvertisement)
{
    // The advertisement view exists only when services provide a web client.
    WebClient web;
    services.web = &web;
    ac(QStringLiteral("card"), true, satir({"7", "11", "1", "0", "1", "11", "0", "0", "0"}));
    ASSERT_NE(masa->webbrws_reklam, nullptr);
    // The warning goes to the second banner and the first stays hidden; a 3-second timer is armed,
    // and its tick hides the banner and stops the timer.
    masa->Uyari_Goster(QStringLiteral("SIRA SİZDE DEĞİL"));
    EXPECT_TRUE(masa->lbluyari2->isVisibleTo(masa.get()));
    EXPECT_TRUE(masa->lbluyari->isHidden());
    EXPECT_EQ(masa->Timeruyari->interval(), 3000);
    EXPECT_TRUE(masa->Timeruyari->isActive());
    masa->TimeruyariTimer();
    EXPECT_TRUE(masa->lbluyari2->isHidden());
    EXPECT_FALSE(masa->Timeruyari->isActive());
    // The first action the member takes removes the advertisement view.
    masa->btnmolaClick();
    EXPECT_EQ(masa->webbrws_reklam, nullptr);
    // The web client is a local of this test and is destroyed when the test body ends, which is
    // before the fixture; the window must go first.
    masa.reset();   // before the web client goes
}

TEST_F(MasaPenceresi, AnInterruptedGameIsContinuedWithDevam)
{
    // State 2 (interrupted) with a full table after the next arrival makes the check send ":173 1"
    // and use the Devam button instead of Başlat.
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "2", "1", "11", "12", "13", "0"}));
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "4", "14", "11"}));
    EXPECT_TRUE(oturum.gonderilen.contains(QStringLiteral(":173 1")));
    masa->tmrgerisayimTimer();
    // Unlike Başlat, whose first tick shows 9, the first Devam tick shows 10.
    EXPECT_EQ(masa->btndevam->text(), QStringLiteral("Devam(10)"));
    oturum.gonderilen.clear();
    // A direct call while the guard is still running sends nothing; only after the guard ends does
    // a click send ":160 ".
    masa->btndevamClick();   // the guard still runs: nothing
    EXPECT_TRUE(oturum.gonderilen.isEmpty());
    masa->tmrbaslatmaTimer();
    EXPECT_TRUE(masa->btndevam->isEnabled());
    masa->btndevam->click();
    EXPECT_EQ(oturum.gonderilen, QStringList{QStringLiteral(":160 ")});
}

TEST_F(MasaPenceresi, ThreePlayersFillABuriedCardsTableAndANonManagerGetsTheNudgeButton)
{
    // The member sits in seat 2 under manager 12, with two seats filled.
    ac(QStringLiteral("card"), true, satir({"7", "12", "0", "0", "2", "12", "11", "0", "0"}));
    // Game "8" in the settings line is shown as Gömülü Batak and shows the burying button; three
    // players then fill the table, and the third arrival arms the nudge timer whose tick shows the
    // nudge button.
    masa->Masa_Oyunculari_Yerlestir(satir({"7", "Masa", "8", "0", "1", "0", "0", "0", "0", "1", "1", "0", "0",
                                           "0", "0", "12", "11", "0", "0"}));
    EXPECT_EQ(masa->lbloyunturu->text(), QStringLiteral("Gömülü Batak"));
    EXPECT_FALSE(masa->btn_kart_gom->isHidden());
    masa->Masa_Yeni_Oyuncu_Geldi(1, satir({"7", "3", "13", "12"}));
    EXPECT_TRUE(masa->tmrtitresim->isActive());
    masa->tmrtitresimTimer();
    EXPECT_FALSE(masa->btntitresim->isHidden());
    // the non-manager's "Başlat" sends the fixed table line instead
    oturum.gonderilen.clear();
    // From a non-manager, Başlat sends no start request, only the fixed :164 line below.
    masa->btnbaslatClick();
    EXPECT_EQ(oturum.gonderilen,
              QStringList{satir({":164  ", "0", " ", "0", "255", "Masa yöneticisi değilsiniz."})});
}

TEST_F(MasaPenceresi, TurnClockTurnsRedUnderTenSecondsWithASoundEachSecond)
{
    // State 1 with a full table: the turn clock ticks once a second.
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "1", "1", "11", "12", "13", "14"}));
    EXPECT_EQ(masa->tmroyunsure->interval(), 1000);
    // The first tick after starting at 10 shows 00:10 in black and is silent; the next shows 00:09
    // in red on both clock labels with one "tas" sound. Every tick under ten seconds sounds once.
    masa->Oyun_Suresi_Baslat(10);
    oturum.sesler.clear();
    masa->tmroyunsureTimer();
    EXPECT_EQ(masa->lbloyuncusure->text(), QStringLiteral("00:10"));
    EXPECT_TRUE(masa->lbloyuncusure->styleSheet().contains(QStringLiteral("black")));
    EXPECT_TRUE(oturum.sesler.isEmpty());
    masa->tmroyunsureTimer();
    EXPECT_EQ(masa->lbloyuncusure->text(), QStringLiteral("00:09"));
    EXPECT_EQ(masa->lbloyuncusure2->text(), QStringLiteral("00:09"));
    EXPECT_TRUE(masa->lbloyuncusure->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(oturum.sesler, QStringList{QStringLiteral("tas")});
    // the table's sound switch silences it
    masa->chkseskapat->setChecked(true);
    masa->tmroyunsureTimer();
    EXPECT_EQ(oturum.sesler.size(), 1);
}

TEST_F(MasaPenceresi, TheClockRunsOutAtOnceWithAutomaticPlay)
{
    // A tile part that only counts how often the clock ran out.
    struct SayanTas : TasParcasi {
        using TasParcasi::TasParcasi;
        int doldu = 0;
        void Sure_Doldu() override { ++doldu; }
    };
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "1", "1", "11", "12", "13", "14"}));
    auto parca = std::make_unique<SayanTas>(*masa);
    SayanTas *tas = parca.get();
    // The window takes ownership of the part; the raw pointer stays valid because the window keeps
    // the part alive until the window is destroyed.
    masa->Tas_Parcasi_Tak(std::move(parca));
    masa->Oyun_Suresi_Baslat(45);
    // With automatic play, one tick takes the clock from 45 straight to 00:00, calls Sure_Doldu
    // once and stops the timer.
    masa->chkotooyna->setChecked(true);
    masa->tmroyunsureTimer();
    EXPECT_EQ(masa->lbloyuncusure->text(), QStringLiteral("00:00"));
    EXPECT_EQ(tas->doldu, 1);
    EXPECT_FALSE(masa->tmroyunsure->isActive());
}

TEST_F(MasaPenceresi, TheBreakGivesThreeMinutesOnceAGameOnTheMembersTurn)
{
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "1", "1", "11", "12", "13", "14"}));
    // Not the member's turn, so the break is refused and mola_aldi stays false.
    masa->btnmolaClick();   // not his turn
    EXPECT_FALSE(masa->MasaKontrol.mola_aldi);
    // The member's turn with a running clock: the break sends ":126 7", disables the button and
    // makes the next tick show three minutes.
    masa->MasaKontrol.sira_bende = true;
    masa->Oyun_Suresi_Baslat(40);
    masa->btnmolaClick();
    EXPECT_TRUE(oturum.gonderilen.contains(QStringLiteral(":126 7")));
    EXPECT_FALSE(masa->btnmola->isEnabled());
    masa->tmroyunsureTimer();
    EXPECT_EQ(masa->lbloyuncusure->text(), QStringLiteral("03:00"));
    oturum.gonderilen.clear();
    // A second break in the same game sends nothing.
    masa->btnmolaClick();
    EXPECT_TRUE(oturum.gonderilen.isEmpty());
    // a new game gives the break back
    masa->Masa_Oyun_Sifirla(2);
    EXPECT_FALSE(masa->MasaKontrol.mola_aldi);
    EXPECT_TRUE(masa->btnmola->isEnabled());
}

TEST_F(MasaPenceresi, LeavingAsksDuringPlayAndTheTitleBarCloseOnlyAsks)
{
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "1", "1", "11", "12", "13", "14"}));
    masa->show();
    // Scripted answers are used in order; Iptal refuses the leave question, so ":127 7" is not
    // sent and the window stays open.
    dialogs.answers = {Dialogs::Iptal};
    masa->btnmasadancik->click();
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.first().startsWith(QStringLiteral("Uyarı!\r\nOyun devam ederken")));
    EXPECT_FALSE(oturum.gonderilen.contains(QStringLiteral(":127 7")));
    EXPECT_TRUE(masa->isVisible());
    dialogs.answers = {Dialogs::Tamam};
    // The title bar close during play is refused and runs the same question; with Tamam it sends
    // ":127 7" once and the window stays open.
    masa->close();   // the title bar: refused, turned into "Masadan Çık"
    EXPECT_TRUE(masa->isVisible());
    EXPECT_EQ(oturum.gonderilen.count(QStringLiteral(":127 7")), 1);
    // no game: one :122 without a question
    masa->MasaKontrol.oyun_durum = 0;
    masa->close();
    EXPECT_EQ(oturum.gonderilen.count(QStringLiteral(":122 7")), 1);
    EXPECT_EQ(dialogs.asked.size(), 2);
    // the server's close lets it go
    masa->Masa_Kapatma_Istegi(1, QStringLiteral("true"));
    masa->close();
    EXPECT_FALSE(masa->isVisible());
}

TEST_F(MasaPenceresi, ASpectatorLeavesWithOneLineEvenDuringPlay)
{
    // A spectator in a game that is under way (state 1) leaves with a single ":122 7" and no
    // question.
    ac(QStringLiteral("tas"), false, satir({"7", "12", "0", "1", "5", "12", "13", "11", "14"}));
    masa->btnmasadancikClick();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(oturum.gonderilen.count(QStringLiteral(":122 7")), 1);
}

TEST_F(MasaPenceresi, RemovingNeedsTheManagerOrStaff)
{
    // The member sits in seat 1 and is not the manager (12). With yetki 0 the removal button sends
    // nothing, and with yetki 2 it sends the :900 line below.
    ac(QStringLiteral("tas"), true, satir({"7", "12", "0", "0", "1", "11", "12", "0", "0"}));
    masa->lstviewoyuncular->setCurrentItem(masa->lstviewoyuncular->topLevelItem(1));
    oturum.gonderilen.clear();
    masa->btnmasadanat->click();
    EXPECT_TRUE(oturum.gonderilen.isEmpty());
    oturum.bilgiler.yetki = 2;
    masa->btnmasadanat->click();
    EXPECT_EQ(oturum.gonderilen, QStringList{QStringLiteral(":900 13") + F + QStringLiteral("12") + QChar(0x07) + QStringLiteral("7")});
}

TEST_F(MasaPenceresi, TheSettingsLineFillsTheLabelsAndWritesOneSummary)
{
    ac(QStringLiteral("tas"), true, satir({"7", "11", "1", "0", "1", "11", "0", "0", "0"}));
    // A settings line for table 7: name "Akşam", game "2", penalty, partner and hand-count flags,
    // 300 as the pot value, then the four seats.
    const QString ayar = satir({"7", "Akşam", "2", "1", "5", "1", "0", "0", "0", "0", "1", "0", "0", "2", "300",
                                "11", "0", "0", "0"});
    const int satirlar = masa->chatbrowser->rowCount();
    masa->Masa_Oyunculari_Yerlestir(ayar);
    // The title is built as [table name][table number][own nick].
    EXPECT_EQ(masa->windowTitle(), QStringLiteral("[Akşam][7][ali]"));
    EXPECT_EQ(masa->lblcezali->text(), QStringLiteral("Renkli"));
    EXPECT_EQ(masa->lblesli->text(), QStringLiteral("Herkes Kendine"));
    EXPECT_EQ(masa->lblelsayi->text(), QStringLiteral("5 El"));
    EXPECT_EQ(masa->lblcanakpuan->text(), QStringLiteral("300"));
    EXPECT_EQ(masa->Edit1->text(), QStringLiteral("Masa sohbeti kapalı"));
    EXPECT_FALSE(masa->Edit1->isEnabled());
    EXPECT_TRUE(masa->btnotoseriac->isHidden());   // not 101
    // The first settings line writes one summary row to the chat; the identical second line adds
    // none.
    EXPECT_EQ(masa->chatbrowser->rowCount(), satirlar + 1);
    masa->Masa_Oyunculari_Yerlestir(ayar);
    EXPECT_EQ(masa->chatbrowser->rowCount(), satirlar + 1);
}

} // namespace
