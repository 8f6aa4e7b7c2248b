/*
 * Rack operations on the 44-entry array: counting and snapshotting the 40 slots, dropping a tile
 * into the first gap, moving a tile with a shift inside its row, laying out a dealt hand in
 * ascending order, and pairing equal tiles. A deal text goes through El_Alanlari to give the
 * values Masa_Iskarta_Eli_Diz lays out; the other functions change a rack in place.
 */
#include "rules/Taslar.h"

int Istaka_Tas_Sayisi(const Istaka &g)
{
    int n = 0;
    for (int i = 1; i <= kIstakaSlotu; ++i)
        if (g[std::size_t(i)] > 0)
            ++n;
    return n;
}

QString Yuzbir_Istaka_Taslari_Son_Hali(const Istaka &g)
{
    QStringList alanlar;
    alanlar.reserve(kIstakaSlotu);
    for (int i = 1; i <= kIstakaSlotu; ++i)
        alanlar << QString::number(g[std::size_t(i)]);
    return alanlar.join(QLatin1Char('-'));
}

int Istaka_Bos_Yere_Koy(Istaka &g, int v)
{
    for (int i = 1; i <= kIstakaSlotu; ++i) {
        // Slots are tried in order, so the upper row fills before the lower.
        if (g[std::size_t(i)] == 0) {
            g[std::size_t(i)] = v;
            return i;
        }
    }
    return 0;
}

bool Istaka_Tas_Tasi(Istaka &g, int kaynak, int hedef)
{
    const bool kaynakGecerli = (kaynak >= 1 && kaynak <= kIstakaSlotu) || kaynak == kYanTasKonumu
                               || kaynak == kYerTasiKonumu;
    if (!kaynakGecerli || hedef < 1 || hedef > kIstakaSlotu || kaynak == hedef)
        return false;
    auto at = [&g](int i) -> int & { return g[std::size_t(i)]; };
    const int tas = at(kaynak);
    if (tas == 0)
        return false;
    if (at(hedef) == 0) {
        at(hedef) = tas;
        at(kaynak) = 0;
        return true;
    }
    // The source is emptied first: a gap it leaves in the target's row is used by the shift.
    at(kaynak) = 0;
    // Example: slots 5 and 6 hold tiles and 7 is empty; moving onto 5 shifts 6 to 7 and 5 to 6,
    // then puts the tile on 5.
    const int siraBasi = hedef <= kSiraSlotu ? 1 : kSiraSlotu + 1;
    const int siraSonu = siraBasi + kSiraSlotu - 1;
    for (int e = hedef + 1; e <= siraSonu; ++e) {
        if (at(e) == 0) {
            for (int i = e; i > hedef; --i)
                at(i) = at(i - 1);
            at(hedef) = tas;
            return true;
        }
    }
    // With no gap to the right, the tiles between the nearest left gap and hedef move one place
    // left, so hedef's old tile ends on hedef - 1.
    for (int e = hedef - 1; e >= siraBasi; --e) {
        if (at(e) == 0) {
            for (int i = e; i < hedef; ++i)
                at(i) = at(i + 1);
            at(hedef) = tas;
            return true;
        }
    }
    // The row has no gap: the source gets its tile back and the rack is as before.
    at(kaynak) = tas;
    return false;
}

std::vector<int> El_Alanlari(const QString &el)
{
    std::vector<int> alanlar;
    const QStringList parcalar = el.split(QLatin1Char('-'));
    for (const QString &p : parcalar) {
        if (alanlar.size() == 22)
            break;
        bool tamam = false;
        const int v = p.toInt(&tamam);
        // Empty text still gives one field, which becomes 0.
        alanlar.push_back(tamam ? v : 0);
    }
    return alanlar;
}

ElDizimi Masa_Iskarta_Eli_Diz(std::span<const int> el, int gosterge, const tas::Kural &kural)
{
    ElDizimi sonuc;
    // In 101 the 12th tile goes to slot 21; in the other games the 9th does.
    const int ustSiraSonu = kural.oyun_turu == 1 ? 11 : 8;
    int j = 1;
    int okeySayisi = 0;
    auto koy = [&](int v) {
        if (j > kIstakaSlotu)
            return;
        sonuc.istaka[std::size_t(j)] = v;
        j = j == ustSiraSonu ? kSiraSlotu + 1 : j + 1;
    };
    // Counting over values 1..53 sorts the hand, and equal values end up side by side; values
    // outside that range are never placed.
    for (int k = 1; k <= tas::kEnBuyukDeger; ++k) {
        for (const int alan : el) {
            if (alan != k)
                continue;
            if (k == gosterge)
                sonuc.gosterge_var = true;
            if (k == kural.okey)
                ++okeySayisi;
            else
                koy(k);
        }
    }
    // The okeys stand together after the last tile, on whichever row that is.
    for (int i = 0; i < okeySayisi && j <= kIstakaSlotu; ++i)
        sonuc.istaka[std::size_t(j++)] = kural.okey;
    return sonuc;
}

void Cift_Diz(Istaka &g)
{
    std::vector<int> liste;
    liste.reserve(kIstakaSlotu);
    for (int i = 1; i < kIstakaSlotu; ++i) {
        // The g[i] > 0 test ends the inner loop once slot i has been paired, so three equal tiles
        // give one pair and a leftover.
        for (int l = i + 1; l <= kIstakaSlotu && g[std::size_t(i)] > 0; ++l) {
            if (g[std::size_t(i)] == g[std::size_t(l)]) {
                liste.push_back(g[std::size_t(i)]);
                liste.push_back(g[std::size_t(l)]);
                g[std::size_t(i)] = 0;
                g[std::size_t(l)] = 0;
            }
        }
    }
    for (int i = 1; i <= kIstakaSlotu; ++i)
        if (g[std::size_t(i)] > 0)
            liste.push_back(g[std::size_t(i)]);
    // Example: 7, 2, 7, 7 in slots 1..4 become 7, 7, 2, 7; slots past the list's length are
    // emptied, and pairs can run across slot 20 into the lower row.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        g[std::size_t(i)] = i <= int(liste.size()) ? liste[std::size_t(i - 1)] : 0;
}
