// The pictures the program draws for itself: the image lists the windows index into, the chat
// icons, the member icons and backgrounds the web server hands out, and a few window pictures.
//
// Everything is drawn with QPainter on QImage (no fonts, no widgets), so the local service can
// use it without a QGuiApplication. Each list is drawn once, on its first use, and kept; the
// functions are safe to call from any thread. An index outside a list gives a fully transparent
// picture of the list's size, never a crash.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace Artwork {

// ---------------------------------------------------------------------------------------------
// The room window's main image list: 16 x 16, indexes 0 to 278.
//   0, 1       member icons by sex (index sex - 1): 0 man, 1 woman. The member list, the table
//              window's player list and the seat columns of members below level 1 use them.
//   2, 3       seat icons of a manager (index sex + 1): 2 man, 3 woman.
//   4          a free seat.
//   5 to 9     unused.
//   10 to 264  the 255 avatars: avatar n (1 to 255) is image n + 9.
//   265        the member card shown in the member list's narrow second column.
//   266 to 268 unused.
//   269 to 278 game kinds: kind k (1 to 10) is image 268 + k. Tile games (tiles with a mark):
//              1 "101 Oyunu", 2 "Okey Oyunu", 3 "Kastet", 4 "51 Oyunu", 5 "Banko"; card games
//              (cards with a suit): 6 "Batak", 7 "Nezere", 8 "Gömülü Batak", 9 "Gömülü Nezere",
//              10 "Pişti".
// ---------------------------------------------------------------------------------------------
inline constexpr int kListeBoyu = 16;
inline constexpr int kAnaResimSayisi = 279;
inline constexpr int kUyeErkek = 0;
inline constexpr int kUyeKadin = 1;
inline constexpr int kKoltukYoneticiErkek = 2;
inline constexpr int kKoltukYoneticiKadin = 3;
inline constexpr int kKoltukBos = 4;
inline constexpr int kAvatarSayisi = 255;
inline constexpr int kUyeKarti = 265;
inline constexpr int kOyunTuruTabani = 268;
inline constexpr int kOyunTuruSayisi = 10;

inline constexpr int avatarIndeksi(int avatar) { return avatar + 9; }
inline constexpr int oyunTuruIndeksi(int oyunTuru) { return kOyunTuruTabani + oyunTuru; }

QImage anaResim(int index);

// ---------------------------------------------------------------------------------------------
// The star and status list: 16 x 16, indexes 0 to 14. One list serves privilege stars, points
// classes, spectators and friends, so some pictures play two parts.
//   0   bronze star: privilege level 1; points class 0 (below 50000)
//   1   blue bead: a member without a star; points class 1 (50000 to 99999); the room marker of
//       the room list popup
//   2   gold star: level 2; points class 2 (100000 to 199999)
//   3   gold cup: points class 3 (200000 and above)
//   4   eye: a spectator at a table
//   5   red star: levels 4 and 5
//   6   unused
//   7   grey figure: a friend who is offline
//   8   crown: a gold member
//   9   orange star with a ring: level 3
//   10  green badge with a star: level 6
//   11  blue badge with a star: level 7
//   12  purple badge with a star: level 8
//   13  black badge with a gold star: level 9
//   14  green figure: a friend who is online
// ---------------------------------------------------------------------------------------------
inline constexpr int kYildizSayisi = 15;
enum Yildiz : int {
    kYildizBronz = 0,
    kYildizBoncuk = 1,
    kYildizAltin = 2,
    kYildizKupa = 3,
    kYildizIzleyici = 4,
    kYildizKirmizi = 5,
    kYildizArkadasCevrimdisi = 7,
    kYildizGoldUye = 8,
    kYildizTuruncu = 9,
    kYildizYesilRozet = 10,
    kYildizMaviRozet = 11,
    kYildizMorRozet = 12,
    kYildizSiyahRozet = 13,
    kYildizArkadasCevrimici = 14,
};

QImage yildizResim(int index);

// The top-10 list: 16 x 16, rank r (1 to 10) is image r - 1; a medal with the rank on it.
inline constexpr int kToponSayisi = 10;
QImage toponResim(int index);

// ---------------------------------------------------------------------------------------------
// The chat icons ("Imglisticonlar"): 22 x 22, codes 0 to 360 (the chat's "/000" to "/360").
// Faces for the text smileys: 0 ":((" sad, 1 ":)))" laughing, 2 ":)" smile, 3 ":))" grin,
// 5 ":(" a little sad, 11 ":?" puzzled, 12 ":???" lost, 15 ":??" confused, 21 ":(((" crying.
// 9 is a glass of tea and 10 a glass of juice (the table's treats). Codes 0 to 40 are faces and
// these two glasses; from 41 on come rows of eight: hearts, flowers, weather, animals, fruit,
// drinks, games, everyday things and more.
// ---------------------------------------------------------------------------------------------
inline constexpr int kIkonBoyu = 22;
inline constexpr int kIkonSayisi = 361;

