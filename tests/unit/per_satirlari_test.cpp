// The 101 meld rows: where a tile goes, playable tiles, laid points and the automatic openings.
#include "rules/PerSatirlari.h"

#include <gtest/gtest.h>

namespace {

constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }
// The okey is black 11.
constexpr int kOkey = t(Y, 11);

// Parses a row from its dash-separated text.
SeriSatiri satir(const char *metin)
{
    return SeriSatiri::oku(QString::fromLatin1(metin));
}

// A row written as "position:value" pairs and a mark.
SeriSatiri satir(std::initializer_list<std::pair<int, int>> hucreler, char isaret = 0)
{
    // Positions are 1-based columns, stored at index konum - 1.
    SeriSatiri s;
    for (const auto &[konum, v] : hucreler)
        s.hucre[std::size_t(konum - 1)] = v;
    s.isaret = isaret;
    return s;
}

// A row with all 13 cells 0 and no mark. Its text is thirteen zeros with no mark after them.
const SeriSatiri kBos;

} // namespace

// The text form is the 13 cells joined by "-", followed by the mark letter if there is one. The
// parser also accepts a trailing "-". A pair row has two cells.
TEST(SeriSatiri, TextRoundTrip)
{
    const SeriSatiri s = satir("0-0-0-0-0-0-33-34-35-0-0-0-0-s");
    EXPECT_EQ(s, satir({{7, 33}, {8, 34}, {9, 35}}, 's'));
    EXPECT_EQ(s.metin(), QStringLiteral("0-0-0-0-0-0-33-34-35-0-0-0-0-s"));
    EXPECT_EQ(kBos.metin(), QStringLiteral("0-0-0-0-0-0-0-0-0-0-0-0-0"));
    // A confirmed row as the server sends it, with a trailing "-".
    EXPECT_EQ(satir("0-0-0-0-0-0-33-34-35-0-0-0-0-s-"), s);
    EXPECT_EQ(satir("0-0-0-0-0-0-33-0-0-0-0-0-0-"), satir({{7, 33}}));
    EXPECT_EQ(CiftSatiri::oku(QStringLiteral("15-50-")), (CiftSatiri{15, 50}));
    EXPECT_EQ((CiftSatiri{15, 50}).metin(), QStringLiteral("15-50"));
}

// The last argument says there is room on the rack. A lone tile has no mark, and the second tile
// decides the kind. The next number in the same colour makes a run at the numbers' columns. The
// same number in another colour makes a set, and the new tile goes to the left (yellow 7 at column
// 6). A real tile is passed with column 0 and still lands by its number or beside the group.
TEST(SeriAlanYeniHali, ALoneTileDecidesTheKindWithTheSecond)
{
    const SeriSatiri kirmiziYedi = satir({{7, t(K, 7)}});
    struct Ornek {
        const char *ad;
        SeriSatiri oyuncu, genel;
        int sutun, tas;
        bool kabul;
        SeriSatiri yeni;
    };
    const std::vector<Ornek> ornekler = {
        {"red 8 makes a run", kirmiziYedi, kBos, 0, t(K, 8), true, satir({{7, t(K, 7)}, {8, t(K, 8)}}, 's')},
        {"yellow 7 makes a set", kirmiziYedi, kBos, 0, t(S, 7), true, satir({{6, t(S, 7)}, {7, t(K, 7)}}, 'e')},
        {"red 9 does not fit", kirmiziYedi, kBos, 0, t(K, 9), false, kirmiziYedi},
        {"red 6 before it", kirmiziYedi, kBos, 0, t(K, 6), true, satir({{6, t(K, 6)}, {7, t(K, 7)}}, 's')},
        {"the confirmed row has more tiles", kBos, kirmiziYedi, 0, t(K, 8), true,
         satir({{7, t(K, 7)}, {8, t(K, 8)}}, 's')},
        {"an empty row takes a tile at its number", kBos, kBos, 0, t(M, 4), true, satir({{4, t(M, 4)}})},
        {"an empty row never takes the okey", kBos, kBos, 5, kOkey, false, kBos},
        {"the okey left of the tile", kirmiziYedi, kBos, 2, kOkey, true, satir({{6, kOkey}, {7, t(K, 7)}})},
        {"the okey right of the tile", kirmiziYedi, kBos, 9, kOkey, true, satir({{7, t(K, 7)}, {8, kOkey}})},
        {"the false okey is the tile it stands for", satir({{10, t(Y, 10)}}), kBos, 0, tas::kSahteOkey, true,
         satir({{10, t(Y, 10)}, {11, tas::kSahteOkey}}, 's')},
    };
    for (const Ornek &o : ornekler) {
        const SeriYerlesim y = Seri_Alan_Yeni_Hali(o.sutun, o.oyuncu, o.genel, kOkey, o.tas, true);
        EXPECT_EQ(y.kabul, o.kabul) << o.ad;
        if (o.kabul) {
            EXPECT_EQ(y.yeni, o.yeni) << o.ad << ": " << y.yeni.metin().toStdString();
            // oncesi must be the version the move was based on, chosen by secilenSurum from the
            // own and confirmed rows.
            EXPECT_EQ(y.oncesi, secilenSurum(o.oyuncu, o.genel)) << o.ad;
            // None of these moves replaces an okey, so no okey goes back to the rack.
            EXPECT_FALSE(y.okeyGeriAlinir) << o.ad;
        }
    }
}

