#include "platform/ChatHtml.h"

#include <gtest/gtest.h>

using chathtml::rowEnd;
using chathtml::startsBlock;
using chathtml::toRichText;

TEST(ChatHtml, RowEnds)
{
    const struct {
        const char *html;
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
        EXPECT_EQ(end.brAt >= 0 ? html.mid(end.brAt, end.brLength) : QString(), QString::fromUtf8(c.br)) << c.html;
    }
}

TEST(ChatHtml, BlocksStartRowsOfTheirOwn)
{
    EXPECT_TRUE(startsBlock(QStringLiteral("<hr>")));
    EXPECT_TRUE(startsBlock(QStringLiteral(" <strong><center>x</center></strong>")));
    EXPECT_TRUE(startsBlock(QStringLiteral("<P>x")));
    EXPECT_FALSE(startsBlock(QStringLiteral("<strong><font color=blue>x</font></strong><br>")));
    EXPECT_FALSE(startsBlock(QStringLiteral("<strong><img src=\"a\"><font>ali: </font></strong>")));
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
        EXPECT_EQ(toRichText(html, rowEnd(html), 16), QString::fromUtf8(c.rich)) << c.html;
    }
    const QString row = QStringLiteral("<strong><font>selam</font><br></strong>");
    EXPECT_EQ(toRichText(row, rowEnd(row), 16), QStringLiteral("<strong><font>selam</font></strong>"));
}

TEST(ChatHtml, AHugeFragmentIsCutBeforeATagOrReferenceItWouldSplit)
{
    const qsizetype n = chathtml::kEnUzunParca;
    const QString small = QStringLiteral("<b>kısa</b>");
    EXPECT_EQ(chathtml::capped(small), small);
    struct Case {
        QString html;
        QString kept;   // what stands before the mark
    };
    const QString pad(n - 4, QLatin1Char('a'));
    const Case cases[] = {
        {QString(2 * n, QLatin1Char('a')), QString(n, QLatin1Char('a'))},
        {pad + QStringLiteral("<img src=\"x\">") + QString(n, QLatin1Char('b')), pad},
        {pad + QStringLiteral("&amp;&amp;") + QString(n, QLatin1Char('b')), pad},
        {pad + QStringLiteral("b<i>") + QString(n, QLatin1Char('b')), pad + QStringLiteral("b<i>")},
    };
    for (const Case &k : cases) {
        const QString out = chathtml::capped(k.html);
        EXPECT_TRUE(out.startsWith(k.kept)) << out.left(40).toStdString();
        EXPECT_EQ(out.size(), k.kept.size() + 2) << "the kept part and the mark";
        EXPECT_TRUE(out.endsWith(QStringLiteral(" …")));
    }
}
