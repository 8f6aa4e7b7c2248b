// The tile game of one table (Okey, 101 and their kinds): the deal, the turns, the pile, the side
// tile, discards, the indicator, finishes, the turn clock and the score sheet. It knows nothing of
// sockets: a seat's action comes in as the payload of its line and every answer goes out as a
// protocol line addressed to one seat, to the spectators or to the whole table. The room hands the
// lines on and stores the points of each finished hand.
#pragma once

#include "Dice.h"
#include "rules/PerSatirlari.h"
#include "rules/Taslar.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace tilegame {

// Tile values and the okey are those of the shared rules (rules/Taslar.h).

// Who a line is for.
struct Out {
    enum class To { Seat, Spectators, Everyone };
    To to = To::Everyone;
    int seat = 0;         // for To::Seat
    QString line;         // a whole protocol line (code, separator, payload)
    bool notice = false;  // a table notice: the room turns the text into its notice line
};

// A finished hand as the database keeps it: member points won (+) or lost (-) per seat, and at the
// end of a match who won it.
struct HandResult {
    int hand = 0;
    std::array<int, 5> points{};        // seats 1..4
    bool matchOver = false;
    std::array<bool, 5> matchWinner{};  // seats 1..4, when matchOver
};

struct TableRules {
    int table = 1;        // table number, the first field of every line
    int kind = 2;         // 1 "101", 2 "Okey", 3 "Kastet", 4 "51", 5 "Banko"
    bool partners = false;
    bool penalty = false; // "Cezalı" in 101 and 51, "Renkli" in Okey
    int hands = 1;        // hands in a match
    qint64 turnMs = 62000;      // the turn clock, with a little room for the line to travel
    qint64 extensionMs = 162000; // once a turn in 101 while laying melds
    qint64 breakMs = 182000;    // "Mola", once a match
    qint64 botMs = 900;         // how long the service thinks for a seat it plays
    qint64 betweenHandsMs = 4000; // the finished hand stays on the table before the next deal
};

class TileGame {
public:
    enum class Phase { Idle, Playing, Interrupted, MatchOver };

    TileGame(TableRules rules, Dice dice);

    // A new match from hand 1: the score sheet is cleared and the first hand dealt.
    void startMatch(qint64 nowMs);
    // Continues an interrupted hand: every seat gets its hand again and the turn goes on.
    bool resume(qint64 nowMs);
    // A seated player left: the hand waits until the table is full and continued.
    void interrupt();
    // A seat the service plays (a bot, or a member whose connection dropped).
    void setServicePlays(int seat, bool on);
    bool servicePlays(int seat) const;

    // The action of a seat: code is ":544", ":543", ":542", ":545", ":546", ":422", ":420",
    // ":421", ":430", ":431", ":432" or ":129"; the payload is what followed the code's separator.
    // Anything that breaks a rule is refused with a notice to that seat and changes nothing.
    void act(int seat, const QString &code, const QString &payload, qint64 nowMs);
    // "Mola": three minutes once a match, in the seat's own turn.
    bool takeBreak(int seat, qint64 nowMs);
    // Plays for a seat the service plays once it has thought, and for a seat whose clock ran out.
    void tick(qint64 nowMs);
    // When tick next has something to do: the next deal, a service seat's move or a clock running
    // out; 0 when nothing waits on the clock.
    qint64 nextDueMs() const;
    // Draws (when it has not) and discards or finishes for the seat whose turn it is.
    void playFor(int seat, qint64 nowMs);

    // What a member who sits down or starts watching needs to follow the hand: the deal line as
    // that seat sees it (seat 5: a spectator, no tiles) and the score sheet so far.
    std::vector<Out> stateFor(int seat) const;

    std::vector<Out> takeOutput();
    std::vector<HandResult> takeResults();

