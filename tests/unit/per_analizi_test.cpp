// Group classification, the rack scans (Okey finish and points) and the series arranger.
#include "rules/PerAnalizi.h"

#include <gtest/gtest.h>

namespace {

constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }
constexpr int kOkey = t(Y, 11);             // an okey that none of the tiles below happens to be
constexpr tas::Kural kOkeyOyunu{kOkey, 2};
constexpr tas::Kural kYuzbir{kOkey, 1};

// Tiles from slot `ilk` on, 0 leaving a gap.
void diz(Istaka &g, int ilk, std::initializer_list<int> taslar)
{
    for (const int v : taslar)
        g[std::size_t(ilk++)] = v;
}

std::vector<std::size_t> boylar(const std::vector<IstakaGrubu> &gruplar)
{
    std::vector<std::size_t> b;
    for (const IstakaGrubu &g : gruplar)
        b.push_back(g.hucreler.size());
    return b;
}

} // namespace

TEST(PerTuruBul, ClassifiesRunsAndSets)
{
    struct Ornek {
        const char *ad;
        std::vector<int> grup;
        tas::Kural kural;
        PerTuru beklenen;
    };
    const std::vector<Ornek> ornekler = {
        {"blue 5-6-7", {t(M, 5), t(M, 6), t(M, 7)}, kYuzbir, PerTuru::Seri},
        {"5s of three colours", {t(M, 5), t(S, 5), t(K, 5)}, kYuzbir, PerTuru::Es},
        {"a 5 twice", {t(M, 5), t(S, 5), t(M, 5)}, kYuzbir, PerTuru::Yok},
        {"okey as the 5", {kOkey, t(M, 6), t(M, 7)}, kYuzbir, PerTuru::Seri},
        {"12-13-1 in Okey", {t(M, 12), t(M, 13), t(M, 1)}, kOkeyOyunu, PerTuru::Seri},
        {"12-13-1 in Banko", {t(M, 12), t(M, 13), t(M, 1)}, {kOkey, 5}, PerTuru::Seri},
        {"12-13-1 in 101", {t(M, 12), t(M, 13), t(M, 1)}, kYuzbir, PerTuru::Yok},
        {"13-1-2 in Okey", {t(M, 13), t(M, 1), t(M, 2)}, kOkeyOyunu, PerTuru::Yok},
        {"okey first is never a set", {kOkey, t(M, 5), t(S, 5)}, kYuzbir, PerTuru::Yok},
        {"set with an okey after it", {t(M, 5), kOkey, t(S, 5), t(K, 5)}, kYuzbir, PerTuru::Es},
        {"1 after okeys is no run in Okey", {kOkey, t(M, 1), t(M, 2)}, kOkeyOyunu, PerTuru::Yok},
        {"1s make a set in Okey", {t(M, 1), t(S, 1), t(K, 1)}, kOkeyOyunu, PerTuru::Es},
        {"false okey stands for the okey", {t(Y, 10), tas::kSahteOkey, t(Y, 12)}, kYuzbir, PerTuru::Seri},
        {"one tile", {t(K, 9)}, kYuzbir, PerTuru::Seri},
        {"only okeys", {kOkey, kOkey}, kYuzbir, PerTuru::Seri},
        {"a lone empty cell", {0}, kYuzbir, PerTuru::Es},
        {"an empty cell ends a run", {t(M, 3), t(M, 4), 0}, kYuzbir, PerTuru::Yok},
        // Okeys must stand for numbers that exist.
        {"okeys before a 2", {kOkey, kOkey, t(M, 2)}, kOkeyOyunu, PerTuru::Yok},
        {"okey before a 2", {kOkey, t(M, 2), t(M, 3)}, kOkeyOyunu, PerTuru::Seri},
        {"okey after 12-13 in Okey", {t(M, 12), t(M, 13), kOkey}, kOkeyOyunu, PerTuru::Seri},
        {"okey after 12-13 in 101", {t(M, 12), t(M, 13), kOkey}, kYuzbir, PerTuru::Yok},
        {"two okeys after 12-13", {t(M, 12), t(M, 13), kOkey, kOkey}, kOkeyOyunu, PerTuru::Yok},
        // A set has at most four tiles, okeys included, and no colour twice.
        {"four colours and an okey", {t(M, 5), t(S, 5), t(K, 5), t(Y, 5), kOkey}, kYuzbir, PerTuru::Yok},
        {"five 5s", {t(M, 5), t(S, 5), t(K, 5), t(Y, 5), t(S, 5)}, kYuzbir, PerTuru::Yok},
        {"a run of 13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, kYuzbir, PerTuru::Seri},
        {"1..13 and a stray tile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, t(K, 4)}, kOkeyOyunu, PerTuru::Yok},
        {"1..13 and the 1 in Okey", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}, kOkeyOyunu, PerTuru::Seri},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(Per_Turu_Bul(o.grup, o.kural), o.beklenen) << o.ad;
    EXPECT_EQ(perTuruKodu(PerTuru::Seri), QStringLiteral("1"));
    EXPECT_EQ(perTuruKodu(PerTuru::Es), QStringLiteral("3"));
    EXPECT_EQ(perTuruKodu(PerTuru::Yok), QStringLiteral("0"));
}

TEST(OkeyBitis, TheScanReadsAcrossGaps)
{
    // Blue 1-2-3, a gap, blue 4-5-6: one run of six.
    Istaka g{};
    diz(g, 1, {t(M, 1), t(M, 2), t(M, 3), 0, t(M, 4), t(M, 5), t(M, 6)});
    EXPECT_EQ(boylar(Istaka_Grupla(g, Tarama::OkeyBitis, kOkeyOyunu)), (std::vector<std::size_t>{6}));
    // The points scan stops at the gap.
    EXPECT_EQ(boylar(Istaka_Grupla(g, Tarama::Puan, kOkeyOyunu)), (std::vector<std::size_t>{3, 3}));

    // Red, yellow, blue 5, a gap, black 5-6-7: a set of four 5s and black 6-7 left over.
    Istaka h{};
    diz(h, 1, {t(K, 5), t(S, 5), t(M, 5), 0, t(Y, 5), t(Y, 6), t(Y, 7)});
    EXPECT_EQ(boylar(Istaka_Grupla(h, Tarama::OkeyBitis, kOkeyOyunu)), (std::vector<std::size_t>{4}));
}

TEST(OkeyBitis, FinishedHands)
{
    // 14 tiles in melds with gaps between them, and the tile to discard.
    Istaka melds{};
    diz(melds, 1, {t(M, 1), t(M, 2), t(M, 3), t(M, 4), 0, t(S, 7), t(K, 7), t(Y, 7), 0, t(M, 10), t(M, 11), kOkey});
    diz(melds, 21, {t(K, 11), t(K, 12), t(K, 13), t(K, 1), 0, t(S, 3)});
    // Seven pairs of equal tiles or an okey with anything.
    Istaka pairs{};
    diz(pairs, 1, {t(M, 4), t(M, 4), t(K, 9), t(K, 9), kOkey, t(S, 2), 53, 53});
    diz(pairs, 21, {t(Y, 1), t(Y, 1), t(S, 6), t(S, 6), t(M, 13), t(M, 13), 0, t(K, 2)});

    struct Ornek {
        const char *ad;
        Istaka g;
        int secili;
        Bitis beklenen;
    };
    const auto ile = [](Istaka g, int slot, int v) {
        g[std::size_t(slot)] = v;
        return g;
    };
    const std::vector<Ornek> ornekler = {
        {"melds", melds, 26, Bitis::Seri},
        {"melds, the selected tile is the one taken out", melds, 1, Bitis::Yok},
        {"melds and a loose tile with nothing selected", melds, 0, Bitis::Yok},
        {"seven pairs", pairs, 28, Bitis::Cift},
        {"a gap inside a pair", ile(ile(pairs, 8, 0), 9, 53), 28, Bitis::Yok},
        {"thirteen tiles", ile(melds, 26, 0), 1, Bitis::Yok},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(Okey_Bitis_Kontrol(o.g, o.secili, kOkeyOyunu), o.beklenen) << o.ad;
    // The rack itself is left as it was.
    EXPECT_EQ(melds[26], t(S, 3));
}

TEST(IstakaPuan, SumsTheMeldsTheScanFinds)
{
    Istaka g{};
    diz(g, 1, {t(M, 3), t(M, 4), t(M, 5), 0, t(S, 7), t(K, 7), t(Y, 7)});
    EXPECT_EQ(Istaka_Puan_Hesapla(g, kYuzbir), 33);
    // An okey counts as the number it stands for; tiles outside melds count nothing.
    Istaka h{};
    diz(h, 21, {kOkey, t(K, 9), t(K, 10), 0, t(M, 1), t(M, 1)});
    EXPECT_EQ(Istaka_Puan_Hesapla(h, kYuzbir), 8 + 9 + 10);
    EXPECT_EQ(Istaka_Puan_Hesapla(Istaka{}, kYuzbir), 0);
}

TEST(SeriDiz, GathersRunsThenSetsFromTilesInMeldOrder)
{
    // A rack as dealt, in value order.
    Istaka g{};
    diz(g, 1, {t(M, 1), t(S, 1), t(K, 1), t(Y, 1), t(M, 3), t(M, 5), t(M, 6), t(M, 7), t(M, 9)});
    const SeriDizimi d = Olasi_Per_Bul(g);
    EXPECT_EQ(d.metin(), QStringLiteral("5 6 7 0 1 14 27 40 0 3 9"));
    Seri_Diz(g);
    const std::vector<int> beklenen = {5, 6, 7, 0, 1, 14, 27, 40, 0, 3, 9, 0};
    EXPECT_EQ(std::vector<int>(g.begin() + 1, g.begin() + 13), beklenen);

    struct Ornek {
        const char *ad;
        std::vector<int> slotlar;
        const char *metin;
    };
    const std::vector<Ornek> ornekler = {
        {"ascending 1..5 is one run", {t(M, 1), 0, t(M, 2), t(M, 3), t(K, 8), t(M, 4), t(M, 5)}, "1 2 3 4 5 0 34"},
        {"descending is not gathered", {t(M, 5), t(M, 4), t(M, 3), t(M, 2), t(M, 1)}, "5 4 3 2 1"},
        {"a run may end at 13", {t(K, 11), t(K, 12), t(K, 13)}, "37 38 39 0"},
        {"okeys only as their face", {t(M, 4), kOkey, t(M, 6)}, "4 50 6"},
        {"nothing", {}, ""},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(Olasi_Per_Bul(o.slotlar).metin(), QString::fromLatin1(o.metin)) << o.ad;
}

TEST(SeriDiz, ItemsThatDoNotFitLoseGapsNotTiles)
{
    // Ten runs of three, their gaps and one more tile: 41 items for 40 slots.
    SeriDizimi d;
    for (int i = 0; i < 10; ++i)
        d.perler.push_back({1, 2, 3});
    d.kalanlar = {9};
    const Istaka g = d.istaka();
    EXPECT_EQ(Istaka_Tas_Sayisi(g), 31);
    EXPECT_EQ(g[1], 1);
    EXPECT_EQ(g[4], 0);   // the first gaps stay
    EXPECT_EQ(g[40], 9);
}
