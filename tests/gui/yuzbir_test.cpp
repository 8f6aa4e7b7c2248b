// 101 at a tile table through the dispatcher, over loopback against a fake room server: the cells
// under the mouse, laying tiles by hand and automatically, the okey taken from a meld and its undo,
// "Geri Topla" with its penalty, the opening check and the commit, and the rows the server sends.
// A picture of a table with laid series and pairs is saved when GEDIKHAN_SCREENSHOTS names a folder.
#include "TasMasasiTestu.h"
#include "Resim.h"

#include "rules/AtmaKurallari.h"
#include "tiles/YuzbirAlanlari.h"

#include <QPushButton>

namespace {

// Runs of one colour for "Otomatik Seri Aç", worth puan points.
struct Seriler {
    int puan;
    std::vector<std::array<int, 3>> seriler;   // colour, first number, last number
};

class Yuzbir : public TasMasasiTestu {
protected:
    // A 101 table in play with my turn, already drawn; the okey is the yellow 1 (indicator 26).
    void SetUp() override
    {
        TasMasasiTestu::SetUp();
        masaAc(1);
        alanlar = &oyun->Alanlar();
    }
    void oyna(int acti = 0) { dagit({t(S, 2)}, 26, 1, 30, "1", 0, "20", acti); }
    // The rack as given: slot -> tile; every other slot empty.
    void raf(std::initializer_list<std::pair<int, int>> taslar)
    {
        istaka->G_istaka.fill(0);
        for (const auto &[s, v] : taslar)
            istaka->G_istaka[std::size_t(s)] = v;
        istaka->Istaka_Yenile();
    }
    // The runs on the upper row, one empty slot between them, and the yellow 2 in slot 21 to throw.
    void seriDiz(const Seriler &d)
    {
        int s = 1;
        istaka->G_istaka.fill(0);
        for (const auto &[renk, ilk, son] : d.seriler) {
            for (int n = ilk; n <= son; ++n)
                istaka->G_istaka[std::size_t(s++)] = t(renk, n);
            ++s;
        }
        istaka->G_istaka[21] = t(S, 2);
        istaka->Istaka_Yenile();
    }
    void fare(QWidget *alan, int x, int y)
    {
        QMouseEvent hareket(QEvent::MouseMove, QPointF(x, y), alan->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alan, &hareket);
    }
    // Lays the tile of slot s into the cell at (x, y) of an area, as the mouse does.
    void koy(int s, QWidget *alan, int x, int y)
    {
        tikla(slot(s));
        fare(alan, x, y);
        QTest::mouseClick(alan, Qt::LeftButton, {}, QPoint(x, y));
    }
    QString seriRow(std::initializer_list<std::pair<int, int>> hucreler, const char *isaret)
    {
        SeriSatiri s;
        for (const auto &[konum, v] : hucreler)
            s.hucre[std::size_t(konum - 1)] = v;
        s.isaret = *isaret;
        return s.metin();
    }

