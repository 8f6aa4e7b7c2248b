// Rules of a game table that need no window: game kinds, seat positions, the turn clock's text.
#pragma once

#include <QString>

namespace masa {

inline constexpr int kKoltukSayisi = 4;
inline constexpr int kIzleyiciKoltugu = 5;

// Game kinds 1 to 10: 1 to 5 are tile games, 6 to 10 card games.
bool tasOyunu(int oyun_turu);
// The label of a kind ("101 Oyunu", ...), empty for a number outside 1 to 10.
QString oyunTuruAdi(int oyun_turu);
// Players needed to start: three for kinds 8 and 9, four otherwise.
int gerekenOyuncu(int oyun_turu);

// Where seat s (1 to 4) is drawn for a member in seat koltuk_no (1 to 5): 1 bottom, 2 right,
// 3 top, 4 left. A spectator (seat 5) sees seats 1 to 4 in order.
int goreliKonum(int koltuk, int koltuk_no);
// The reverse: the seat shown at relative position p (1 to 4).
int konumdakiKoltuk(int konum, int koltuk_no);

// The turn clock: two-digit minutes ":" two-digit seconds.
QString sureMetni(int saniye);

} // namespace masa
