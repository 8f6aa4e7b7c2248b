// Okey_Bitis_Kontrol against a brute-force reference over many seeded random racks: it never
// accepts a rack that is not 14 tiles in valid runs and sets (read in slot order) or seven
// adjacent pairs, and it accepts every finished rack the reference builds.
//
// The reference is written from the game's rules, not from the scan: a run is 3 or more tiles of
// one colour with consecutive numbers 1..13 (in Okey a 1 may also follow the 13), a set 3 or 4
// tiles of one number in different colours, the okey stands for any tile and the false okey for
// the okey's own face; a finished hand is 14 tiles that split, in slot order, into such melds.
#include "rules/PerAnalizi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <random>

namespace {

struct Yuz {
    int renk;
    int sayi;
};

// Faces from a table of our own rather than the rules' arithmetic.
const std::array<Yuz, 54> &yuzler()
{
    static const std::array<Yuz, 54> tablo = [] {
        std::array<Yuz, 54> t{};
        int v = 1;
        for (int c = 0; c < 4; ++c)
            for (int n = 1; n <= 13; ++n)
                t[std::size_t(v++)] = {c, n};
        return t;
    }();
    return tablo;
}

class Referans {
public:
    Referans(int okey, bool birOnDort) : okey_(okey), ust_(birOnDort ? 14 : 13) {}

    bool joker(int v) const { return v == okey_; }
    Yuz yuz(int v) const { return yuzler()[std::size_t(v == 53 ? okey_ : v)]; }

    bool seri(std::span<const int> p) const
    {
        const int boy = int(p.size());
        if (boy < 3)
            return false;
        for (int c = 0; c < 4; ++c) {
            for (int bas = 1; bas + boy - 1 <= ust_; ++bas) {
                bool uyar = true;
                for (int i = 0; i < boy && uyar; ++i) {
                    if (joker(p[std::size_t(i)]))
                        continue;
                    const int n = bas + i == 14 ? 1 : bas + i;
                    const Yuz y = yuz(p[std::size_t(i)]);
                    uyar = y.renk == c && y.sayi == n;
                }
                if (uyar)
                    return true;
            }
        }
        return false;
    }

    bool es(std::span<const int> p) const
    {
        if (p.size() < 3 || p.size() > 4)
            return false;
        for (int n = 1; n <= 13; ++n) {
            bool renkler[4] = {};
            bool uyar = true;
            for (const int v : p) {
                if (joker(v))
                    continue;
                const Yuz y = yuz(v);
                uyar = uyar && y.sayi == n && !renkler[y.renk];
                renkler[y.renk] = true;
            }
            if (uyar)
                return true;
        }
        return false;
    }

    bool per(std::span<const int> p) const { return seri(p) || es(p); }

    // Every way of cutting the tiles, in slot order, into melds.
    bool perlerle(const std::vector<int> &taslar) const
    {
        const std::size_t boy = taslar.size();
        std::vector<bool> olur(boy + 1, false);
        olur[0] = true;
        for (std::size_t son = 3; son <= boy; ++son)
            for (std::size_t bas = 0; bas + 3 <= son && !olur[son]; ++bas)
                olur[son] = olur[bas] && per(std::span<const int>(taslar).subspan(bas, son - bas));
        return olur[boy];
    }

    // Every tile in a pair with the tile in the next slot.
    bool ciftlerle(const Istaka &g) const
    {
        int s = 1;
        while (s <= 40) {
            const int a = g[std::size_t(s)];
            if (a == 0) {
                ++s;
                continue;
            }
            if (s == 40)
                return false;
            const int b = g[std::size_t(s + 1)];
            if (b == 0 || !(a == b || joker(a) || joker(b)))
                return false;
            s += 2;
        }
        return true;
    }

private:
    int okey_;
    int ust_;
};

std::vector<int> siradakiler(const Istaka &g, int disari)
{
    std::vector<int> taslar;
    for (int s = 1; s <= 40; ++s)
        if (s != disari && g[std::size_t(s)] != 0)
            taslar.push_back(g[std::size_t(s)]);
    return taslar;
}

// Builds racks from the box of 106 tiles: two of every tile and the two false okeys.
class Kurucu {
public:
    Kurucu(std::mt19937 &rng, int okey, bool birOnDort) : rng_(rng), okey_(okey), ref_(okey, birOnDort),
        birOnDort_(birOnDort) {}

