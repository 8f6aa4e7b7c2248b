// The rules of a discard in the tile games that need no window: the remaining-tiles summary the
// discard carries, the 101 opening check with the rows it commits, and the discard's penalty code.
#pragma once

#include "rules/PerSatirlari.h"
#include "rules/Taslar.h"

#include <QString>

#include <vector>

// How many rack slots hold the tile v (the side tile is checked by this count).
int Istakadaki_Sayisi(const Istaka &g, int v);

// The remaining-tiles text: the tiles of slots 1..40 but the selected one joined by "-", then "*",
// the points, "*" and the number of okeys among them. The points are the sum of the numbers of
// the tiles that are not the okey (the false okey counts the okey's number); 202 in 101 and 102
// in "51" while the hand is not opened (el_acti 0); doubled after opening with pairs (el_acti 2).
QString Istaka_Kalan_Bilgisi(const Istaka &g, int secili, const tas::Kural &kural, int el_acti);

// The series points that open a hand of 101 and its kinds: 101, or 51 in "51" (oyun_turu 4). The
// same number is what a hand is worth to its finisher and a penalty costs on the score sheet.
int Acma_Puani(int oyun_turu);

// The opening check of a 101 discard. Either a refusal text, or the working rows that differ from
// the confirmed ones (to be sent as commits) and the opening state that follows. A series opening
// needs acma_puani points (Acma_Puani of the game kind), a pairs opening five pairs; less is
// refused, so rows are never committed by a hand that does not open with them.
struct AcilisKontrolu {
    QString ret;                       // empty: passed
    std::vector<int> seriSatirlari;   // series rows to commit, with their working texts
    std::vector<int> ciftSatirlari;   // pair rows to commit
    int el_acti = 0;
};
AcilisKontrolu Acilis_Kontrolu(const MasaSatirlari &genel, const MasaSatirlari &oyuncu, int el_acti,
                               int seri_cift_acma, int okey, int acma_puani);

// The penalty of a discard of tile tas: discarding the okey, a tile that could have been added to
// a laid meld, and whether everything was taken back this turn. kod is what the discard sends:
// "1" none, "2" take-back, "3" okey, "4" playable tile, "10" okey and take-back, "11" playable tile
// and take-back.
struct AtmaCezasi {
    bool okey_atma_ceza = false;
    bool islektas_atma_ceza = false;
    QString kod;
};
AtmaCezasi Atilan_Tas_Ceza_Kontrol(int tas, int okey, const MasaSatirlari &genel, const MasaSatirlari &oyuncu,
                                   bool geri_toplama_ceza);
