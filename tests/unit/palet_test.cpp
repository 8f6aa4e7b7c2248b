/*
 * Get_Html_Color turns the decimal text of a colour into six hex digits, with the lowest byte
 * (red) first and the highest byte last. For example, 255 gives "FF0000". A value such as 1 gives
 * an empty string, as does text with a sign, spaces or a leading zero.
 */
#include "rules/Palet.h"

#include <gtest/gtest.h>

TEST(Palet, GetHtmlColorCases)
{
    const struct {
        const char *deger;
        const char *html;
    } cases[] = {
        {"255", "FF0000"},      {"0", "000000"},        {"1", ""},       {"16776960", "00FFFF"},
        {"16711680", "0000FF"}, {"4620980", "B48246"},  {"0255", ""},    {" 255", ""},
        {"255 ", ""},           {"", ""},               {"-0", ""},      {"+255", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Html_Color(QLatin1String(c.deger)), QLatin1String(c.html)) << c.deger;
}

TEST(Palet, EveryEntryRoundTripsAndBlackComesTwice)
{
    int siyah = 0;
    // Every palette entry must come back as six digits whose first and last pairs match its low
    // and high bytes.
    for (unsigned renk : kPaletRenkleri) {
        const QString html = Get_Html_Color(QString::number(renk));
        ASSERT_EQ(html.size(), 6);
        // Red is the lowest byte of the value and the first pair of the HTML colour.
        EXPECT_EQ(html.left(2).toUInt(nullptr, 16), renk & 0xFF);
        EXPECT_EQ(html.mid(4, 2).toUInt(nullptr, 16), (renk >> 16) & 0xFF);
        siyah += renk == 0 ? 1 : 0;
    }
    // Black (0) appears exactly twice in the table.
    EXPECT_EQ(siyah, 2);
}
