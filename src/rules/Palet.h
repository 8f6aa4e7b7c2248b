// The colour palette members pick their nick and message colours from, and its lookup.
// A colour value keeps red in the lowest byte, then green, then blue; it travels as decimal text.
#pragma once

#include <QString>
#include <array>

inline constexpr int kPaletBoyu = 28;
// In palette order. Only the first 27 are offered for picking; the last one still takes part in
// the lookup (it repeats black).
extern const std::array<unsigned, kPaletBoyu> kPaletRenkleri;

// The six-digit HTML colour (red, green, blue, upper case) of the palette entry whose value, written
// in decimal, equals clrrbg as text; an empty text when none does. The last match wins.
QString Get_Html_Color(const QString &clrrbg);
