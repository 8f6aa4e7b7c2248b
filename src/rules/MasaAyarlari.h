// The room's allowed game settings and the check of a table's settings against them; the client
// checks before it asks for a table, the service again when the request arrives.
#pragma once

#include <QString>
#include <QStringList>

namespace masa_ayar {

// The allowed settings are 30 fields joined by 0x07: 0 games without partners, 1 partner games,
// 2 to 7 one to eleven hands, 8 to 15 the games (101, Okey, 51, Banko, İhaleli Batak, Nezere,
// Gömülü Batak, Gömülü Nezere), 16 the point limit, 17 nicks from one computer, 18 to 29 the rights
// of assistant administrators. A flag is "-1" (allowed, granted) or "0".
inline constexpr int kAlanSayisi = 30;
inline constexpr int kDenetlenenAlan = 12;   // fields 0 to 11 are checked for a table
inline constexpr int kPuanSiniri = 16;
inline constexpr int kNickSayisi = 17;
inline constexpr int kYardimciHaklari = 18;
inline constexpr int kHakSayisi = 12;

// Rights of assistant administrators, as field numbers.
inline constexpr int kOyunAyarHakki = 18;
inline constexpr int kPuanSiniriHakki = 19;
inline constexpr int kNickSayisiHakki = 20;
inline constexpr int kRenkDesenHakki = 25;

// Hand counts a table may have (1, 3, 5, 7, 9, 11) and the list index of one: (n - 1) / 2.
bool gecerliElSayisi(int el_sayisi);

// The first rule of the room that refuses a table of this game kind (1 to 9; 3 and the card games
// are not checked here), with or without partners and of this many hands: its text, as the table
// settings dialog shows it in its title. Empty when the room allows the table. A list of fewer
// than 12 fields allows nothing.
QString redSebebi(const QStringList &izinli, int oyun_turu, bool esli, int el_sayisi);

// The text shown when the room's allowed settings are not known (yet).
QString bilinmeyenAyarlar();

} // namespace masa_ayar