    YuzbirAlanlari *alanlar = nullptr;
};

TEST_F(Yuzbir, TheCellUnderTheMouseAndTheRowsOfBothHalves)
{
    fare(masa->img_serialan, 274, 10);
    EXPECT_TRUE(alanlar->Shape1->isVisible());
    EXPECT_EQ(alanlar->g_alan_x, 0);
    EXPECT_EQ(alanlar->g_alan_y, 13);   // row 14
    EXPECT_EQ(alanlar->Shape1->pos(), masa->img_serialan->pos() + QPoint(274, 2));
    fare(masa->img_serialan, 11 * 21 + 5, 30);
    EXPECT_EQ(alanlar->g_alan_x, 11);
    EXPECT_EQ(alanlar->g_alan_y, 1);
    fare(masa->img_serialan, 547, 30);
    EXPECT_FALSE(alanlar->Shape1->isVisible());
    fare(masa->img_ciftalan, 90, 60);
    EXPECT_TRUE(alanlar->Shape2->isVisible());
    EXPECT_EQ(alanlar->g_alan_x, 0);
    EXPECT_EQ(alanlar->g_alan_y, 22);
}

TEST_F(Yuzbir, ALaidTileIsSentWithOneSoundAndDrawnWhenRelayed)
{
    oyna();
    raf({{1, t(K, 7)}, {2, t(K, 8)}, {5, t(Y, 3)}});
    koy(1, masa->img_serialan, 6 * 21 + 5, 10);   // row 1, column 7
    EXPECT_EQ(bekle(":430 "), QStringLiteral(":430 1*") + seriRow({{7, t(K, 7)}}, "") + QStringLiteral("*1"));
    EXPECT_EQ(istaka->G_istaka[1], 0);
    EXPECT_EQ(masa->MasaKontrol.seri_cift_acma, 1);
    EXPECT_TRUE(masa->btngerial->isEnabled());
    EXPECT_EQ(masa->MasaKontrol.oyun_suresi, 160);
    EXPECT_EQ(alanlar->Seri_Hucresi(1, 6), 0);   // not drawn before the server relays it
    sesler().clear();
    gonder(QStringLiteral(":430 5") + A + QStringLiteral("1*") + seriRow({{7, t(K, 7)}}, "") + QStringLiteral("*3"));
    EXPECT_EQ(alanlar->Seri_Hucresi(1, 6), t(K, 7));
    EXPECT_EQ(sesler().count(QStringLiteral("tas")), 3);
    // The red 8 makes the lone red 7 a run.
    server.clearLines();
    koy(2, masa->img_serialan, 7 * 21 + 5, 10);
    EXPECT_TRUE(bekle(":430 1*").contains(QStringLiteral("-33-34-0-")));
    EXPECT_TRUE(alanlar->oyuncu.seri[1].isaret == 's');
}

TEST_F(Yuzbir, TakingTheOkeyFromAMeldAndUndoingIt)
{
    oyna(1);
    const QString sira = seriRow({{5, t(K, 5)}, {6, t(K, 6)}, {7, t(K, 7)}, {8, 14}}, "s");
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("2*") + sira + QStringLiteral("-"));
    EXPECT_EQ(alanlar->Seri_Hucresi(2, 7), tas::kBosYuz);   // an okey on the table shows a blank face
    raf({{1, t(K, 8)}, {2, t(M, 3)}, {3, t(M, 4)}});
    koy(1, masa->img_serialan, 7 * 21 + 5, 28 + 10);
    EXPECT_EQ(bekle(":129 "), QStringLiteral(":129 5"));
    EXPECT_EQ(uyari(), QStringLiteral("Yerden okey aldiniz"));
    EXPECT_EQ(slotBul(14), 4);   // the okey in the first empty slot, before the red 8 leaves
    EXPECT_EQ(slotBul(t(K, 8)), 0);
    EXPECT_EQ(bekle(":430 "), QStringLiteral(":430 2*0-0-0-0-31-32-33-34-0-0-0-0-0-s*1"));

    server.clearLines();
    masa->btngerial->click();
    EXPECT_EQ(slotBul(14), 0);
    EXPECT_NE(slotBul(t(K, 8)), 0);
    EXPECT_EQ(bekle(":430 "), QStringLiteral(":430 2*") + sira);
    EXPECT_FALSE(masa->btngerial->isEnabled());

    // With a full rack the okey cannot come back: the red 8 is refused and stays.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        if (istaka->G_istaka[std::size_t(i)] == 0)
            istaka->G_istaka[std::size_t(i)] = t(Y, 9);
    server.clearLines();
    koy(slotBul(t(K, 8)), masa->img_serialan, 7 * 21 + 5, 28 + 10);
    EXPECT_TRUE(gelenler(":").isEmpty());
    EXPECT_NE(slotBul(t(K, 8)), 0);
}

