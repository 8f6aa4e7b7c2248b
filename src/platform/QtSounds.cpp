#include "platform/QtSounds.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

QtSounds::QtSounds(QObject *parent) : QObject(parent), names_(names())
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
    if (!has(name))
        return;
    const QString key = name.toLower();
    QSoundEffect *effect = effects_.value(key);
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sesler/") + key + QStringLiteral(".wav")));
        effects_.insert(key, effect);
    }
    for (QSoundEffect *other : std::as_const(effects_))
        other->stop();
    effect->play();
}
