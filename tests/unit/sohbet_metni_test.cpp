/*
 * Tests the chat text rules. Runs of one character are cut to six, words are broken after 20
 * characters, and smileys become picture codes, longest first. Also covered are turning picture
 * codes into image tags after HTML escaping, building the dated save name and cutting overlong
 * lines with a marker that never splits a surrogate pair.
 */
#include "rules/SohbetMetni.h"

#include <gtest/gtest.h>

TEST(SohbetMetni, RepeatedLettersAreCutToSix)
{
    // The run of eight e's is cut to six; the letters around it stay.
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(QStringLiteral("heeeeeeeey")), QStringLiteral("heeeeeey"));
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(QStringLiteral("aaaaaaaa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(QStringLiteral("!!!!!!!!!!??")), QStringLiteral("!!!!!!??"));
    // A non-ASCII letter is counted the same way as an ASCII one.
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(QStringLiteral("şşşşşşşşş")), QStringLiteral("şşşşşş"));
}

TEST(SohbetMetni, LongWordsGetSpaces)
{
    QString kelime;
    for (int i = 0; i < 45; ++i)
        kelime += QChar(u'a' + i % 26);
    const QString sonuc = Genel_Mesaj_Harfleri_Kisalt(kelime);
    EXPECT_EQ(sonuc.count(QLatin1Char(' ')), 2);
    // 45 characters become 20, a space, 20, a space and the last 5.
    EXPECT_EQ(sonuc, kelime.left(20) + QLatin1Char(' ') + kelime.mid(20, 20) + QLatin1Char(' ') + kelime.mid(40));

    // Twenty characters stay one word; spaces restart the count.
    const QString yirmi = kelime.left(20);
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(yirmi + QLatin1Char(' ') + yirmi), yirmi + QLatin1Char(' ') + yirmi);
    // 21 characters are broken after the 20th, leaving a one-letter second word.
    EXPECT_EQ(Genel_Mesaj_Harfleri_Kisalt(kelime.left(21)), kelime.left(20) + QLatin1Char(' ') + kelime.mid(20, 1));
}

TEST(SohbetMetni, SmileysBecomePictureCodesLongestFirst)
{
    const struct {
        const char *metin;
        const char *kod;
    } cases[] = {
        {":(((", "/021"}, {":((", "/000"}, {":(", "/005"}, {":)))", "/001"}, {":))", "/003"},
        {":)", "/002"},   {":???", "/012"}, {":??", "/015"}, {":?", "/011"},
        {"selam :) nasılsın :?", "selam /002 nasılsın /011"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sistem_Simge_Duzeltme(QString::fromUtf8(c.metin)), QString::fromUtf8(c.kod)) << c.metin;
}

TEST(SohbetMetni, PictureCodesAfterEscaping)
{
    const QString klasor = QStringLiteral("/tmp/~gm92kd");
    const auto img = [&](int n) { return QStringLiteral("<img src=\"file:///tmp/~gm92kd/%1.ico\">").arg(n); };
    EXPECT_EQ(sohbet::resimKodlariniDegistir(QStringLiteral("selam /002"), klasor), QStringLiteral("selam ") + img(2));
    // A code is a slash and exactly three digits: "/0051" uses "/005" for image 5 and keeps the
    // "1"; leading zeros are dropped from the file name.
    EXPECT_EQ(sohbet::resimKodlariniDegistir(QStringLiteral("/0051"), klasor), img(5) + QStringLiteral("1"));
    // Here only the first code, /360, becomes an image and the rest stays as plain text.
    EXPECT_EQ(sohbet::resimKodlariniDegistir(QStringLiteral("/360/361/36"), klasor),
              img(360) + QStringLiteral("/361/36"));
    // A folder whose name looks like a code is not read again.
    EXPECT_EQ(sohbet::resimKodlariniDegistir(QStringLiteral("/007"), QStringLiteral("/tmp/300/~gm92kd")),
              QStringLiteral("<img src=\"file:///tmp/300/~gm92kd/7.ico\">"));
    // <, >, " and & are all replaced by entities.
    EXPECT_EQ(sohbet::htmlKacis(QStringLiteral("<b a=\"1\">&")), QStringLiteral("&lt;b a=&quot;1&quot;&gt;&amp;"));
}

TEST(SohbetMetni, SaveNameCarriesPlaceAndDate)
{
    // The date is written as dd.MM.yyyy after a hyphen, followed by .html.
    EXPECT_EQ(sohbet::kayitDosyaAdi(QStringLiteral("Salon12 Genel Mesaj"), QDate(2024, 3, 5)),
              QStringLiteral("Salon12 Genel Mesaj-05.03.2024.html"));
}

TEST(SohbetMetni, ALineShowsAtMostItsShareOfALongText)
{
    const QString kisa(sohbet::kEnUzunSatir, QLatin1Char('a'));
    EXPECT_EQ(sohbet::satiriKisalt(kisa), kisa);
    // One character over the limit cuts the line back to the limit and appends kKesikIsareti.
    EXPECT_EQ(sohbet::satiriKisalt(kisa + QLatin1Char('b')), kisa + sohbet::kKesikIsareti);
    // Even a 1 MiB line comes out at the limit plus the marker.
    EXPECT_EQ(sohbet::satiriKisalt(QString(1024 * 1024, QLatin1Char('c'))).size(),
              sohbet::kEnUzunSatir + sohbet::kKesikIsareti.size());
    // A letter outside the basic plane is never cut in half.
    const QString cift = QString(sohbet::kEnUzunSatir - 1, QLatin1Char('a')) + QString::fromUtf8("😀😀");
    // The emoji's high surrogate would be the last unit kept at the limit, so the cut falls before
    // it, leaving limit − 1 characters.
    EXPECT_EQ(sohbet::satiriKisalt(cift), QString(sohbet::kEnUzunSatir - 1, QLatin1Char('a')) + sohbet::kKesikIsareti);
}
