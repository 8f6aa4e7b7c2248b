// Where the shuffles of the games come from: libsodium's generator in play, a fixed seed in tests
// and benchmarks, so that a seeded run deals the same hands every time.
#pragma once

#include <QtGlobal>
#include <memory>
#include <random>

class Dice {
public:
    // The cryptographically secure generator (libsodium must have been initialised).
    static Dice secure();
    // A repeatable generator for tests and benchmarks.
    static Dice seeded(quint64 seed);

    // A uniform number in 0 .. n - 1 (n > 0).
    quint32 below(quint32 n);

    // Fisher-Yates over the whole range.
    template <typename Container>
    void shuffle(Container &items)
    {
        for (qsizetype i = qsizetype(items.size()) - 1; i > 0; --i) {
            const qsizetype j = qsizetype(below(quint32(i + 1)));
            std::swap(items[i], items[j]);
        }
    }

    bool isSeeded() const { return bool(seeded_); }

private:
    std::shared_ptr<std::mt19937_64> seeded_;
};
