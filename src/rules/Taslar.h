// Tile values of the tile games and the rack they stand on: plain values, no widgets, shared by
// the client and the local service.
//
// A tile is an int: 0 no tile, 1..52 a tile of colour (v - 1) / 13 (0 blue, 1 yellow, 2 red,
// 3 black) and number v - 13 * colour (1..13), 53 the false okey. The false okey stands for the
// tile the okey has replaced, so wherever a rule needs its colour and number it uses the okey's.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

namespace tas {

inline constexpr int kSahteOkey = 53;
inline constexpr int kBosYuz = 54;      // picture frame of a blank face (face down, okey on the table)
inline constexpr int kEnBuyukDeger = 53;

// Truncating division, so a value 0 gives colour 0 and number 0.
constexpr int renk(int v) { return (v - 1) / 13; }
constexpr int sayi(int v) { return v - 13 * renk(v); }
constexpr int deger(int renk, int sayi) { return 13 * renk + sayi; }
constexpr bool gecerli(int v) { return v >= 1 && v <= kEnBuyukDeger; }

// The okey of a hand: the indicator's successor in its colour, the 1 after a 13.
constexpr int okeyBul(int gosterge) { return sayi(gosterge) == 13 ? gosterge - 12 : gosterge + 1; }
// The tile a value stands for: the false okey stands for the okey's value.
constexpr int vekil(int v, int okey) { return v == kSahteOkey ? okey : v; }

// What the rules need to know of the hand and the game: the okey, and the game kind (1 "101",
// 2 Okey, 3 Kastet, 4 "51", 5 Banko).
struct Kural {
    int okey = 0;
    int oyun_turu = 2;
    // In Okey and Banko a 1 may follow a 13 in a run.
    bool birOnDortOlur() const { return oyun_turu == 2 || oyun_turu == 5; }
    bool okeyMi(int v) const { return v == okey; }
    int renkOf(int v) const { return renk(vekil(v, okey)); }
    int sayiOf(int v) const { return sayi(vekil(v, okey)); }
};

} // namespace tas

// The rack: positions 1..40 are the two rows of slots (1..20 the upper row, 21..40 the lower),
// 41 the side tile, 42 unused, 43 the pile tile. Index 0 is unused.
inline constexpr int kIstakaSlotu = 40;
inline constexpr int kSiraSlotu = 20;
inline constexpr int kYanTasKonumu = 41;
inline constexpr int kYerTasiKonumu = 43;
using Istaka = std::array<int, 44>;

// Number of slots 1..40 holding a tile.
int Istaka_Tas_Sayisi(const Istaka &g);
// The rack snapshot: the 40 slot values joined by "-".
QString Yuzbir_Istaka_Taslari_Son_Hali(const Istaka &g);
// Puts v into the first empty slot; the slot used, or 0 when the rack is full.
int Istaka_Bos_Yere_Koy(Istaka &g, int v);

// Moves the tile at position kaynak (1..40, 41 or 43) to slot hedef (1..40). An empty slot takes it
// directly; into an occupied slot the tiles of hedef's row shift one place towards the nearest gap,
// looking right first. Tiles never change rows. Returns false, leaving everything as it was, when
// hedef's row has no gap, the source is empty or the positions are out of range.
bool Istaka_Tas_Tasi(Istaka &g, int kaynak, int hedef);

// A dealt hand laid out on the rack: values in ascending order from slot 1, the upper row taking
// 11 tiles in 101 and 8 in the other games before the lower row starts at slot 21; the okeys last.
struct ElDizimi {
    Istaka istaka{};
    bool gosterge_var = false;   // the hand holds the indicator tile
};
ElDizimi Masa_Iskarta_Eli_Diz(std::span<const int> el, int gosterge, const tas::Kural &kural);
// The hand fields of a deal text ("5-0-17-..."), at most 22; a field that is not a number is 0.
std::vector<int> El_Alanlari(const QString &el);

// "Çift Diz": equal tiles side by side (each tile with the first equal tile after it), then the
// rest in slot order, packed from slot 1. Positions 41..43 are kept.
void Cift_Diz(Istaka &g);
