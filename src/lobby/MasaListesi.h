// The room's table list lstviewmasalar: one row per open table, with the 105 seat buttons that
// lie over its first 21 rows.
#pragma once

#include <QString>
#include <array>

class Fields;
class OyuncuKayitlari;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace MasaListesi {

inline constexpr int kEnBuyukMasa = 150;
inline constexpr int kButonSatiri = 21;
inline constexpr int kButonSutunu = 5;   // four seats and the spectator button
inline constexpr int kSatirYuksekligi = 17;
inline constexpr int kIlkSatirUstu = 23;  // list coordinates of the first row's top

// Columns of the list: the caption, then the sub-items 0 to 6.
enum Sutun { kAd = 0, kAyarlar = 1, kOyuncu1 = 2, kMasaNo = 6, kIzleyici = 7, kSutunSayisi = 8 };
// The row image of a game kind and the seat image of a free seat (main image list).
inline constexpr int kOyunTuruTabani = 268;
inline constexpr int kBosKoltukResmi = 4;

// The seat colours of a table: entry 0 the name and settings columns, entries 1 to 4 the seats.
using MasaRenkleri = std::array<int, 5>;

struct Koltuk {
    int id = 0;
    QString nick;
};

// The settings text of a record: hands + " El", then ",Esli" and ",Cezalı".
QString Ayar_Yazisi(const Fields &alanlar);
// Seat k (1 to 4) of a record: fields 15 to 18, each member id + 0x07 + nick.
Koltuk Koltuk_Oku(const Fields &alanlar, int k);
// The seat image: 4 for a free seat, otherwise from the seat member's registry entry; -1 when
// the id lies outside the registry.
int Koltuk_Resmi(const OyuncuKayitlari &kayitlar, int id);

// What a row shows of a table record.
struct MasaKaydi {
    QString no;        // field 0 as sent
    QString ad;
    int oyunTuru = 0;
    QString ayarlar;   // Ayar_Yazisi
    QString izleyici;
    std::array<Koltuk, 4> koltuklar;
};
// Reads a table record (fields separated by 0x08); throws ProtocolError on a missing or bad field.
MasaKaydi Masa_Oku(const Fields &alanlar);

// Makes the list with its columns (no sorting).
QTreeWidget *Gorunum(QWidget *parent);
// Fills a row from a table record; the seat colours come from the registry and are written to
// renkler.
void Satiri_Doldur(QTreeWidgetItem *satir, const MasaKaydi &masa, const OyuncuKayitlari &kayitlar,
                   MasaRenkleri &renkler);
// The first row whose "Masa No" is no, or nullptr.
QTreeWidgetItem *Satir_Bul(QTreeWidget *liste, const QString &no);
// The row under a point of the list (list coordinates, not viewport coordinates), or nullptr.
QTreeWidgetItem *Noktadaki_Satir(QTreeWidget *liste, int x, int y);

// The name of a seat button: "btnoyna_" + row + "_" + column.
QString Buton_Adi(int satir, int sutun);
// Reads row and column from a seat button's name; false when it is not such a name.
bool Buton_Yeri(const QString &ad, int &satir, int &sutun);
// Makes the seat button of row satir and column sutun on the list, hidden.
QPushButton *Buton_Olustur(QTreeWidget *liste, int satir, int sutun);

} // namespace MasaListesi
