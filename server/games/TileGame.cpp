#include "TileGame.h"
#include "TileBot.h"
#include "TileMelds.h"

#include "protocol/Wire.h"

#include <algorithm>
#include <climits>

namespace tilegame {
namespace {

const QChar F = wire::kAlanAyraci;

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
    return code + QLatin1Char(' ') + QString::number(rules_.table) + F;
}

void TileGame::send(Out::To to, int seat, const QString &line)
{
    out_.push_back(Out{to, seat, line, false});
}

void TileGame::refuse(int seat, const QString &text)
{
    out_.push_back(Out{Out::To::Seat, seat, text, true});
}

std::vector<Out> TileGame::takeOutput()
{
    return std::exchange(out_, {});
}

std::vector<HandResult> TileGame::takeResults()
{
    return std::exchange(results_, {});
}

void TileGame::setServicePlays(int seat, bool on)
{
    if (seat >= 1 && seat <= 4)
        servicePlays_[seat] = on;
}

bool TileGame::servicePlays(int seat) const
{
    return seat >= 1 && seat <= 4 && servicePlays_[seat];
}

std::array<int, 5> TileGame::totals() const
{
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
    for (Seat &s : seats_)
        s.breakUsed = false;
    sendAll(head(QStringLiteral(":168")));
    deal(nowMs);
}

void TileGame::deal(qint64 nowMs)
{
    ++handNo_;
    nextDealMs_ = 0;
    QList<int> tiles;
    if (!stacked_.isEmpty()) {
        tiles = std::exchange(stacked_, {});
    } else {
        for (int copy = 0; copy < 2; ++copy) {
            for (int v = 1; v <= 52; ++v)
                tiles.append(v);
            tiles.append(kFalseOkey);
        }
        dice_.shuffle(tiles);
    }
    // The indicator is the first tile that is not a false okey.
    while (tiles.last() == kFalseOkey)
        tiles.prepend(tiles.takeLast());
    indicator_ = tiles.takeLast();
    okey_ = okeyFor(indicator_);

    const int starter = (handNo_ - 1) % 4 + 1;
    for (int s = 1; s <= 4; ++s) {
        const bool keepBreak = seats_[s].breakUsed;
        seats_[s] = Seat{};
        seats_[s].breakUsed = keepBreak;
    }
    for (int i = 0; i < handSize(); ++i)
        for (int k = 0; k < 4; ++k) {
            const int s = (starter - 1 + k) % 4 + 1;
            seats_[s].hand.append(tiles.takeLast());
        }
    seats_[starter].hand.append(tiles.takeLast());
    pile_ = tiles;
    side_ = 0;
    phase_ = Phase::Playing;
    beginTurn(starter, nowMs);
    seats_[starter].drew = true;   // the fifteenth (twenty-second) tile is the starter's draw
    for (int s = 1; s <= 4; ++s)
        send(Out::To::Seat, s, dealLine(s));
    send(Out::To::Spectators, 0, dealLine(5));
}

QString TileGame::dealLine(int seat) const
{
    const bool player = seat >= 1 && seat <= 4;
    const Seat &me = seats_[player ? seat : 0];
    const bool myTurn = player && turn_ == seat;
    int side = 0;
    if (player)
        side = myTurn ? side_ : seats_[leftOf(seat)].lastDiscard;
    const int pileTile = myTurn && !me.drew && !me.tookSide && !pile_.isEmpty() ? pile_.last() : 0;
    const int state = phase_ == Phase::Playing ? 1 : phase_ == Phase::Interrupted ? 2 : 0;
    return head(QStringLiteral(":560")) + joined(player ? me.hand : QList<int>{}, 22).replace(QLatin1Char('-'), F) + F
           + QString::number(indicator_) + F + QString::number(pile_.size()) + F + QString::number(side) + F
           + QString::number(pileTile) + F + (myTurn && me.drew ? QLatin1Char('1') : QLatin1Char('0')) + F
           + (myTurn && me.tookSide ? QLatin1Char('1') : QLatin1Char('0')) + F + QString::number(turn_) + F
           + QString::number(state) + F + QString::number(player ? me.opened : 0);
}

std::vector<Out> TileGame::stateFor(int seat) const
{
    std::vector<Out> lines;
    const Out::To to = seat >= 1 && seat <= 4 ? Out::To::Seat : Out::To::Spectators;
    for (const SheetLine &l : sheet_) {
        QString line = head(QStringLiteral(":425")) + l.caption;
        for (int s = 1; s <= 4; ++s)
            line += F + QString::number(l.values[s]);
        lines.push_back(Out{to, seat, line, false});
    }
    if ((phase_ == Phase::Playing || phase_ == Phase::Interrupted) && turn_ != 0)
        lines.push_back(Out{to, seat, dealLine(seat), false});
    return lines;
}

void TileGame::beginTurn(int seat, qint64 nowMs)
{
    turn_ = seat;
    Seat &p = seats_[seat];
    p.drew = false;
    p.tookSide = false;
    p.sideTaken = 0;
    p.extended = false;
    turnStartMs_ = nowMs;
    deadlineMs_ = nowMs + rules_.turnMs;
}

void TileGame::interrupt()
{
    if (phase_ == Phase::Playing)
        phase_ = Phase::Interrupted;
}

bool TileGame::resume(qint64 nowMs)
{
    if (phase_ != Phase::Interrupted)
        return false;
    phase_ = Phase::Playing;
    if (turn_ == 0) {
        deal(nowMs);
        return true;
    }
    turnStartMs_ = nowMs;
    deadlineMs_ = nowMs + rules_.turnMs;
    for (int s = 1; s <= 4; ++s)
        send(Out::To::Seat, s, dealLine(s));
    send(Out::To::Spectators, 0, dealLine(5));
    sendAll(head(QStringLiteral(":572")) + QLatin1Char('0') + F + QString::number(turn_));
    return true;
}

bool TileGame::takeBreak(int seat, qint64 nowMs)
{
    if (phase_ != Phase::Playing || seat < 1 || seat > 4 || turn_ != seat || seats_[seat].breakUsed)
        return false;
    seats_[seat].breakUsed = true;
    deadlineMs_ = nowMs + rules_.breakMs;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Actions

void TileGame::act(int seat, const QString &code, const QString &payload, qint64 nowMs)
{
    if (seat < 1 || seat > 4)
        return;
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
    else
        refuse(seat, QStringLiteral("Bu hamle bu oyunda yapılamaz."));
}

bool TileGame::checkTurn(int seat)
{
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
    if (p.drew || p.tookSide) {
        refuse(seat, QStringLiteral("Bu el taşınızı aldınız."));
        return;
    }
    if (pile_.isEmpty()) {
        refuse(seat, QStringLiteral("Yerde taş kalmadı."));
        return;
    }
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
    if (wire::toNumber(Veri_Parcala(payload, F).at(0)) != side_) {
        refuse(seat, QStringLiteral("Yandaki taş bu değil."));
        return;
    }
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
    if (!p.tookSide || !p.hand.contains(p.sideTaken)) {
        refuse(seat, QStringLiteral("Geri bırakılacak yan taş yok."));
        return;
    }
    if (wire::toNumber(Veri_Parcala(payload, F).at(0)) != p.sideTaken) {
        refuse(seat, QStringLiteral("Yandan aldığınız taş bu değil."));
        return;
    }
    p.hand.removeOne(p.sideTaken);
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
    if (!p.drew && !p.tookSide) {
        refuse(seat, QStringLiteral("Yerden taş çekmediniz."));
        return;
    }
    if (!p.hand.contains(tile)) {
        refuse(seat, QStringLiteral("Bu taş elinizde yok."));
        return;
    }
    if (!okeyFamily() && p.tookSide && p.hand.count(p.sideTaken) > p.sideCopiesBefore) {
        refuse(seat, QStringLiteral("Yandan aldığınız taşı kullanmadınız."));
        return;
    }
    p.hand.removeOne(tile);
    p.lastDiscard = tile;
    p.discarded = true;
    if (!okeyFamily() && p.hand.isEmpty()) {
        announceTurn(seat, tile);
        endHand(seat, p.opened == 2 ? 2 : 1, tile, nowMs);
        return;
    }
    if (pile_.isEmpty()) {
        announceTurn(seat, tile);
        endHand(0, 0, tile, nowMs);
        return;
    }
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
        if (rules_.partners)
            values[s] = s == seat || s == partnerOf(seat) ? 1 : -1;
        else
            values[s] = s == seat ? 3 : -1;
    }
    addSheetLine(QStringLiteral("Gösterge"), values);
    HandResult r;
    r.hand = handNo_;
    r.points = values;
    results_.push_back(r);
}

void TileGame::finishLine(int seat, const QString &payload, qint64 nowMs)
{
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
    if (parts.size() < 2)
        throw ProtocolError("finish without a tile");
    const Fields rack = Veri_Parcala(parts[0], QStringLiteral("-"));
    if (rack.size() > 40)
        throw ProtocolError("rack too long");
    QList<int> layout(40, 0);
    QList<int> claimed;
    for (qsizetype i = 0; i < rack.size(); ++i) {
        const int v = rack.number(i);
        if (v < 0 || v > kFalseOkey)
            throw ProtocolError("no such tile");
        layout[i] = v;
        if (v != 0)
            claimed.append(v);
    }
    const int tile = wire::toNumber(parts[1]);
    claimed.append(tile);
    QList<int> held = p.hand;
    std::sort(claimed.begin(), claimed.end());
    std::sort(held.begin(), held.end());
    if (claimed != held) {
        refuse(seat, QStringLiteral("Istakanız sunucudaki elinizle aynı değil."));
        return;
    }
    const int kind = finishKind(layout, okey_, rules_.kind == 2 || rules_.kind == 5);
    if (kind == 0) {
        refuse(seat, QStringLiteral("Elinizi düzgün dizdiğinize emin olun."));
        return;
    }
    p.hand.removeOne(tile);
    sendAll(head(QStringLiteral(":546")) + joined(layout, 40) + F + QString::number(kind));
    endHand(seat, kind, tile, nowMs);
}

// ---------------------------------------------------------------------------------------------
// Scores

void TileGame::addSheetLine(const QString &caption, const std::array<int, 5> &values)
{
    sheet_.append(SheetLine{caption, values});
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
    const bool doubled = winner != 0 && (lastTile == okey_ || finishKind == 2);
    int stake = 2 * (doubled ? 2 : 1);
    if (okeyFamily() && rules_.penalty)
        stake *= 2;
    if (winner != 0) {
        for (int s = 1; s <= 4; ++s) {
            const bool won = s == winner || (rules_.partners && s == partnerOf(winner));
            points[s] = won ? (rules_.partners ? stake : 3 * stake) : -stake;
        }
    }
    if (okeyFamily()) {
        sheet = points;
    } else {
        const int limit = rules_.kind == 4 ? 51 : 101;
        for (int s = 1; s <= 4; ++s) {
            const Seat &p = seats_[s];
            int value;
            if (s == winner) {
                value = -limit;
            } else if (p.opened == 0) {
                value = 2 * limit;
            } else {
                value = 0;
                for (int t : p.hand)
                    value += numberOf(t == kFalseOkey || t == okey_ ? okey_ : t);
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
    turn_ = 0;
    side_ = 0;
    if (handNo_ >= rules_.hands) {
        r.matchOver = true;
        std::array<int, 5> score = totals();
        if (rules_.partners)
            for (int s = 1; s <= 2; ++s)
                score[s] = score[s + 2] = score[s] + score[s + 2];
        const bool highWins = okeyFamily();
        int best = highWins ? INT_MIN : INT_MAX;
        for (int s = 1; s <= 4; ++s)
            best = highWins ? std::max(best, score[s]) : std::min(best, score[s]);
        for (int s = 1; s <= 4; ++s)
            r.matchWinner[s] = score[s] == best;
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
    if (servicePlays_[turn_] ? nowMs >= turnStartMs_ + rules_.botMs : nowMs >= deadlineMs_) {
        const int seat = turn_;
        const bool stalled = !servicePlays_[seat];
        playFor(seat, nowMs);
        if (stalled) {
            refuse(seat, QStringLiteral("Süre dolduğu için bilgisayar yerinize oynadı."));
            if (turn_ != 0)
                send(Out::To::Seat, seat, dealLine(seat));
        }
    }
}

void TileGame::playFor(int seat, qint64 nowMs)
{
    if (phase_ != Phase::Playing || turn_ != seat)
        return;
    Seat &p = seats_[seat];
    const bool wrap = rules_.kind == 2 || rules_.kind == 5;
    if (!okeyFamily() && p.tookSide && p.hand.count(p.sideTaken) > p.sideCopiesBefore)
        giveBack(seat, QString::number(p.sideTaken));
    if (!p.drew && !p.tookSide) {
        if (okeyFamily() && botTakesSide(p.hand, side_, okey_, wrap))
            takeSide(seat, QString::number(side_));
        else
            drawPile(seat, nowMs);
    }
    if (okeyFamily()) {
        const BotFinish f = botFinish(p.hand, okey_, wrap);
        if (!f.layout.isEmpty()) {
            finishLine(seat, joined(f.layout, 40) + QLatin1Char('*') + QString::number(f.discard) + QLatin1Char('*')
                                 + QString::number(f.kind),
                       nowMs);
            return;
        }
    }
    discard(seat, botDiscard(p.hand, okey_, wrap), nowMs);
}

} // namespace tilegame
