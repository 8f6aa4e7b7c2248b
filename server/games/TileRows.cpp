/*
 * Reads the rows of melds laid on a 101 table from their wire text and judges them: a series row
 * is classed as a run or a set by the columns its tiles stand in, scored for an opening, and
 * tested for whether one more tile could join it, while pair rows get the same checks. The false
 * okey is judged as the tile the okey stands for, and the okey itself is wild and skipped whenever
 * colours and numbers are compared. span gives the occupied stretch that classing, scoring and
 * fitting all work on.
 */
#include "TileRows.h"
#include "TileGame.h"

#include "protocol/Wire.h"

namespace tilegame {
namespace {

// A cell must be 0 (empty) up to kFalseOkey; anything outside that range throws instead of
// reaching the rules.
int cellValue(const QString &text)
{
    const int v = wire::toNumber(text);
    if (v < 0 || v > kFalseOkey)
        throw ProtocolError("no such tile");
    return v;
}

// The first and last occupied columns (0-based), -1 when the row is empty.
std::pair<int, int> span(const SeriesRow &row)
{
    int first = -1, last = -1;
    for (int i = 0; i < 13; ++i)
        if (row.cells[i] != 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}

int standIn(int tile, int okey)
{
    return tile == kFalseOkey ? okey : tile;
}

} // namespace

bool SeriesRow::isEmpty() const
{
    return tiles() == 0;
}

int SeriesRow::tiles() const
{
    int n = 0;
    for (int c : cells)
        n += c != 0;
    return n;
}

QString SeriesRow::text() const
{
    QString t;
    for (int i = 0; i < 13; ++i)
        t += QString::number(cells[i]) + QLatin1Char('-');
    t.chop(1);
    return t;
}

SeriesRow parseSeriesRow(const QString &text)
{
    const Fields f = Veri_Parcala(text, QStringLiteral("-"));
    // A 14th field, when present, is not read; only the first 13 become cells.
    if (f.size() != 13 && f.size() != 14)
        throw ProtocolError("a series row has 13 cells");
    SeriesRow row;
    for (int i = 0; i < 13; ++i)
        row.cells[i] = cellValue(f[i]);
    return row;
}

PairRow parsePairRow(const QString &text)
{
    const Fields f = Veri_Parcala(text, QStringLiteral("-"));
    if (f.size() != 2)
        throw ProtocolError("a pair row has two cells");
    return PairRow{cellValue(f[0]), cellValue(f[1])};
}

char seriesKind(const SeriesRow &row, int okey)
{
    const auto [first, last] = span(row);
    // A row needs at least three columns in its span, and any empty cell inside the span makes it
    // no meld.
    if (first < 0 || last - first + 1 < 3)
        return 0;
    int reals = 0;
    // A run needs each real tile at the column of its own number and one colour throughout; a set
    // needs at most four columns, one number and no colour twice. Okeys take part in neither test,
    // and run is checked first, so a row whose only real tile sits at its number's column counts
    // as a run.
    bool run = true, set = last - first + 1 <= 4;
    int colour = -1, number = -1;
    std::array<bool, 4> colours{};
    for (int i = first; i <= last; ++i) {
        const int c = row.cells[i];
        if (c == 0)
            return 0;   // a hole
        if (c == okey)
            continue;
        const int v = standIn(c, okey);
        ++reals;
        if (numberOf(v) != i + 1)
            run = false;
        if (colour >= 0 && colourOf(v) != colour)
            run = false;
        if (number >= 0 && numberOf(v) != number)
            set = false;
        if (colours[colourOf(v)])
            set = false;
        colours[colourOf(v)] = true;
        colour = colourOf(v);
        number = numberOf(v);
    }
    if (reals == 0)
        return 0;
    if (run)
        return 's';
    return set ? 'e' : 0;
}

bool validPair(const PairRow &row, int okey)
{
    if (row.left == 0 || row.right == 0)
        return false;
    return row.left == row.right || row.left == okey || row.right == okey;
}

int seriesPoints(const SeriesRow &row, int okey)
{
    const char kind = seriesKind(row, okey);
    const auto [first, last] = span(row);
    // A run scores the column numbers first+1 to last+1 as an arithmetic series, so okeys count as
    // their column: columns 6..8 give (7 + 9) * 3 / 2 = 24. A set scores its first real tile's
    // number times its width, so two 5s and an okey give 15.
    if (kind == 's')
        return (first + 1 + last + 1) * (last - first + 1) / 2;
    if (kind == 'e')
        for (int i = first; i <= last; ++i)
            if (row.cells[i] != okey)
                return numberOf(standIn(row.cells[i], okey)) * (last - first + 1);
    return 0;
}

bool fitsSeries(const SeriesRow &row, int tile, int okey)
{
    const char kind = seriesKind(row, okey);
    if (kind == 0 || tile == 0)
        return false;
    const auto [first, last] = span(row);
    // An okey fits when a column is free beside the span, or when a set has fewer than four tiles.
    if (tile == okey)
        return first > 0 || last < 12 || (kind == 'e' && last - first + 1 < 4);
    const int v = standIn(tile, okey);
    for (int i = first; i <= last; ++i) {
        if (row.cells[i] == okey)
            continue;
        const int w = standIn(row.cells[i], okey);
        if (kind == 's') {
            if (colourOf(w) != colourOf(v))
                return false;
            const int n = numberOf(v);
            // The first real tile decides a run: the tile fits just below (number equal to first,
            // the column before the span), just above (last + 2), or on an okey at its own
            // number's column. With span 6..8, numbers 6 and 10 fit.
            return n == first || n == last + 2 || (row.cells[n - 1] == okey);
        }
        if (numberOf(w) != numberOf(v))
            return false;
    }
    // A set: another colour, and room for it.
    for (int i = first; i <= last; ++i)
        if (row.cells[i] != okey && colourOf(standIn(row.cells[i], okey)) == colourOf(v))
            return false;
    return last - first + 1 < 4 || [&] {
        for (int i = first; i <= last; ++i)
            if (row.cells[i] == okey)
                return true;
        return false;
    }();
}

bool fitsPair(const PairRow &row, int tile, int okey)
{
    return !row.isEmpty() && ((row.left == okey && row.right == tile) || (row.right == okey && row.left == tile));
}

} // namespace tilegame
