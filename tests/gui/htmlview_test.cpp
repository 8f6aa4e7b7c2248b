// The chat view on its own: rows, rendering of the chat blocks, pictures, selection, accessibility.
#include "FakeWeb.h"
#include "Pikseller.h"
#include "platform/HtmlView.h"
#include "platform/WebClient.h"
#include "rules/SohbetMetni.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Encodes a solid-colour image as PNG bytes in memory. FakeWeb serves these bytes, so a test can
// count that colour on screen once the picture arrives. The default size is 22×22.
QByteArray png(QColor colour, QSize size = QSize(22, 22))
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

class ChatView : public ::testing::Test {
protected:
    // The view is given a fixed 500×200 size and shown, so grabs and the row rectangles have real
    // sizes to measure.
    ChatView()
    {
        view.resize(500, 200);
        view.show();
    }
    // Takes the first item view inside HtmlView. The row, viewport and accessibility checks all go
    // through this list.
    QAbstractItemView *list() { return view.findChild<QAbstractItemView *>(); }
    QWidget *viewport() { return list()->viewport(); }
    QImage grab()
    {
        // Pending events are handled before grabbing, so rows just appended and pictures just
        // loaded are laid out and drawn in the image.
        QCoreApplication::processEvents();
        return view.grab().toImage();
    }
    // The point of row `row` at `x`, in the viewport.
    QPoint rowPoint(int row, int x)
    {
        const QRect r = list()->visualRect(list()->model()->index(row, 0));
        return QPoint(x, r.center().y());
    }

    HtmlView view;
};

// Six fragments give five rows. The sender block and the text block after it join into one row,
// while the centred header, the rule, the system notice and the red line each stand alone. The
// rule's row reads as empty, which gives the blank line in the plain text, and "&amp;" reads as
// "&".
TEST_F(ChatView, ALineIsOneRowWhateverItsFragmentsAndBlocksStandAlone)
{
    const QStringList fragments = {
        QStringLiteral("<strong><center><font color=blue style=\"font-size: 75%; font-family: Tahoma;\">Gedikhan Oyun "
                       "Sistemi</font></center></strong>"),
        QStringLiteral("<hr>"),
        sohbet::gonderenBlogu(QStringLiteral("http://127.0.0.1:1/yicon/3.gif"), QStringLiteral("FF0000"),
                              QStringLiteral("ali: ")),
        sohbet::metinBlogu(QStringLiteral("000000"), QStringLiteral("selam &amp; merhaba")),
        sohbet::sistemBildirimi(QStringLiteral("Bağlantı kesildi")),
        QStringLiteral("<font color=\"red\">Üye profili</font><br><br>"),
    };
    for (const QString &f : fragments)
        view.append(f);
    EXPECT_EQ(view.rowCount(), 5);
    // bodyHtml hands back the fragments exactly as they were appended, with nothing added between
    // them.
    EXPECT_EQ(view.bodyHtml(), fragments.join(QString()));
    EXPECT_EQ(view.plainText(), QStringLiteral("Gedikhan Oyun Sistemi\n\nali: selam & merhaba\nBağlantı kesildi\n"
                                               "Üye profili\n"));

    view.clear();
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_TRUE(view.bodyHtml().isEmpty());
    EXPECT_TRUE(view.plainText().isEmpty());
}

TEST_F(ChatView, TheNickShowsItsColourInTheQuotedForm)
{
    // A blue nick and a green text, written as the room chat writes them.
    view.append(sohbet::gonderenBlogu(QString(), QStringLiteral("0000FF"), QStringLiteral("MMMMMMMM: ")));
    view.append(sohbet::metinBlogu(QStringLiteral("00A000"), QStringLiteral("WWWWWWWWWW")));
    view.append(sohbet::gonderenBlogu(QString(), QString(), QStringLiteral("MMMM: ")));
    view.append(sohbet::metinBlogu(QString(), QStringLiteral("WWWW")));
    const QImage image = grab();
    // The threshold of 40 pixels only asks that some glyphs are drawn in that colour. It does not
    // depend on the font.
    EXPECT_GT(pikseller(image, QColor(0, 0, 255)), 40);
    EXPECT_GT(pikseller(image, QColor(0, 160, 0)), 40);
    // An empty colour leaves the default black.
    EXPECT_GT(pikseller(image, Qt::black), 40);
}

