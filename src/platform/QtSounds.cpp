/*
 * Plays named WAV sounds from the resource folder one at a time. Names are listed once at
 * construction; each QSoundEffect is created on first play and cached by lower-case name, and a
 * new play stops every cached effect first.
 */
#include "platform/QtSounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSounds::QtSounds(QObject *parent)
    : QObject(parent), names_(names()), device_(!QMediaDevices::audioOutputs().isEmpty())
{
}

QtSounds::~QtSounds() = default;

QStringList QtSounds::names()
{
    QStringList out;
    for (const QString &file : QDir(QStringLiteral(":/sesler")).entryList({QStringLiteral("*.wav")}, QDir::Files))
        out.append(file.chopped(4).toLower());
    return out;
}

bool QtSounds::has(const QString &name) const
{
    return names_.contains(name.toLower());
}

void QtSounds::play(const QString &name)
{
    // Without a device to play on the program stays silent.
    if (!device_ || !has(name))
        return;
    const QString key = name.toLower();
    QSoundEffect *effect = effects_.value(key);
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sesler/") + key + QStringLiteral(".wav")));
        effects_.insert(key, effect);
    }
    // An effect that failed to load plays nothing and leaves the current sound running.
    if (effect->status() == QSoundEffect::Error)
        return;
    for (QSoundEffect *other : std::as_const(effects_))
        other->stop();
    effect->play();
}
