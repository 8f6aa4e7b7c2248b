// Tile values, laying out a dealt hand, moving tiles on the rack and the pair arranger.
#include "rules/Taslar.h"

#include <gtest/gtest.h>

namespace {

constexpr int M = 0, S = 1, K = 2, Y = 3;   // blue, yellow, red, black
constexpr int t(int renk, int sayi) { return tas::deger(renk, sayi); }

Istaka raf(std::initializer_list<std::pair<int, int>> slotDeger)
{
    Istaka g{};
    for (const auto &[slot, v] : slotDeger)
        g[std::size_t(slot)] = v;
    return g;
}

std::vector<int> slotlar(const Istaka &g, int ilk, int son)
{
    return {g.begin() + ilk, g.begin() + son + 1};
}

} // namespace

TEST(TasDegeri, ColourAndNumberFollowTheValue)
{
    struct Ornek { int v, renk, sayi; };
    for (const Ornek o : {Ornek{1, M, 1}, {13, M, 13}, {14, S, 1}, {27, K, 1}, {40, Y, 1}, {52, Y, 13}, {0, 0, 0}}) {
        EXPECT_EQ(tas::renk(o.v), o.renk) << o.v;
        EXPECT_EQ(tas::sayi(o.v), o.sayi) << o.v;
    }
}

TEST(TasDegeri, OkeyFollowsTheIndicatorWithinItsColour)
{
    struct Ornek { int gosterge, okey; };
    for (const Ornek o : {Ornek{13, 1}, {52, 40}, {12, 13}, {26, 14}, {39, 27}, {1, 2}, {40, 41}})
        EXPECT_EQ(tas::okeyBul(o.gosterge), o.okey) << o.gosterge;
    // The false okey stands for the okey; other tiles for themselves.
    EXPECT_EQ(tas::vekil(tas::kSahteOkey, 20), 20);
    EXPECT_EQ(tas::vekil(19, 20), 19);
}

TEST(ElDizimi, OkeyHandRunsInAscendingOrderWithBothOkeysLast)
{
    const tas::Kural kural{t(K, 5), 2};
    // 14 tiles of a deal (22 fields, zeros empty) holding both okeys and the indicator red 4.
    const std::vector<int> el = {t(Y, 9), kural.okey, 3, t(K, 4), 0, 53, 1, kural.okey, t(S, 2), 2, 0,
                                 t(M, 13), t(S, 2), 40, 0, 17, t(S, 8), 0, 0, 0, 0, 0};
    const ElDizimi d = Masa_Iskarta_Eli_Diz(el, t(K, 4), kural);
    EXPECT_TRUE(d.gosterge_var);
    // Eight tiles on the upper row, the rest from slot 21, the two okeys right after the last tile.
    EXPECT_EQ(slotlar(d.istaka, 1, 9), (std::vector<int>{1, 2, 3, 13, 15, 15, 17, t(S, 8), 0}));
    EXPECT_EQ(slotlar(d.istaka, 21, 27), (std::vector<int>{t(K, 4), 40, t(Y, 9), 53, kural.okey, kural.okey, 0}));
    EXPECT_EQ(Istaka_Tas_Sayisi(d.istaka), 14);

    const ElDizimi gostergesiz = Masa_Iskarta_Eli_Diz(el, t(M, 5), kural);
    EXPECT_FALSE(gostergesiz.gosterge_var);
}

TEST(ElDizimi, HundredAndOneHandsFillElevenSlotsThenTheLowerRow)
{
    const tas::Kural kural{52, 1};   // an okey that is not in the hand
    for (const int adet : {21, 22}) {
        std::vector<int> el;
        for (int i = 0; i < 22; ++i)
            el.push_back(i < adet ? 2 * i + 1 : 0);
        const ElDizimi d = Masa_Iskarta_Eli_Diz(el, 51, kural);
        for (int s = 1; s <= 40; ++s) {
            const bool dolu = s <= 11 || (s >= 21 && s < 21 + adet - 11);
            EXPECT_EQ(d.istaka[std::size_t(s)] != 0, dolu) << adet << " tiles, slot " << s;
        }
        EXPECT_EQ(d.istaka[1], 1);
        EXPECT_EQ(d.istaka[21], 23);
    }
    // The deal's text form: zeros are empty places, anything unreadable is one too.
    EXPECT_EQ(El_Alanlari(QStringLiteral("5-0-x-7")), (std::vector<int>{5, 0, 0, 7}));
}

