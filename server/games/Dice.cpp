/*
 * Uniform draws come from the shared seeded engine when one is set, otherwise from libsodium.
 */
#include "Dice.h"

#include <sodium.h>

Dice Dice::secure()
{
    return Dice{};
}

Dice Dice::seeded(quint64 seed)
{
    Dice d;
    d.seeded_ = std::make_shared<std::mt19937_64>(seed);
    return d;
}

quint32 Dice::below(quint32 n)
{
    // Zero or one leaves a single choice, 0.
    if (n <= 1)
        return 0;
    if (seeded_)
        return quint32(std::uniform_int_distribution<quint32>(0, n - 1)(*seeded_));
    return randombytes_uniform(n);
}
