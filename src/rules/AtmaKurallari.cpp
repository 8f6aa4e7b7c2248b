/*
 * Holds the discard rules as plain functions over the rack and two sets of table rows, the
 * confirmed genel and the player's working oyuncu, returning values and changing nothing. The
 * opening check refuses first on too few points, then on a broken layout, and only then lists the
 * rows to commit and the new opening state. The penalty check decides its code from the okey test,
 * then a scan for a playable row.
 */
#include "rules/AtmaKurallari.h"

int Istakadaki_Sayisi(const Istaka &g, int v)
{
    int n = 0;
    // Slot 0 is never read; rack slots count from 1.
    for (int i = 1; i <= kIstakaSlotu; ++i)
        if (g[std::size_t(i)] == v)
            ++n;
    return n;
}

QString Istaka_Kalan_Bilgisi(const Istaka &g, int secili, const tas::Kural &kural, int el_acti)
{
    QStringList taslar;
    int puan = 0;
    int okeyler = 0;
    for (int i = 1; i <= kIstakaSlotu; ++i) {
        const int v = g[std::size_t(i)];
        // Empty slots and the selected discard are left out of the list, the points and the okey
        // count alike.
        if (v == 0 || i == secili)
            continue;
        taslar << QString::number(v);
        if (kural.okeyMi(v))
            ++okeyler;
        else
            puan += kural.sayiOf(v);
    }
    // An unopened hand reports a fixed value instead of its sum only in kinds 1 and 4; other kinds
    // keep the sum.
    if (el_acti == 0 && kural.oyun_turu == 1)
        puan = 202;
    else if (el_acti == 0 && kural.oyun_turu == 4)
        puan = 102;
    // After a pairs opening a sum of 30 is reported as 60.
    if (el_acti == 2)
        puan *= 2;
    return taslar.join(QLatin1Char('-')) + QLatin1Char('*') + QString::number(puan) + QLatin1Char('*')
           + QString::number(okeyler);
}

int Acma_Puani(int oyun_turu)
{
    return oyun_turu == 4 ? 51 : 101;
}

AcilisKontrolu Acilis_Kontrolu(const MasaSatirlari &genel, const MasaSatirlari &oyuncu, int el_acti,
                               int seri_cift_acma, int okey, int acma_puani)
{
    AcilisKontrolu sonuc;
    sonuc.el_acti = el_acti;
    const QString yetersiz = QStringLiteral("Açılan taşlar yeterli puana ulaşmadı");
    // A series opening is refused when the opened points stay under acma_puani; a pairs opening
    // when Acilan_Per_Puani gives 4 or less.
    if (seri_cift_acma == 1 && el_acti == 0 && Acilan_Per_Puani(1, oyuncu, okey) < acma_puani) {
        sonuc.ret = yetersiz;
        return sonuc;
    }
    if (seri_cift_acma == 2 && el_acti == 0 && Acilan_Per_Puani(2, oyuncu, okey) <= 4) {
        sonuc.ret = yetersiz;
        return sonuc;
    }
    bool bozuk = false;
    // A series row with one or two tiles, or a pair row with exactly one side set, marks the
    // layout broken and refuses the whole discard before any row is listed.
    for (int r = 1; r <= kSeriSatirSayisi; ++r) {
        const int n = oyuncu.seri[std::size_t(r)].tasSayisi();
        bozuk = bozuk || n == 1 || n == 2;
    }
    for (int r = 1; r <= kCiftSatirSayisi + 1; ++r) {
        const CiftSatiri &c = oyuncu.cift[std::size_t(r)];
        bozuk = bozuk || ((c.sol == 0) != (c.sag == 0));
    }
    if (bozuk) {
        sonuc.ret = QStringLiteral("Taş diziliminde hata var");
        return sonuc;
    }
    for (int r = 1; r <= kSeriSatirSayisi; ++r) {
        const SeriSatiri &s = oyuncu.seri[std::size_t(r)];
        // Only rows that are not empty and differ from the confirmed row are listed, so unchanged
        // rows are not committed again.
        if (!s.bos() && !(s == genel.seri[std::size_t(r)]))
            sonuc.seriSatirlari.push_back(r);
    }
    for (int r = 1; r <= kCiftSatirSayisi + 1; ++r) {
        const CiftSatiri &c = oyuncu.cift[std::size_t(r)];
        if (!c.bos() && !(c == genel.cift[std::size_t(r)]))
            sonuc.ciftSatirlari.push_back(r);
    }
    // The new opening state comes from Acilan_Per_Sayimi; an el_acti already above 0 is returned
    // unchanged.
    if (el_acti == 0 && seri_cift_acma == 1 && Acilan_Per_Sayimi(1, oyuncu, okey) >= acma_puani)
        sonuc.el_acti = 1;
    else if (el_acti == 0 && seri_cift_acma == 2 && Acilan_Per_Sayimi(2, oyuncu, okey) > 4)
        sonuc.el_acti = 2;
    return sonuc;
}

AtmaCezasi Atilan_Tas_Ceza_Kontrol(int tas, int okey, const MasaSatirlari &genel, const MasaSatirlari &oyuncu,
                                   bool geri_toplama_ceza)
{
    AtmaCezasi ceza;
    // Discarding the okey skips the playable-tile scan, so the code can only be "3" or "10".
    if (tas == okey) {
        ceza.okey_atma_ceza = true;
    } else {
        // Both row sets are walked by genel's sizes from index 0, and each scan stops at the first
        // row where the tile is playable.
        for (std::size_t r = 0; r < genel.seri.size() && !ceza.islektas_atma_ceza; ++r)
            ceza.islektas_atma_ceza = Seri_Islek_Mi(tas, okey, oyuncu.seri[r], genel.seri[r]);
        for (std::size_t r = 0; r < genel.cift.size() && !ceza.islektas_atma_ceza; ++r)
            ceza.islektas_atma_ceza = Cift_Islek_Mi(tas, okey, oyuncu.cift[r], genel.cift[r]);
    }
    const bool geri = geri_toplama_ceza;
    // A playable tile wins over the okey flag, and take-back picks the second code of each pair.
    if (ceza.islektas_atma_ceza)
        ceza.kod = geri ? QStringLiteral("11") : QStringLiteral("4");
    else if (ceza.okey_atma_ceza)
        ceza.kod = geri ? QStringLiteral("10") : QStringLiteral("3");
    else
        ceza.kod = geri ? QStringLiteral("2") : QStringLiteral("1");
    return ceza;
}