TEST_F(ChatView, PicturesFromFilesAndFromTheWebRemoteOnesFetchedOnceNeverWaitedFor)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("5.ico"));
    QImage(22, 22, QImage::Format_ARGB32).save(file, "ICO");
    {
        // A magenta picture from a local file is drawn at once. The remote green icon has to
        // arrive first, so the two can be told apart in one grab.
        QImage magenta(22, 22, QImage::Format_ARGB32);
        magenta.fill(QColor(255, 0, 255));
        ASSERT_TRUE(magenta.save(file, "ICO"));
    }
    FakeWeb web;
    // 3.gif answers with a green PNG, held back by the last field. 4.gif answers at once with a
    // 404 and no body.
    web.set("/yicon/3.gif", FakeWeb::Response{200, png(QColor(0, 200, 0)), "image/png", 500});
    web.set("/yicon/4.gif", FakeWeb::Response{404, QByteArray(), "text/plain", 0});
    WebClient client;
    view.setWebClient(&client);
    // A second view shares the same WebClient. Each view asks for 3.gif three times, yet only one
    // request is expected, so the fetch is shared across views and not made once per view.
    HtmlView other;
    other.setWebClient(&client);

    const QString icon = web.base().toString() + QStringLiteral("yicon/3.gif");
    const QString missing = web.base().toString() + QStringLiteral("yicon/4.gif");
    for (int i = 0; i < 3; ++i) {
        view.append(sohbet::gonderenBlogu(icon, QStringLiteral("FF0000"), QStringLiteral("ali: ")));
        view.append(sohbet::metinBlogu(QStringLiteral("000000"),
                                       QStringLiteral("selam <img src=\"%1\">").arg(QUrl::fromLocalFile(file).toString())));
        other.append(sohbet::gonderenBlogu(missing, QString(), QStringLiteral("veli: ")));
        other.append(sohbet::gonderenBlogu(icon, QString(), QStringLiteral("veli: ")));
        view.scrollToEnd();
        other.scrollToEnd();
    }
    // The icon is still on its way (its answer is held back), yet every line is there and drawn.
    const QImage now = view.grab().toImage();
    EXPECT_EQ(pikseller(now, QColor(0, 200, 0)), 0);
    // Each of the three rows shows the 22×22 file picture, which is 484 pixels. More than 900
    // magenta pixels therefore means all three were drawn before the icon came.
    EXPECT_GT(pikseller(now, QColor(255, 0, 255)), 3 * 300);
    EXPECT_EQ(view.rowCount(), 3);

    // 1200 green pixels needs all three 484-pixel icons on screen, which is at most 1452 pixels.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pikseller(grab(), QColor(0, 200, 0)) >= 3 * 400; }, 5000));
    EXPECT_EQ(web.requestsFor("/yicon/3.gif").size(), 1);
    // The failed 404 picture is asked for once. After 50 ms more the count is still one, so a
    // failure is not fetched again for each row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return web.requestsFor("/yicon/4.gif").size() == 1; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(web.requestsFor("/yicon/4.gif").size(), 1);
    // Pictures add nothing to the plain text. Rows are joined by "\n" and there is no newline
    // after the last one.
    EXPECT_EQ(view.plainText(), QStringLiteral("ali: selam \nali: selam \nali: selam "));
}

TEST_F(ChatView, TheBackgroundIsTiledBehindTheTextAndStaysWhenCleared)
{
    FakeWeb web;
    // A 32×32 tile is served, much smaller than the viewport. Covering half or more of the area
    // therefore needs tiling.
    web.set("/backpic/back3.jpg", FakeWeb::Response{200, png(QColor(250, 230, 120), QSize(32, 32)), "image/png", 0});
    WebClient client;
    view.setWebClient(&client);
    view.append(sohbet::sistemBildirimi(QStringLiteral("Hoş geldiniz")));
    view.setBackground(QUrl(web.base().toString() + QStringLiteral("backpic/back3.jpg")));
    const int area = viewport()->width() * viewport()->height();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pikseller(grab(), QColor(250, 230, 120)) > area / 2; }, 5000));
    view.clear();
    // After clear the background still covers over 90% of the viewport, since no text is left in
    // front of it.
    EXPECT_GT(pikseller(grab(), QColor(250, 230, 120)), area * 9 / 10);
    // An empty URL takes the background away entirely.
    view.setBackground(QUrl());
    EXPECT_EQ(pikseller(grab(), QColor(250, 230, 120)), 0);
}

