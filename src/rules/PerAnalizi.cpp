/*
 * Per_Turu_Bul classifies consecutive cells as run, set or neither, and the rack scans build on
 * it: Istaka_Grupla grows a group slot by slot while Per_Turu_Bul still accepts it, and
 * Okey_Bitis_Kontrol and Istaka_Puan_Hesapla read those groups. Olasi_Per_Bul instead matches
 * fixed meld templates against the rack values, and SeriDizimi turns its result into text or a
 * rack that Seri_Diz copies back.
 */
#include "rules/PerAnalizi.h"

#include <array>

QString perTuruKodu(PerTuru tur)
{
    return QString::number(int(tur));
}

PerTuru Per_Turu_Bul(std::span<const int> grup, const tas::Kural &kural)
{
    const int boy = int(grup.size());
    // jr is the first real (non-okey) tile, whose colour and number every other tile is measured
    // against; with none found the group counts as a run.
    int jr = -1;
    for (int j = 0; j < boy; ++j) {
        if (!kural.okeyMi(grup[std::size_t(j)])) {
            jr = j;
            break;
        }
    }
    if (jr < 0)
        return PerTuru::Seri;
    const int cr = kural.renkOf(grup[std::size_t(jr)]);
    const int nr = kural.sayiOf(grup[std::size_t(jr)]);

    // Run: every real tile at its number counted from the first; the okeys before and after the
    // real tiles must stand for numbers that exist (1..13, or up to 14 where a 1 follows a 13).
    const int baslangic = nr - jr;
    const int enBuyuk = kural.birOnDortOlur() ? 14 : 13;
    bool seri = nr != 0 && baslangic >= 1 && baslangic + boy - 1 <= enBuyuk;
    // Set: at most four tiles, one number, every real tile of another colour; the reference tile
    // must be the first cell. An empty cell is a set only alone, so a gap never holds on to the
    // okey after it.
    bool es = boy <= 4 && jr == 0 && (nr != 0 || boy == 1);
    unsigned renkler = 0;
    // The loop stops once both tests have failed; renkler keeps one bit per colour seen, so a
    // repeated colour ends the set.
    for (int j = jr; j < boy && (seri || es); ++j) {
        const int v = grup[std::size_t(j)];
        if (kural.okeyMi(v))
            continue;
        const int c = kural.renkOf(v);
        const int n = kural.sayiOf(v);
        // A 1 counts as 14 whenever it is not the first cell, so after leading okeys (jr > 0) a
        // first real 1 reads as 14 against nr = 1 and breaks the run.
        const int seriSayisi = kural.birOnDortOlur() && n == 1 && j > 0 ? 14 : n;
        if (c != cr || seriSayisi != nr + (j - jr))
            seri = false;
        if (n != nr || (renkler & (1u << c)) != 0)
            es = false;
        renkler |= 1u << c;
    }
    if (seri)
        return PerTuru::Seri;
    return es ? PerTuru::Es : PerTuru::Yok;
}

std::vector<IstakaGrubu> Istaka_Grupla(const Istaka &g, Tarama tarama, const tas::Kural &kural, int disari)
{
    std::vector<IstakaGrubu> gruplar;
    IstakaGrubu grup;
    // A closed group is kept only with 3 or more cells; the variable is reset after the move so it
    // can start the next group.
    auto kapat = [&](IstakaGrubu &kapanan) {
        if (kapanan.hucreler.size() >= 3) {
            kapanan.tur = Per_Turu_Bul(kapanan.hucreler, kural);
            gruplar.push_back(std::move(kapanan));
        }
        kapanan = {};
    };
    for (int s = 1; s <= kIstakaSlotu; ++s) {
        int v = s == disari ? 0 : g[std::size_t(s)];
        if (v == 0 && tarama == Tarama::OkeyBitis)
            continue;
        if (tarama == Tarama::OtoSeri && kural.okeyMi(v))
            v = 0;
        if (tarama == Tarama::OtoSeri && s == kSiraSlotu + 1 && grup.hucreler.size() >= 3)
            kapat(grup);
        grup.slotlar.push_back(s);
        grup.hucreler.push_back(v);
        // Greedy growth: when the new cell makes the group no meld, it is taken back, the group
        // closes and the cell starts a new group. E.g. 5,6,7,9 of one colour: the 9 closes 5,6,7.
        if (Per_Turu_Bul(grup.hucreler, kural) == PerTuru::Yok) {
            grup.slotlar.pop_back();
            grup.hucreler.pop_back();
            kapat(grup);
            grup.slotlar.push_back(s);
            grup.hucreler.push_back(v);
        }
    }
    kapat(grup);
    return gruplar;
}

Bitis Okey_Bitis_Kontrol(const Istaka &g, int secili, const tas::Kural &kural)
{
    // Works on a copy with the discard slot emptied; a secili outside the slots empties nothing.
    Istaka raf = g;
    if (secili >= 1 && secili <= kIstakaSlotu)
        raf[std::size_t(secili)] = 0;
    for (int s = 1; s <= kIstakaSlotu; ++s)
        if (raf[std::size_t(s)] < 0 || raf[std::size_t(s)] > tas::kEnBuyukDeger)
            return Bitis::Yok;
    if (Istaka_Tas_Sayisi(raf) != 14)
        return Bitis::Yok;

    // This scan skips empty slots, so its cells are all tiles; the hand is a finished run hand
    // when the kept groups cover all 14.
    std::size_t perdeki = 0;
    for (const IstakaGrubu &grup : Istaka_Grupla(raf, Tarama::OkeyBitis, kural))
        perdeki += grup.hucreler.size();
    if (perdeki == 14)
        return Bitis::Seri;

    int cift = 0;
    // Pairs come from adjacent slots, and after a pair the loop skips its second tile so pairs
    // never overlap: 7,8,8 pairs slots 2 and 3.
    for (int k = 1; k < kIstakaSlotu; ++k) {
        const int a = raf[std::size_t(k)];
        const int b = raf[std::size_t(k + 1)];
        if (a > 0 && b > 0 && (a == b || kural.okeyMi(a) || kural.okeyMi(b))) {
            ++cift;
            ++k;
        }
    }
    return cift == 7 ? Bitis::Cift : Bitis::Yok;
}

