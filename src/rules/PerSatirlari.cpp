/*
 * Meld rows exist in two versions, confirmed and working: Seri_Alan_Yeni_Hali and
 * Cift_Alan_Yeni_Hali pick a base row and ask Seri_Per_Yeri, Es_Per_Yeri or Per_Yeri_Bul where a
 * tile may go, returning the new row with an undo copy. Seri_Islek_Mi and Cift_Islek_Mi test a
 * discard against a laid row, the point functions read the member's rows, and Oto_Seri_Ac and
 * Oto_Cift_Ac fill free rows from the rack, writing each placement into a working copy so the next
 * one finds the next free row.
 */
#include "rules/PerSatirlari.h"

namespace {

bool konumGecerli(int konum)
{
    return konum >= 1 && konum <= 13;
}

// First and last occupied positions (1-based), 0 when the row is empty.
struct Uclar {
    int ilk = 0;
    int son = 0;
};
Uclar uclar(const SeriSatiri &satir)
{
    Uclar u;
    for (int i = 1; i <= 13; ++i) {
        if (satir.hucre[std::size_t(i - 1)] != 0) {
            if (u.ilk == 0)
                u.ilk = i;
            u.son = i;
        }
    }
    return u;
}

int hucre(const SeriSatiri &satir, int konum)
{
    return satir.hucre[std::size_t(konum - 1)];
}

// A position outside 1..13 becomes -1, which callers treat as refused; the okey flag is kept only
// with a valid position.
SatirYeri yer(int konum, bool okeyGeri = false)
{
    SatirYeri y;
    y.konum = konumGecerli(konum) ? konum : -1;
    y.okeyGeriAlinir = y.konum > 0 && okeyGeri;
    return y;
}

} // namespace

int SeriSatiri::tasSayisi() const
{
    int n = 0;
    for (const int v : hucre)
        if (v != 0)
            ++n;
    return n;
}

QString SeriSatiri::metin() const
{
    QStringList alanlar;
    for (const int v : hucre)
        alanlar << QString::number(v);
    if (isaret != 0)
        alanlar << QString(QLatin1Char(isaret));
    return alanlar.join(QLatin1Char('-'));
}

SeriSatiri SeriSatiri::oku(const QString &metin)
{
    SeriSatiri satir;
    const QStringList alanlar = metin.split(QLatin1Char('-'));
    // Fields that are not numbers read as 0. A 14th field marks the row only if it is "s" or "e",
    // so the empty field after a trailing "-" leaves it unmarked.
    for (int i = 0; i < alanlar.size() && i < 13; ++i)
        satir.hucre[std::size_t(i)] = alanlar[i].toInt();
    if (alanlar.size() > 13) {
        const QString isaret = alanlar[13];
        if (isaret == QLatin1String("s") || isaret == QLatin1String("e"))
            satir.isaret = char(isaret[0].unicode());
    }
    return satir;
}

QString CiftSatiri::metin() const
{
    return QString::number(sol) + QLatin1Char('-') + QString::number(sag);
}

CiftSatiri CiftSatiri::oku(const QString &metin)
{
    const QStringList alanlar = metin.split(QLatin1Char('-'));
    CiftSatiri satir;
    satir.sol = alanlar.value(0).toInt();
    satir.sag = alanlar.value(1).toInt();
    return satir;
}

Surum Genel_Oyuncu_Sec(const SeriSatiri &oyuncu, const SeriSatiri &genel)
{
    return oyuncu.tasSayisi() < genel.tasSayisi() ? Surum::Genel : Surum::Oyuncu;
}

const SeriSatiri &secilenSurum(const SeriSatiri &oyuncu, const SeriSatiri &genel)
{
    return Genel_Oyuncu_Sec(oyuncu, genel) == Surum::Genel ? genel : oyuncu;
}

