// The service's web server: the three lists in the formats the client reads, pictures and pages.
#include "LineClient.h"
#include "LocalService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A default Got, status 0 and empty body, is what get returns when the reply does not finish in
// time.
struct Got {
    int status = 0;
    QByteArray body;
    QByteArray type;
};

// A null post, the default, sends a GET; any non-null body, even an empty one, sends a form POST.
// It blocks for up to 10 seconds on the finished signal.
Got get(const QString &url, const QByteArray &post = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    QNetworkReply *reply = nullptr;
    if (post.isNull()) {
        reply = manager.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager.post(request, post);
    }
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000))
        return {};
    Got got{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return got;
}

TEST(SunucuWeb, RoomListNamesItsOwnRoomServersOnTwoFloors)
{
    // One member logs into the room at index 1 so that the list can report a live count of 1 for
    // that room and 0 for the others.
    LocalService local(0, 4);
    ASSERT_TRUE(local.start());
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort(1)));
    ASSERT_TRUE(c.login(QStringLiteral("sayilan"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));

    const Got got = get(local.webBase() + QStringLiteral("giris_oyuncu_listesi.asp?t=15.12.2026"));
    ASSERT_EQ(got.status, 200);
    // The body is decoded with wire::decode before splitting; the first line is the version and
    // the next four are one room each.
    const QStringList lines = wire::decode(got.body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("1.2.12"));
    QSet<int> floors;
    for (int k = 0; k < 4; ++k) {
        // Six "{}"-separated fields per room: number, name, host, port, live count and capacity,
        // the same layout ClientHarness::roomLine builds.
        const QStringList f = lines[k + 1].split(QStringLiteral("{}"));
        ASSERT_EQ(f.size(), 6) << lines[k + 1].toStdString();
        EXPECT_EQ(f[0].toInt(), local.room(k).info().number);
        EXPECT_EQ(f[2], QStringLiteral("127.0.0.1"));
        EXPECT_EQ(f[3].toInt(), local.roomPort(k));
        EXPECT_EQ(f[4].toInt(), k == 1 ? 1 : 0) << "live member count";
        // Rooms are grouped by number / 124 + 1, so room 5 is on floor 1 and room 130 on floor 2;
        // the test needs both floors.
        floors.insert(f[0].toInt() / 124 + 1);
    }
    EXPECT_TRUE(floors.contains(1) && floors.contains(2));
}

TEST(SunucuWeb, TopTenAndRadioLists)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    Storage &storage = local.service->storage();
    // Twelve members with 1000 to 12000 points: the list keeps ten, headed by üye11 with 12000 and
    // ending with üye2 at 3000.
    for (int i = 0; i < 12; ++i) {
        Member m;
        m.nick = QStringLiteral("üye%1").arg(i);
        m.passwordHash = QStringLiteral("x");
        m.points = 1000 * (i + 1);
        storage.addMember(m);
    }
    const Got top = get(local.webBase() + QStringLiteral("giris_oyuncu_top10.asp"));
    const QStringList lines = QString::fromUtf8(top.body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("1") + wire::kAlanAyraci + QStringLiteral("üye11") + wire::kAlanAyraci
                            + QStringLiteral("12000"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("10") + wire::kAlanAyraci + QStringLiteral("üye2")));

    // The radio list is split first on the field separator and then each item on the record
    // separator; part 1 of each item is a stream URL that must answer 200.
    const Got radios = get(local.webBase() + QStringLiteral("radyo/radyolar.php"));
    const Fields items = Veri_Parcala(wire::decode(radios.body), wire::kAlanAyraci);
    ASSERT_EQ(items.size(), 3);
    for (const QString &item : items) {
        const Fields parts = Veri_Parcala(item, wire::kKayitAyraci);
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(get(parts[1]).status, 200) << "stream " << parts[1].toStdString();
    }
}

