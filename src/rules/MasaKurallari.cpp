/*
 * Stateless helpers for a game table: game kind checks and labels, seat-to-screen position mapping
 * in both directions, and the turn clock's text.
 */
#include "rules/MasaKurallari.h"

namespace masa {

bool tasOyunu(int oyun_turu)
{
    return oyun_turu >= 1 && oyun_turu <= 5;
}

QString oyunTuruAdi(int oyun_turu)
{
    static const char16_t *const kAdlar[] = {u"101 Oyunu", u"Okey Oyunu", u"Kastet", u"51 Oyunu", u"Banko",
                                             u"Batak", u"Nezere", u"Gömülü Batak", u"Gömülü Nezere", u"Pişti"};
    if (oyun_turu < 1 || oyun_turu > 10)
        return {};
    return QString::fromUtf16(kAdlar[oyun_turu - 1]);
}

int gerekenOyuncu(int oyun_turu)
{
    return oyun_turu == 8 || oyun_turu == 9 ? 3 : 4;
}

int goreliKonum(int koltuk, int koltuk_no)
{
    // Seat 3 seen from seat 2 gives 3 - 2 + 1 = 2 (right); from spectator seat 5, seat 1 gives -3,
    // wrapped to 1.
    int r = koltuk - koltuk_no + 1;
    if (r < 1)
        r += kKoltukSayisi;
    return r;
}

int konumdakiKoltuk(int konum, int koltuk_no)
{
    int s = koltuk_no + konum - 1;
    if (s > kKoltukSayisi)
        s -= kKoltukSayisi;
    return s;
}

QString sureMetni(int saniye)
{
    if (saniye < 0)
        saniye = 0;
    // E.g. 125 seconds give "02:05"; minutes above 99 keep all their digits.
    auto iki = [](int n) { return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n); };
    return iki(saniye / 60) + QLatin1Char(':') + iki(saniye % 60);
}

} // namespace masa