SatirYeri Seri_Per_Yeri(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer)
{
    const Uclar u = uclar(satir);
    // The row's colour is that of its last real tile, taken through vekil; an empty row has -1.
    int satirRengi = -1;
    for (const int v : satir.hucre)
        if (v != 0 && v != okey)
            satirRengi = tas::renk(tas::vekil(v, okey));
    // The okey goes to an end chosen by the clicked column, and a run touching column 1 or 13
    // grows only at its other end. E.g. tiles at 4..6, click in column 9 (sutun 10): position 7.
    if (tas == okey) {
        const int sutun = n + 1;
        if (u.ilk > 1 && sutun <= u.ilk)
            return yer(u.ilk - 1);
        if (u.son <= 12 && sutun > u.son)
            return yer(u.son + 1);
        if (u.ilk == 1)
            return yer(u.son + 1);
        if (u.son == 13)
            return yer(u.ilk - 1);
        // Inside the run: the okey counts as a tile of its own colour at the clicked number.
        n = sutun - 1;
        c = tas::renk(okey);
    }
    if (c != satirRengi || !konumGecerli(n))
        return {};
    const int orada = hucre(satir, n);
    // A real tile may take a cell the okey holds only when the rack has room for the okey; the
    // okey never replaces an okey.
    if (orada == okey && orada != 0) {
        if (!istakadaYer || tas == okey)
            return {};
        return yer(n, true);
    }
    if (orada != 0)
        return {};
    // An empty cell is accepted only beside an end: with tiles at 4..6, a 7 of the row's colour
    // goes to 7, an 8 is refused.
    return n == u.ilk - 1 || n == u.son + 1 ? yer(n) : SatirYeri{};
}

SatirYeri Es_Per_Yeri(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer)
{
    int gercek = 0;
    int okeyler = 0;
    int sonOkey = 0;
    int sonRenk = -1;
    int sonSayi = -1;
    for (int i = 1; i <= 13; ++i) {
        const int v = hucre(satir, i);
        if (v == 0)
            continue;
        if (v == okey) {
            ++okeyler;
            sonOkey = i;
        } else {
            ++gercek;
            // Colour and number come from the last real tile, and the new tile is compared with
            // that tile only; an exact copy of any real tile in the row is refused.
            sonRenk = tas::renk(tas::vekil(v, okey));
            sonSayi = tas::sayi(tas::vekil(v, okey));
            if (v == tas)
                return {};
        }
    }
    const bool okeyMi = tas == okey;
    if (!okeyMi && (c == sonRenk || n != sonSayi))
        return {};
    if (gercek >= 4)
        return {};
    if (gercek + okeyler >= 4) {
        // A full set: a real tile takes the place of its okey.
        if (okeyMi || !istakadaYer || okeyler == 0)
            return {};
        // Only the okey found last in the row can be replaced, and only by a real tile while the
        // rack has room.
        return yer(sonOkey, true);
    }
    const Uclar u = uclar(satir);
    // An okey goes to the end nearer its click; a real tile goes right for numbers below 7, else
    // left. E.g. set at 1..3 and a 9: left end 0 is out, so position 4.
    int konum = 0;
    if (okeyMi) {
        const int sutun = n + 1;
        if (sutun <= u.ilk)
            konum = u.ilk - 1;
        else if (sutun >= u.son + 2)
            konum = u.son + 1;
        else
            konum = sutun <= 7 ? u.son + 1 : u.ilk - 1;
    } else {
        konum = n < 7 ? u.son + 1 : u.ilk - 1;
    }
    // A set against an end of the row grows at its other end.
    if (konum < 1)
        konum = u.son + 1;
    else if (konum > 13)
        konum = u.ilk - 1;
    return yer(konum);
}

SatirYeri Per_Yeri_Bul(int n, int c, const SeriSatiri &satir, int okey, int tas, bool istakadaYer)
{
    SatirYeri y = Seri_Per_Yeri(n, c, satir, okey, tas, istakadaYer);
    if (y.konum >= 0) {
        y.isaret = 's';
        return y;
    }
    y = Es_Per_Yeri(n, c, satir, okey, tas, istakadaYer);
    if (y.konum >= 0) {
        y.isaret = 'e';
        return y;
    }
    return {};
}

