/*
 * Unit tests for the hall rules: padding and stepping the scrolling text, splitting and joining
 * announcements, reading pattern numbers, limiting quiz pairs, splitting file lines and mapping a
 * click position to a panel. Each test calls free functions in the salon namespace or the static
 * PanelCubugu::panelIndeksi and checks worked values at and around each boundary.
 */
#include "platform/PanelCubugu.h"
#include "rules/SalonKurallari.h"

#include <gtest/gtest.h>

TEST(KayanYazi, FourHundredCharactersRestartAfterThePositionOf290)
{
    // An 80-character text becomes 210 + 80 + 110 = 400 characters, the same padding checked in
    // EachTextIsPaddedWithSpaces.
    const QString yazi = salon::kayanYaziEki(QString(80, QLatin1Char('x')));
    ASSERT_EQ(yazi.size(), 400);
    // The window shows the 210 characters from position konum + 1 (1-based); follow it from the start.
    int konum = 1;
    int sonBaslangic = 0;
    // The 400-step cap ends the test, rather than hanging it, if the next position never returns
    // to 0.
    for (int adim = 0; adim < 400; ++adim) {
        // konum is a 0-based offset, so konum 1 gives a window starting at character 2, which is
        // yazi.mid(1, 210).
        const int baslangic = konum + 1;
        EXPECT_EQ(salon::kayanYaziPenceresi(yazi, konum), yazi.mid(baslangic - 1, 210));
        const int sonraki = salon::kayanYaziSonrakiKonum(yazi, konum);
        // A next position of 0 marks the restart, so the start recorded here is that of the last
        // window shown before wrapping.
        if (sonraki == 0) {
            sonBaslangic = baslangic;
            konum = sonraki;
            break;
        }
        konum = sonraki;
    }
    // From start 290 only characters 290..400 remain, so mid returns 111 characters instead of
    // 210.
    EXPECT_EQ(sonBaslangic, 290);
    // After the restart konum is 0 and the window again begins at the first character.
    EXPECT_EQ(salon::kayanYaziPenceresi(yazi, konum), yazi.left(210));   // starts at character 1
}

TEST(KayanYazi, EachTextIsPaddedWithSpaces)
{
    const QString ek = salon::kayanYaziEki(QStringLiteral("Merhaba"));
    EXPECT_EQ(ek, QString(210, QLatin1Char(' ')) + QStringLiteral("Merhaba") + QString(110, QLatin1Char(' ')));
}

TEST(Duyuru, IsCutAfterTheTwentiethPiece)
{
    const QString metin(250, QLatin1Char('a'));
    // The measuring callback reports width 10 for any text; 250 characters give 20 pieces whose
    // joined text is the first 200 characters, and the remaining 50 are dropped.
    const QStringList parcalar = salon::duyuruParcalari(metin, [](const QString &) { return 10; });
    ASSERT_EQ(parcalar.size(), 20);
    EXPECT_EQ(parcalar.join(QString()), metin.left(200));
    // Pieces are joined with <hr>, wrapped in <center> and followed by one more <hr>.
    EXPECT_EQ(salon::duyuruBlogu({QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("<center>a<hr>b</center><hr>"));
}

TEST(Duyuru, AWidthOfZeroStillMovesOn)
{
    // Even with a reported width of 0, each piece takes one character, so splitting always moves
    // forward.
    const QStringList parcalar = salon::duyuruParcalari(QStringLiteral("abc"), [](const QString &) { return 0; });
    EXPECT_EQ(parcalar, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(Desen, OnlyZeroToSixteen)
{
    struct Durum {
        const char *girdi;
        int beklenen;   // -1: refused
    };
    // Both bounds 0 and 16 are accepted; 17, a sign, empty text, letters and trailing junk are
    // refused.
    for (const Durum &d : {Durum{"0", 0}, Durum{"16", 16}, Durum{"7", 7}, Durum{"17", -1}, Durum{"abc", -1},
                           Durum{"-1", -1}, Durum{"", -1}, Durum{"3x", -1}}) {
        const auto n = salon::desenNumarasi(QString::fromLatin1(d.girdi));
        // value_or(-1) maps a refused input onto the -1 that Durum uses, and the input is printed
        // on failure.
        EXPECT_EQ(n.value_or(-1), d.beklenen) << d.girdi;
    }
}

TEST(Yarisma, FiftyPairsAtMost)
{
    QStringList satirlar;
    for (int i = 1; i <= 51; ++i)
        satirlar << QStringLiteral("soru %1").arg(i) << QStringLiteral("cevap %1").arg(i);
    // 100 lines make exactly 50 question/answer pairs, which is the limit and so not flagged; all
    // 102 lines make 51 pairs, which are cut to the first 50 and flagged.
    const auto elli = salon::yarismaSorulari(satirlar.mid(0, 100));
    EXPECT_EQ(elli.ciftler.size(), 50);
    EXPECT_FALSE(elli.fazla);
    const auto ellibir = salon::yarismaSorulari(satirlar);
    EXPECT_EQ(ellibir.ciftler.size(), 50);
    EXPECT_TRUE(ellibir.fazla);
    EXPECT_EQ(ellibir.ciftler.last().first, QStringLiteral("soru 50"));
    // Both CRLF and LF end a line, and a final line end adds no empty last line.
    EXPECT_EQ(salon::dosyaSatirlari(QStringLiteral("a\r\nb\nc\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(PanelCubugu, AClickRightOfTheLastPanelIsTheLastPanel)
{
    // With widths 45, 130 and 60, panel 0 covers x 0..44, panel 1 covers 45..174 and panel 2
    // covers 175..234; anything further right maps to panel 2, and an empty list gives -1.
    const QList<int> g = {45, 130, 60};
    EXPECT_EQ(PanelCubugu::panelIndeksi(g, 0), 0);
    EXPECT_EQ(PanelCubugu::panelIndeksi(g, 44), 0);
    EXPECT_EQ(PanelCubugu::panelIndeksi(g, 45), 1);
    EXPECT_EQ(PanelCubugu::panelIndeksi(g, 234), 2);
    EXPECT_EQ(PanelCubugu::panelIndeksi(g, 900), 2);
    EXPECT_EQ(PanelCubugu::panelIndeksi({}, 10), -1);
}

