// Meld analysis of a rack: which consecutive tiles form a run or a set, whether an Okey rack is a
// finished hand, the rack's points and the series arranger of "Seri Diz". Plain values in and out;
// the client and the local service decide with the same functions.
//
// A run is tiles of one colour with consecutive numbers, a set is tiles of one number in
// different colours (at most four). The okey may stand for any tile; the false okey (53) is the
// tile the okey replaced.
#pragma once

#include "rules/Taslar.h"

#include <QString>

#include <span>
#include <vector>

enum class PerTuru { Yok = 0, Seri = 1, Es = 3 };
// The kind as the rules write it: "1" run, "3" set, "0" neither.
QString perTuruKodu(PerTuru tur);

// Classifies a group of consecutive tiles. A cell holds a tile value; 0 is a cell of value 0 (an
// empty slot where a scan reads one), not an absent cell. Okeys take part in neither test, so a
// group of okeys only is a run; a group whose first cell is an okey is never a set, and in Okey
// and Banko a group whose first real tile is a 1 after okeys is no run (the 1 after a 13 counts
// as 14 only after a real tile).
PerTuru Per_Turu_Bul(std::span<const int> grup, const tas::Kural &kural);

// How a scan reads the rack.
enum class Tarama {
    OkeyBitis,   // empty slots skipped, okeys as themselves
    Puan,        // an empty slot is a cell 0 and closes a group
    OtoSeri,     // empty slots and okeys are cells 0; a group of 3 or more also closes at slot 21
};
struct IstakaGrubu {
    std::vector<int> slotlar;    // the slots of the group's tiles (slot of a cell 0 included)
    std::vector<int> hucreler;   // the cells as read
    PerTuru tur = PerTuru::Yok;
};
// The groups of at least 3 cells that a scan of slots 1..40 closes, in slot order. disari: a slot
// taken out for the scan (its tile read as absent), 0 for none.
std::vector<IstakaGrubu> Istaka_Grupla(const Istaka &g, Tarama tarama, const tas::Kural &kural, int disari = 0);

// Whether the rack, without the tile of slot secili (the one to be discarded), is a finished Okey
// hand: exactly 14 tiles, read by the scan into melds of at least 3 ("Seri"), or standing as seven
// adjacent pairs of equal tiles or an okey with any tile ("Cift").
enum class Bitis { Yok = 0, Seri = 1, Cift = 2 };
Bitis Okey_Bitis_Kontrol(const Istaka &g, int secili, const tas::Kural &kural);

// The points of the melds the scan finds: a run is the sum of the numbers its tiles stand for,
// a set its length times its number.
int Istaka_Puan_Hesapla(const Istaka &g, const tas::Kural &kural);

// "Seri Diz": runs of 5, 4 and 3 and then sets are gathered from the rack, each only from tiles
// standing in the meld's order; the rest follows in rack order. The okeys are matched only as
// their face values.
struct SeriDizimi {
    std::vector<std::vector<int>> perler;
    std::vector<int> kalanlar;
    // The items text: each meld followed by "0", then the rest, separated by spaces.
    QString metin() const;
    // The rack slots 1..40 written item by item, a "0" leaving its slot empty. Should the items
    // not fit, the gaps are dropped from the end so that no tile is lost.
    Istaka istaka() const;
};
SeriDizimi Olasi_Per_Bul(std::span<const int> slotlar);
SeriDizimi Olasi_Per_Bul(const Istaka &g);
// Lays the rack out by Olasi_Per_Bul; positions 41..43 are kept.
void Seri_Diz(Istaka &g);
