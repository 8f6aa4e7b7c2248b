// The melds laid on a 101 table as the service keeps them: 26 series rows of 13 cells (a run
// stands at the columns of its numbers, a set side by side) and 40 pair rows of two cells, in the
// text the protocol carries ("0-0-7-8-9-0-0-0-0-0-0-0-0-s", "15-15").
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace tilegame {

constexpr int kSeriesRows = 26;
constexpr int kPairRows = 40;

struct SeriesRow {
    std::array<int, 13> cells{};
    bool isEmpty() const;
    int tiles() const;
    QString text() const;   // 13 cells joined by "-", then "s" or "e" when the row is a meld
};

struct PairRow {
    int left = 0, right = 0;
    bool isEmpty() const { return left == 0 && right == 0; }
    QString text() const { return QString::number(left) + QLatin1Char('-') + QString::number(right); }
};

// Reads a row from the wire; throws ProtocolError for anything that is not a row of tile values.
SeriesRow parseSeriesRow(const QString &text);
PairRow parsePairRow(const QString &text);

// 's' for a run, 'e' for a set, 0 when the row is no meld.
char seriesKind(const SeriesRow &row, int okey);
bool validPair(const PairRow &row, int okey);
// What a row counts towards a series opening: the numbers of a run, or the set's number times
// its tiles (okeys as what they stand for).
int seriesPoints(const SeriesRow &row, int okey);
// Whether the tile could be added to the row (the discard of a playable tile).
bool fitsSeries(const SeriesRow &row, int tile, int okey);
bool fitsPair(const PairRow &row, int tile, int okey);

} // namespace tilegame