int Istaka_Puan_Hesapla(const Istaka &g, const tas::Kural &kural)
{
    int toplam = 0;
    for (const IstakaGrubu &grup : Istaka_Grupla(g, Tarama::Puan, kural)) {
        const int boy = int(grup.hucreler.size());
        // Only the first real tile is needed; its position p gives the number of the first cell.
        // E.g. run okey,5,6: p = 2, bas = 4, 3*4 + 3 = 15 = 4+5+6. Okeys alone add nothing.
        for (int p = 1; p <= boy; ++p) {
            const int v = grup.hucreler[std::size_t(p - 1)];
            if (kural.okeyMi(v))
                continue;
            const int n = kural.sayiOf(v);
            if (grup.tur == PerTuru::Seri) {
                const int bas = n - p + 1;
                toplam += boy * bas + boy * (boy - 1) / 2;
            } else if (grup.tur == PerTuru::Es) {
                toplam += boy * n;
            }
            break;
        }
    }
    return toplam;
}

namespace {

// A meld template: the first boy values of degerler, shifted by 13*c + b, are the values looked
// for; seri decides how far b may go.
struct Sablon {
    std::array<int, 5> degerler;
    int boy;
    bool seri;
};

// Runs of 5, 4, 3, then sets of four colours and the four sets of three colours.
constexpr std::array<Sablon, 8> kSablonlar = {{
    {{1, 2, 3, 4, 5}, 5, true},
    {{1, 2, 3, 4}, 4, true},
    {{1, 2, 3}, 3, true},
    {{1, 14, 27, 40}, 4, false},
    {{1, 14, 27}, 3, false},
    {{14, 27, 40}, 3, false},
    {{1, 27, 40}, 3, false},
    {{1, 14, 40}, 3, false},
}};
// Once this many melds are recorded, further complete candidates are given back like incomplete
// ones.
constexpr std::size_t kAdaySiniri = 61;

} // namespace

SeriDizimi Olasi_Per_Bul(std::span<const int> slotlar)
{
    std::vector<int> is(slotlar.begin(), slotlar.end());
    SeriDizimi sonuc;
    std::vector<int> aday;
    for (const Sablon &sablon : kSablonlar) {
        // A run may start at 1 and end at 13; a set at any number.
        const int sonB = sablon.seri ? 13 - sablon.boy : 12;
        for (int c = 0; c <= 3; ++c) {
            for (int b = 0; b <= sonB; ++b) {
                aday.clear();
                int e = 0;
                // Entries are matched left to right against the next template value only, so a
                // meld is found only when its tiles stand in meld order; matched entries are
                // zeroed so no tile is used twice, and 0 entries never match.
                for (int &v : is) {
                    if (v != 0 && v == sablon.degerler[std::size_t(e)] + 13 * c + b) {
                        aday.push_back(v);
                        v = 0;
                        if (++e == sablon.boy)
                            break;
                    }
                }
                if (e == sablon.boy && sonuc.perler.size() < kAdaySiniri) {
                    sonuc.perler.push_back(aday);
                    continue;
                }
                // An incomplete candidate gives its tiles back to the first free entries.
                for (const int v : aday) {
                    for (int &yer : is) {
                        if (yer == 0) {
                            yer = v;
                            break;
                        }
                    }
                }
            }
        }
    }
    for (const int v : is)
        if (v != 0)
            sonuc.kalanlar.push_back(v);
    return sonuc;
}

SeriDizimi Olasi_Per_Bul(const Istaka &g)
{
    // Index 0 of the rack is left out.
    return Olasi_Per_Bul(std::span<const int>(g.data() + 1, kIstakaSlotu));
}

QString SeriDizimi::metin() const
{
    QStringList ogeler;
    for (const std::vector<int> &per : perler) {
        for (const int v : per)
            ogeler << QString::number(v);
        // E.g. one meld 5 6 7 and a rest of 9 give "5 6 7 0 9".
        ogeler << QStringLiteral("0");
    }
    for (const int v : kalanlar)
        ogeler << QString::number(v);
    return ogeler.join(QLatin1Char(' '));
}

Istaka SeriDizimi::istaka() const
{
    std::vector<int> ogeler;
    for (const std::vector<int> &per : perler) {
        ogeler.insert(ogeler.end(), per.begin(), per.end());
        ogeler.push_back(0);
    }
    ogeler.insert(ogeler.end(), kalanlar.begin(), kalanlar.end());
    // Walks back from the end removing 0 separators until the items fit or the start is reached;
    // erase returns the position after the removed item, so the next decrement reaches the one
    // before it.
    for (auto it = ogeler.end(); int(ogeler.size()) > kIstakaSlotu && it != ogeler.begin();) {
        --it;
        if (*it == 0)
            it = ogeler.erase(it);
    }
    Istaka g{};
    for (int i = 1; i <= kIstakaSlotu && i <= int(ogeler.size()); ++i)
        g[std::size_t(i)] = ogeler[std::size_t(i - 1)];
    return g;
}

void Seri_Diz(Istaka &g)
{
    const Istaka dizilmis = Olasi_Per_Bul(g).istaka();
    // Only slots 1..kIstakaSlotu are copied; index 0 and positions after the last slot keep their
    // values.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        g[std::size_t(i)] = dizilmis[std::size_t(i)];
}
