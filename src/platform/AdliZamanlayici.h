// The windows' timers carry their names as object names, so that a test can find and fire them.
#pragma once

#include <QTimer>

inline QTimer *adliZamanlayici(QObject *parent, const char *name, int interval, bool active = false)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    if (active)
        t->start();
    return t;
}
