#include "TileMelds.h"
#include "rules/Taslar.h"

#include <array>

namespace tilegame {
namespace {

struct Search {
    std::array<int, 53> count{};   // by value 1..52 (a false okey counts as the okey's value)
    int wilds = 0;
    int okey = 0;
    bool wrap = false;
    int remaining = 0;             // real tiles not yet placed

    MeldPlan best;
    QList<Meld> melds;
    QList<int> loose;
    int melded = 0;

    // A value back to the tile that stands for it: the okey's own value is a false okey.
    int tileFor(int v) const { return v == okey ? tas::kSahteOkey : v; }

    void take(int v)
    {
        --count[v];
        --remaining;
    }
    void putBack(int v)
    {
        ++count[v];
        ++remaining;
    }
    void putBack(const QList<int> &taken)
    {
        for (int v : taken)
            putBack(v);
    }

    // The next tile of meld m is w: a real one when one is left (noted in taken), else one of the
    // free okeys, which stands in m at once when okeyInPlace (a set adds its okeys at the end).
    // False when there is neither.
    bool place(Meld &m, int w, QList<int> &taken, int &usedWilds, bool okeyInPlace)
    {
        if (count[w] > 0) {
            take(w);
            taken.append(w);
            m.tiles.append(tileFor(w));
        } else if (wilds - usedWilds > 0) {
            ++usedWilds;
            if (okeyInPlace)
                m.tiles.append(okey);
        } else {
            return false;
        }
        return true;
    }

    // Searches on with meld m laid, using usedWilds of the okeys; then takes it up again.
    void descend(const Meld &m, int usedWilds)
    {
        wilds -= usedWilds;
        melds.append(m);
        melded += int(m.tiles.size());
        run();
        melded -= int(m.tiles.size());
        melds.removeLast();
        wilds += usedWilds;
    }

    void finish()
    {
        // Okeys left over extend the melds that have room, else they stay loose.
        QList<Meld> done = melds;
        int extra = 0;
        int wildsLeft = wilds;
        for (Meld &m : done) {
            while (wildsLeft > 0 && m.tiles.size() < (m.run ? 13 : 4)) {
                if (m.run) {
                    int first = 0;
                    while (m.tiles[first] == okey)
                        ++first;
                    const int start = tas::sayi(tas::vekil(m.tiles[first], okey)) - first;
                    const int end = start + int(m.tiles.size()) - 1;
                    if (end < 13 || (end == 13 && wrap))
                        m.tiles.append(okey);
                    else if (start > 1)
                        m.tiles.prepend(okey);
                    else
                        break;
                } else {
                    m.tiles.append(okey);
                }
                --wildsLeft;
                ++extra;
            }
        }
        const int total = melded + extra;
        if (total > best.melded) {
            best.melded = total;
            best.melds = done;
            best.loose = loose;
            for (int i = 0; i < wildsLeft; ++i)
                best.loose.append(okey);
        }
    }

    void run()
    {
        if (melded + remaining + wilds <= best.melded)
            return;
        int v = 1;
        while (v <= 52 && count[v] == 0)
            ++v;
        if (v > 52) {
            finish();
            return;
        }
        const int colour = tas::renk(v);
        const int number = tas::sayi(v);

        // Sets holding v: any two or three of the other colours, each real when there is one.
        for (int mask = 1; mask < 8; ++mask) {
            if (((mask & 1) != 0) + ((mask & 2) != 0) + ((mask & 4) != 0) < 2)
                continue;
            Meld m;
            take(v);
            m.tiles.append(tileFor(v));
            QList<int> taken;
            int usedWilds = 0;
            bool ok = true;
            int other = 0;
            for (int c = 0; c < 4 && ok; ++c) {
                if (c == colour)
                    continue;
                const int bit = 1 << other++;
                if (mask & bit)
                    ok = place(m, 13 * c + number, taken, usedWilds, false);
            }
            if (ok && m.tiles.size() + usedWilds >= 3) {
                for (int i = 0; i < usedWilds; ++i)
                    m.tiles.append(okey);
                descend(m, usedWilds);
            }
            putBack(taken);
            putBack(v);
        }

        // Runs from v upwards, okeys filling gaps, okeys before v when the run has room below.
        for (int before = 0; before <= wilds && number - before >= 1; ++before) {
            Meld m;
            m.run = true;
            for (int i = 0; i < before; ++i)
                m.tiles.append(okey);
            int usedWilds = before;
            take(v);
            m.tiles.append(tileFor(v));
            QList<int> taken;
            for (int n = number + 1; m.tiles.size() < 13; ++n) {
                if (n > 14 || (n == 14 && !wrap))
                    break;
                if (!place(m, 13 * colour + (n == 14 ? 1 : n), taken, usedWilds, true))
                    break;
                if (m.tiles.size() >= 3 && m.tiles.last() != okey)
                    descend(m, usedWilds);
            }
            putBack(taken);
            putBack(v);
        }

        // Runs that end in a 1 after a 13 (12-13-1): v is that 1.
        if (wrap && number == 1) {
            for (int length = 3; length <= 13; ++length) {
                Meld m;
                m.run = true;
                QList<int> taken;
                int usedWilds = 0;
                bool ok = true;
                take(v);
                for (int n = 14 - length + 1; n <= 13 && ok; ++n)
                    ok = place(m, 13 * colour + n, taken, usedWilds, true);
                m.tiles.append(tileFor(v));
                if (ok && !taken.isEmpty())
                    descend(m, usedWilds);
                putBack(taken);
                putBack(v);
                if (!ok)
                    break;
            }
        }

        // v in no meld.
        take(v);
        loose.append(tileFor(v));
        run();
        loose.removeLast();
        putBack(v);
    }
};

} // namespace

MeldPlan bestMelds(const QList<int> &tiles, int okey, bool wrap)
{
    Search s;
    s.okey = okey;
    s.wrap = wrap;
    for (int t : tiles) {
        if (t == okey)
            ++s.wilds;
        else if (t == tas::kSahteOkey)
            ++s.count[okey], ++s.remaining;
        else if (t >= 1 && t <= 52)
            ++s.count[t], ++s.remaining;
    }
    s.best.melded = -1;
    s.run();
    if (s.best.melded < 0)
        s.best.melded = 0;
    return s.best;
}

bool sevenPairs(const QList<int> &tiles, int okey)
{
    if (tiles.size() != 14)
        return false;
    std::array<int, 54> count{};
    int wilds = 0;
    for (int t : tiles) {
        if (t == okey)
            ++wilds;
        else if (t >= 1 && t <= 53)
            ++count[t];
    }
    int singles = 0;
    for (int c : count)
        singles += c % 2;
    return singles <= wilds;
}

} // namespace tilegame