TEST_F(Yuzbir, GeriToplaRestoresTheRackAndTheNextDiscardCarriesItsPenalty)
{
    oyna(1);
    raf({{1, t(K, 7)}, {2, t(K, 8)}, {3, t(K, 9)}, {6, t(M, 2)}, {22, t(Y, 6)}});
    const Istaka once = istaka->G_istaka;
    koy(1, masa->img_serialan, 6 * 21 + 5, 10);
    koy(2, masa->img_serialan, 7 * 21 + 5, 10);
    ASSERT_EQ(istaka->Istaka_Tas_Sayisi(), 3);
    masa->btngeritopla->click();
    EXPECT_EQ(bekle(":432 "), QStringLiteral(":432 -"));
    for (int i = 1; i <= kIstakaSlotu; ++i)
        EXPECT_EQ(istaka->G_istaka[std::size_t(i)], once[std::size_t(i)]) << i;
    EXPECT_TRUE(alanlar->oyuncu.seri[1].bos());
    EXPECT_TRUE(masa->MasaKontrol.geri_toplama_ceza);
    EXPECT_TRUE(masa->MasaKontrol.ceza_aldi);
    EXPECT_FALSE(masa->btngeritopla->isEnabled());
    tikla(slot(22));
    tikla(masa->img_yertas[1]);
    EXPECT_TRUE(bekle(":422 ").endsWith(QStringLiteral("*45-1-2")));
}

TEST_F(Yuzbir, FourPairsAreRefusedAtTheDiscardAndFiveOpenTheHand)
{
    for (const int ciftler : {4, 5}) {
        oyna();
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < ciftler; ++i) {
            r.push_back({2 * i + 1, t(M, i + 3)});
            r.push_back({2 * i + 2, t(M, i + 3)});
        }
        r.push_back({30, t(Y, 9)});
        r.push_back({31, t(Y, 11)});
        istaka->G_istaka.fill(0);
        for (const auto &[s, v] : r)
            istaka->G_istaka[std::size_t(s)] = v;
        istaka->Istaka_Yenile();
        server.clearLines();
        masa->btnotociftac->click();
        EXPECT_EQ(gelenler(":431 ").size(), ciftler);
        EXPECT_TRUE(gelenler(":431 ").first().endsWith(QStringLiteral("*2")));
        tikla(slot(30));
        tikla(masa->img_yertas[1]);
        if (ciftler == 4) {
            EXPECT_EQ(uyari(), QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
            EXPECT_TRUE(gelenler(":421 ").isEmpty());
            EXPECT_TRUE(gelenler(":422 ").isEmpty());
            EXPECT_EQ(masa->MasaKontrol.el_acti, 0);
        } else {
            EXPECT_EQ(gelenler(":421 ").size(), 5);
            EXPECT_EQ(masa->MasaKontrol.el_acti, 2);
            EXPECT_EQ(bekle(":422 "), QStringLiteral(":422 50*22*0*48-2-1"));   // yellow 11 doubled
        }
    }
}