TEST(SeriAlanYeniHali, RunsAndSetsGrowAtTheRightEnd)
{
    struct Ornek {
        const char *ad;
        SeriSatiri satir;
        int sutun, tas;
        // A 1-based landing column, so the acceptance check below is konum > 0.
        int konum;   // where the tile lands, -1 refused
    };
    const SeriSatiri ikiler = satir({{2, t(M, 2)}, {3, t(S, 2)}}, 'e');
    const SeriSatiri onikiler = satir({{11, t(S, 12)}, {12, t(M, 12)}}, 'e');
    const SeriSatiri birler = satir({{1, t(M, 1)}, {2, t(S, 1)}}, 'e');
    const SeriSatiri dortlu = satir({{5, t(M, 5)}, {6, t(S, 5)}, {7, t(K, 5)}, {8, t(Y, 5)}}, 'e');
    const SeriSatiri kirmiziSeri = satir({{5, t(K, 5)}, {6, t(K, 6)}, {7, t(K, 7)}}, 's');
    // Sets: 2s at columns 2 and 3 take the new tile at 4, but 12s at 11 and 12 take it at 10. An
    // okey clicked at column 0 beside 1s at columns 1 and 2 goes to 3. A set of four, or a run
    // filling all 13 cells, refuses the okey.
    const std::vector<Ornek> ornekler = {
        {"a set of 2s grows right", ikiler, 0, t(K, 2), 4},
        {"a set of 12s grows left", onikiler, 12, t(K, 12), 10},
        {"a set takes no tile it holds", ikiler, 0, t(S, 2), -1},
        {"a set takes no other number", ikiler, 0, t(K, 3), -1},
        {"a full set", dortlu, 0, kOkey, -1},
        {"the okey clicked left of a set", onikiler, 3, kOkey, 10},
        {"the okey clicked far right of a set", ikiler, 9, kOkey, 4},
        {"the okey against column 1 goes right", birler, 0, kOkey, 3},
        {"a run grows at both ends", kirmiziSeri, 0, t(K, 8), 8},
        {"a run grows left", kirmiziSeri, 0, t(K, 4), 4},
        {"a run takes no other colour", kirmiziSeri, 0, t(S, 8), -1},
        {"a run takes no gap", kirmiziSeri, 0, t(K, 10), -1},
        {"the okey clicked before a run", kirmiziSeri, 1, kOkey, 4},
        {"the okey clicked after a run", kirmiziSeri, 11, kOkey, 8},
        {"a full run", satir({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11},
                              {12, 12}, {13, kOkey}}, 's'), 0, kOkey, -1},
    };
    for (const Ornek &o : ornekler) {
        const SeriYerlesim y = Seri_Alan_Yeni_Hali(o.sutun, o.satir, kBos, kOkey, o.tas, true);
        EXPECT_EQ(y.kabul, o.konum > 0) << o.ad;
        if (y.kabul) {
            EXPECT_EQ(y.yeni.hucre[std::size_t(o.konum - 1)], o.tas) << o.ad;
            // Growing keeps the row's mark and adds exactly one tile.
            EXPECT_EQ(y.yeni.isaret, o.satir.isaret) << o.ad;
            EXPECT_EQ(y.yeni.tasSayisi(), o.satir.tasSayisi() + 1) << o.ad;
        }
    }
}