TEST_F(ChatView, MouseSelectsAcrossLinesAndTellsItsReleases)
{
    for (const char *line : {"birinci satır", "ikinci satır", "üçüncü satır"})
        view.append(sohbet::metinBlogu(QStringLiteral("000000"), QString::fromUtf8(line)));
    view.scrollToEnd();
    // The grab lays the rows out first, so rowPoint reads real visual rectangles.
    grab();
    QSignalSpy left(&view, &HtmlView::leftReleased);
    QSignalSpy right(&view, &HtmlView::rightReleased);

    // The press is near the start of row 0 and the release is on row 2. The selected text then
    // spans all three lines, joined by "\n".
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowPoint(0, 7));
    QTest::mouseMove(viewport(), rowPoint(1, 200));
    QTest::mouseMove(viewport(), rowPoint(2, 200));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowPoint(2, 200));
    EXPECT_EQ(left.count(), 1);
    EXPECT_TRUE(view.hasSelection());
    EXPECT_EQ(view.selectedText(), QStringLiteral("birinci satır\nikinci satır\nüçüncü satır"));

    // A click leaves nothing selected.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, rowPoint(1, 20));
    EXPECT_FALSE(view.hasSelection());
    EXPECT_TRUE(view.selectedText().isEmpty());

    view.selectAll();
    EXPECT_EQ(view.selectedText(), view.plainText());

    QTest::mouseClick(viewport(), Qt::RightButton, {}, rowPoint(1, 30));
    ASSERT_EQ(right.count(), 1);
    // The right-release signal carries the point in global coordinates, not viewport ones.
    EXPECT_EQ(right.first().first().toPoint(), viewport()->mapToGlobal(rowPoint(1, 30)));
    EXPECT_TRUE(view.hasSelection()) << "the right button keeps the selection for the copy menu";
}

TEST_F(ChatView, EachRowIsAListItemThatReadsAsItsPlainText)
{
    view.append(sohbet::gonderenBlogu(QString(), QStringLiteral("FF0000"), QStringLiteral("ali: ")));
    // The missing file's picture adds nothing to the name, which is why the first item reads "ali:
    // selam " with a trailing space.
    view.append(sohbet::metinBlogu(QStringLiteral("000000"), QStringLiteral("selam <img src=\"file:///yok.ico\">")));
    view.append(sohbet::sistemBildirimi(QStringLiteral("ayşe salona girdi")));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    // The sender block and the text block join into one row, so three appended fragments give two
    // list items.
    ASSERT_EQ(iface->childCount(), 2);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("ali: selam "));
    EXPECT_EQ(iface->child(1)->text(QAccessible::Name), QStringLiteral("ayşe salona girdi"));
}

TEST_F(ChatView, ANarrowerViewWrapsLongRowsAndKeepsTheEndInSight)
{
    // The last row is 15 characters repeated 12 times, 180 in all, enough to wrap at 250 pixels.
    const QString longText = QStringLiteral("uzun bir satır ").repeated(12);
    for (int i = 0; i < 20; ++i)
        view.append(sohbet::metinBlogu(QStringLiteral("000000"), i == 19 ? longText : QStringLiteral("kısa")));
    view.scrollToEnd();
    grab();
    QScrollBar *bar = list()->verticalScrollBar();
    const int wide = bar->maximum();
    view.resize(250, 200);
    grab();
    // At half the width the long row wraps into more lines, so the scroll range grows. The view
    // must stay at its end throughout.
    EXPECT_GT(bar->maximum(), wide);
    EXPECT_TRUE(view.isAtEnd());
    view.resize(500, 200);
    grab();
    // Widening back gives exactly the first maximum, so row heights are measured again on every
    // resize, not only when the view narrows.
    EXPECT_EQ(bar->maximum(), wide);
}

} // namespace