QImage ikon(int kod);
// The file name of icon `kod` in the chat's icon folder: the number without leading zeros and ".ico".
QString ikonDosyaAdi(int kod);
// Writes icons 0 to sayi - 1 into `klasor` (created when missing) as ikonDosyaAdi(n). Writes ICO
// when Qt's ICO writer is there, otherwise PNG data under the same names (readers go by content).
// Returns false when the folder or any file could not be written; the files that could be
// written stay.
bool ikonlariYaz(const QString &klasor, int sayi = kIkonSayisi);

// ---------------------------------------------------------------------------------------------
// Pictures of the web server.
// Member icons "yicon/" + n + ".gif": 16 x 16, n 0 to 300.
//   0           the system's icon (an information badge)
//   1, 2        a man, a woman (as main images 0 and 1)
//   3, 4        a manager, man and woman (as main images 2 and 3)
//   5 to 9      rank badges: gold star, orange star, red star, crown, black badge
//   10 to 264   the avatars, as main images 10 to 264 (avatar a is icon a + 9)
//   265 to 300  small pictures: faces, hearts, flowers, weather, fruit, games and other things
// Qt has no GIF writer: serve uyeIkonuPng(n) under the .gif address with the type image/png;
// browsers and Qt both read pictures by their content. For a number outside the list both byte
// functions give empty bytes (answer "not found").
// ---------------------------------------------------------------------------------------------
inline constexpr int kUyeIkonuSayisi = 301;
inline constexpr int kSistemIkonu = 0;
QImage uyeIkonu(int n);
QByteArray uyeIkonuPng(int n);

// ---------------------------------------------------------------------------------------------
// The tile strips of the tile tables: 55 frames side by side, frame k (1 to 55) at x = w * (k - 1).
// Frame v (1 to 53) shows tile value v (colours blue, yellow, red, black; 53 the false okey),
// frame 54 a blank face (a tile turned face down, an okey laid on the table), frame 55 is unused
// and transparent. The large strip serves the rack, the discard places and the indicator, the
// small one the meld areas.
// ---------------------------------------------------------------------------------------------
inline constexpr int kTasKareSayisi = 55;
inline constexpr int kBosTasYuzu = 54;
inline constexpr QSize kBuyukTas{30, 40};
inline constexpr QSize kKucukTas{21, 28};
QImage buyukTaslar();   // 1650 x 40
QImage kucukTaslar();   // 1155 x 28
// One frame of a strip; frame 0 or one outside 1..55 is transparent.
QImage tasKaresi(int kare, bool buyuk = true);
// The wooden rack behind the 40 slots: a board of `boyut` with a groove below each row of tiles
// (at the given heights from its top) and a front lip below the second.
QImage istakaZemini(QSize boyut, int sira1Alt, int sira2Alt);

// Chat and table-chat backgrounds "backpic/back" + n + ".jpg", n 0 to 16: 128 x 128 tiles, soft
// and light so that chat text stays readable; 0 is plain white. arkaPlanJpg gives JPEG bytes (PNG
// bytes should Qt's JPEG writer be missing).
inline constexpr int kArkaPlanSayisi = 17;
inline constexpr QSize kArkaPlanBoyutu{128, 128};
QImage arkaPlan(int n);
QByteArray arkaPlanJpg(int n);

// The table background patterns 1 to 10, drawn at the size of the table window's client area,
// over which they are stretched. 0 and other numbers give a transparent picture of that size.
inline constexpr int kMasaDeseniSayisi = 10;
inline constexpr QSize kMasaDeseniBoyutu{922, 692};
QImage masaDeseni(int n);

// The table's treats, shown at the four seats while they last: 1 tea, 2 coffee, 3 juice, 4 a
// cigarette. Each is an animation of kIkramKareSayisi frames of 40 x 40 (steam, bubbles or smoke
// rising), shown one after the other and round again. Other numbers give a transparent frame.
inline constexpr int kIkramSayisi = 4;
inline constexpr int kIkramKareSayisi = 8;
inline constexpr QSize kIkramBoyutu{40, 40};
QImage ikramKaresi(int ikram, int kare);

// The room list popup's background, 780 x 595.
inline constexpr QSize kSalonListesiBoyutu{780, 595};
QImage salonListesiZemini();

// The program's icon, square, at any size from 16 up.
QImage programIkonu(int boyut);

// Pictures of small buttons, 16 x 16.
enum class Dugme {
    RadyoCal,    // the radio's play button
    RadyoKapat,  // the radio's stop button
    Sponsor,     // the room's sponsor button
    ResimSec,    // the picture button next to a chat input (opens the icon picker)
};
QImage dugmeResmi(Dugme dugme);

// The encoded bytes of a picture ("PNG", "JPG", ...); empty when the format cannot be written.
QByteArray kodla(const QImage &resim, const char *bicim, int kalite = -1);

} // namespace Artwork
