/*
 * Checks a room's list of allowed settings against a requested table and returns the refusal text,
 * or an empty string when the table is allowed. Fields 0 and 1 gate unpaired and paired games,
 * fields 2 to 7 the hand counts and fields 8 to 11 the game kinds.
 */
#include "rules/MasaAyarlari.h"

namespace masa_ayar {

bool gecerliElSayisi(int el_sayisi)
{
    // Only the odd counts 1 to 11 pass.
    return el_sayisi >= 1 && el_sayisi <= 11 && el_sayisi % 2 == 1;
}

QString bilinmeyenAyarlar()
{
    return QStringLiteral("Salonun oyun ayarları alınamadı.");
}

QString redSebebi(const QStringList &izinli, int oyun_turu, bool esli, int el_sayisi)
{
    // A list shorter than kDenetlenenAlan counts as settings not received.
    if (izinli.size() < kDenetlenenAlan)
        return bilinmeyenAyarlar();
    // Only the exact text "0" closes a field; any other text leaves it open.
    const auto kapali = [&](int alan) { return izinli[alan] == QLatin1String("0"); };
    if (kapali(0) && !esli)
        return QStringLiteral("Eşsiz oyunlar iptal edilmiştir.");
    if (kapali(1) && esli)
        return QStringLiteral("Eşli oyunlar iptal edilmiştir.");
    // 7 hands checks field 2 + 3 = 5; a count that fails gecerliElSayisi skips this check
    // entirely.
    if (gecerliElSayisi(el_sayisi) && kapali(2 + (el_sayisi - 1) / 2))
        return QString::number(el_sayisi) + QStringLiteral(" ellik oyunlar iptal edilmiştir.");
    struct Oyun {
        int tur;
        int alan;
        const char16_t *metin;
    };
    static constexpr Oyun oyunlar[] = {
        {1, 8, u"101 oyunu iptal edilmiştir."},
        {2, 9, u"Okey oyunu iptal edilmiştir.."},
        {4, 10, u"51 oyunu iptal edilmiştir."},
        {5, 11, u"Banko oyunu iptal edilmiştir."},
    };
    for (const Oyun &o : oyunlar)
        if (o.tur == oyun_turu && kapali(o.alan))
            return QString::fromUtf16(o.metin);
    return {};
}

} // namespace masa_ayar