TEST(SeriAlanYeniHali, ARealTileTakesTheOkeysPlace)
{
    // Red 5-6-7 with the okey at 8: a red 8 takes that place and the okey goes to the rack.
    const SeriSatiri seri = satir({{5, t(K, 5)}, {6, t(K, 6)}, {7, t(K, 7)}, {8, kOkey}}, 's');
    // Red 8 takes the okey's cell (hucre[7], column 8), and okeyGeriAlinir asks for the okey to go
    // back to the rack. oncesi is the row before the move.
    SeriYerlesim y = Seri_Alan_Yeni_Hali(0, seri, kBos, kOkey, t(K, 8), true);
    ASSERT_TRUE(y.kabul);
    EXPECT_TRUE(y.okeyGeriAlinir);
    EXPECT_EQ(y.yeni.hucre[7], t(K, 8));
    EXPECT_EQ(y.oncesi, seri);
    // With no room in the rack for the okey the red 8 is refused.
    EXPECT_FALSE(Seri_Alan_Yeni_Hali(0, seri, kBos, kOkey, t(K, 8), false).kabul);

    // A set of three and an okey: the missing colour takes the okey's place.
    const SeriSatiri es = satir({{5, t(M, 5)}, {6, kOkey}, {7, t(K, 5)}, {8, t(Y, 5)}}, 'e');
    // The missing yellow 5 takes the okey's cell at column 6.
    y = Seri_Alan_Yeni_Hali(0, es, kBos, kOkey, t(S, 5), true);
    ASSERT_TRUE(y.kabul);
    EXPECT_TRUE(y.okeyGeriAlinir);
    EXPECT_EQ(y.yeni.hucre[5], t(S, 5));
    EXPECT_FALSE(Seri_Alan_Yeni_Hali(0, es, kBos, kOkey, t(S, 5), false).kabul);
}

// indeks 0 is the left cell and 1 the right one. An empty row takes a real tile only on the left,
// and never the okey. A partner must be the equal tile or the okey, and it may also fill a left
// gap. A real tile replacing an okey sends the okey back, which needs room on the rack. A full
// pair takes nothing.
TEST(CiftAlanYeniHali, PairRows)
{
    struct Ornek {
        const char *ad;
        CiftSatiri oyuncu, genel;
        int indeks, tas;
        bool istakadaYer;
        bool kabul, okeyGeri;
        CiftSatiri yeni;
    };
    const CiftSatiri bos;
    const std::vector<Ornek> ornekler = {
        {"an empty row takes a tile on the left", bos, bos, 0, 15, true, true, false, {15, 0}},
        {"not on the right", bos, bos, 1, 15, true, false, false, {}},
        {"never the okey", bos, bos, 0, kOkey, true, false, false, {}},
        {"the equal tile on the right", {15, 0}, bos, 1, 15, true, true, false, {15, 15}},
        {"the okey as a partner", {15, 0}, bos, 0, kOkey, true, true, false, {15, kOkey}},
        {"another tile", {15, 0}, bos, 1, 16, true, false, false, {}},
        {"a left gap", {0, 15}, bos, 0, 15, true, true, false, {15, 15}},
        {"the confirmed row when the own is empty", bos, {15, 0}, 1, 15, true, true, false, {15, 15}},
        {"the okey goes back to the rack", {kOkey, 15}, bos, 0, 15, true, true, true, {15, 15}},
        {"on the right too", {15, kOkey}, bos, 1, 15, true, true, true, {15, 15}},
        {"not with a full rack", {kOkey, 15}, bos, 0, 15, false, false, false, {}},
        {"a full pair", {15, 15}, bos, 0, 15, true, false, false, {}},
    };
    for (const Ornek &o : ornekler) {
        const CiftYerlesim y = Cift_Alan_Yeni_Hali(o.indeks, o.oyuncu, o.genel, kOkey, o.tas, o.istakadaYer);
        EXPECT_EQ(y.kabul, o.kabul) << o.ad;
        EXPECT_EQ(y.okeyGeriAlinir, o.okeyGeri) << o.ad;
        if (o.kabul) {
            EXPECT_EQ(y.yeni, o.yeni) << o.ad;
        }
    }
}

