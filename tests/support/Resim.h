// Pictures of windows for a person to look at: saved as <ad>.png in the folder that
// GEDIKHAN_SCREENSHOTS names, and otherwise only checked to be a picture.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

inline void resimKaydet(const QPixmap &resim, const char *ad)
{
    EXPECT_FALSE(resim.isNull()) << ad;
    const QString klasor = qEnvironmentVariable("GEDIKHAN_SCREENSHOTS");
    if (!klasor.isEmpty()) {
        EXPECT_TRUE(resim.save(klasor + QLatin1Char('/') + QLatin1String(ad) + QStringLiteral(".png"))) << ad;
    }
}

inline void resimKaydet(QWidget *pencere, const char *ad) { resimKaydet(pencere->grab(), ad); }
inline void resimKaydet(QWidget &pencere, const char *ad) { resimKaydet(pencere.grab(), ad); }