    Phase phase() const { return phase_; }
    int handNo() const { return handNo_; }
    int turn() const { return turn_; }
    int indicator() const { return indicator_; }
    int okey() const { return okey_; }
    int pileCount() const { return int(pile_.size()); }
    int sideTile() const { return side_; }
    const QList<int> &hand(int seat) const { return seats_[seat].hand; }
    const QList<int> &pile() const { return pile_; }
    int discardOf(int seat) const { return seats_[seat].lastDiscard; }
    bool drewThisTurn(int seat) const { return seats_[seat].drew || seats_[seat].tookSide; }
    // The score sheet: one caption and four values per line.
    struct SheetLine {
        QString caption;
        std::array<int, 5> values{};
    };
    const QList<SheetLine> &sheet() const { return sheet_; }
    // 101: the rows laid on the table (series rows 1..26 marked as the rules read them, pair rows 1..40).
    const MasaSatirlari &rows() const { return rows_; }
    int opened(int seat) const { return seats_[seat].opened; }
    std::array<int, 5> totals() const;
    const TableRules &rules() const { return rules_; }
    bool okeyFamily() const { return rules_.kind != 1 && rules_.kind != 4; }
    // What the shared rules need to know of this hand.
    tas::Kural kural() const { return tas::Kural{okey_, rules_.kind}; }
    int handSize() const { return okeyFamily() ? 14 : 21; }
    static int leftOf(int seat) { return seat == 1 ? 4 : seat - 1; }
    static int rightOf(int seat) { return seat == 4 ? 1 : seat + 1; }
    static int partnerOf(int seat) { return (seat + 1) % 4 + 1; }

    // Tests: the next hand is dealt from this order instead of a shuffle (106 tiles, the
    // indicator taken first).
    void stackNextDeal(QList<int> tiles) { stacked_ = std::move(tiles); }

private:
    struct Seat {
        QList<int> hand;
        int lastDiscard = 0;
        bool drew = false;
        bool tookSide = false;
        int sideTaken = 0;        // the side tile taken this turn
        int sideCopiesBefore = 0; // copies of it in the hand before it was taken
        bool discarded = false;   // has discarded in this hand
        bool showedIndicator = false;
        bool breakUsed = false;
        int opened = 0;           // 101: 0 not opened, 1 with series, 2 with pairs
        bool extended = false;    // 101: the clock was extended this turn
        bool tookBack = false;    // 101: laid tiles were taken back this turn
        std::map<int, SeriSatiri> pendingSeries;   // 101: rows the seat commits with its discard
        std::map<int, CiftSatiri> pendingPairs;
    };

    void deal(qint64 nowMs);
    void beginTurn(int seat, qint64 nowMs);
    void refuse(int seat, const QString &text);
    void send(Out::To to, int seat, const QString &line);
    void sendAll(const QString &line) { send(Out::To::Everyone, 0, line); }
    QString head(const QString &code) const;
    QString dealLine(int seat) const;
    bool checkTurn(int seat);

    void drawPile(int seat, qint64 nowMs);
    void takeSide(int seat, const QString &payload);
    void giveBack(int seat, const QString &payload);
    void discard(int seat, int tile, qint64 nowMs);
    void discardLine(int seat, const QString &payload, qint64 nowMs);
    void showIndicator(int seat);
    void finishLine(int seat, const QString &payload, qint64 nowMs);
    // The hand ends: winner 0 when the pile ran out.
    void endHand(int winner, int finishKind, int lastTile, qint64 nowMs);
    void addSheetLine(const QString &caption, const std::array<int, 5> &values);
    void announceTurn(int discarder, int tile);

    // 101: laying, relaying and committing melds.
    void relayRow(int seat, bool series, const QString &payload, qint64 nowMs);
    void pendRow(int seat, bool series, const QString &payload);
    void takeBackAll(int seat);
    // Checks the seat's pending rows and lays them; the text of the refusal when they break a rule.
    QString commitRows(int seat, int discardTile);
    void sendRows(Out::To to, int seat);
    QString openingLine() const;
    void resync(int seat);
    void penalise(int seat, const QString &caption);
    void botLays(int seat);

    TableRules rules_;
    Dice dice_;
    Phase phase_ = Phase::Idle;
    int handNo_ = 0;
    int turn_ = 0;
    int indicator_ = 0;
    int okey_ = 0;
    int side_ = 0;                 // the tile the seat to play may take from its left
    QList<int> pile_;              // the next tile to draw is the last one
    MasaSatirlari rows_;           // 101: the rows laid on the table
    std::array<Seat, 5> seats_{};
    std::array<bool, 5> servicePlays_{};
    qint64 turnStartMs_ = 0;
    qint64 deadlineMs_ = 0;
    qint64 nextDealMs_ = 0;
    QList<SheetLine> sheet_;
    std::vector<Out> out_;
    std::vector<HandResult> results_;
    QList<int> stacked_;
};

} // namespace tilegame
