// The program's sounds played with Qt Multimedia from the compiled-in WAV resources
// (":/sesler/<name>.wav", names in lower case).
#pragma once

#include "platform/Sounds.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QSoundEffect;

class QtSounds : public QObject, public Sounds {
public:
    explicit QtSounds(QObject *parent = nullptr);
    ~QtSounds() override;

    // The names of the sounds there are.
    static QStringList names();

    bool has(const QString &name) const override;
    // An unknown name plays nothing and stops nothing.
    void play(const QString &name) override;

private:
    const QStringList names_;
    const bool device_;   // there is an audio output to play on
    QHash<QString, QSoundEffect *> effects_;
};
