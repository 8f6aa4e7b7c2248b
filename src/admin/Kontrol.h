// Small builders for the administration windows' controls: each gets its object name and its
// place at once, as the windows are laid out by absolute positions.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

template <class T>
T *kontrol(QWidget *parent, const char *ad, const QRect &yer, const QString &metin = {})
{
    T *k = new T(parent);
    k->setObjectName(QLatin1String(ad));
    k->setGeometry(yer);
    if constexpr (requires { k->setText(metin); })
        if (!metin.isEmpty())
            k->setText(metin);
    return k;
}

inline QPushButton *dugme(QWidget *parent, const char *ad, const QString &metin, const QRect &yer)
{
    return kontrol<QPushButton>(parent, ad, yer, metin);
}