SeriYerlesim Seri_Alan_Yeni_Hali(int sutun, const SeriSatiri &oyuncu, const SeriSatiri &genel, int okey, int tas,
                                 bool istakadaYer)
{
    const SeriSatiri &taban = secilenSurum(oyuncu, genel);
    SeriYerlesim sonuc;
    sonuc.oncesi = taban;
    sonuc.yeni = taban;
    // A full row, an empty hand tile or a column outside 0..12 returns the row unchanged with
    // kabul false.
    if (taban.tasSayisi() >= 13 || tas == 0 || sutun < 0 || sutun > 12)
        return sonuc;
    const bool okeyMi = tas == okey;
    const int n = okeyMi ? sutun : tas::sayi(tas::vekil(tas, okey));
    const int c = tas::renk(tas::vekil(tas, okey));

    SatirYeri y;
    if (taban.isaret == 's') {
        y = Seri_Per_Yeri(n, c, taban, okey, tas, istakadaYer);
    } else if (taban.isaret == 'e') {
        y = Es_Per_Yeri(n, c, taban, okey, tas, istakadaYer);
    } else if (taban.bos()) {
        // An empty row takes a real tile at its own number's position, so a run started here keeps
        // tile n at position n; a lone okey is refused.
        if (!okeyMi)
            y = yer(n);
    } else if (okeyMi) {
        // The checks run in order and a later one overrides: tiles at 1..2, click column 5 gives k
        // = 6 > 2, so position 3.
        const Uclar u = uclar(taban);
        const int k = sutun + 1;
        int konum = -1;
        if (u.ilk == 1)
            konum = u.son + 1;
        if (u.son == 13)
            konum = u.ilk - 1;
        if (k < u.ilk)
            konum = u.ilk - 1;
        if (k > u.son)
            konum = u.son + 1;
        y = yer(konum);
    } else {
        y = Per_Yeri_Bul(n, c, taban, okey, tas, istakadaYer);
    }
    if (y.konum < 1)
        return sonuc;
    const int orada = hucre(taban, y.konum);
    if (orada != 0 && !(y.okeyGeriAlinir && orada == okey))
        return sonuc;
    sonuc.kabul = true;
    sonuc.okeyGeriAlinir = y.okeyGeriAlinir;
    sonuc.yeni.hucre[std::size_t(y.konum - 1)] = tas;
    // Only the run and set rules mark a row, and only an unmarked one; the empty-row and okey
    // branches leave it unmarked.
    if (taban.isaret == 0 && (y.isaret == 's' || y.isaret == 'e'))
        sonuc.yeni.isaret = y.isaret;
    return sonuc;
}

CiftYerlesim Cift_Alan_Yeni_Hali(int indeks, const CiftSatiri &oyuncu, const CiftSatiri &genel, int okey, int tas,
                                 bool istakadaYer)
{
    const CiftSatiri &taban = oyuncu.bos() ? genel : oyuncu;
    CiftYerlesim sonuc;
    sonuc.oncesi = taban;
    sonuc.yeni = taban;
    if (tas == 0)
        return sonuc;
    const bool okeyMi = tas == okey;
    const int a = taban.sol;
    const int b = taban.sag;
    // An empty row starts only with a real tile clicked on the left; a half-filled row takes an
    // equal tile or the okey; a full row takes a real tile equal to its partner in place of the
    // okey, when the rack has room.
    if (a == 0 && b == 0) {
        if (okeyMi || indeks != 0)
            return sonuc;
        sonuc.yeni.sol = tas;
    } else if (b == 0) {
        if (tas != a && !okeyMi)
            return sonuc;
        sonuc.yeni.sag = tas;
    } else if (a == 0) {
        if (tas != b && !okeyMi)
            return sonuc;
        sonuc.yeni.sol = tas;
    } else if (a == okey && b == tas && !okeyMi && istakadaYer) {
        sonuc.yeni.sol = tas;
        sonuc.okeyGeriAlinir = true;
    } else if (b == okey && a == tas && !okeyMi && istakadaYer) {
        sonuc.yeni.sag = tas;
        sonuc.okeyGeriAlinir = true;
    } else {
        return sonuc;
    }
    sonuc.kabul = true;
    return sonuc;
}

bool Seri_Islek_Mi(int tas, int okey, const SeriSatiri &oyuncu, const SeriSatiri &genel)
{
    const SeriSatiri &satir = secilenSurum(oyuncu, genel);
    if (satir.isaret == 0)
        return false;
    int ilkGercek = 0;
    for (const int v : satir.hucre) {
        if (v != 0 && v != okey) {
            ilkGercek = v;
            break;
        }
    }
    if (ilkGercek == 0)
        return false;
    const int n = tas::sayi(tas::vekil(tas, okey));
    const int c = tas::renk(tas::vekil(tas, okey));
    const int satirRengi = tas::renk(tas::vekil(ilkGercek, okey));
    const int satirSayisi = tas::sayi(tas::vekil(ilkGercek, okey));
    // In a run the tile fits at its number's position if the okey holds it, or if that cell is
    // empty with a filled neighbour: with a run at 4..6, a 7 fits, a 9 does not.
    if (satir.isaret == 's') {
        if (c != satirRengi || !konumGecerli(n))
            return false;
        const int orada = hucre(satir, n);
        if (orada == okey)
            return true;
        if (orada != 0)
            return false;
        return (n > 1 && hucre(satir, n - 1) != 0) || (n < 13 && hucre(satir, n + 1) != 0);
    }
    // In a set the tile fits when it has the set's number and the same tile value is not yet in
    // the row.
    if (n != satirSayisi)
        return false;
    for (const int v : satir.hucre)
        if (v != okey && v == tas)
            return false;
    return true;
}

