// Plays the program's short sounds by name.
#pragma once

#include <QString>

class Sounds {
public:
    virtual ~Sounds() = default;
    // Whether a sound of this name exists (names ignore case).
    virtual bool has(const QString &name) const = 0;
    // Stops whatever sound is playing, then starts this one; returns at once.
    virtual void play(const QString &name) = 0;
};