TEST(IstakaTasTasi, ShiftsWithinTheRowTowardsTheNearestGap)
{
    struct Ornek {
        const char *ad;
        Istaka once;
        int kaynak, hedef;
        bool tasindi;
        std::vector<std::pair<int, int>> sonra;   // slot, value
    };
    // Row 2 full but for slot 21: dropping on 25 shifts 22..25 left.
    Istaka solaBosluk = raf({});
    for (int s = 22; s <= 40; ++s)
        solaBosluk[std::size_t(s)] = s;
    solaBosluk[3] = 7;
    Istaka dolu = raf({{1, 7}});
    for (int s = 21; s <= 40; ++s)
        dolu[std::size_t(s)] = s;
    const std::vector<Ornek> ornekler = {
        {"into an empty slot", raf({{1, 5}}), 1, 4, true, {{1, 0}, {4, 5}}},
        {"gap to the right", raf({{1, 5}, {4, 6}, {5, 8}}), 1, 4, true, {{1, 0}, {4, 5}, {5, 6}, {6, 8}}},
        {"gap only to the left", solaBosluk, 3, 25, true, {{3, 0}, {21, 22}, {24, 25}, {25, 7}, {26, 26}}},
        {"own gap in the row", raf({{1, 1}, {2, 2}, {3, 3}}), 3, 1, true, {{1, 3}, {2, 1}, {3, 2}}},
        {"full row refuses", dolu, 1, 30, false, {{1, 7}, {30, 30}}},
        {"side tile into the rack", raf({{5, 9}, {41, 12}}), 41, 5, true, {{5, 12}, {6, 9}, {41, 0}}},
        {"pile tile into a full row stays", [&] { Istaka g = dolu; g[43] = 12; return g; }(), 43, 22, false,
         {{43, 12}, {22, 22}}},
        {"empty source", raf({{5, 9}}), 6, 5, false, {{5, 9}}},
    };
    for (const Ornek &o : ornekler) {
        Istaka g = o.once;
        EXPECT_EQ(Istaka_Tas_Tasi(g, o.kaynak, o.hedef), o.tasindi) << o.ad;
        for (const auto &[slot, v] : o.sonra)
            EXPECT_EQ(g[std::size_t(slot)], v) << o.ad << ", slot " << slot;
        if (!o.tasindi) {
            EXPECT_EQ(g, o.once) << o.ad;
        }
    }
}

TEST(IstakaTasTasi, TilesNeverChangeRows)
{
    Istaka g{};
    for (int s = 1; s <= 20; ++s)
        g[std::size_t(s)] = s;
    g[30] = 46;
    // Upper row full, the lower row has gaps: the move into row 1 is still refused.
    EXPECT_FALSE(Istaka_Tas_Tasi(g, 30, 4));
    EXPECT_EQ(g[20], 20);
    EXPECT_EQ(g[21], 0);
}

TEST(IstakaBosYereKoy, UsesTheFirstEmptySlot)
{
    Istaka g = raf({{1, 5}, {2, 6}, {4, 7}});
    EXPECT_EQ(Istaka_Bos_Yere_Koy(g, 9), 3);
    EXPECT_EQ(g[3], 9);
    for (int s = 1; s <= 40; ++s)
        g[std::size_t(s)] = 1;
    EXPECT_EQ(Istaka_Bos_Yere_Koy(g, 9), 0);
    EXPECT_EQ(Yuzbir_Istaka_Taslari_Son_Hali(raf({{1, 5}, {40, 53}})),
              QStringLiteral("5") + QStringLiteral("-0").repeated(38) + QStringLiteral("-53"));
}

TEST(CiftDiz, PairsFirstThenTheRestPacked)
{
    // Three red 5s: one pair, the third joins the leftovers in slot order.
    Istaka g = raf({{2, t(K, 5)}, {3, 9}, {7, t(K, 5)}, {22, 4}, {25, t(K, 5)}, {30, 9}, {41, 11}});
    Cift_Diz(g);
    EXPECT_EQ(slotlar(g, 1, 7), (std::vector<int>{t(K, 5), t(K, 5), 9, 9, 4, t(K, 5), 0}));
    EXPECT_EQ(Istaka_Tas_Sayisi(g), 6);
    EXPECT_EQ(g[41], 11);
}