bool Cift_Islek_Mi(int tas, int okey, const CiftSatiri &oyuncu, const CiftSatiri &genel)
{
    if (oyuncu.bos() && genel.bos())
        return false;
    const CiftSatiri &satir = oyuncu.bos() ? genel : oyuncu;
    return (satir.sol == okey && satir.sag == tas) || (satir.sag == okey && satir.sol == tas);
}

char Seri_Satiri_Turu(const SeriSatiri &satir, int okey)
{
    const Uclar u = uclar(satir);
    // The span from the first to the last tile must be at least 3 long and without a gap.
    if (u.ilk == 0 || u.son - u.ilk + 1 < 3)
        return 0;
    std::vector<int> hucreler;
    int ilkGercek = 0;
    for (int i = u.ilk; i <= u.son; ++i) {
        const int v = hucre(satir, i);
        if (v == 0)
            return 0;
        if (v != okey && ilkGercek == 0)
            ilkGercek = i;
        hucreler.push_back(v);
    }
    if (ilkGercek == 0)
        return 0;
    const tas::Kural kural{okey, 1};
    const int sayi = kural.sayiOf(hucre(satir, ilkGercek));
    // A run counts only if its first real tile stands at its number's column: 5,6,7 at positions
    // 5..7 give 's', at 1..3 they do not.
    if (Per_Turu_Bul(hucreler, kural) == PerTuru::Seri && sayi == ilkGercek)
        return 's';
    if (hucreler.size() > 4)
        return 0;
    unsigned renkler = 0;
    for (const int v : hucreler) {
        if (v == okey)
            continue;
        const unsigned bit = 1u << kural.renkOf(v);
        if (kural.sayiOf(v) != sayi || (renkler & bit) != 0)
            return 0;
        renkler |= bit;
    }
    return 'e';
}

bool Cift_Satiri_Tamam(const CiftSatiri &satir, int okey)
{
    return satir.sol != 0 && satir.sag != 0 && (satir.sol == satir.sag || satir.sol == okey || satir.sag == okey);
}

namespace {

int seriPuani(const MasaSatirlari &oyuncu, int okey)
{
    int toplam = 0;
    for (const SeriSatiri &satir : oyuncu.seri) {
        if (satir.isaret == 's') {
            // A run scores the sum of its occupied positions, okeys included (tiles at 9..11 give
            // 30); a set scores its tile count, okeys included, times its first real tile's
            // number.
            for (int i = 1; i <= 13; ++i)
                if (hucre(satir, i) != 0)
                    toplam += i;
        } else if (satir.isaret == 'e') {
            int sayi = 0;
            for (const int v : satir.hucre) {
                if (v != 0 && v != okey) {
                    sayi = tas::sayi(tas::vekil(v, okey));
                    break;
                }
            }
            toplam += satir.tasSayisi() * sayi;
        }
    }
    return toplam;
}

} // namespace

int Acilan_Per_Puani(int tur, const MasaSatirlari &oyuncu, int okey)
{
    // Any kind other than 1 counts rows with both cells filled, without checking that they pair.
    if (tur == 1)
        return seriPuani(oyuncu, okey);
    int dolu = 0;
    for (const CiftSatiri &satir : oyuncu.cift)
        if (satir.sol != 0 && satir.sag != 0)
            ++dolu;
    return dolu;
}

int Acilan_Per_Sayimi(int tur, const MasaSatirlari &oyuncu, int okey)
{
    if (tur == 1)
        return seriPuani(oyuncu, okey);
    int ciftler = 0;
    for (const CiftSatiri &satir : oyuncu.cift)
        if (Cift_Satiri_Tamam(satir, okey))
            ++ciftler;
    return ciftler;
}

bool Cift_Acan_Var_Mi(const MasaSatirlari &genel)
{
    int dolu = 0;
    for (const CiftSatiri &satir : genel.cift)
        if (!satir.bos())
            ++dolu;
    return dolu > 4;
}

bool Cift_Per_Mi(int a, int b, int okey)
{
    return a != 0 && b != 0 && a != okey && b != okey && a == b;
}