TEST_F(Yuzbir, ASeriesOpeningNeeds101PointsAndHundredIsRefused)
{
    for (const auto &[ilk, acik] : {std::pair{11, 0}, std::pair{10, 1}}) {
        oyna();
        std::vector<std::pair<int, int>> r = {{1, t(K, 5)}, {2, t(K, 6)}, {3, t(K, 7)}};
        for (int n = ilk, s = 5; n <= 13; ++n, ++s)
            r.push_back({s, t(M, n)});
        for (int n = 10, s = 10; n <= 13; ++n, ++s)
            r.push_back({s, t(Y, n)});
        r.push_back({16, t(S, 2)});
        istaka->G_istaka.fill(0);
        for (const auto &[s, v] : r)
            istaka->G_istaka[std::size_t(s)] = v;
        istaka->Istaka_Yenile();
        server.clearLines();
        masa->btnotoseriac->click();
        EXPECT_EQ(gelenler(":430 ").size(), 3);
        EXPECT_TRUE(gelenler(":430 ").first().endsWith(QStringLiteral("*3")));
        EXPECT_EQ(masa->lblistakaelsayi->text(), acik ? QStringLiteral("110") : QStringLiteral("100"));
        tikla(slot(16));
        tikla(masa->img_yertas[1]);
        EXPECT_EQ(masa->MasaKontrol.el_acti, acik);
        if (acik) {
            EXPECT_EQ(gelenler(":420 ").size(), 3);
            EXPECT_FALSE(bekle(":422 ").isEmpty());
        } else {
            // 100 points commit nothing: the hand would not be open with them.
            EXPECT_EQ(uyari(), QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
            EXPECT_TRUE(gelenler(":420 ").isEmpty());
            EXPECT_TRUE(gelenler(":422 ").isEmpty());
        }
    }
}

TEST_F(Yuzbir, In51FiftyOnePointsOpen)
{
    gonder(QStringLiteral(":111 ") + TasMasasiTestu::alanlar({"5", "Masa", "4", "1", "3", "1", "0", "0", "0", "1", "1", "0", "0",
                                               "0", "0", "11", "12", "13", "14"}));
    oyna();
    raf({{1, t(K, 11)}, {2, t(K, 12)}, {3, t(K, 13)}, {5, t(M, 3)}, {6, t(M, 4)}, {7, t(M, 5)}, {9, t(S, 2)}});
    masa->btnotoseriac->click();
    EXPECT_EQ(masa->lblistakaelsayi->text(), QStringLiteral("48"));
    tikla(slot(9));
    tikla(masa->img_yertas[1]);
    EXPECT_EQ(uyari(), QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
    masa->btngeritopla->click();
    raf({{1, t(K, 11)}, {2, t(K, 12)}, {3, t(K, 13)}, {5, t(M, 4)}, {6, t(M, 5)}, {7, t(M, 6)}, {9, t(S, 2)}});
    masa->btnotoseriac->click();
    tikla(slot(9));
    tikla(masa->img_yertas[1]);
    EXPECT_EQ(masa->MasaKontrol.el_acti, 1);
    EXPECT_EQ(gelenler(":420 ").size(), 2);
    EXPECT_EQ(bekle(":422 "), QStringLiteral(":422 *0*0*15-1-2"));   // taken back once this turn
}

TEST_F(Yuzbir, In51EveryOpeningFrom51PointsOnIsAcceptedByTheClient)
{
    gonder(QStringLiteral(":111 ") + TasMasasiTestu::alanlar({"5", "Masa", "4", "1", "3", "1", "0", "0", "0", "1", "1", "0", "0",
                                               "0", "0", "11", "12", "13", "14"}));
    const Seriler durumlar[] = {
        {50, {{K, 11, 13}, {M, 2, 5}}},
        {51, {{K, 11, 13}, {M, 4, 6}}},
        {75, {{K, 10, 12}, {M, 9, 12}}},
        {100, {{K, 11, 13}, {Y, 10, 13}, {M, 5, 7}}},
    };
    for (const Seriler &d : durumlar) {
        oyna();
        seriDiz(d);
        server.clearLines();
        masa->btnotoseriac->click();
        EXPECT_EQ(masa->lblistakaelsayi->text(), QString::number(d.puan));
        tikla(slot(21));
        tikla(masa->img_yertas[1]);
        const bool acar = d.puan >= 51;
        EXPECT_EQ(masa->MasaKontrol.el_acti, acar ? 1 : 0) << d.puan;
        EXPECT_EQ(gelenler(":420 ").size(), acar ? int(d.seriler.size()) : 0) << d.puan;
        EXPECT_EQ(gelenler(":422 ").size(), acar ? 1 : 0) << d.puan;
        if (!acar) {
            EXPECT_EQ(uyari(), QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
        }
    }
}

// The clock runs out with laid runs that do not open the hand: they are taken back before the
// automatic discard; runs that open it are committed with the discard. 100 points are short of 101,
// and in "51" 50 are short while 51 open.
TEST_F(Yuzbir, TheClockRunningOutTakesBackRunsShortOfTheOpening)
{
    const struct {
        int tur;
        Seriler laid;
    } durumlar[] = {
        {1, {100, {{K, 11, 13}, {Y, 10, 13}, {M, 5, 7}}}},
        {4, {50, {{K, 11, 13}, {M, 2, 5}}}},
        {4, {51, {{K, 11, 13}, {M, 4, 6}}}},
    };
    for (const auto &[tur, d] : durumlar) {
        gonder(QStringLiteral(":111 ") + TasMasasiTestu::alanlar({"5", "Masa"}) + A + QString::number(tur) + A
               + TasMasasiTestu::alanlar({"1", "3", "1", "0", "0", "0", "1", "1", "0", "0", "0", "0", "11", "12", "13", "14"}));
        oyna();
        seriDiz(d);
        masa->btnotoseriac->click();
        ASSERT_EQ(masa->lblistakaelsayi->text(), QString::number(d.puan));
        server.clearLines();
        masa->MasaKontrol.oyun_suresi = 0;
        masa->tmroyunsureTimer();
        const bool acar = d.puan >= Acma_Puani(tur);
        const QString atis = bekle(":422 ");
        EXPECT_FALSE(atis.isEmpty()) << tur << " " << d.puan << ": the client plays";
        EXPECT_EQ(gelenler(":432 ").size(), acar ? 0 : 1) << tur << " " << d.puan;
        EXPECT_EQ(gelenler(":420 ").size(), acar ? int(d.seriler.size()) : 0) << tur << " " << d.puan;
        EXPECT_EQ(masa->MasaKontrol.el_acti, acar ? 1 : 0) << tur << " " << d.puan;
        // Taken back: the whole rack is back and its first tile is thrown with the take-back penalty.
        EXPECT_TRUE(atis.endsWith(acar ? QStringLiteral("*15-1-1") : QStringLiteral("-0-2"))) << atis.toStdString();
    }
}

TEST_F(Yuzbir, CommittedRowsReplaceOnlyTheWorkingRowsTheyConcern)
{
    oyna(1);
    raf({{1, t(K, 7)}, {2, t(M, 2)}});
    koy(1, masa->img_serialan, 6 * 21 + 5, 10);
    ASSERT_FALSE(bekle(":430 ").isEmpty());
    const SeriSatiri benim = alanlar->oyuncu.seri[1];
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("4*") + seriRow({{1, 1}, {2, 2}, {3, 3}}, "s") + QStringLiteral("-"));
    EXPECT_EQ(alanlar->oyuncu.seri[1], benim);
    EXPECT_TRUE(alanlar->oyuncu.seri[4].bos());
    EXPECT_EQ(alanlar->Seri_Hucresi(4, 2), 3);
    const QString yeni = seriRow({{7, t(K, 7)}, {8, t(K, 8)}, {9, t(K, 9)}}, "s");
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("1*") + yeni + QStringLiteral("-"));
    EXPECT_EQ(alanlar->oyuncu.seri[1].metin(), yeni);
    gonder(QStringLiteral(":421 5") + A + QStringLiteral("3*15-14-"));
    EXPECT_EQ(alanlar->Cift_Hucresi(3, 0), 15);
    EXPECT_EQ(alanlar->Cift_Hucresi(3, 1), tas::kBosYuz);
    EXPECT_TRUE(alanlar->oyuncu.cift[3].bos());
    // :432 redraws from the confirmed rows and empties the working rows.
    gonder(QStringLiteral(":432 5") + A + QStringLiteral("-"));
    EXPECT_TRUE(alanlar->oyuncu.seri[1].bos());
    EXPECT_EQ(alanlar->Seri_Hucresi(1, 7), t(K, 8));
}

TEST_F(Yuzbir, RefusalsOfLaying)
{
    dagit({t(S, 2)}, 26, 2, 0);
    raf({{1, t(K, 7)}, {2, t(K, 7)}, {3, t(M, 2)}});
    koy(1, masa->img_serialan, 6 * 21 + 5, 10);
    EXPECT_EQ(uyari(), QStringLiteral("Sıra sizde değil"));
    dagit({t(S, 2)}, 26, 1, 30);
    raf({{1, t(K, 7)}, {2, t(K, 7)}, {3, t(M, 2)}});
    koy(1, masa->img_serialan, 6 * 21 + 5, 10);
    EXPECT_EQ(uyari(), QStringLiteral("Yerden taş çekin"));
    masa->btnotoseriac->click();
    EXPECT_EQ(uyari(), QStringLiteral("Yerden taş çekin"));
    EXPECT_TRUE(gelenler(":430").isEmpty());
    // After starting with pairs no new series row.
    oyna();
    raf({{1, t(K, 7)}, {2, t(K, 7)}, {3, t(M, 2)}});
    koy(1, masa->img_ciftalan, 5, 10);
    ASSERT_FALSE(bekle(":431 ").isEmpty());
    koy(3, masa->img_serialan, 21 + 5, 10);
    EXPECT_EQ(uyari(), QStringLiteral("Çift açtığınız için seri açamazsınız"));
    // The okey never goes into an empty pair row.
    raf({{1, 14}, {2, t(M, 2)}});
    koy(1, masa->img_ciftalan, 5, 28 + 10);
    EXPECT_EQ(gelenler(":431 ").size(), 1);
}

TEST_F(Yuzbir, ADealt22TileHandLooksRight)
{
    std::vector<int> el;
    for (int i = 0; i < 21; ++i)
        el.push_back(1 + (i * 5) % 52);
    el.push_back(14);
    dagit(el, 26, 1, 30, "1");
    EXPECT_EQ(istaka->Istaka_Tas_Sayisi(), 22);
    EXPECT_NE(istaka->G_istaka[11], 0);
    EXPECT_EQ(istaka->G_istaka[12], 0);
    EXPECT_EQ(istaka->G_istaka[31], 14);   // eleven on the upper row, the okey last
    tikla(slot(4));
    tikla(slot(25), Qt::RightButton);
    EXPECT_TRUE(istaka->Yuzu_Kapali(25));
    masa->Groupboxyazboz->hide();
    resimKaydet(masa, "yuzbir_el");
}

TEST_F(Yuzbir, ATableWithLaidSeriesAndPairsLooksRight)
{
    oyna(1);
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("1*") + seriRow({{5, 31}, {6, 32}, {7, 33}, {8, 14}}, "s") + QStringLiteral("-"));
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("2*") + seriRow({{1, 11}, {2, 24}, {3, 50}}, "e") + QStringLiteral("-"));
    gonder(QStringLiteral(":420 5") + A + QStringLiteral("14*") + seriRow({{10, 49}, {11, 50}, {12, 51}, {13, 52}}, "s") + QStringLiteral("-"));
    for (int r = 1; r <= 12; ++r)
        gonder(QStringLiteral(":421 5") + A + QString::number(r) + QLatin1Char('*') + QString::number(r + 15)
               + QLatin1Char('-') + QString::number(r == 4 ? 14 : r + 15) + QLatin1Char('-'));
    masa->Groupboxyazboz->hide();
    tikla(masa->imgtascek);   // the first action takes the advertisement away
    fare(masa->img_serialan, 8 * 21 + 5, 10);
    EXPECT_TRUE(alanlar->Shape1->isVisible());
    resimKaydet(masa, "yuzbir_masa");
    EXPECT_EQ(alanlar->Cift_Hucresi(4, 1), tas::kBosYuz);
    EXPECT_EQ(alanlar->Cift_Hucresi(12, 1), 27);
}