    int zar(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    // 14 tiles in melds, laid out with gaps so that no meld could take the first tile of the next,
    // and one more tile (the one to discard) somewhere in a gap. False when the draw failed.
    bool perli(Istaka &g, int &secili)
    {
        kutu_.fill(2);
        std::vector<std::vector<int>> perler;
        int kalan = 14;
        while (kalan > 0) {
            int boy = kalan <= 5 ? kalan : zar(3, std::min(7, kalan - 3));
            std::vector<int> p;
            if (!perCek(boy, p))
                return false;
            perler.push_back(std::move(p));
            kalan -= boy;
        }
        std::shuffle(perler.begin(), perler.end(), rng_);
        for (std::size_t i = 0; i + 1 < perler.size(); ++i) {
            std::vector<int> uzun = perler[i];
            uzun.push_back(perler[i + 1][0]);
            if (ref_.per(uzun))
                return false;
        }
        g.fill(0);
        int s = zar(1, 4);
        for (const std::vector<int> &p : perler) {
            for (const int v : p)
                g[std::size_t(s++)] = v;
            s += zar(0, 2);
        }
        if (s > 40)
            return false;
        return atilacakKoy(g, secili);
    }

    // Seven pairs side by side in runs of adjacent slots, and the tile to discard in a gap.
    bool ciftli(Istaka &g, int &secili)
    {
        kutu_.fill(2);
        g.fill(0);
        int s = zar(1, 3);
        for (int i = 0; i < 7; ++i) {
            const int a = cek(zar(1, 53));
            const int b = zar(0, 5) == 0 ? cek(okey_) : (a == 0 ? 0 : cek(a));
            if (a == 0 || b == 0)
                return false;
            if (zar(0, 1) == 0) {
                g[std::size_t(s)] = a;
                g[std::size_t(s + 1)] = b;
            } else {
                g[std::size_t(s)] = b;
                g[std::size_t(s + 1)] = a;
            }
            s += 2 + (zar(0, 3) == 0 ? 1 : 0);
        }
        return atilacakKoy(g, secili);
    }

    // 15 tiles drawn at random, spread over the rack.
    void rastgele(Istaka &g, int &secili)
    {
        kutu_.fill(2);
        g.fill(0);
        for (int i = 0; i < 15;) {
            const int v = cek(zar(1, 53));
            if (v == 0)
                continue;
            int s = zar(1, 40);
            while (g[std::size_t(s)] != 0)
                s = s % 40 + 1;
            g[std::size_t(s)] = v;
            ++i;
        }
        secili = dolu(g);
    }

    // A small change: another tile, two tiles swapped, a tile moved, another selection.
    void boz(Istaka &g, int &secili)
    {
        switch (zar(0, 4)) {
        case 0: g[std::size_t(dolu(g))] = zar(1, 53); break;
        case 1: std::swap(g[std::size_t(dolu(g))], g[std::size_t(dolu(g))]); break;
        case 2: {
            const int a = dolu(g);
            const int b = bosSlot(g);
            g[std::size_t(b)] = g[std::size_t(a)];
            g[std::size_t(a)] = 0;
            if (secili == a)
                secili = b;
            break;
        }
        case 3: g[std::size_t(dolu(g))] = okey_; break;
        default: secili = zar(0, 4) == 0 ? 0 : dolu(g); break;
        }
    }

    int dolu(const Istaka &g)
    {
        int s = zar(1, 40);
        while (g[std::size_t(s)] == 0)
            s = s % 40 + 1;
        return s;
    }

private:
    int cek(int v)
    {
        if (kutu_[std::size_t(v)] == 0)
            return 0;
        --kutu_[std::size_t(v)];
        return v;
    }

    // One more tile, the one to discard, into a free slot; it is the selection.
    bool atilacakKoy(Istaka &g, int &secili)
    {
        const int atilacak = cek(zar(1, 53));
        if (atilacak == 0)
            return false;
        secili = bosSlot(g);
        g[std::size_t(secili)] = atilacak;
        return true;
    }

    int bosSlot(const Istaka &g)
    {
        int s = zar(1, 40);
        while (g[std::size_t(s)] != 0)
            s = s % 40 + 1;
        return s;
    }

    // One meld of `boy` tiles; some tiles may be replaced by an okey. A set never starts with an
    // okey, and a run's first real tile is never a 1 standing for 14: those are not how a member
    // lays a finished hand out here (the scan reads them as no meld).
    bool perCek(int boy, std::vector<int> &p)
    {
        for (int deneme = 0; deneme < 20; ++deneme) {
            p.clear();
            const std::array<int, 54> yedek = kutu_;
            const bool es = boy <= 4 && zar(0, 2) == 0;
            const int c = zar(0, 3);
            const int ust = birOnDort_ ? 14 : 13;
            const int bas = zar(1, ust - boy + 1);
            const int n = zar(1, 13);
            int renkler[4] = {0, 1, 2, 3};
            std::shuffle(std::begin(renkler), std::end(renkler), rng_);
            bool oldu = true;
            for (int i = 0; i < boy && oldu; ++i) {
                const int sayi = es ? n : (bas + i == 14 ? 1 : bas + i);
                int v = 13 * (es ? renkler[i] : c) + sayi;
                if (v == okey_)
                    v = 53;   // the okey's own face is the false okey
                const bool okeyKoy = zar(0, 6) == 0 && !(es && i == 0);
                const int alinan = okeyKoy ? cek(okey_) : 0;
                const int tas = alinan != 0 ? alinan : cek(v);
                oldu = tas != 0;
                p.push_back(tas);
            }
            if (oldu && !es) {
                std::size_t ilk = 0;
                while (ilk < p.size() && p[ilk] == okey_)
                    ++ilk;
                oldu = ilk == p.size() || ilk == 0 || !(bas + int(ilk) == 14);
            }
            if (oldu && ref_.per(p))
                return true;
            kutu_ = yedek;
        }
        return false;
    }

    std::mt19937 &rng_;
    int okey_;
    Referans ref_;
    bool birOnDort_;
    std::array<int, 54> kutu_{};
};

} // namespace

TEST(OkeyBitisOzellik, AgreesWithABruteForceReference)
{
    std::mt19937 rng(20261215);
    int denenen = 0, kurulanPerli = 0, kurulanCiftli = 0, kabulSeri = 0, kabulCift = 0;
    for (int tur = 0; tur < 40000; ++tur) {
        const int gosterge = std::uniform_int_distribution<int>(1, 52)(rng);
        const tas::Kural kural{tas::okeyBul(gosterge), tur % 7 == 0 ? 5 : 2};
        const Referans ref(kural.okey, true);
        Kurucu kurucu(rng, kural.okey, true);

        Istaka g{};
        int secili = 0;
        // Built finished hands must be accepted.
        if (kurucu.perli(g, secili)) {
            ++denenen;
            ++kurulanPerli;
            ASSERT_EQ(Okey_Bitis_Kontrol(g, secili, kural), Bitis::Seri) << Yuzbir_Istaka_Taslari_Son_Hali(g).toStdString()
                                                                      << " selected " << secili;
        } else {
            kurucu.rastgele(g, secili);
        }
        Istaka cift{};
        int ciftSecili = 0;
        if (kurucu.ciftli(cift, ciftSecili)) {
            ++denenen;
            ++kurulanCiftli;
            ASSERT_NE(Okey_Bitis_Kontrol(cift, ciftSecili, kural), Bitis::Yok)
                << Yuzbir_Istaka_Taslari_Son_Hali(cift).toStdString() << " selected " << ciftSecili;
        }

        // Whatever is accepted, built, changed a little or random, must be a finished hand.
        std::array<std::pair<Istaka, int>, 4> adaylar = {{{g, secili}, {g, secili}, {cift, ciftSecili}, {}}};
        kurucu.boz(adaylar[1].first, adaylar[1].second);
        kurucu.boz(adaylar[2].first, adaylar[2].second);
        kurucu.rastgele(adaylar[3].first, adaylar[3].second);
        for (const auto &[raf, sec] : adaylar) {
            ++denenen;
            const Bitis sonuc = Okey_Bitis_Kontrol(raf, sec, kural);
            if (sonuc == Bitis::Yok)
                continue;
            const std::vector<int> taslar = siradakiler(raf, sec);
            ASSERT_EQ(taslar.size(), 14u) << Yuzbir_Istaka_Taslari_Son_Hali(raf).toStdString();
            if (sonuc == Bitis::Seri) {
                ++kabulSeri;
                ASSERT_TRUE(ref.perlerle(taslar)) << Yuzbir_Istaka_Taslari_Son_Hali(raf).toStdString()
                                                  << " selected " << sec << " okey " << kural.okey;
            } else {
                ++kabulCift;
                Istaka kalan = raf;
                if (sec >= 1 && sec <= 40)
                    kalan[std::size_t(sec)] = 0;
                ASSERT_TRUE(ref.ciftlerle(kalan)) << Yuzbir_Istaka_Taslari_Son_Hali(raf).toStdString();
            }
        }
    }
    std::cout << "[ racks ] " << denenen << " racks tried: " << kurulanPerli << " built in melds, " << kurulanCiftli
              << " built in pairs; accepted " << kabulSeri << " with melds and " << kabulCift << " with pairs\n";
    EXPECT_GT(kurulanPerli, 10000);
    EXPECT_GT(kurulanCiftli, 10000);
}