std::optional<SeriYerlestirme> Seri_Per_Yerlestir(std::span<const int> grup, PerTuru tur, const MasaSatirlari &genel,
                                                  const MasaSatirlari &oyuncu, int okey)
{
    const int boy = int(grup.size());
    if (tur == PerTuru::Yok || boy == 0 || boy > 13)
        return std::nullopt;
    int satir = 0;
    for (int r = 1; r <= kSeriSatirSayisi && satir == 0; ++r)
        if (genel.seri[std::size_t(r)].bos() && oyuncu.seri[std::size_t(r)].bos())
            satir = r;
    int p = 0;
    // p is the first cell holding a real tile; blanks and okeys before it are placed by position
    // only.
    while (p < boy && (grup[std::size_t(p)] == okey || grup[std::size_t(p)] == 0))
        ++p;
    if (satir == 0 || p == boy)
        return std::nullopt;
    const int n = tas::sayi(tas::vekil(grup[std::size_t(p)], okey));
    // A run starts n - p columns in so tile n lands at column n. A set starts at its number's
    // column, or above 9 ends there: three 11s fill 9..11, three 5s fill 5..7.
    const int bas = tur == PerTuru::Seri ? n - p : (n > 9 ? n + 1 - boy : n);
    // A run that would run past the 13th column (a 1 after a 13) does not fit a row.
    if (bas < 1 || bas + boy - 1 > 13)
        return std::nullopt;
    SeriYerlestirme sonuc;
    sonuc.satir = satir;
    for (int j = 0; j < boy; ++j)
        sonuc.yeni.hucre[std::size_t(bas + j - 1)] = grup[std::size_t(j)];
    sonuc.yeni.isaret = tur == PerTuru::Seri ? 's' : 'e';
    return sonuc;
}

std::vector<OtoSeri> Oto_Seri_Ac(const Istaka &g, const MasaSatirlari &genel, const MasaSatirlari &oyuncu,
                                 const tas::Kural &kural)
{
    std::vector<OtoSeri> laid;
    // Each placement is written into this copy so the next group finds the next free row; genel
    // stays as given.
    MasaSatirlari calisma = oyuncu;
    int kalan = Istaka_Tas_Sayisi(g);
    const std::vector<IstakaGrubu> gruplar = Istaka_Grupla(g, Tarama::OtoSeri, kural);
    for (std::size_t i = 0; i < gruplar.size(); ++i) {
        const IstakaGrubu &grup = gruplar[i];
        const int boy = int(grup.hucreler.size());
        // The member must keep a tile to discard.
        if (i + 1 == gruplar.size() && boy >= kalan)
            continue;
        const auto yer = Seri_Per_Yerlestir(grup.hucreler, grup.tur, genel, calisma, kural.okey);
        if (!yer)
            continue;
        calisma.seri[std::size_t(yer->satir)] = yer->yeni;
        kalan -= boy;
        laid.push_back({grup.slotlar, yer->satir, yer->yeni});
    }
    return laid;
}

std::vector<OtoCift> Oto_Cift_Ac(const Istaka &g, const MasaSatirlari &genel, const MasaSatirlari &oyuncu, int okey)
{
    std::vector<OtoCift> laid;
    Istaka raf = g;
    MasaSatirlari calisma = oyuncu;
    int kalan = Istaka_Tas_Sayisi(raf);
    for (int i = 1; i <= kIstakaSlotu; ++i) {
        const int a = raf[std::size_t(i)];
        if (a == 0)
            continue;
        // E.g. 7,7,9,9 in slots 1..4: the 7s are laid, leaving 2 tiles, so the 9s stay.
        if (kalan < 3)
            break;
        if (i == kIstakaSlotu || !Cift_Per_Mi(a, raf[std::size_t(i + 1)], okey))
            continue;
        int satir = 0;
        for (int r = 1; r <= kCiftSatirSayisi && satir == 0; ++r)
            if (genel.cift[std::size_t(r)].bos() && calisma.cift[std::size_t(r)].bos())
                satir = r;
        if (satir == 0)
            break;
        const CiftSatiri yeni{a, raf[std::size_t(i + 1)]};
        calisma.cift[std::size_t(satir)] = yeni;
        // Emptying both slots makes the next step skip the pair's second tile.
        raf[std::size_t(i)] = 0;
        raf[std::size_t(i + 1)] = 0;
        kalan -= 2;
        laid.push_back({i, satir, yeni});
    }
    return laid;
}
