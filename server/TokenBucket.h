// A bucket of tokens that refills at a steady rate: the flood limits of one sender.
#pragma once

#include <QtGlobal>
#include <algorithm>

struct TokenBucket {
    double burst = 1;      // what the bucket holds when full
    double perSecond = 1;  // what comes back in a second
    double tokens = burst;
    qint64 stampMs = 0;
    bool warned = false;   // the sender has been told since the bucket ran dry

    TokenBucket(double burst_, double perSecond_) : burst(burst_), perSecond(perSecond_), tokens(burst_) {}

    // Takes a token when one is there.
    bool take(qint64 nowMs)
    {
        tokens = std::min(burst, tokens + double(nowMs - stampMs) * perSecond / 1000.0);
        stampMs = nowMs;
        if (tokens < 1)
            return false;
        tokens -= 1;
        warned = false;
        return true;
    }
    // Whether to tell the sender of a refusal now: once for each time the bucket runs dry.
    bool tellOnce()
    {
        const bool tell = !warned;
        warned = true;
        return tell;
    }
};
