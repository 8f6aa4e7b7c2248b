// The room window's table windows through the dispatcher, over loopback against a fake room
// server: opening on :120 / :121, the routing of table, card and tile codes by table number,
// closing on :122 and on a dropped connection.
#include "SalonTestu.h"

#include "platform/HtmlView.h"
#include "table/Tfrmoyunmasasi.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// A is the field separator as a string, so wire lines here are built by plain concatenation; the
// table number is split from the rest of each payload by the same separator.
const QString A(wire::kAlanAyraci);

// Joins the fields with A; {"5", "tas"} gives "5" + A + "tas".
QString alanlar(const QStringList &f)
{
    return f.join(A);
}

// One member record of eleven fields, with the nick first and the number fourth; every other field
// is fixed, so records differ only in nick and number.
QString uyeKaydi(const QString &nick, int id)
{
    return alanlar({nick, QStringLiteral("1500"), QStringLiteral("0"), QString::number(id), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("0")});
}

// A card part that records what reaches it.
struct KayitliKart : KartParcasi {
    using KartParcasi::KartParcasi;
    // Each call is appended in arrival order with a prefix naming the override, so a test can
    // compare the exact sequence and tell the two entry points apart.
    QStringList gelen;
    void card_game_kartlari_diz(const QString &str) override { gelen << QStringLiteral("diz:") + str; }
    void card_game_oyuncu_sira_islemleri(const QString &str, int islem) override
    {
        // islem goes into the prefix, so a call with islem 2 and "3" is recorded as "sira2:3".
        gelen << QStringLiteral("sira%1:").arg(islem) + str;
    }
};

// Each test starts with a connected room that already knows members 11 to 14, and opens its table
// windows itself.
class MasaYonlendirme : public SalonTestu {
protected:
    void SetUp() override
    {
        SalonTestu::SetUp();
        // The four records are joined by the record separator in one :100 line, so ali, veli, ayse
        // and can exist as members 11, 12, 13 and 14 before any :113 names them. The tests check
        // that 12 shows as veli and 13 as ayse.
        gonder(QStringLiteral(":100 ") + QStringList{uyeKaydi(QStringLiteral("ali"), 11),
                                                       uyeKaydi(QStringLiteral("veli"), 12),
                                                       uyeKaydi(QStringLiteral("ayse"), 13),
                                                       uyeKaydi(QStringLiteral("can"), 14)}
                                              .join(QChar(wire::kKayitAyraci)));
    }

    // Opens the player window at table 5 (seat 1, manager) and the spectator window at table 9.
    void ikiPencere()
    {
        gonder(QStringLiteral(":120 5") + A + QStringLiteral("tas"));
        // The :113 record of table 5; the first test reads member 12 at seat index 2 of the player
        // window.
        gonder(QStringLiteral(":113 ") + alanlar({"5", "11", "1", "0", "1", "11", "12", "0", "0"}));
        gonder(QStringLiteral(":121 9") + A + QStringLiteral("card"));
        // The :113 record of table 9 carries ten fields. Its fifth field, "5", is the koltuk_no
        // that the spectator window still shows in the seat test.
        gonder(QStringLiteral(":113 ") + alanlar({"9", "13", "0", "0", "5", "13", "14", "0", "0", "11"}));
        ASSERT_TRUE(salon->frmoyuncu);
        ASSERT_TRUE(salon->frmizleyici);
    }

    // A bad line loses the rest of its batch: it goes alone, and a good line follows it.
    void kotuGonder(const QString &line)
    {
        // The raw line goes out without gonder. The 200 ms pause keeps it from sharing a read with
        // what follows. The harmless :115 0 sent by gonder then comes behind it as a well-formed
        // line.
        server.sendLine(line);
        QTest::qWait(200);
        gonder(QStringLiteral(":115 0"));
    }

    // Inside the fixture and its tests this member hides the namespace alanlar, so lists of plain
    // literals such as {"5", "3"} can be passed without QStringLiteral.
    static QString alanlar(std::initializer_list<const char *> f)
    {
        QStringList s;
        for (const char *a : f)
            s << QString::fromUtf8(a);
        return s.join(A);
    }
};

