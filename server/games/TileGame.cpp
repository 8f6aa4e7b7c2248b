/*
 * Runs one table's hands for the Okey-family games and for 101, which okeyFamily tells apart.
 * Member actions arrive through act, and the clock arrives through tick, for which nextDueMs gives
 * the next time worth waking. Every effect is queued as an Out line or a HandResult, which the
 * caller drains with takeOutput and takeResults. Seats are numbered 1 to 4 with entry 0 unused,
 * and seat 5 in dealLine stands for spectators. A match runs startMatch, then deal and beginTurn.
 * Each turn is a draw or side take, optional rows in 101, then a discard or finish, until endHand
 * records the sheet and either schedules the next deal or ends the match.
 */
#include "TileGame.h"
#include "TileBot.h"
#include "TileMelds.h"

#include "protocol/Wire.h"
#include "rules/AtmaKurallari.h"
#include "rules/PerAnalizi.h"

#include <algorithm>
#include <climits>

namespace tilegame {
namespace {

// F separates every field of the outgoing lines built below.
const QChar F = wire::kAlanAyraci;

// Pads with zeros up to width and drops tiles beyond it. For example, {5, 9} at width 4 gives
// "5-9-0-0".
QString joined(const QList<int> &tiles, int width)
{
    QStringList items;
    for (int i = 0; i < width; ++i)
        items.append(QString::number(i < tiles.size() ? tiles[i] : 0));
    return items.join(QLatin1Char('-'));
}

} // namespace

TileGame::TileGame(TableRules rules, Dice dice) : rules_(rules), dice_(std::move(dice)) {}

QString TileGame::head(const QString &code) const
{
    // Every outgoing line starts with the code, a space, the table number and then a field
    // separator.
    return code + QLatin1Char(' ') + QString::number(rules_.table) + F;
}

void TileGame::send(Out::To to, int seat, const QString &line)
{
    out_.push_back(Out{to, seat, line, false});
}

void TileGame::refuse(int seat, const QString &text)
{
    // Same queue as send, but the final true marks the line as a refusal addressed to that seat
    // only.
    out_.push_back(Out{Out::To::Seat, seat, text, true});
}

std::vector<Out> TileGame::takeOutput()
{
    // The exchange leaves out_ empty, so each queued line is handed over exactly once.
    return std::exchange(out_, {});
}

std::vector<HandResult> TileGame::takeResults()
{
    return std::exchange(results_, {});
}

void TileGame::setServicePlays(int seat, bool on)
{
    // Seats outside 1 to 4 are ignored without a refusal.
    if (seat >= 1 && seat <= 4)
        servicePlays_[seat] = on;
}

bool TileGame::servicePlays(int seat) const
{
    return seat >= 1 && seat <= 4 && servicePlays_[seat];
}

std::array<int, 5> TileGame::totals() const
{
    // Sums every sheet line, including penalty and indicator lines. Index 0 stays 0.
    std::array<int, 5> sum{};
    for (const SheetLine &l : sheet_)
        for (int s = 1; s <= 4; ++s)
            sum[s] += l.values[s];
    return sum;
}

// ---------------------------------------------------------------------------------------------
// Match and hands

void TileGame::startMatch(qint64 nowMs)
{
    sheet_.clear();
    handNo_ = 0;
    // breakUsed is reset only here, once per match. deal carries it over between hands.
    for (Seat &s : seats_)
        s.breakUsed = false;
    sendAll(head(QStringLiteral(":168")));
    deal(nowMs);
}

void TileGame::deal(qint64 nowMs)
{
    // Hand numbers start at 1. Clearing nextDealMs_ stops tick from dealing this hand a second
    // time.
    ++handNo_;
    nextDealMs_ = 0;
    QList<int> tiles;
    // A stacked tile list, when present, replaces the shuffle and is used for one deal only.
    if (!stacked_.isEmpty()) {
        tiles = std::exchange(stacked_, {});
    } else {
        // Two copies of values 1 to 52 plus one kSahteOkey per copy make 106 tiles.
        for (int copy = 0; copy < 2; ++copy) {
            for (int v = 1; v <= 52; ++v)
                tiles.append(v);
            tiles.append(tas::kSahteOkey);
        }
        dice_.shuffle(tiles);
    }
    // The indicator is the first tile that is not a false okey.
    while (tiles.last() == tas::kSahteOkey)
        tiles.prepend(tiles.takeLast());
    indicator_ = tiles.takeLast();
    okey_ = tas::okeyBul(indicator_);

    // The starter rotates with the hand number: hand 1 goes to seat 1, hand 2 to seat 2 and hand 5
    // back to seat 1.
    const int starter = (handNo_ - 1) % 4 + 1;
    for (int s = 1; s <= 4; ++s) {
        // Each seat is rebuilt from scratch except breakUsed, so a seat gets only one break per
        // match.
        const bool keepBreak = seats_[s].breakUsed;
        seats_[s] = Seat{};
        seats_[s].breakUsed = keepBreak;
    }
    // Each round deals one tile to every seat, starting at the starter, from the end of the list.
    // The starter then gets one extra tile, ending with handSize() + 1.
    for (int i = 0; i < handSize(); ++i)
        for (int k = 0; k < 4; ++k) {
            const int s = (starter - 1 + k) % 4 + 1;
            seats_[s].hand.append(tiles.takeLast());
        }
    seats_[starter].hand.append(tiles.takeLast());
    // What remains becomes the pile, and draws take its last element.
    pile_ = tiles;
    side_ = 0;
    rows_ = {};
    phase_ = Phase::Playing;
    // beginTurn clears drew, which is why the starter's drew flag is set only after this call.
    beginTurn(starter, nowMs);
    seats_[starter].drew = true;   // the fifteenth (twenty-second) tile is the starter's draw
    for (int s = 1; s <= 4; ++s)
        send(Out::To::Seat, s, dealLine(s));
    send(Out::To::Spectators, 0, dealLine(5));
}

QString TileGame::dealLine(int seat) const
{
    const bool player = seat >= 1 && seat <= 4;
    // A non-player reads seats_[0], an unused empty entry, and also sees side 0 and opened 0.
    const Seat &me = seats_[player ? seat : 0];
    const bool myTurn = player && turn_ == seat;
    int side = 0;
    // The turn holder sees the live side_, while every other seat sees what its left neighbour
    // last discarded.
    if (player)
        side = myTurn ? side_ : seats_[leftOf(seat)].lastDiscard;
    // The pile top is revealed only to the turn holder, and only before it draws or takes the side
    // tile.
    const int pileTile = myTurn && !me.drew && !me.tookSide && !pile_.isEmpty() ? pile_.last() : 0;
    const int state = phase_ == Phase::Playing ? 1 : phase_ == Phase::Interrupted ? 2 : 0;
    // The hand is padded to 22 slots, and its dashes are turned into field separators so each slot
    // becomes its own field.
    return head(QStringLiteral(":560")) + joined(player ? me.hand : QList<int>{}, 22).replace(QLatin1Char('-'), F) + F
           + QString::number(indicator_) + F + QString::number(pile_.size()) + F + QString::number(side) + F
           + QString::number(pileTile) + F + (myTurn && me.drew ? QLatin1Char('1') : QLatin1Char('0')) + F
           + (myTurn && me.tookSide ? QLatin1Char('1') : QLatin1Char('0')) + F + QString::number(turn_) + F
           + QString::number(state) + F + QString::number(player ? me.opened : 0);
}

std::vector<Out> TileGame::stateFor(int seat) const
{
    std::vector<Out> lines;
    // Any seat number outside 1 to 4 is addressed as a spectator.
    const Out::To to = seat >= 1 && seat <= 4 ? Out::To::Seat : Out::To::Spectators;
    // The state replays every sheet line first, then the current deal line and, in 101, the table
    // rows.
    for (const SheetLine &l : sheet_) {
        QString line = head(QStringLiteral(":425")) + l.caption;
        for (int s = 1; s <= 4; ++s)
            line += F + QString::number(l.values[s]);
        lines.push_back(Out{to, seat, line, false});
    }
    if ((phase_ == Phase::Playing || phase_ == Phase::Interrupted) && turn_ != 0) {
        lines.push_back(Out{to, seat, dealLine(seat), false});
        if (!okeyFamily()) {
            // sendRows writes into out_. The pending queue is set aside, the rows are captured,
            // and the saved queue is put back, so this const call leaves out_ as it found it.
            TileGame &self = const_cast<TileGame &>(*this);
            const std::vector<Out> saved = std::exchange(self.out_, {});
            self.sendRows(to, seat);
            for (Out &o : std::exchange(self.out_, saved))
                lines.push_back(o);
        }
    }
    return lines;
}

void TileGame::beginTurn(int seat, qint64 nowMs)
{
    turn_ = seat;
    Seat &p = seats_[seat];
    // Every per-turn flag and all pending rows are reset. The deadline is always the start time
    // plus turnMs.
    p.drew = false;
    p.tookSide = false;
    p.sideTaken = 0;
    p.extended = false;
    p.tookBack = false;
    p.pendingSeries.clear();
    p.pendingPairs.clear();
    turnStartMs_ = nowMs;
    deadlineMs_ = nowMs + rules_.turnMs;
}

void TileGame::interrupt()
{
    // Only a running hand can be interrupted. Other phases stay as they are.
    if (phase_ == Phase::Playing)
        phase_ = Phase::Interrupted;
}

bool TileGame::resume(qint64 nowMs)
{
    if (phase_ != Phase::Interrupted)
        return false;
    phase_ = Phase::Playing;
    // An interruption that fell between hands resumes by dealing at once, without waiting for
    // nextDealMs_.
    if (turn_ == 0) {
        deal(nowMs);
        return true;
    }
    // The turn holder gets a full turnMs again, not what was left before the interruption.
    turnStartMs_ = nowMs;
    deadlineMs_ = nowMs + rules_.turnMs;
    for (int s = 1; s <= 4; ++s)
        send(Out::To::Seat, s, dealLine(s));
    send(Out::To::Spectators, 0, dealLine(5));
    if (!okeyFamily())
        sendRows(Out::To::Everyone, 0);
    sendAll(head(QStringLiteral(":572")) + QLatin1Char('0') + F + QString::number(turn_));
    return true;
}

bool TileGame::takeBreak(int seat, qint64 nowMs)
{
    // A break is allowed only to the turn holder and only once per match.
    if (phase_ != Phase::Playing || seat < 1 || seat > 4 || turn_ != seat || seats_[seat].breakUsed)
        return false;
    seats_[seat].breakUsed = true;
    // The deadline becomes now plus breakMs, which can shorten the turn if less than that
    // remained.
    deadlineMs_ = nowMs + rules_.breakMs;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Actions

void TileGame::act(int seat, const QString &code, const QString &payload, qint64 nowMs)
{
    // Seats outside 1 to 4 are dropped without any answer.
    if (seat < 1 || seat > 4)
        return;
    // The indicator is handled before checkTurn because it may be shown out of turn. showIndicator
    // makes its own checks.
    if (code == QLatin1String(":545")) {
        showIndicator(seat);
        return;
    }
    if (!checkTurn(seat))
        return;
    if (code == QLatin1String(":544"))
        drawPile(seat, nowMs);
    else if (code == QLatin1String(":543"))
        takeSide(seat, payload);
    else if (code == QLatin1String(":542"))
        giveBack(seat, payload);
    else if (code == QLatin1String(":422"))
        discardLine(seat, payload, nowMs);
    else if (code == QLatin1String(":546"))
        finishLine(seat, payload, nowMs);
    else if (okeyFamily())
        refuse(seat, QStringLiteral("Bu hamle bu oyunda yapılamaz."));
    else if (code == QLatin1String(":430") || code == QLatin1String(":431"))
        relayRow(seat, code == QLatin1String(":430"), payload, nowMs);
    else if (code == QLatin1String(":420") || code == QLatin1String(":421"))
        pendRow(seat, code == QLatin1String(":420"), payload);
    else if (code == QLatin1String(":432"))
        takeBackAll(seat);
    else if (code != QLatin1String(":129"))   // the okey taken from a meld shows in the rows committed
        refuse(seat, QStringLiteral("Bu hamle bu oyunda yapılamaz."));
}

bool TileGame::checkTurn(int seat)
{
    // Action handlers after this check may assume that the seat holds the turn in a running hand.
    if (phase_ != Phase::Playing || turn_ == 0) {
        refuse(seat, QStringLiteral("Oyun başlamadı."));
        return false;
    }
    if (turn_ != seat) {
        refuse(seat, QStringLiteral("Sıra sizde değil."));
        return false;
    }
    return true;
}

void TileGame::drawPile(int seat, qint64)
{
    Seat &p = seats_[seat];
    // Drawing from the pile and taking the side tile exclude each other within one turn.
    if (p.drew || p.tookSide) {
        refuse(seat, QStringLiteral("Bu el taşınızı aldınız."));
        return;
    }
    if (pile_.isEmpty()) {
        refuse(seat, QStringLiteral("Yerde taş kalmadı."));
        return;
    }
    // The drawn tile is the same pile_.last() that dealLine showed to this seat as the pile tile.
    p.hand.append(pile_.takeLast());
    p.drew = true;
    sendAll(head(QStringLiteral(":544")) + QString::number(pile_.size()));
}

void TileGame::takeSide(int seat, const QString &payload)
{
    Seat &p = seats_[seat];
    if (p.drew || p.tookSide) {
        refuse(seat, QStringLiteral("Bu el taşınızı aldınız."));
        return;
    }
    if (side_ == 0) {
        refuse(seat, QStringLiteral("Alınacak yan taş yok."));
        return;
    }
    // The first field of the payload must name the current side tile.
    if (wire::toNumber(Veri_Parcala(payload, F).at(0)) != side_) {
        refuse(seat, QStringLiteral("Yandaki taş bu değil."));
        return;
    }
    // The copies already held are remembered so a later check can tell whether the taken copy is
    // still in hand. For example, holding one 7 and taking a side 7 records 1 while the hand now
    // has 2.
    p.sideCopiesBefore = int(p.hand.count(side_));
    p.hand.append(side_);
    p.tookSide = true;
    p.sideTaken = side_;
    side_ = 0;
    sendAll(head(QStringLiteral(":543")) + QString::number(seat));
}

void TileGame::giveBack(int seat, const QString &payload)
{
    Seat &p = seats_[seat];
    // Only a side take whose tile is still in hand can be undone. A pile draw cannot be given
    // back.
    if (!p.tookSide || !p.hand.contains(p.sideTaken)) {
        refuse(seat, QStringLiteral("Geri bırakılacak yan taş yok."));
        return;
    }
    if (wire::toNumber(Veri_Parcala(payload, F).at(0)) != p.sideTaken) {
        refuse(seat, QStringLiteral("Yandan aldığınız taş bu değil."));
        return;
    }
    p.hand.removeOne(p.sideTaken);
    // The tile becomes the side tile again, and tookSide clears, so the seat may draw from the
    // pile or retake it.
    side_ = p.sideTaken;
    p.tookSide = false;
    p.sideTaken = 0;
    sendAll(head(QStringLiteral(":542")) + QString::number(seat) + F + QString::number(side_));
}

void TileGame::discardLine(int seat, const QString &payload, qint64 nowMs)
{
    // remaining tiles * points * okeys * tile - opening state - penalty code: only the tile counts,
    // the rest the service knows better.
    const QString last = payload.section(QLatin1Char('*'), -1);
    discard(seat, wire::toNumber(last.section(QLatin1Char('-'), 0, 0)), nowMs);
}

void TileGame::discard(int seat, int tile, qint64 nowMs)
{
    Seat &p = seats_[seat];
    // A discard needs a tile taken this turn, from either the pile or the side.
    if (!p.drew && !p.tookSide) {
        refuse(seat, QStringLiteral("Yerden taş çekmediniz."));
        return;
    }
    if (!p.pendingSeries.empty() || !p.pendingPairs.empty()) {
        // Pending rows commit first, with the discard tile held back. commitRows has already
        // emptied the pending rows, so a refusal drops them. Clients are then told with :432 and
        // the seat is resynced.
        if (const QString why = commitRows(seat, tile); !why.isEmpty()) {
            refuse(seat, why);
            sendAll(head(QStringLiteral(":432")));
            resync(seat);
            return;
        }
    }
    if (!p.hand.contains(tile)) {
        refuse(seat, QStringLiteral("Bu taş elinizde yok."));
        return;
    }
    // In 101, while more copies of the side tile are held than before taking it, the discard is
    // refused.
    if (!okeyFamily() && p.tookSide && p.hand.count(p.sideTaken) > p.sideCopiesBefore) {
        refuse(seat, QStringLiteral("Yandan aldığınız taşı kullanmadınız."));
        return;
    }
    // Penalties are not checked on the last tile of the hand. The take-back penalty stands on its
    // own. The okey penalty excludes the other discard penalty.
    if (!okeyFamily() && rules_.penalty && p.hand.size() > 1) {
        const AtmaCezasi ceza = Atilan_Tas_Ceza_Kontrol(tile, okey_, rows_, MasaSatirlari{}, p.tookBack);
        if (p.tookBack)
            penalise(seat, QStringLiteral("Geri toplama cezası"));
        if (ceza.okey_atma_ceza)
            penalise(seat, QStringLiteral("Okey atma cezası"));
        else if (ceza.islektas_atma_ceza)
            penalise(seat, QStringLiteral("İşlek taş atma cezası"));
    }
    // The tile leaves the hand only after every check has passed, so a refusal leaves the hand
    // unchanged.
    p.hand.removeOne(tile);
    p.lastDiscard = tile;
    p.discarded = true;
    // In 101, emptying the hand wins it. The finish kind is 2 when the seat opened with pairs and
    // 1 otherwise.
    if (!okeyFamily() && p.hand.isEmpty()) {
        announceTurn(seat, tile);
        endHand(seat, p.opened == 2 ? 2 : 1, tile, nowMs);
        return;
    }
    // An empty pile after a discard ends the hand with no winner, in every game.
    if (pile_.isEmpty()) {
        announceTurn(seat, tile);
        endHand(0, 0, tile, nowMs);
        return;
    }
    // The discard becomes the next seat's side tile. beginTurn runs before the announcement so the
    // announcement names the new turn holder.
    side_ = tile;
    beginTurn(rightOf(seat), nowMs);
    announceTurn(seat, tile);
}

void TileGame::announceTurn(int discarder, int tile)
{
    const QString common = head(QStringLiteral(":540")) + QString::number(tile) + F + QString::number(discarder) + F
                           + QString::number(turn_) + F;
    const QString tail = F + QString::number(pile_.size()) + F + QString::number(seats_[discarder].opened);
    for (int s = 1; s <= 4; ++s) {
        // Only a turn holder different from the discarder sees the pile top. On the hand-ending
        // paths turn_ is still the discarder, so nobody sees it.
        const bool next = s == turn_ && turn_ != discarder && !pile_.isEmpty();
        send(Out::To::Seat, s, common + QString::number(next ? pile_.last() : 0) + tail);
    }
    send(Out::To::Spectators, 0, common + QLatin1Char('0') + tail);
}

void TileGame::showIndicator(int seat)
{
    Seat &p = seats_[seat];
    if (phase_ != Phase::Playing || turn_ == 0 || !okeyFamily()) {
        refuse(seat, QStringLiteral("Gösterge şimdi gösterilemez."));
        return;
    }
    // Only one indicator show is allowed per hand at the whole table. It must come before the
    // seat's first discard of the hand, and the seat must hold the indicator tile.
    bool shown = false;
    for (int s = 1; s <= 4; ++s)
        shown = shown || seats_[s].showedIndicator;
    if (shown || p.discarded || !p.hand.contains(indicator_)) {
        refuse(seat, QStringLiteral("Gösterge şimdi gösterilemez."));
        return;
    }
    p.showedIndicator = true;
    std::array<int, 5> values{};
    for (int s = 1; s <= 4; ++s) {
        // Each line sums to zero. With partners the pair gets +1 each and the opponents get -1
        // each. Playing alone, the shower gets +3 and the others get -1 each.
        if (rules_.partners)
            values[s] = s == seat || s == partnerOf(seat) ? 1 : -1;
        else
            values[s] = s == seat ? 3 : -1;
    }
    addSheetLine(QStringLiteral("Gösterge"), values);
    // The indicator is reported as a HandResult of the current hand, without ending the match.
    HandResult r;
    r.hand = handNo_;
    r.points = values;
    results_.push_back(r);
}

void TileGame::finishLine(int seat, const QString &payload, qint64 nowMs)
{
    // In 101 a hand ends only through discard, never through a finish.
    if (!okeyFamily()) {
        refuse(seat, QStringLiteral("Bu oyunda el, son taş atılınca biter."));
        return;
    }
    Seat &p = seats_[seat];
    if (!p.drew && !p.tookSide) {
        refuse(seat, QStringLiteral("Yerden taş çekmediniz."));
        return;
    }
    const QStringList parts = payload.split(QLatin1Char('*'));
    // A malformed payload throws ProtocolError instead of being refused.
    if (parts.size() < 2)
        throw ProtocolError("finish without a tile");
    const Fields rack = Veri_Parcala(parts[0], QStringLiteral("-"));
    if (rack.size() > 40)
        throw ProtocolError("rack too long");
    Istaka layout{};
    QList<int> claimed;
    for (qsizetype i = 0; i < rack.size(); ++i) {
        const int v = rack.number(i);
        if (v < 0 || v > tas::kSahteOkey)
            throw ProtocolError("no such tile");
        // Rack fields fill layout slots from 1 onwards, and zero fields stay as gaps.
        layout[std::size_t(i + 1)] = v;
        if (v != 0)
            claimed.append(v);
    }
    const int tile = wire::toNumber(parts[1]);
    claimed.append(tile);
    QList<int> held = p.hand;
    std::sort(claimed.begin(), claimed.end());
    std::sort(held.begin(), held.end());
    // The non-zero rack tiles plus the discard must equal the hand as a multiset. For example, a
    // 15-tile hand needs 14 rack tiles plus the thrown one.
    if (claimed != held) {
        refuse(seat, QStringLiteral("Istakanız sunucudaki elinizle aynı değil."));
        return;
    }
    // A check result of 0 means the layout does not finish.
    const int kind = int(Okey_Bitis_Kontrol(layout, 0, kural()));
    if (kind == 0) {
        refuse(seat, QStringLiteral("Elinizi düzgün dizdiğinize emin olun."));
        return;
    }
    p.hand.removeOne(tile);
    // The layout is broadcast in the form Yuzbir_Istaka_Taslari_Son_Hali gives, followed by the
    // finish kind.
    sendAll(head(QStringLiteral(":546")) + Yuzbir_Istaka_Taslari_Son_Hali(layout) + F + QString::number(kind));
    endHand(seat, kind, tile, nowMs);
}

// ---------------------------------------------------------------------------------------------
// 101: melds on the table

namespace {

// A row as a player sends it: 13 (series) or 2 (pair) cells of tile values, then maybe the mark,
// which the service does not take from the player. Anything else is no row.
std::vector<int> rowCells(const QString &text, int cells)
{
    const Fields f = Veri_Parcala(text, QStringLiteral("-"));
    if (f.size() < cells || f.size() > cells + 1)
        throw ProtocolError("a row of the wrong length");
    std::vector<int> values;
    for (int i = 0; i < cells; ++i) {
        const int v = wire::toNumber(f.at(i));
        if (v < 0 || v > tas::kSahteOkey)
            throw ProtocolError("no such tile");
        values.push_back(v);
    }
    return values;
}

SeriSatiri readSeries(const QString &text, int okey)
{
    const std::vector<int> cells = rowCells(text, 13);
    SeriSatiri row;
    std::copy(cells.begin(), cells.end(), row.hucre.begin());
    // The mark is always recomputed by Seri_Satiri_Turu from the cells.
    row.isaret = Seri_Satiri_Turu(row, okey);
    return row;
}

CiftSatiri readPair(const QString &text)
{
    const std::vector<int> cells = rowCells(text, 2);
    return CiftSatiri{cells[0], cells[1]};
}

// "row*text[*sound]" with the row number in range.
std::pair<int, QStringList> rowPayload(const QString &payload, int rows)
{
    const QStringList parts = payload.split(QLatin1Char('*'));
    if (parts.size() < 2)
        throw ProtocolError("row without text");
    const int row = wire::toNumber(parts[0]);
    // Row numbers are 1-based and bounded by the row count of the kind requested.
    if (row < 1 || row > rows)
        throw ProtocolError("no such row");
    return {row, parts};
}

} // namespace

void TileGame::relayRow(int seat, bool series, const QString &payload, qint64 nowMs)
{
    Seat &p = seats_[seat];
    if (!p.drew && !p.tookSide) {
        refuse(seat, QStringLiteral("Yerden taş çekin."));
        return;
    }
    // A relayed row is broadcast as a preview only. pendRow is what stores rows for the commit.
    const auto [row, parts] = rowPayload(payload, series ? kSeriSatirSayisi : kCiftSatirSayisi);
    const QString text = series ? readSeries(parts[1], okey_).metin() : readPair(parts[1]).metin();
    QString line = head(series ? QStringLiteral(":430") : QStringLiteral(":431")) + QString::number(row)
                   + QLatin1Char('*') + text;
    if (parts.size() > 2) {
        const int sound = wire::toNumber(parts[2]);
        // Sounds outside 1 to 3 are dropped silently.
        if (sound >= 1 && sound <= 3)
            line += QLatin1Char('*') + QString::number(sound);
    }
    // The first relay of a turn extends the deadline to at least now plus extensionMs, and never
    // shortens it.
    if (!p.extended) {
        p.extended = true;
        deadlineMs_ = std::max(deadlineMs_, nowMs + rules_.extensionMs);
    }
    sendAll(line);
}

void TileGame::pendRow(int seat, bool series, const QString &payload)
{
    Seat &p = seats_[seat];
    if (!p.drew && !p.tookSide) {
        refuse(seat, QStringLiteral("Yerden taş çekin."));
        return;
    }
    const auto [row, parts] = rowPayload(payload, series ? kSeriSatirSayisi : kCiftSatirSayisi);
    // A later row sent for the same row number replaces the earlier one.
    if (series)
        p.pendingSeries[row] = readSeries(parts[1], okey_);
    else
        p.pendingPairs[row] = readPair(parts[1]);
}

void TileGame::takeBackAll(int seat)
{
    Seat &p = seats_[seat];
    p.pendingSeries.clear();
    p.pendingPairs.clear();
    // Taking back counts toward the penalty only when the seat had already relayed rows this turn.
    p.tookBack = p.tookBack || p.extended;
    sendAll(head(QStringLiteral(":432")));
}

// The rows a seat laid this turn, checked against the table and its rack and by the opening rules,
// go on the table; the text of the refusal when they break a rule (nothing changes then).
QString TileGame::commitRows(int seat, int discardTile)
{
    Seat &p = seats_[seat];
    // The pending rows are moved out up front, so they are empty afterwards whatever the result.
    const std::map<int, SeriSatiri> series = std::exchange(p.pendingSeries, {});
    const std::map<int, CiftSatiri> pairs = std::exchange(p.pendingPairs, {});
    MasaSatirlari working;   // the rows touched this turn, as they would stand
    QList<int> added;
    int okeysFreed = 0;
    bool newSeries = false, newPairs = false, onOthers = false;
    // A cell may gain a tile, or a real tile may take an okey's place (the okey goes to the rack);
    // nothing laid may leave the table.
    const auto change = [&](int before, int after) {
        // For example, a cell going from 0 to 7 adds 7. A cell going from the okey to 7 adds 7 and
        // frees an okey. A cell going from 7 to 0 is refused.
        if (before == after)
            return true;
        if (before == 0) {
            added.append(after);
            return true;
        }
        if (before == okey_ && after != 0 && after != okey_) {
            added.append(after);
            ++okeysFreed;
            return true;
        }
        return false;
    };
    const QString broken = QStringLiteral("Taş diziliminde hata var");
    for (const auto &[r, row] : series) {
        const SeriSatiri &laid = rows_.seri[std::size_t(r)];
        // An unchanged row counts as neither a new row nor an extension.
        if (row.hucre == laid.hucre)
            continue;
        for (int i = 0; i < 13; ++i)
            if (!change(laid.hucre[std::size_t(i)], row.hucre[std::size_t(i)]))
                return QStringLiteral("Yerdeki taşlar geri alınamaz.");
        // Only series rows of three or more tiles must carry a valid mark. Shorter rows pass this
        // check.
        if (row.tasSayisi() >= 3 && row.isaret == 0)
            return broken;
        working.seri[std::size_t(r)] = row;
        (laid.bos() ? newSeries : onOthers) = true;
    }
    for (const auto &[r, row] : pairs) {
        const CiftSatiri &laid = rows_.cift[std::size_t(r)];
        if (row == laid)
            continue;
        if (!change(laid.sol, row.sol) || !change(laid.sag, row.sag))
            return QStringLiteral("Yerdeki taşlar geri alınamaz.");
        if (row.sol != 0 && row.sag != 0 && !Cift_Satiri_Tamam(row, okey_))
            return broken;
        working.cift[std::size_t(r)] = row;
        (laid.bos() ? newPairs : onOthers) = true;
    }
    // With no tiles added there is nothing to commit, and the result is success.
    if (added.isEmpty())
        return {};
    // Freed okeys join the hand, so they can be laid again in this same commit.
    QList<int> pool = p.hand;
    for (int i = 0; i < okeysFreed; ++i)
        pool.append(okey_);
    for (int t : added)
        if (!pool.removeOne(t))
            return QStringLiteral("Bu taş elinizde yok.");
    // A tile must remain to be thrown after laying.
    if (!pool.contains(discardTile))
        return QStringLiteral("Atacak bir taşınız kalmalı.");

    if (p.opened == 0 && onOthers)
        return QStringLiteral("El açmadan işlek yapamazsınız.");
    if (p.opened == 0 && newSeries && newPairs)
        return QStringLiteral("Aynı anda hem seri hem çift açılamaz.");
    if (p.opened == 2 && newSeries)
        return QStringLiteral("Çift açtığınız için seri açamazsınız");
    if (p.opened == 1 && (newPairs || !pairs.empty()) && !Cift_Acan_Var_Mi(rows_))
        return QStringLiteral("Çift açan olmadığı için işlek yapamazsınız");
    // A seat that has not opened is treated as opening with series when any new series row exists,
    // and with pairs otherwise.
    const int startedWith = p.opened != 0 ? p.opened : newSeries ? 1 : 2;
    const AcilisKontrolu check =
        Acilis_Kontrolu(rows_, working, p.opened, startedWith, okey_, Acma_Puani(rules_.kind));
    if (!check.ret.isEmpty())
        return check.ret;

    // The hand changes only after every check has passed. Then the rows listed by Acilis_Kontrolu
    // are copied to the table and broadcast.
    p.hand = pool;
    for (int r : check.seriSatirlari) {
        rows_.seri[std::size_t(r)] = working.seri[std::size_t(r)];
        sendAll(head(QStringLiteral(":420")) + QString::number(r) + QLatin1Char('*') + rows_.seri[std::size_t(r)].metin());
    }
    for (int r : check.ciftSatirlari) {
        rows_.cift[std::size_t(r)] = working.cift[std::size_t(r)];
        sendAll(head(QStringLiteral(":421")) + QString::number(r) + QLatin1Char('*') + rows_.cift[std::size_t(r)].metin());
    }
    // The opening states are broadcast only when this seat's state changed.
    if (check.el_acti != p.opened) {
        p.opened = check.el_acti;
        sendAll(openingLine());
    }
    return {};
}

QString TileGame::openingLine() const
{
    QStringList states;
    for (int s = 1; s <= 4; ++s)
        states.append(QString::number(seats_[s].opened));
    return head(QStringLiteral(":573")) + states.join(QLatin1Char('-'));
}

void TileGame::sendRows(Out::To to, int seat)
{
    // Only non-empty rows are sent, followed by the opening states of all four seats.
    for (int r = 1; r <= kSeriSatirSayisi; ++r)
        if (!rows_.seri[std::size_t(r)].bos())
            send(to, seat, head(QStringLiteral(":420")) + QString::number(r) + QLatin1Char('*') + rows_.seri[std::size_t(r)].metin());
    for (int r = 1; r <= kCiftSatirSayisi; ++r)
        if (!rows_.cift[std::size_t(r)].bos())
            send(to, seat, head(QStringLiteral(":421")) + QString::number(r) + QLatin1Char('*') + rows_.cift[std::size_t(r)].metin());
    send(to, seat, openingLine());
}

void TileGame::resync(int seat)
{
    // A resync sends the seat its own deal line and, in 101, the table rows.
    send(Out::To::Seat, seat, dealLine(seat));
    if (!okeyFamily())
        sendRows(Out::To::Seat, seat);
}

void TileGame::penalise(int seat, const QString &caption)
{
    std::array<int, 5> values{};
    // A penalty line charges Acma_Puani of the game kind to the penalised seat alone.
    values[seat] = Acma_Puani(rules_.kind);
    addSheetLine(caption, values);
}

// The service lays for a seat: an opening when the hand holds enough, then more melds, then tiles
// that extend the runs and sets on the table. Everything goes through the same commit as a
// member's rows.
void TileGame::botLays(int seat)
{
    Seat &p = seats_[seat];
    // The bot works on a copy of the hand. It writes only the pending rows and leaves the real
    // hand to commitRows.
    QList<int> hand = p.hand;
    const int limit = Acma_Puani(rules_.kind);
    if (p.opened != 2) {
        // The melds of the rack, each in the next free row as the automatic opening lays them.
        MasaSatirlari laid;
        QList<int> rest = hand;
        bool any = false;
        // Each meld is placed with Seri_Per_Yerlestir, and melds that find no row or form no valid
        // row are skipped.
        for (const Meld &m : bestMelds(hand, okey_, false).melds) {
            const std::vector<int> group(m.tiles.begin(), m.tiles.end());
            const auto place = Seri_Per_Yerlestir(group, m.run ? PerTuru::Seri : PerTuru::Es, rows_, laid, okey_);
            if (!place || Seri_Satiri_Turu(place->yeni, okey_) == 0)
                continue;
            laid.seri[std::size_t(place->satir)] = place->yeni;
            for (int t : m.tiles)
                rest.removeOne(t);
            any = true;
        }
        // The series rows are used only if a tile is left to throw and either the seat already
        // opened with series or the laid points reach the opening limit.
        if (any && !rest.isEmpty() && (p.opened == 1 || Acilan_Per_Puani(1, laid, okey_) >= limit)) {
            for (int r = 1; r <= kSeriSatirSayisi; ++r)
                if (!laid.seri[std::size_t(r)].bos())
                    p.pendingSeries[r] = laid.seri[std::size_t(r)];
            hand = rest;
        }
    }
    // Pairs are tried only when no series are pending and the seat did not open with series.
    if (p.opened != 1 && p.pendingSeries.empty()) {
        QList<int> sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        QList<CiftSatiri> found;
        // Adjacent sorted tiles that Cift_Per_Mi accepts form a pair, and both tiles are skipped.
        for (int i = 0; i + 1 < sorted.size(); ++i)
            if (Cift_Per_Mi(sorted[i], sorted[i + 1], okey_)) {
                found.append(CiftSatiri{sorted[i], sorted[i + 1]});
                ++i;
            }
        // Opening with pairs needs at least five of them, and a tile must remain. For example, 5
        // pairs from 11 tiles is allowed because 10 < 11.
        if ((p.opened == 2 || found.size() >= 5) && found.size() * 2 < hand.size()) {
            int r = 1;
            for (const CiftSatiri &pair : found) {
                // Each pair goes into the next row that is empty on the table.
                while (r <= kCiftSatirSayisi && !rows_.cift[std::size_t(r)].bos())
                    ++r;
                if (r > kCiftSatirSayisi)
                    break;
                p.pendingPairs[r++] = pair;
                hand.removeOne(pair.sol);
                hand.removeOne(pair.sag);
            }
        }
    }
    // Tiles that extend the runs and sets on the table, once the hand is open (or opens now).
    if (p.opened == 1 || !p.pendingSeries.empty()) {
        // Each pass lays at most one tile and starts again from row 1. It stops when nothing fits
        // or only one tile is left.
        for (bool more = true; more && hand.size() > 1;) {
            more = false;
            for (int r = 1; r <= kSeriSatirSayisi && !more; ++r) {
                // The pending version of a row is extended when one exists.
                const SeriSatiri row = p.pendingSeries.count(r) ? p.pendingSeries[r] : rows_.seri[std::size_t(r)];
                // Rows without a mark, whether empty or invalid, are not extended.
                if (row.isaret == 0)
                    continue;
                for (int t : hand) {
                    if (t == okey_)
                        continue;
                    for (int col = 0; col < 13 && !more; ++col) {
                        if (row.hucre[std::size_t(col)] != 0)
                            continue;
                        SeriSatiri grown = row;
                        grown.hucre[std::size_t(col)] = t;
                        grown.isaret = Seri_Satiri_Turu(grown, okey_);
                        if (grown.isaret != 0) {
                            p.pendingSeries[r] = grown;
                            hand.removeOne(t);
                            more = true;
                        }
                    }
                    if (more)
                        break;
                }
            }
        }
    }
    if (!p.pendingSeries.empty() || !p.pendingPairs.empty()) {
        // The commit holds back the tile botDiscard would throw from the rest of the hand.
        if (!commitRows(seat, botDiscard(hand, okey_, false)).isEmpty()) {
            p.pendingSeries.clear();
            p.pendingPairs.clear();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Scores

void TileGame::addSheetLine(const QString &caption, const std::array<int, 5> &values)
{
    sheet_.append(SheetLine{caption, values});
    // Same line format that stateFor replays for late joiners.
    QString line = head(QStringLiteral(":425")) + caption;
    for (int s = 1; s <= 4; ++s)
        line += F + QString::number(values[s]);
    sendAll(line);
}

void TileGame::endHand(int winner, int finishKind, int lastTile, qint64 nowMs)
{
    const QString caption = QStringLiteral("%1. El").arg(handNo_);
    std::array<int, 5> sheet{};
    std::array<int, 5> points{};
    // A hand counts double when the winner finishes with the okey or with finish kind 2.
    const bool doubled = winner != 0 && (lastTile == okey_ || finishKind == 2);
    // The stake is 2, or 4 when doubled, and doubles again in Okey-family games with penalties.
    // Partners on the winning side get +stake each. A lone winner gets 3 times the stake. Every
    // loser gets -stake.
    int stake = 2 * (doubled ? 2 : 1);
    if (okeyFamily() && rules_.penalty)
        stake *= 2;
    if (winner != 0) {
        for (int s = 1; s <= 4; ++s) {
            const bool won = s == winner || (rules_.partners && s == partnerOf(winner));
            points[s] = won ? (rules_.partners ? stake : 3 * stake) : -stake;
        }
    }
    // Okey-family sheets record the points. 101 sheets record tile values instead, where lower is
    // better.
    if (okeyFamily()) {
        sheet = points;
    } else {
        const int limit = Acma_Puani(rules_.kind);
        for (int s = 1; s <= 4; ++s) {
            const Seat &p = seats_[s];
            int value;
            // In 101 the winner scores minus the limit, a seat that never opened scores twice the
            // limit, and an opened seat scores the sum of its tiles' values, doubled if it opened
            // with pairs. With no winner, every seat is scored by its hand.
            if (s == winner) {
                value = -limit;
            } else if (p.opened == 0) {
                value = 2 * limit;
            } else {
                value = 0;
                for (int t : p.hand)
                    value += tas::sayi(tas::vekil(t, okey_));
                if (p.opened == 2)
                    value *= 2;
            }
            sheet[s] = doubled ? 2 * value : value;
        }
    }
    addSheetLine(winner != 0 ? caption : caption + QStringLiteral(" (taş bitti)"), sheet);

    HandResult r;
    r.hand = handNo_;
    r.points = points;
    // turn_ 0 marks the time between hands. tick then waits for nextDealMs_.
    turn_ = 0;
    side_ = 0;
    if (handNo_ >= rules_.hands) {
        r.matchOver = true;
        std::array<int, 5> score = totals();
        // Partners sit at seats 1 and 3 and at seats 2 and 4, and both partners get their side's
        // combined total.
        if (rules_.partners)
            for (int s = 1; s <= 2; ++s)
                score[s] = score[s + 2] = score[s] + score[s + 2];
        // The highest total wins in Okey-family games and the lowest in 101. Every seat equal to
        // the best total is a winner.
        const bool highWins = okeyFamily();
        int best = highWins ? INT_MIN : INT_MAX;
        for (int s = 1; s <= 4; ++s)
            best = highWins ? std::max(best, score[s]) : std::min(best, score[s]);
        for (int s = 1; s <= 4; ++s)
            r.matchWinner[s] = score[s] == best;
        // MatchOver stops tick and makes nextDueMs return 0.
        phase_ = Phase::MatchOver;
        sendAll(head(QStringLiteral(":172")));
    } else {
        nextDealMs_ = nowMs + rules_.betweenHandsMs;
    }
    results_.push_back(r);
}

// ---------------------------------------------------------------------------------------------
// The service's own play

void TileGame::tick(qint64 nowMs)
{
    if (phase_ != Phase::Playing)
        return;
    if (turn_ == 0) {
        if (nextDealMs_ != 0 && nowMs >= nextDealMs_)
            deal(nowMs);
        return;
    }
    // A seat the service plays moves botMs after its turn starts. A member's turn is played for
    // them only at the deadline.
    if (servicePlays_[turn_] ? nowMs >= turnStartMs_ + rules_.botMs : nowMs >= deadlineMs_) {
        const int seat = turn_;
        // A member whose time ran out is told so and, if the hand goes on, gets a fresh deal line.
        const bool stalled = !servicePlays_[seat];
        playFor(seat, nowMs);
        if (stalled) {
            refuse(seat, QStringLiteral("Süre dolduğu için bilgisayar yerinize oynadı."));
            if (turn_ != 0)
                send(Out::To::Seat, seat, dealLine(seat));
        }
    }
}

qint64 TileGame::nextDueMs() const
{
    // Zero means nothing is due.
    if (phase_ != Phase::Playing)
        return 0;
    if (turn_ == 0)
        return nextDealMs_;
    return servicePlays_[turn_] ? turnStartMs_ + rules_.botMs : deadlineMs_;
}

void TileGame::playFor(int seat, qint64 nowMs)
{
    if (phase_ != Phase::Playing || turn_ != seat)
        return;
    Seat &p = seats_[seat];
    const bool wrap = kural().birOnDortOlur();
    // In 101 an unused side tile is given back first, so the bot then draws from the pile.
    if (!okeyFamily() && p.tookSide && p.hand.count(p.sideTaken) > p.sideCopiesBefore)
        giveBack(seat, QString::number(p.sideTaken));
    if (!p.drew && !p.tookSide) {
        // Only Okey-family bots consider the side tile. A 101 bot always draws from the pile.
        if (okeyFamily() && botTakesSide(p.hand, side_, okey_, wrap))
            takeSide(seat, QString::number(side_));
        else
            drawPile(seat, nowMs);
    }
    if (!okeyFamily() && p.hand.size() > 1)
        botLays(seat);
    if (okeyFamily()) {
        const BotFinish f = botFinish(p.hand, kural());
        if (f.kind != 0) {
            // The finish goes through the same finishLine as a member's, which reads only the
            // first two fields.
            finishLine(seat, Yuzbir_Istaka_Taslari_Son_Hali(f.layout) + QLatin1Char('*') + QString::number(f.discard)
                                 + QLatin1Char('*') + QString::number(f.kind),
                       nowMs);
            return;
        }
    }
    // Otherwise the bot throws the tile that botDiscard picks from the hand as it stands after
    // laying.
    discard(seat, botDiscard(p.hand, okey_, wrap), nowMs);
}

} // namespace tilegame
