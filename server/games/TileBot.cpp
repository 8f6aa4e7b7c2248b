/*
 * Bot decisions that score a hand by its best meld plan: each melded tile is worth 100, and
 * looseScore adds a bonus for how well the leftover tiles fit together. botDiscard removes each
 * distinct non-okey tile in turn and keeps the removal that leaves the highest score. botTakesSide
 * simulates taking the side tile and then making the bot's own discard. botFinish tries every tile
 * as the final discard and searches for a rack layout that Okey_Bitis_Kontrol accepts, either as
 * full melds or as seven pairs.
 */
#include "TileBot.h"
#include "TileGame.h"
#include "TileMelds.h"

#include "rules/PerAnalizi.h"

#include <QSet>
#include <algorithm>

namespace tilegame {
namespace {

// How promising the tiles outside the melds are: neighbours in a colour and equal numbers.
int looseScore(const QList<int> &loose, int okey)
{
    // Pairs are compared on their tas::vekil values. Equal values add 3. The same tas::renk adds
    // 10 at a distance of 1 and 6 at a distance of 2. The same tas::sayi in different colours adds
    // 8. For example, loose tiles that sit one apart in one colour score 10.
    int score = 0;
    for (int i = 0; i < loose.size(); ++i) {
        const int a = tas::vekil(loose[i], okey);
        // The okey is skipped as either member of a pair, even though its tas::vekil value has
        // already been computed.
        if (loose[i] == okey)
            continue;
        for (int j = i + 1; j < loose.size(); ++j) {
            const int b = tas::vekil(loose[j], okey);
            if (loose[j] == okey)
                continue;
            if (a == b) {
                score += 3;
            } else if (tas::renk(a) == tas::renk(b)) {
                const int d = std::abs(tas::sayi(a) - tas::sayi(b));
                score += d == 1 ? 10 : d == 2 ? 6 : 0;
            } else if (tas::sayi(a) == tas::sayi(b)) {
                score += 8;
            }
        }
    }
    return score;
}

int handScore(const QList<int> &tiles, int okey, bool wrap)
{
    const MeldPlan plan = bestMelds(tiles, okey, wrap);
    // Melds dominate the score: one more melded tile (100) outweighs almost any change in the
    // loose score.
    return plan.melded * 100 + looseScore(plan.loose, okey);
}

QList<int> without(QList<int> tiles, int tile)
{
    tiles.removeOne(tile);
    return tiles;
}

} // namespace

int botDiscard(const QList<int> &hand, int okey, bool wrap)
{
    int bestTile = 0;
    int bestScore = -1;
    QSet<int> tried;
    // The okey is never thrown, and duplicate tiles are scored only once through tried.
    for (int t : hand) {
        if (t == okey || tried.contains(t))
            continue;
        tried.insert(t);
        // Multiplying by 16 leaves room for the thrown tile's tas::sayi to break ties. For
        // example, a score of 300 becomes 4800 plus that number, so among equal hands the
        // higher-numbered tile is thrown.
        const int score = handScore(without(hand, t), okey, wrap) * 16 + tas::sayi(tas::vekil(t, okey));
        if (score > bestScore) {
            bestScore = score;
            bestTile = t;
        }
    }
    // bestTile stays 0 only when every tile is the okey or the hand is empty. In that case the
    // last tile is thrown, or 0 for an empty hand.
    return bestTile != 0 ? bestTile : hand.isEmpty() ? 0 : hand.last();
}

bool botTakesSide(const QList<int> &hand, int side, int okey, bool wrap)
{
    // A side value of 0 means there is no tile to take.
    if (side == 0)
        return false;
    if (side == okey)
        return true;
    const int now = bestMelds(hand, okey, wrap).melded;
    QList<int> with = hand;
    with.append(side);
    const int thrown = botDiscard(with, okey, wrap);
    // If the bot would throw the side tile straight back, taking it gains nothing.
    if (thrown == side)
        return false;
    // The side tile is taken only when the meld count rises strictly after the simulated discard.
    return bestMelds(without(with, thrown), okey, wrap).melded > now;
}

BotFinish botFinish(const QList<int> &hand, const tas::Kural &kural)
{
    const int okey = kural.okey;
    const bool wrap = kural.birOnDortOlur();
    QSet<int> tried;
    for (int t : hand) {
        if (tried.contains(t))
            continue;
        tried.insert(t);
        const QList<int> rest = without(hand, t);
        // Only a 14-tile rest is tried, so only a 15-tile hand can finish.
        if (rest.size() != 14)
            continue;
        const MeldPlan plan = bestMelds(rest, okey, wrap);
        QList<QList<int>> groups;
        int kind = 0;
        // Kind 1 needs all 14 remaining tiles to sit in melds.
        if (plan.melded == 14) {
            kind = 1;
            for (const Meld &m : plan.melds)
                groups.append(m.tiles);
        } else if (sevenPairs(rest, okey)) {
            // Seven pairs are built from adjacent equal tiles in sorted order. Okeys are collected
            // as wilds, and each leftover single is paired with an okey.
            kind = 2;
            QList<int> singles;
            QList<int> wilds;
            QList<int> sorted = rest;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < sorted.size(); ++i) {
                if (sorted[i] == okey)
                    wilds.append(okey);
                else if (i + 1 < sorted.size() && sorted[i + 1] == sorted[i] && sorted[i] != okey)
                    groups.append({sorted[i], sorted[i + 1]}), ++i;
                else
                    singles.append(sorted[i]);
            }
            for (int s : singles)
                groups.append({s, wilds.isEmpty() ? okey : wilds.takeLast()});
            for (int i = 0; i + 1 < wilds.size(); i += 2)
                groups.append({okey, okey});
        } else {
            continue;
        }
        // Lay the groups out with a gap between them; try other orders when the check reads two
        // neighbouring groups as one.
        std::sort(groups.begin(), groups.end());
        // At most 200 orderings of the groups are tried per candidate discard.
        int orders = 0;
        do {
            Istaka layout{};
            int slot = 1;
            for (const QList<int> &g : groups) {
                // Melds get an empty slot between them, while pairs are laid side by side. Slots
                // start at 1.
                if (kind == 1 && slot > 1)
                    ++slot;
                // A group that would run past kIstakaSlotu ends the layout early, and the rack
                // check then judges what was placed.
                if (slot + g.size() - 1 > kIstakaSlotu)
                    break;
                for (int v : g)
                    layout[std::size_t(slot++)] = v;
            }
            // The first layout that the check accepts wins, carrying the candidate discard t and
            // the kind the check reported.
            if (const Bitis checked = Okey_Bitis_Kontrol(layout, 0, kural); checked != Bitis::Yok)
                return BotFinish{layout, t, int(checked)};
        } while (++orders < 200 && std::next_permutation(groups.begin(), groups.end()));
    }
    return {};
}

} // namespace tilegame
