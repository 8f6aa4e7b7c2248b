/*
 * Reads and changes the player registry by key: the star image of a rank number, the field values
 * of an entry found by bul, the two boolean flags it may toggle, and reverse lookup by nick. An
 * unknown id or key gives an empty string or changes nothing.
 */
#include "lobby/OyuncuKayitlari.h"

#include "protocol/Wire.h"

int Oyuncu_Yetki_Yildizi(const QString &oid)
{
    int yetki = 0;
    try {
        // Text that isn't a number gives -1, no star.
        yetki = wire::toNumber(oid);
    } catch (const ProtocolError &) {
        return -1;
    }
    // Rank "3" gives 9; 4 and 5 share image 5; anything outside 1 to 9 gives -1.
    switch (yetki) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 9;
    case 4:
    case 5: return 5;
    case 6: return 10;
    case 7: return 11;
    case 8: return 12;
    case 9: return 13;
    default: return -1;
    }
}

namespace {

QString dogruYanlis(bool deger)
{
    return deger ? QStringLiteral("true") : QStringLiteral("false");
}

// "49999" gives "0", "50000" gives "1", "150000" gives "2", 200000 and above give "3"; a
// non-number gives empty.
QString puanSinifi(const QString &puan)
{
    bool sayi = false;
    const qlonglong deger = puan.toLongLong(&sayi);
    if (!sayi)
        return QString();
    if (deger < 50000)
        return QStringLiteral("0");
    if (deger < 100000)
        return QStringLiteral("1");
    if (deger < 200000)
        return QStringLiteral("2");
    return QStringLiteral("3");
}

} // namespace

QString OyuncuKayitlari::Genel_Oyuncu_Sabitleri(int id, const QString &islem) const
{
    const TOyuncuBilgileri *k = bul(id);
    if (!k)
        return QString();
    if (islem == QLatin1String("yetki"))
        return QString::number(k->yetki);
    if (islem == QLatin1String("nrenk"))
        return QString::number(k->n_renk);
    if (islem == QLatin1String("mrenk"))
        return QString::number(k->m_renk);
    if (islem == QLatin1String("nick"))
        return k->nick;
    if (islem == QLatin1String("puan"))
        return k->puan;
    if (islem == QLatin1String("sex"))
        return QString::number(k->sex);
    // A set sikayet_alma reads as "-1", otherwise "0".
    if (islem == QLatin1String("sikayetlist"))
        return k->sikayet_alma ? QStringLiteral("-1") : QStringLiteral("0");
    if (islem == QLatin1String("puanicon"))
        return puanSinifi(k->puan);
    // Both flags come as "true" or "false", the only values Genel_Oyuncu_Sabitleri_Degis accepts.
    if (islem == QLatin1String("engel"))
        return dogruYanlis(k->gozardi_edildi);
    if (islem == QLatin1String("izin"))
        return dogruYanlis(k->ozel_konusma_izin);
    return QString();
}

void OyuncuKayitlari::Genel_Oyuncu_Sabitleri_Degis(int id, const QString &islem, const QString &deger)
{
    TOyuncuBilgileri *k = bul(id);
    // Any value other than exactly "true" or "false", an unknown id, or a key other than "engel"
    // and "izin" changes nothing.
    if (!k || (deger != QLatin1String("true") && deger != QLatin1String("false")))
        return;
    const bool evet = deger == QLatin1String("true");
    if (islem == QLatin1String("engel"))
        k->gozardi_edildi = evet;
    else if (islem == QLatin1String("izin"))
        k->ozel_konusma_izin = evet;
}

QString OyuncuKayitlari::Oyuncu_Ara(const QString &nick) const
{
    // Entries never written have an empty nick; an empty nick names nobody.
    if (nick.isEmpty())
        return QString();
    // The scan runs from the highest id down, so when two entries share a nick the highest id is
    // returned, as text.
    for (int id = kEnBuyukId; id >= 0; --id)
        if (kayitlar_[std::size_t(id)].nick == nick)
            return QString::number(id);
    return QString();
}
