// The player registry: one record per member id (0 to 32000), written when the member enters the
// room and never cleared, so that a member who left can still be named by id.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

struct TOyuncuBilgileri {
    QString nick;
    int yetki = 0;
    int id = 0;
    int n_renk = 0;
    int sex = 0;
    QString masa;
    QString puan;
    int m_renk = 0;
    int avatar_id = 0;
    bool gozardi_edildi = false;
    bool ozel_konusma_izin = false;
    bool sikayet_alma = false;
};

// The star image (star and status list) of a privilege level given as text; -1 when the level
// has no star (any number other than 1 to 9, or no number at all).
int Oyuncu_Yetki_Yildizi(const QString &oid);

// A colour value of the protocol (red in the lowest byte, then green, then blue).
inline QColor renkDegeri(int deger)
{
    return QColor(deger & 0xFF, (deger >> 8) & 0xFF, (deger >> 16) & 0xFF);
}

class OyuncuKayitlari {
public:
    static constexpr int kEnBuyukId = 32000;

    OyuncuKayitlari() : kayitlar_(kEnBuyukId + 1) {}

    static bool gecerliId(int id) { return id >= 0 && id <= kEnBuyukId; }

    // The entry of an id; nullptr outside 0 to 32000.
    const TOyuncuBilgileri *bul(int id) const { return gecerliId(id) ? &kayitlar_[std::size_t(id)] : nullptr; }
    TOyuncuBilgileri *bul(int id) { return gecerliId(id) ? &kayitlar_[std::size_t(id)] : nullptr; }

    // One value of an entry as text ("yetki", "nrenk", "mrenk", "nick", "puan", "sex",
    // "sikayetlist", "puanicon", "engel", "izin"); empty for an unknown islem, an id outside the
    // registry or a value that cannot be worked out.
    QString Genel_Oyuncu_Sabitleri(int id, const QString &islem) const;
    // "engel" and "izin" take "true" or "false"; anything else changes nothing.
    void Genel_Oyuncu_Sabitleri_Degis(int id, const QString &islem, const QString &deger);
    // The id of the last entry whose nick is exactly nick; empty when there is none.
    QString Oyuncu_Ara(const QString &nick) const;

private:
    std::vector<TOyuncuBilgileri> kayitlar_;
};
