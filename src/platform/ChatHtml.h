// What the chat view needs to know about the HTML that chat windows write: where one line of the chat
// ends, and how the browser-style markup of the chat blocks reads as Qt rich text.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace chathtml {

// How a row of HTML ends.
struct RowEnd {
    bool closed = false;     // it ends with a line break or a block: the next fragment starts a new row
    qsizetype brAt = -1;     // the line break that closes it, which draws nothing at the end of a row
    qsizetype brLength = 0;
};

RowEnd rowEnd(const QString &html);

// Whatever a window writes, one fragment is laid out in a few milliseconds: it shows at most
// kEnCokGorunen characters and pictures (a character reference counts as one) in at most kEnUzunParca
// characters of HTML. A longer one is cut there, never inside a tag or a reference, and marked.
inline constexpr qsizetype kEnCokGorunen = 2000;
inline constexpr qsizetype kEnUzunParca = 64 * 1024;
QString capped(const QString &html);
// Whether the fragment begins with a block (<hr>, <center>, <p>, ...), which always starts on a row of
// its own, as in a browser.
bool startsBlock(const QString &fragment);

// The row as Qt's rich text understands it, drawn the way a browser draws the chat blocks: the closing
// line break dropped, colours written as color=#"RRGGBB" read as that colour (an empty or broken
// colour leaves the default), percentage font sizes taken of basePx, sizes like "2px" read as "2".
QString toRichText(const QString &html, const RowEnd &end, int basePx);

} // namespace chathtml