TEST(IslekTas, TilesThatCouldHaveBeenAdded)
{
    const SeriSatiri besSekiz = satir({{5, t(K, 5)}, {6, t(K, 6)}, {7, t(K, 7)}, {8, t(K, 8)}}, 's');
    const SeriSatiri okeyli = satir({{5, t(K, 5)}, {6, kOkey}, {7, t(K, 7)}}, 's');
    const SeriSatiri yediler = satir({{6, t(S, 7)}, {7, t(K, 7)}, {8, t(M, 7)}}, 'e');
    struct Ornek {
        const char *ad;
        SeriSatiri genel;
        int tas;
        bool islek;
    };
    const std::vector<Ornek> ornekler = {
        {"red 9 after red 5-8", besSekiz, t(K, 9), true},
        {"red 4 before it", besSekiz, t(K, 4), true},
        {"red 10 leaves a gap", besSekiz, t(K, 10), false},
        {"yellow 9", besSekiz, t(S, 9), false},
        {"red 6 where the okey stands", okeyli, t(K, 6), true},
        {"black 7 for the set", yediler, t(Y, 7), true},
        {"a 7 the set holds", yediler, t(M, 7), false},
        {"an unmarked row", satir({{7, t(K, 7)}}), t(K, 8), false},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(Seri_Islek_Mi(o.tas, kOkey, kBos, o.genel), o.islek) << o.ad;

    // A 15 is playable where it can replace an okey beside a 15, in either version. A full 15-15
    // pair and an all-zero call are not playable.
    EXPECT_TRUE(Cift_Islek_Mi(15, kOkey, {}, {kOkey, 15}));
    EXPECT_TRUE(Cift_Islek_Mi(15, kOkey, {15, kOkey}, {}));
    EXPECT_FALSE(Cift_Islek_Mi(15, kOkey, {15, 15}, {}));
    EXPECT_FALSE(Cift_Islek_Mi(0, 0, {}, {}));
}

// The result is 's', 'e' or 0. A run needs at least three tiles of one colour, at their own
// columns, with no gap. A set allows an okey on its left and no colour twice. Five cells, four
// colours plus an okey, make no kind. The false okey counts as black 11.
TEST(SeriSatiriTuru, RunsAtTheirColumnsAndSetsSideBySide)
{
    struct Ornek {
        SeriSatiri satir;
        char tur;
    };
    const Ornek ornekler[] = {
        {satir({{7, t(K, 7)}, {8, t(K, 8)}, {9, kOkey}}), 's'},
        {satir({{6, kOkey}, {7, t(K, 7)}, {8, t(K, 8)}}), 's'},
        {satir({{3, t(K, 7)}, {4, t(K, 8)}, {5, t(K, 9)}}), 0},                   // not at its numbers
        {satir({{7, t(K, 7)}, {8, t(M, 8)}, {9, t(K, 9)}}), 0},                   // two colours
        {satir({{7, t(K, 7)}, {9, t(K, 9)}, {10, t(K, 10)}}), 0},                 // a gap
        {satir({{7, t(K, 7)}, {8, t(K, 8)}}), 0},                                 // two tiles
        {satir({{5, kOkey}, {6, t(M, 5)}, {7, t(K, 5)}}), 'e'},                   // okey to the left of a set
        {satir({{5, t(M, 5)}, {6, t(K, 5)}, {7, t(Y, 5)}, {8, t(S, 5)}}), 'e'},
        {satir({{5, t(M, 5)}, {6, t(K, 5)}, {7, t(M, 5)}}), 0},                   // a colour twice
        {satir({{2, t(M, 5)}, {3, t(K, 5)}, {4, t(Y, 5)}, {5, t(S, 5)}, {6, kOkey}}), 0},
        {satir({{11, tas::kSahteOkey}, {12, t(S, 11)}, {13, t(K, 11)}}), 'e'},     // the false okey is the black 11
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(Seri_Satiri_Turu(o.satir, kOkey), o.tur) << o.satir.metin().toStdString();
}

TEST(AcilanPer, PointsAndPairs)
{
    MasaSatirlari oyuncu;
    oyuncu.seri[1] = satir({{7, t(K, 7)}, {8, t(K, 8)}, {9, kOkey}}, 's');                  // 7 + 8 + 9
    oyuncu.seri[2] = satir({{5, t(M, 5)}, {6, kOkey}, {7, t(K, 5)}, {8, t(Y, 5)}}, 'e');    // 4 x 5
    oyuncu.seri[3] = satir({{3, t(M, 3)}});                                                  // no mark yet
    oyuncu.seri[4] = satir({{10, tas::kSahteOkey}, {11, t(S, 11)}, {12, t(K, 11)}}, 'e');  // 3 x 11
    // Okeys count as the number they stand for: 7 + 8 + 9 = 24, four 5s = 20, three 11s = 33. The
    // row without a mark adds nothing. Both counts agree here.
    EXPECT_EQ(Acilan_Per_Puani(1, oyuncu, kOkey), 24 + 20 + 33);
    EXPECT_EQ(Acilan_Per_Sayimi(1, oyuncu, kOkey), 24 + 20 + 33);

    oyuncu.cift[1] = {15, 15};
    oyuncu.cift[2] = {kOkey, 20};
    oyuncu.cift[3] = {kOkey, kOkey};
    oyuncu.cift[4] = {9, 0};
    // With 2 the result counts pair rows: 15-15, okey-20 and okey-okey count, but 9 with an empty
    // partner does not.
    EXPECT_EQ(Acilan_Per_Puani(2, oyuncu, kOkey), 3);
    EXPECT_EQ(Acilan_Per_Sayimi(2, oyuncu, kOkey), 3);

    MasaSatirlari genel;
    for (int r = 1; r <= 4; ++r)
        genel.cift[std::size_t(r)] = {r, r};
    // Rows 1 to 4 filled with {r, r} are not enough; a pair in row 40 is.
    EXPECT_FALSE(Cift_Acan_Var_Mi(genel));
    genel.cift[40] = {7, 7};
    EXPECT_TRUE(Cift_Acan_Var_Mi(genel));

    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Cift_Satiri_Tamam(oyuncu.cift[std::size_t(r)], kOkey), r <= 3) << r;

    EXPECT_TRUE(Cift_Per_Mi(15, 15, kOkey));
    // Two okeys are not a pair for Cift_Per_Mi, yet the okey-okey row counts above as a finished
    // pair row.
    EXPECT_FALSE(Cift_Per_Mi(kOkey, kOkey, kOkey));
    EXPECT_FALSE(Cift_Per_Mi(0, 0, kOkey));
    EXPECT_FALSE(Cift_Per_Mi(15, 16, kOkey));
}

TEST(OtoSeriAc, LaysGroupsIntoFreeRowsAndKeepsATileToDiscard)
{
    const tas::Kural kural{kOkey, 1};
    Istaka g{};
    // Red 3-4-5, a gap, 9s of three colours, a gap, a loose okey and two tiles; on the lower row
    // blue 11-12-13.
    const std::vector<int> ust = {t(K, 3), t(K, 4), t(K, 5), 0, t(M, 9), t(S, 9), t(Y, 9), 0, kOkey, t(M, 2), t(K, 13)};
    std::copy(ust.begin(), ust.end(), g.begin() + 1);
    g[21] = t(M, 11);
    g[22] = t(M, 12);
    g[23] = t(M, 13);
    MasaSatirlari genel, oyuncu;
    genel.seri[1] = satir({{4, 4}});   // row 1 is taken on the table
    // Each group the rack scan finds goes into the first row free on the table. Row 1 is taken, so
    // red 3-4-5 lands in row 2 and the 9s in row 3. slotlar lists the rack slots the tiles came
    // from. The loose okey and the two tiles after it are not laid.
    const std::vector<OtoSeri> laid = Oto_Seri_Ac(g, genel, oyuncu, kural);
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_EQ(laid[0].slotlar, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(laid[0].satir, 2);
    EXPECT_EQ(laid[0].yeni, satir({{3, t(K, 3)}, {4, t(K, 4)}, {5, t(K, 5)}}, 's'));
    EXPECT_EQ(laid[1].satir, 3);
    // The set of 9s lands at columns 9 to 11, the way sets sit beside their number, and the run at
    // columns 3 to 5.
    EXPECT_EQ(laid[1].yeni, satir({{9, t(M, 9)}, {10, t(S, 9)}, {11, t(Y, 9)}}, 'e'));
    // The lower rack row starts at slot 21, and blue 11-12-13 there is laid as a run.
    EXPECT_EQ(laid[2].slotlar, (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(laid[2].yeni.isaret, 's');

    // The last group is not laid when it would take every tile left.
    Istaka son{};
    son[5] = t(K, 3);
    son[6] = t(K, 4);
    son[7] = t(K, 5);
    EXPECT_TRUE(Oto_Seri_Ac(son, genel, oyuncu, kural).empty());
    // With one more tile on the rack the run can be laid and still leave a tile to discard.
    son[1] = t(M, 1);
    EXPECT_EQ(Oto_Seri_Ac(son, genel, oyuncu, kural).size(), 1u);

    // No row free in both versions: nothing is laid.
    MasaSatirlari dolu;
    // The player's own version has every row taken, so even rows free on the table cannot be used.
    for (int r = 1; r <= kSeriSatirSayisi; ++r)
        dolu.seri[std::size_t(r)] = satir({{1, 1}});
    EXPECT_TRUE(Oto_Seri_Ac(g, genel, dolu, kural).empty());
}

TEST(OtoSeriAc, SetsOfHighNumbersEndAtTheirNumberAndNothingRunsPastColumn13)
{
    MasaSatirlari bos;
    const std::vector<int> onikiler = {t(M, 12), t(S, 12), t(K, 12)};
    // Three 12s end at column 12 and fill columns 10 to 12.
    const auto es = Seri_Per_Yerlestir(onikiler, PerTuru::Es, bos, bos, kOkey);
    ASSERT_TRUE(es);
    EXPECT_EQ(es->yeni, satir({{10, t(M, 12)}, {11, t(S, 12)}, {12, t(K, 12)}}, 'e'));
    // In Banko 12-13-1 is a run, but it has no place in a row of 13 columns.
    const std::vector<int> donen = {t(M, 12), t(M, 13), t(M, 1)};
    EXPECT_FALSE(Seri_Per_Yerlestir(donen, PerTuru::Seri, bos, bos, kOkey));
}

// Adjacent equal tiles are laid into the first free pair rows. Row 1 is taken, so the pairs go to
// rows 2, 3 and 4.
TEST(OtoCiftAc, AdjacentEqualTilesWhileThreeTilesAreLeft)
{
    Istaka g{};
    g[1] = 15;
    g[2] = 15;
    g[3] = kOkey;
    // The okeys at slots 3 and 4 are skipped, and the pair search goes on to slot 20.
    g[4] = kOkey;   // two okeys are not a pair here
    g[20] = 9;
    g[21] = 9;      // a pair across the rows
    g[30] = 7;
    g[31] = 7;
    g[35] = 2;
    MasaSatirlari genel, oyuncu;
    genel.cift[1] = {3, 3};
    // A trace of the nine tiles: after 15-15 seven are left, after 9-9 five, and after 7-7 three
    // (two okeys and the 2).
    const std::vector<OtoCift> laid = Oto_Cift_Ac(g, genel, oyuncu, kOkey);
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_EQ(laid[0].slot, 1);
    EXPECT_EQ(laid[0].satir, 2);
    EXPECT_EQ(laid[1].slot, 20);
    EXPECT_EQ(laid[1].satir, 3);
    EXPECT_EQ(laid[2].slot, 30);
    EXPECT_EQ(laid[2].yeni, (CiftSatiri{7, 7}));

    // Fewer than three tiles left stop it: after 15-15 only 4-4 remain, and they stay.
    Istaka az{};
    az[1] = 15;
    az[2] = 15;
    az[3] = 4;
    az[4] = 4;
    // Four tiles: after 15-15 only two are left.
    EXPECT_EQ(Oto_Cift_Ac(az, genel, oyuncu, kOkey).size(), 1u);
}
