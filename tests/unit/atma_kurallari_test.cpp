// The discard's remaining-tiles text, the 101 opening check and the discard penalty code.
#include "rules/AtmaKurallari.h"

#include <gtest/gtest.h>

namespace {

constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }

// A run row of `renk` from `ilk` to `son`.
SeriSatiri seri(int renk, int ilk, int son)
{
    SeriSatiri s;
    for (int n = ilk; n <= son; ++n)
        s.hucre[std::size_t(n - 1)] = t(renk, n);
    s.isaret = 's';
    return s;
}

} // namespace

TEST(AtmaKurallari, RemainingTilesText)
{
    const int okey = t(K, 5);
    Istaka g{};
    g[1] = t(M, 5);
    g[3] = okey;
    g[4] = tas::kSahteOkey;
    g[22] = t(K, 9);
    struct Ornek {
        int oyun_turu, el_acti;
        const char *metin;
    };
    for (const Ornek o : {Ornek{2, 0, "5-31-53*10*1"}, {1, 0, "5-31-53*202*1"}, {1, 1, "5-31-53*10*1"},
                          {1, 2, "5-31-53*20*1"}, {4, 0, "5-31-53*102*1"}}) {
        EXPECT_EQ(Istaka_Kalan_Bilgisi(g, 22, {okey, o.oyun_turu}, o.el_acti), QString::fromLatin1(o.metin))
            << o.oyun_turu << "/" << o.el_acti;
    }
    EXPECT_EQ(Istakadaki_Sayisi(g, okey), 1);
    EXPECT_EQ(Istakadaki_Sayisi(g, t(S, 1)), 0);
}

// A run row that is refused when the run total is short of the needed points, whatever its length,
// and checked for layout only once the points suffice.
TEST(AtmaKurallari, OpeningCheckBeforeA101Discard)
{
    const int okey = t(Y, 13);
    // The opening threshold for kind 1, checked as 101 below, which every later call passes as its
    // last argument.
    const int yuzbir = Acma_Puani(1);
    // An empty table: nothing confirmed yet, so every filled row of the player's table is judged.
    const MasaSatirlari genel;
    MasaSatirlari oyuncu;
    // 1..13 in blue is 91 points. With red 2-4 it is 100: one short of opening, so refused rather
    // than committed without opening the hand.
    oyuncu.seri[1] = seri(M, 1, 13);
    // Red 3-4 adds 7, giving 98: the points check refuses it before the two-tile row is looked at.
    oyuncu.seri[2] = seri(K, 3, 4);
    EXPECT_EQ(Acilis_Kontrolu(genel, oyuncu, 0, 1, okey, yuzbir).ret, QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
    // Red 5-6 adds 11, giving 102, so the points now pass and the two-tile row is what fails.
    oyuncu.seri[2] = seri(K, 5, 6);
    AcilisKontrolu k = Acilis_Kontrolu(genel, oyuncu, 0, 1, okey, yuzbir);
    EXPECT_EQ(k.ret, QStringLiteral("Taş diziliminde hata var"));   // a row of two tiles
    // Red 2-4 adds 9, giving 100, one point short.
    oyuncu.seri[2] = seri(K, 2, 4);
    EXPECT_EQ(Acilis_Kontrolu(genel, oyuncu, 0, 1, okey, yuzbir).ret, QStringLiteral("Açılan taşlar yeterli puana ulaşmadı"));
    oyuncu.seri[2] = seri(K, 2, 5);   // 101
    k = Acilis_Kontrolu(genel, oyuncu, 0, 1, okey, yuzbir);
    EXPECT_TRUE(k.ret.isEmpty());
    // Both filled run rows are listed, in row order.
    EXPECT_EQ(k.seriSatirlari, (std::vector<int>{1, 2}));
    EXPECT_EQ(k.el_acti, 1);
    // "51" opens with 51 points; the other kinds need 101.
    EXPECT_EQ(yuzbir, 101);
    EXPECT_EQ(Acma_Puani(4), 51);
    MasaSatirlari elli;
    elli.seri[1] = seri(K, 9, 13);   // 55
    // 55 reaches the 51 of kind 4 but not the 101 of kind 1.
    EXPECT_EQ(Acilis_Kontrolu(genel, elli, 0, 1, okey, Acma_Puani(4)).el_acti, 1);
    EXPECT_FALSE(Acilis_Kontrolu(genel, elli, 0, 1, okey, yuzbir).ret.isEmpty());

    // Pairs: four are refused, five open the hand; a row already confirmed is not sent again.
    MasaSatirlari ciftler;
    MasaSatirlari onayli;
    // Rows 1 to 4 each hold two identical tiles, values 1 to 4.
    for (int r = 1; r <= 4; ++r)
        ciftler.cift[std::size_t(r)] = {r, r};
    EXPECT_FALSE(Acilis_Kontrolu(onayli, ciftler, 0, 2, okey, yuzbir).ret.isEmpty());
    // The okey pairs with any tile, so row 5 counts as a fifth pair.
    ciftler.cift[5] = {okey, 9};
    onayli.cift[1] = {1, 1};
    k = Acilis_Kontrolu(onayli, ciftler, 0, 2, okey, yuzbir);
    EXPECT_TRUE(k.ret.isEmpty());
    // Row 1 matches the confirmed table's row 1, so only rows 2 to 5 are returned.
    EXPECT_EQ(k.ciftSatirlari, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(k.el_acti, 2);
    ciftler.cift[6] = {9, 0};
    // A pair row with one empty cell is a layout error, even with the third argument at 2.
    EXPECT_EQ(Acilis_Kontrolu(onayli, ciftler, 2, 2, okey, yuzbir).ret, QStringLiteral("Taş diziliminde hata var"));
}

TEST(AtmaKurallari, PenaltyCodes)
{
    const int okey = t(Y, 13);
    MasaSatirlari genel;
    const MasaSatirlari oyuncu;
    genel.seri[3] = seri(K, 5, 8);
    // A pair made of the okey and yellow 2, which a yellow 2 can take over when it is discarded.
    genel.cift[7] = {okey, t(S, 2)};
    struct Ornek {
        const char *ad;
        int tas;
        bool geri;
        const char *kod;
    };
    for (const Ornek o : {Ornek{"a plain tile", t(M, 2), false, "1"},
                          {"after taking back", t(M, 2), true, "2"},
                          {"the okey", okey, false, "3"},
                          {"the okey after taking back", okey, true, "10"},
                          {"red 9 fits the red run", t(K, 9), false, "4"},
                          {"yellow 2 takes the pair's okey", t(S, 2), true, "11"}}) {
        // The same tile yields a different code when the take-back flag is set: blue 2 gives 1 or
        // 2, and the okey gives 3 or 10.
        EXPECT_EQ(Atilan_Tas_Ceza_Kontrol(o.tas, okey, genel, oyuncu, o.geri).kod, QString::fromLatin1(o.kod)) << o.ad;
    }
}
