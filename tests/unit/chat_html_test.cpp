/*
 * Checks the chat HTML helpers. rowEnd reports whether a fragment closes a chat row and where its
 * closing break lies. startsBlock tells whether a fragment opens with a block element. toRichText
 * uses rowEnd's result and a base pixel size to rewrite browser-style markup as Qt rich text.
 * capped cuts an oversized fragment to a visible share, followed by " …".
 */
#include "platform/ChatHtml.h"

#include <gtest/gtest.h>

using chathtml::rowEnd;
using chathtml::startsBlock;
using chathtml::toRichText;

TEST(ChatHtml, RowEnds)
{
    const struct {
        const char *html;
        // True when the fragment ends in a break, an hr or a closing center, even inside strong; a
        // break in mid-text does not close the row.
        bool closed;
        const char *br;   // the closing line break, if any
    } cases[] = {
        {"<strong><img src=\"a\"><font color=#\"FF0000\">ali: </font></strong>", false, ""},
        {"<strong><font color=\"#000000\">selam</font><br></strong>", true, "<br>"},
        {"<strong><font color=blue>Bağlantı kesildi</font></strong><br>", true, "<br>"},
        {"<strong><center><font color=blue>Gedikhan</font></center></strong>", true, ""},
        {"<hr>", true, ""},
        {"<center>a<hr>b</center><hr>", true, ""},
        {"text<BR/>  ", true, "<BR/>"},
        {"a<br>b", false, ""},
        {"<strong><img src=\"x\"></strong>", false, ""},
        {"", false, ""},
        {"</strong>", false, ""},
    };
    for (const auto &c : cases) {
        const QString html = QString::fromUtf8(c.html);
        const chathtml::RowEnd end = rowEnd(html);
        EXPECT_EQ(end.closed, c.closed) << c.html;
        // A negative brAt means no break, compared as an empty string; "<BR/>" spans five
        // characters, and trailing spaces still count as closed.
        EXPECT_EQ(end.brAt >= 0 ? html.mid(end.brAt, end.brLength) : QString(), QString::fromUtf8(c.br)) << c.html;
    }
}

TEST(ChatHtml, BlocksStartRowsOfTheirOwn)
{
    EXPECT_TRUE(startsBlock(QStringLiteral("<hr>")));
    // Leading spaces and an enclosing strong do not hide a center block, and tag case is ignored.
    EXPECT_TRUE(startsBlock(QStringLiteral(" <strong><center>x</center></strong>")));
    EXPECT_TRUE(startsBlock(QStringLiteral("<P>x")));
    EXPECT_FALSE(startsBlock(QStringLiteral("<strong><font color=blue>x</font></strong><br>")));
    EXPECT_FALSE(startsBlock(QStringLiteral("<strong><img src=\"a\"><font>ali: </font></strong>")));
    // A block tag after text does not start a block, and neither does an empty string.
    EXPECT_FALSE(startsBlock(QStringLiteral("metin <center>")));
    EXPECT_FALSE(startsBlock(QString()));
}

TEST(ChatHtml, BrowserMarkupReadsAsQtRichText)
{
    const struct {
        const char *html;
        const char *rich;
    } cases[] = {
        // The sender block's colour form, a broken and an empty colour, named colours untouched.
        {"<font face=tahoma color=#\"FF0000\">ali: </font>", "<font face=tahoma color=\"#FF0000\">ali: </font>"},
        {"<font color=#\"\">x</font>", "<font>x</font>"},
        {"<font color=\"#\">x</font>", "<font>x</font>"},
        {"<font color=\"#12345\">x</font>", "<font>x</font>"},
        {"<font color=#00ff00>x</font>", "<font color=\"#00ff00\">x</font>"},
        {"<font color=blue>x</font>", "<font color=blue>x</font>"},
        // Percentages of the browser's 16 pixels; sizes like "2px".
        {"<font style=\"font-size: 75%; font-family: Tahoma;\">x</font>",
         "<font style=\"font-size: 12px; font-family: Tahoma;\">x</font>"},
        {"<font size=\"2px\" face=tahoma>x</font>", "<font size=\"2\" face=tahoma>x</font>"},
        // Text that only looks like markup stays as it is.
        {"color=#\"FF0000\" font-size: 75%", "color=#\"FF0000\" font-size: 12px"},
    };
    for (const auto &c : cases) {
        const QString html = QString::fromUtf8(c.html);
        // The base size of 16 turns 75% into 12px; malformed colours are dropped whole, while
        // named ones pass through unchanged.
        EXPECT_EQ(toRichText(html, rowEnd(html), 16), QString::fromUtf8(c.rich)) << c.html;
    }
    const QString row = QStringLiteral("<strong><font>selam</font><br></strong>");
    // The closing break that rowEnd found is removed from inside the strong.
    EXPECT_EQ(toRichText(row, rowEnd(row), 16), QStringLiteral("<strong><font>selam</font></strong>"));
}

TEST(ChatHtml, AHugeFragmentShowsAtMostItsShareAndIsCutBetweenTagsAndReferences)
{
    const qsizetype n = chathtml::kEnCokGorunen;
    const QString a(n, QLatin1Char('a'));
    // One character short of the cap, so the next tag or entity decides where the cut falls.
    const QString pad(n - 1, QLatin1Char('a'));
    const QString img = QStringLiteral("<img src=\"x.ico\">");
    QString tags;
    // Seven-character tag pairs until the text passes kEnUzunParca; the cut keeps whole pairs
    // only, so if the limit were 100 it would keep 98 characters.
    while (tags.size() <= chathtml::kEnUzunParca)
        tags += QStringLiteral("<b></b>");
    struct Case {
        QString html;
        QString kept;   // what stands before the mark; the whole html when nothing is cut
        bool cut;
    };
    const Case cases[] = {
        {QStringLiteral("<b>kısa</b>"), QStringLiteral("<b>kısa</b>"), false},
        {QStringLiteral("<font color=red>") + a + QStringLiteral("</font>"),
         QStringLiteral("<font color=red>") + a + QStringLiteral("</font>"), false},
        {a + a, a, true},
        {pad + img + img, pad + img, true},
        {pad + QStringLiteral("&amp;&lt;b"), pad + QStringLiteral("&amp;"), true},
        {tags + QStringLiteral("son"), tags.left(chathtml::kEnUzunParca - chathtml::kEnUzunParca % 7), true},
    };
    for (const Case &k : cases) {
        const QString out = chathtml::capped(k.html);
        // The first two cases show that markup does not count toward the share. The img and the
        // entity each count as one visible character, so pad plus one of them fills the cap
        // exactly.
        EXPECT_EQ(out, k.cut ? k.kept + QStringLiteral(" …") : k.kept) << out.left(60).toStdString();
    }
}