TEST_F(MasaYonlendirme, OpeningGivesEachWindowItsKindAndTable)
{
    ikiPencere();
    Tfrmoyunmasasi *oyuncu = salon->frmoyuncu;
    Tfrmoyunmasasi *izleyici = salon->frmizleyici;
    // The player and spectator windows are the same class and differ by object name and by
    // MasaKontrol.oyuncu_masasi.
    EXPECT_EQ(oyuncu->objectName(), QStringLiteral("FRMoyuncu"));
    EXPECT_EQ(izleyici->objectName(), QStringLiteral("FRMizleyci"));
    EXPECT_TRUE(oyuncu->isVisible());
    EXPECT_TRUE(oyuncu->MasaKontrol.oyuncu_masasi);
    EXPECT_FALSE(izleyici->MasaKontrol.oyuncu_masasi);
    EXPECT_EQ(oyuncu->size(), QSize(922, 692));
    // The "tas" window builds the imgistaka_ labels; the "card" window has no imgistaka_1.
    EXPECT_NE(oyuncu->findChild<QLabel *>(QStringLiteral("imgistaka_40")), nullptr);
    EXPECT_EQ(izleyici->findChild<QLabel *>(QStringLiteral("imgistaka_1")), nullptr);
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 5);
    EXPECT_EQ(salon->GlobalBilgiler.izleyici_masano, 9);
    EXPECT_EQ(oyuncu->MasaKontrol.masa_turu, QStringLiteral("tas"));
    EXPECT_EQ(izleyici->MasaKontrol.masa_turu, QStringLiteral("card"));
    EXPECT_EQ(izleyici->imgoyuncuad[1]->accessibleName(), QStringLiteral("ayse"));
    EXPECT_EQ(oyuncu->imgoyuncuad[2]->accessibleName(), QStringLiteral("veli"));
    // Opening each table makes the client send :426 with that table's number, one line for table 5
    // and one for table 9.
    ASSERT_FALSE(server.waitForLine(satir(QStringLiteral(":426 5"))).isEmpty());
    ASSERT_FALSE(server.waitForLine(satir(QStringLiteral(":426 9"))).isEmpty());
    // a seat change at table 5 reaches only the player window; the lobby line feeds both by number
    gonder(QStringLiteral(":114 ") + alanlar({"5", "3", "13", "11"}));
    // Seat 3 takes member "13" only in the window whose table number matches the first field. The
    // table 9 window keeps "0".
    EXPECT_EQ(oyuncu->MasaKontrol.masa_oyuncular[3], QStringLiteral("13"));
    EXPECT_EQ(izleyici->MasaKontrol.masa_oyuncular[3], QStringLiteral("0"));
    // The :111 line names table 9, so only the spectator window fills its game label; with these
    // fields the label reads "Batak".
    gonder(QStringLiteral(":111 ") + alanlar({"9", "Kart", "6", "0", "3", "1", "1", "0", "0", "1", "1", "0", "0",
                                               "1", "0", "13", "14", "0", "0"}));
    EXPECT_EQ(izleyici->lbloyunturu->text(), QStringLiteral("Batak"));
    EXPECT_TRUE(oyuncu->lbloyunturu->text().isEmpty());
}

TEST_F(MasaYonlendirme, CardAndTileCodesReachTheirTableWithTheRestOfThePayload)
{
    ikiPencere();
    // Kart_Parcasi_Tak takes the unique_ptr, so the test keeps a raw pointer to read gelen
    // afterwards.
    auto parca = std::make_unique<KayitliKart>(*salon->frmizleyici);
    KayitliKart *kart = parca.get();
    salon->frmizleyici->Kart_Parcasi_Tak(std::move(parca));
    // Everything after the table number and its separator is passed on whole, later separators
    // included. The recorder therefore sees "1-2-3" + A + "x".
    gonder(QStringLiteral(":160 9") + A + QStringLiteral("1-2-3") + A + QStringLiteral("x"));
    gonder(QStringLiteral(":171 9") + A + QStringLiteral("3"));
    // Table 5 has no recorder plugged in, so "yok" must never show up in gelen.
    gonder(QStringLiteral(":160 5") + A + QStringLiteral("yok"));   // table 5 is the player window's
    kotuGonder(QStringLiteral(":160 9"));                              // no separator: dropped
    kotuGonder(QStringLiteral(":160 x") + A + QStringLiteral("1"));   // not a number: dropped
    // Only the two table 9 lines arrive. The table 5 line and both malformed lines leave no trace.
    EXPECT_EQ(kart->gelen, QStringList({QStringLiteral("diz:1-2-3") + A + QStringLiteral("x"),
                                         QStringLiteral("sira2:3")}));
    // the tile router's start checks and reset reach the player window only
    Tfrmoyunmasasi *oyuncu = salon->frmoyuncu;
    // State is preset to non-default values, so the later checks show that :172 and :168 reset
    // them.
    oyuncu->MasaKontrol.oyun_durum = 2;
    oyuncu->MasaKontrol.mola_aldi = true;
    gonder(QStringLiteral(":172 5") + A);
    EXPECT_EQ(oyuncu->MasaKontrol.oyun_durum, 0);
    gonder(QStringLiteral(":168 5") + A);
    EXPECT_FALSE(oyuncu->MasaKontrol.mola_aldi);
    // a whole :572 (game state, whose turn): a short one would drop the marker behind it
    gonder(QStringLiteral(":572 5") + A + QStringLiteral("2") + A + QStringLiteral("1"));
    EXPECT_EQ(oyuncu->MasaKontrol.oyun_durum, 1);
    // codes that do nothing change nothing
    for (const char *kod : {":115 5", ":547 5", ":548 5"})
        gonder(QString::fromLatin1(kod) + A + QStringLiteral("1"));
    // The :115, :547 and :548 lines leave oyun_durum at the 1 set by :572.
    EXPECT_EQ(oyuncu->MasaKontrol.oyun_durum, 1);
}