// "Renk" makes the meld areas see-through over the member's colour and keeps what lies on them.
TEST_F(Yuzbir, RenkLeavesTheMeldAreasSeeThroughWithTheirTiles)
{
    oyna(1);
    gonder(QStringLiteral(":421 5") + A + QStringLiteral("1*16-16-"));
    const QImage once = masa->img_ciftalan->pixmap().toImage();
    const QPoint bos(100, 250);   // a spot of the pair area no tile covers
    EXPECT_EQ(once.pixelColor(bos).alpha(), 255);
    h.dialogs.colors = {QColor(Qt::darkCyan)};
    masa->btnrenk->click();
    const QImage sonra = masa->img_ciftalan->pixmap().toImage();
    EXPECT_EQ(sonra.pixelColor(bos).alpha(), 0) << "the old colour would show as a box on the new one";
    EXPECT_EQ(alanlar->Cift_Hucresi(1, 0), 16);
    const QPoint tas(8, 8);       // inside the first pair's first tile
    ASSERT_NE(once.pixelColor(tas), once.pixelColor(bos));
    EXPECT_EQ(sonra.pixelColor(tas), once.pixelColor(tas));
    // A later redraw (the next laid row) keeps the areas see-through.
    gonder(QStringLiteral(":421 5") + A + QStringLiteral("2*17-17-"));
    EXPECT_EQ(masa->img_ciftalan->pixmap().toImage().pixelColor(bos).alpha(), 0);
    resimKaydet(masa, "yuzbir_renk");
}

} // namespace
