// The 101 meld rows on the table: series rows (runs and sets) and pair rows, and the rules that
// decide where a tile may go, whether a discarded tile could have been added to a laid meld,
// how laid points and pairs count, and how runs, sets and pairs are laid from the rack by the
// automatic buttons.
//
// The rules only compute: a placement gives the new row and the effects it asks of its caller
// (take the okey back into the rack, the row to keep for undo); nothing here sends or draws.
#pragma once

#include "rules/PerAnalizi.h"
#include "rules/Taslar.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

// A series row: 13 cells, cell n at index n - 1, and the kind mark once two real tiles decided
// it. In a run the tile of number n stands at position n; a set keeps its tiles side by side.
// Text: the 13 values joined by "-", then "-s" or "-e" when marked.
struct SeriSatiri {
    std::array<int, 13> hucre{};
    char isaret = 0;   // 0 none, 's' run, 'e' set

    int tasSayisi() const;
    bool bos() const { return tasSayisi() == 0; }
    QString metin() const;
    // Reads a row text as sent or stored (a trailing "-" is allowed); missing cells are empty.
    static SeriSatiri oku(const QString &metin);
    bool operator==(const SeriSatiri &) const = default;
};

// A pair row: left and right tile. Text "a-b".
struct CiftSatiri {
    int sol = 0;
    int sag = 0;

    bool bos() const { return sol == 0 && sag == 0; }
    QString metin() const;
    static CiftSatiri oku(const QString &metin);
    bool operator==(const CiftSatiri &) const = default;
};

// One version of all rows of a table: series rows 0..26 (1..26 on the table), pair rows 0..41
// (1..40 on the table). A window keeps two: the confirmed rows the server announced and the
// member's working rows of the current turn.
inline constexpr int kSeriSatirSayisi = 26;
inline constexpr int kCiftSatirSayisi = 40;
struct MasaSatirlari {
    std::array<SeriSatiri, kSeriSatirSayisi + 1> seri{};
    std::array<CiftSatiri, kCiftSatirSayisi + 2> cift{};
};

// The version a placement starts from: the confirmed row when the working row holds fewer tiles.
enum class Surum { Genel, Oyuncu };
Surum Genel_Oyuncu_Sec(const SeriSatiri &oyuncu, const SeriSatiri &genel);
const SeriSatiri &secilenSurum(const SeriSatiri &oyuncu, const SeriSatiri &genel);

// Where a tile goes in a row: a position 1..13, or -1.
struct SatirYeri {
    int konum = -1;
    char isaret = 'n';          // Per_Yeri_Bul: 's', 'e' or 'n'
    bool okeyGeriAlinir = false; // the okey standing at konum goes back to the rack
};
// n is the tile's number (the false okey: the okey's; the okey itself: the clicked column, 0-based),
// c its colour. istakadaYer: whether the rack has an empty slot for an okey taken back.
SatirYeri Seri_Per_Yeri(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer);
SatirYeri Es_Per_Yeri(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer);
SatirYeri Per_Yeri_Bul(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer);

// The outcome of laying one tile into a row.
template <class Satir>
struct Yerlesim {
    bool kabul = false;
    Satir yeni;                   // the new working row
    Satir oncesi;                 // the row before, to keep for undo
    bool okeyGeriAlinir = false;  // put the okey into the rack's first empty slot
};
using SeriYerlesim = Yerlesim<SeriSatiri>;
using CiftYerlesim = Yerlesim<CiftSatiri>;

// Tile tas laid by a click in column sutun (0..12) of a series row.
SeriYerlesim Seri_Alan_Yeni_Hali(int sutun, const SeriSatiri &oyuncu, const SeriSatiri &genel, int okey, int tas,
                                 bool istakadaYer);
// Tile tas laid by a click on tile index 0 (left) or 1 (right) of a pair row.
CiftYerlesim Cift_Alan_Yeni_Hali(int indeks, const CiftSatiri &oyuncu, const CiftSatiri &genel, int okey, int tas,
                                 bool istakadaYer);

// Whether tas could have been added to this laid meld (the discard penalty asks).
bool Seri_Islek_Mi(int tas, int okey, const SeriSatiri &oyuncu, const SeriSatiri &genel);
bool Cift_Islek_Mi(int tas, int okey, const CiftSatiri &oyuncu, const CiftSatiri &genel);

// The kind a series row on the table reads as: 's' a run of one colour whose tiles stand at their
// numbers' columns, 'e' a set of one number in different colours side by side (at most four); the
// okey fills in for any tile. 0 when it is neither: fewer than 3 tiles, a gap, no real tile.
char Seri_Satiri_Turu(const SeriSatiri &satir, int okey);
// A filled pair row: two equal tiles, or a tile and the okey.
bool Cift_Satiri_Tamam(const CiftSatiri &satir, int okey);

// Laid points of the member's own rows. Kind 1: the marked series rows (a run: the sum of its
// positions; a set: its cells times its number). Kind 2: the filled pair rows.
int Acilan_Per_Puani(int tur, const MasaSatirlari &oyuncu, int okey);
// Kind 1 as above; kind 2: the pairs laid (a row of two equal tiles or with an okey counts one).
int Acilan_Per_Sayimi(int tur, const MasaSatirlari &oyuncu, int okey);
// Somebody opened with pairs: more than 4 confirmed pair rows in use.
bool Cift_Acan_Var_Mi(const MasaSatirlari &genel);
// Two rack tiles that the automatic pairs lay: equal, neither empty nor the okey.
bool Cift_Per_Mi(int a, int b, int okey);

// One group laid by the automatic series opening, or one pair by the automatic pairs.
struct OtoSeri {
    std::vector<int> slotlar;   // rack slots to empty
    int satir = 0;              // the series row it fills
    SeriSatiri yeni;            // the new working row
};
struct OtoCift {
    int slot = 0;               // slots slot and slot + 1
    int satir = 0;
    CiftSatiri yeni;
};
// The row a group of the given kind fills, written from the group's cells (the okey's cells are
// blank in the rack scan); empty (no row) when no series row is free in both versions or the
// group would not fit in 13 columns.
struct SeriYerlestirme {
    int satir = 0;
    SeriSatiri yeni;
};
std::optional<SeriYerlestirme> Seri_Per_Yerlestir(std::span<const int> grup, PerTuru tur, const MasaSatirlari &genel,
                                                  const MasaSatirlari &oyuncu, int okey);
// The groups of the rack ("&Otomatik Seri Aç"): every group of 3 or more the scan finds, each in
// the next free row, except a last group that would leave the rack empty.
std::vector<OtoSeri> Oto_Seri_Ac(const Istaka &g, const MasaSatirlari &genel, const MasaSatirlari &oyuncu,
                                 const tas::Kural &kural);
// The pairs of the rack ("Oto. Çift Aç"): adjacent equal tiles, while at least 3 tiles are left.
std::vector<OtoCift> Oto_Cift_Ac(const Istaka &g, const MasaSatirlari &genel, const MasaSatirlari &oyuncu, int okey);