TEST_F(MasaYonlendirme, ClosingTheWatchedTableClosesOnlyThatWindowAndKeepsItsChat)
{
    ikiPencere();
    // salon->frmizleyici is cleared at once on :122. The QPointer follows the window object
    // itself, which goes away later, within the 2 s wait below.
    QPointer<Tfrmoyunmasasi> izleyici = salon->frmizleyici.data();
    izleyici->chatbrowser->append(QStringLiteral("<b>izlenen masa</b>"));
    // A :122 for a table with no window leaves both windows in place.
    gonder(QStringLiteral(":122 7"));   // no window of table 7: nothing
    EXPECT_TRUE(salon->frmizleyici);
    gonder(QStringLiteral(":122 9"));
    EXPECT_FALSE(salon->frmizleyici);
    EXPECT_TRUE(QTest::qWaitFor([&] { return izleyici.isNull(); }, 2000));
    EXPECT_EQ(salon->GlobalBilgiler.izleyici_masano, 0);
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 5);
    EXPECT_TRUE(salon->frmoyuncu->isVisible());
    // The closed window's chat survives in p_izleyicimasa_html after the window is gone.
    EXPECT_TRUE(salon->p_izleyicimasa_html.contains(QStringLiteral("izlenen masa")));
    EXPECT_TRUE(h.sounds.played.contains(QStringLiteral("masagir")));
}

TEST_F(MasaYonlendirme, TheTitleBarCloseAsksTheServerInstead)
{
    ikiPencere();
    // Lines from opening are cleared, so the wait below matches only a :122 sent by the close
    // attempt.
    server.clearLines();
    // Closing from the title bar leaves the window open; it only sends :122 5. The window goes
    // only when the server echoes :122 back.
    salon->frmoyuncu->close();
    EXPECT_TRUE(salon->frmoyuncu->isVisible());
    ASSERT_FALSE(server.waitForLine(satir(QStringLiteral(":122 5"))).isEmpty());
    gonder(QStringLiteral(":122 5"));
    EXPECT_FALSE(salon->frmoyuncu);
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 0);
}

TEST_F(MasaYonlendirme, SittingAtTheWatchedTableStopsRoutingToTheSpectatorWindow)
{
    ikiPencere();
    // Leaving table 5 first frees the player slot, so the :120 for table 9 can open there.
    gonder(QStringLiteral(":122 5"));
    // Sitting at the watched table moves 9 to oyuncu_masano and zeroes izleyici_masano. The
    // spectator window stays open but no longer receives table 9 codes.
    gonder(QStringLiteral(":120 9") + A + QStringLiteral("card"));
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 9);
    EXPECT_EQ(salon->GlobalBilgiler.izleyici_masano, 0);
    ASSERT_TRUE(salon->frmizleyici);   // stays open
    // The new :113 for table 9 reaches only the player window (fifth field 3 gives koltuk_no 3).
    // The spectator keeps the 5 from its earlier record.
    gonder(QStringLiteral(":113 ") + alanlar({"9", "13", "0", "0", "3", "13", "14", "11", "0"}));
    EXPECT_EQ(salon->frmoyuncu->MasaKontrol.koltuk_no, 3);
    EXPECT_EQ(salon->frmizleyici->MasaKontrol.koltuk_no, 5);
}

TEST_F(MasaYonlendirme, ADroppedConnectionClosesBothWindows)
{
    ikiPencere();
    QPointer<Tfrmoyunmasasi> oyuncu = salon->frmoyuncu.data();
    // Dropping the loopback client closes both windows and zeroes both table numbers; up to 5 s is
    // allowed for this.
    server.dropClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oyuncu.isNull(); }, 5000));
    EXPECT_FALSE(salon->frmizleyici);
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 0);
    EXPECT_EQ(salon->GlobalBilgiler.izleyici_masano, 0);
}

TEST_F(MasaYonlendirme, BadOpeningLinesOpenNothing)
{
    // Tables 0 and 151 and a non-numeric table each open nothing. Each is sent through kotuGonder,
    // because a rejected line drops the rest of its batch.
    const QStringList kotuler = {QStringLiteral(":120 0") + A + QStringLiteral("tas"),
                                 QStringLiteral(":120 151") + A + QStringLiteral("tas"),
                                 QStringLiteral(":121 abc") + A + QStringLiteral("card")};
    for (const QString &kotu : kotuler)
        kotuGonder(kotu);
    EXPECT_FALSE(salon->frmoyuncu);
    EXPECT_FALSE(salon->frmizleyici);
    EXPECT_EQ(salon->GlobalBilgiler.oyuncu_masano, 0);
}

} // namespace