TEST(SunucuWeb, PagesAndPictures)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    struct Case {
        const char *path;
        int status;
        const char *type;
    };
    // Content types are checked only for 200 answers; a path that climbs out of the site must give
    // 404, and the two picture cases exist only when the artwork header is present.
    const Case cases[] = {
        {"girisbanner.php", 200, "text/html"},
        {"ustbanner.php", 200, "text/html"},
        {"table_reklam.php?salon=1", 200, "text/html"},
        {"oyunkural.html", 200, "text/html"},
        {"oyun/help.php", 200, "text/html"},
        {"oyun/../../etc/passwd", 404, ""},
        {"oyuncu_sayfa.php?p=%3Cscript%3E", 200, "text/html"},
        {"radyo/radioplayer.php?radyo=http://127.0.0.1/x.wav", 200, "text/html"},
#if __has_include("platform/artwork/Artwork.h")
        {"yicon/0.gif", 200, "image/png"},
        {"backpic/back16.jpg", 200, "image/jpeg"},
#endif
        {"yicon/301.gif", 404, ""},
        {"yicon/01.gif", 404, ""},
        {"backpic/back17.jpg", 404, ""},
    };
    for (const Case &k : cases) {
        const Got got = get(local.webBase() + QString::fromLatin1(k.path));
        EXPECT_EQ(got.status, k.status) << k.path;
        if (k.status == 200) {
            EXPECT_TRUE(got.type.startsWith(k.type)) << k.path << " " << got.type.toStdString();
        }
    }
    // The script query is fetched again because the loop checks only status and type, not whether
    // the tag comes back unescaped.
    const Got member = get(local.webBase() + QStringLiteral("oyuncu_sayfa.php?p=%3Cscript%3E"));
    EXPECT_FALSE(member.body.contains("<script>"));
}

TEST(SunucuWeb, TableRecordNeedsTheMembersPassword)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    ASSERT_TRUE(c.login(QStringLiteral("kayitci"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    // Level 2 is set in storage after the member already exists from login.
    local.service->storage().setLevel(QStringLiteral("kayitci"), 2);
    // The two-argument arg fills both markers in one pass, so the inserted "%1" stays for the
    // password; with room 5 the form is "uname=kayitci&passwd=%1&islem=5-1".
    const QString form = QStringLiteral("uname=kayitci&passwd=%1&islem=%2-1").arg(QStringLiteral("%1"), QString::number(local.room().info().number));
    EXPECT_TRUE(get(local.webBase() + QStringLiteral("oyun/yonetim/00masalog.asp"), form.arg(QStringLiteral("yanlis")).toUtf8())
                    .body.contains("hatalı"));
    EXPECT_TRUE(get(local.webBase() + QStringLiteral("oyun/yonetim/00masalog.asp"), form.arg(QStringLiteral("parola1")).toUtf8())
                    .body.contains("Masa kaydı"));
}

// The table-record page checks a full-cost password hash: the rooms on the same event loop must
// go on meanwhile. A chat line sent while the page is being worked out comes back before the page.
TEST(SunucuWeb, TableRecordCheckLeavesTheRoomsRunning)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    Member kayitci;
    kayitci.nick = QStringLiteral("kayitci");
    // Passing false to passwords::hash makes this the full-cost hash the page has to check; the
    // member is added directly with level 2.
    kayitci.passwordHash = passwords::hash(QStringLiteral("parola1"), false);
    kayitci.level = 2;
    ASSERT_NE(local.service->storage().addMember(kayitci), 0);
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    ASSERT_TRUE(c.login(QStringLiteral("sohbetci"), QStringLiteral("parola2")).startsWith(QLatin1String(":012")));
    ASSERT_FALSE(c.waitFor(QStringLiteral(":900 126")).isEmpty());

    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(local.webBase() + QStringLiteral("oyun/yonetim/00masalog.asp"))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.post(
        request, QStringLiteral("uname=kayitci&passwd=parola1&islem=%1-1").arg(local.room().info().number).toUtf8());
    bool sent = false;
    // Sent becomes true only when the whole body has gone out, so the chat line below is sent
    // while the service is checking the password.
    QObject::connect(reply, &QNetworkReply::uploadProgress, [&](qint64 done, qint64 total) { sent = total > 0 && done == total; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent || reply->isFinished(); }, 10000));
    QTest::qWait(20);   // the service reads the request

    c.send(QStringLiteral(":140 hala buradayim"));
    bool echoFirst = false;
    // If the reply finishes before the echo arrives, the wait ends with echoFirst false; otherwise
    // echoFirst records whether the page was still unfinished when the echo came.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!c.has(QStringLiteral(":140 sohbetci")))
            return reply->isFinished();
        echoFirst = !reply->isFinished();
        return true;
    }, 10000));
    EXPECT_TRUE(echoFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    EXPECT_TRUE(reply->readAll().contains("Masa kaydı"));
    reply->deleteLater();
}

} // namespace
