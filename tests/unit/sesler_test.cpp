/*
 * Checks that each named sound is a Qt resource holding a short, audible, mono 16-bit PCM WAV, and
 * that QtSounds matches names without regard to case. Unknown or path-like names are refused, and
 * playing one creates no child objects.
 */
#include "platform/QtSounds.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

TEST(Sesler, TheFiveSoundsAreShortWavResources)
{
    EXPECT_EQ(QtSounds::names(), (QStringList{QStringLiteral("basla"), QStringLiteral("masagir"), QStringLiteral("tas"),
                                              QStringLiteral("titresim"), QStringLiteral("yanatas")}));
    for (const QString &ad : QtSounds::names()) {
        QFile dosya(QStringLiteral(":/sesler/") + ad + QStringLiteral(".wav"));
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << ad.toStdString();
        const QByteArray wav = dosya.readAll();
        ASSERT_GT(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        // Bytes 8..15 hold "WAVE" and the "fmt " chunk id, so the offsets read below assume the
        // plain 44-byte header.
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        EXPECT_EQ(u16(20), 1);    // PCM
        EXPECT_EQ(u16(22), 1);    // mono
        EXPECT_EQ(u16(34), 16);   // bits
        // Duration is the data size at offset 40 divided by the byte rate at offset 28.
        const double saniye = double(u32(40)) / u32(28);
        EXPECT_GT(saniye, 0.05) << ad.toStdString();
        EXPECT_LT(saniye, 1.0) << ad.toStdString();
        // Not silence.
        qint16 tepe = 0;
        // Samples start after the 44-byte header; i + 1 < size skips a trailing odd byte.
        for (int i = 44; i + 1 < wav.size(); i += 2)
            tepe = std::max<qint16>(tepe, qAbs(qFromLittleEndian<qint16>(wav.constData() + i)));
        EXPECT_GT(tepe, 10000) << ad.toStdString();
    }
}

TEST(Sesler, NamesIgnoreCaseAndUnknownNamesAreNotThere)
{
    QtSounds sesler;
    EXPECT_TRUE(sesler.has(QStringLiteral("TAS")));
    EXPECT_TRUE(sesler.has(QStringLiteral("Titresim")));
    EXPECT_FALSE(sesler.has(QStringLiteral("yok")));
    // A relative path is not a sound name even though it ends in one.
    EXPECT_FALSE(sesler.has(QStringLiteral("../sesler/tas")));
    sesler.play(QStringLiteral("yok"));   // nothing to play, nothing created
    // Playing an unknown name leaves the object with no children.
    EXPECT_TRUE(sesler.findChildren<QObject *>().isEmpty());
}
