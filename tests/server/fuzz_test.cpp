// Whatever bytes clients send, the service stays up and keeps serving the others.
#include "LineClient.h"
#include "LocalService.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Random pieces that look a little like protocol: codes the server knows, separators, numbers
// (some huge or negative), NUL, bytes outside the code page and line ends in odd places.
QByteArray noise(QRandomGenerator &random, int length)
{
    static const QList<QByteArray> pieces = {
        ":000 -", ":010 ", ":102 ", ":140 ", ":104 ", ":110 ", ":111 ", ":120 ", ":121 ", ":122 ", ":127 ", ":164 ",
        ":240 ", ":241 ", ":243 ", ":244 ", ":245 ", ":246 ", ":247", ":250 ", ":380 ", ":382 ", ":180 ", ":900 ",
        ":901 ", ":903 ", ":911 ", ":912 ", ":914 ", ":105 ", ":PING", ":PONG ", ":015 ", ":021", ":014",
        "\b", "\a", "\x06", "\x05", "\t\n", "\n", "\r\n", "\0", "0", "1", "-1", "5", "150", "151", "32000", "32001",
        "99999999999999999999", "-2147483648", "ok", "istek", "true", "{}", "\xff\xfe", "\xc3\xa7", "ş", " ",
    };
    QByteArray out;
    // Appends until at least length bytes are present, so the result can overshoot. With length
    // 200 and the 20-character run of nines as the last piece, the result can reach 219 bytes.
    while (out.size() < length) {
        // One time in four this appends a run of 0 to 11 uniformly random bytes, which may be
        // empty. Otherwise it appends one piece from the pool.
        if (random.bounded(4) == 0) {
            const int n = int(random.bounded(12));
            for (int i = 0; i < n; ++i)
                out.append(char(random.bounded(256)));
        } else {
            out.append(pieces[random.bounded(int(pieces.size()))]);
        }
    }
    return out;
}

TEST(SunucuDayaniklilik, RandomBytesBeforeAndAfterLogin)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    // A member who watches the whole time and must keep getting lines.
    LineClient watcher;
    ASSERT_TRUE(watcher.connectTo(local.roomPort()));
    ASSERT_TRUE(watcher.login(QStringLiteral("izleyen"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));

    // A fixed seed makes every run send the same noise, so a failure can be repeated.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 12; ++round) {
        LineClient noisy;
        ASSERT_TRUE(noisy.connectTo(local.roomPort()));
        // Odd rounds log in first, so the noise reaches the handler of a logged-in member as well
        // as that of a bare connection; each gets six of the twelve rounds.
        if (round % 2 == 1) {
            ASSERT_TRUE(noisy.login(QStringLiteral("gurultu%1").arg(round), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        }
        // Sending stops early once the service has closed the connection. The 1 ms wait lets the
        // event loop move the bytes between chunks.
        for (int chunk = 0; chunk < 40 && noisy.connected(); ++chunk) {
            noisy.sendRaw(noise(random, 200));
            QTest::qWait(1);
        }
        // 50 ms lets the service finish with this connection before the next one opens.
        QTest::qWait(50);
    }
    // The service still works: a new member logs in and the watcher sees the chat.
    LineClient fresh;
    ASSERT_TRUE(fresh.connectTo(local.roomPort()));
    ASSERT_TRUE(fresh.login(QStringLiteral("sonra"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    QTest::qWait(1100);
    fresh.send(QStringLiteral(":140 hala buradayım"));
    // The watcher, connected through every round, must still receive the new member's chat as
    // :140, the nick, and then the text.
    EXPECT_TRUE(watcher.waitFor(QStringLiteral(":140 sonra")).endsWith(QStringLiteral("hala buradayım")));
}

TEST(SunucuDayaniklilik, EveryCodeWithBadFields)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    ASSERT_TRUE(c.login(QStringLiteral("deneyen"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    // 25 codes times 12 payloads, so 300 lines are sent in a row.
    QStringList codes;
    for (const char *code : {":104 ", ":110 ", ":111 ", ":120 ", ":121 ", ":122 ", ":127 ", ":164 ", ":240 ", ":241 ",
                             ":243 ", ":244 ", ":245 ", ":246 ", ":247", ":250 ", ":380 ", ":382 ", ":900 ", ":901 ",
                             ":911 ", ":912 ", ":914 ", ":105 ", ":128 "})
        codes << QString::fromLatin1(code);
    // Payloads: empty, a letter, a lone F, a lone R, a negative number, zeros, values of 151 and
    // 32001 in either field, 99999999999 (beyond 32 bits), a multi-record line with empty trailing
    // records, and a run of 8000 nines.
    const QStringList payloads = {QString(), QStringLiteral("x"), QString(F), QString(R), QStringLiteral("-1"),
                                  QStringLiteral("0") + F + QStringLiteral("0"), QStringLiteral("151") + F + QStringLiteral("1"),
                                  QStringLiteral("1") + F + QStringLiteral("151"), QStringLiteral("32001") + F + QStringLiteral("t"),
                                  QStringLiteral("99999999999") + F + QStringLiteral("ok"),
                                  QStringLiteral("2") + F + QStringLiteral("1") + R + QStringLiteral("999999") + R + R,
                                  QString(8000, QLatin1Char('9'))};
    for (const QString &code : codes)
        for (const QString &payload : payloads)
            c.send(code + payload);
    QTest::qWait(300);
    // Still in the room and answered.
    c.lines.clear();
    QTest::qWait(1100);
    c.send(QStringLiteral(":140 tamam"));
    EXPECT_FALSE(c.waitFor(QStringLiteral(":140 deneyen")).isEmpty());
    // The tester is the only member, so a count of 1 means none of the 300 lines removed it from
    // the room.
    EXPECT_EQ(local.room().present(), 1);
}

TEST(SunucuDayaniklilik, AnEndlessLineClosesOnlyThatConnection)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    LineClient other;
    ASSERT_TRUE(other.connectTo(local.roomPort()));
    ASSERT_TRUE(other.login(QStringLiteral("digeri"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    // The same flood is tried on the room port and then on the friends port. The client flag is
    // true only for the room port.
    for (quint16 port : {local.roomPort(), local.service->friendsPort()}) {
        LineClient flood(port == local.roomPort());
        ASSERT_TRUE(flood.connectTo(port));
        // 64 KiB of 'a' with no line end, sent up to eight times, builds one line of up to 512
        // KiB. The loop stops as soon as the service closes the connection.
        const QByteArray block(64 * 1024, 'a');
        for (int i = 0; i < 8 && flood.connected(); ++i) {
            flood.sendRaw(block);
            QTest::qWait(10);
        }
        EXPECT_TRUE(flood.waitForClose()) << port;
    }
    // The unrelated member keeps its connection and its place in the room while the flooders are
    // cut off.
    EXPECT_TRUE(other.connected());
    EXPECT_EQ(local.room().present(), 1);
}

TEST(SunucuDayaniklilik, FriendsServerSurvivesNoise)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    // Six rounds of 30 chunks, sent with no pause, so the friends server receives them in large
    // reads.
    QRandomGenerator random(7);
    for (int round = 0; round < 6; ++round) {
        LineClient noisy(false);
        ASSERT_TRUE(noisy.connectTo(local.service->friendsPort()));
        for (int chunk = 0; chunk < 30 && noisy.connected(); ++chunk) {
            noisy.sendRaw(noise(random, 200));
        }
        QTest::qWait(30);
    }
    LineClient c(false);
    ASSERT_TRUE(c.connectTo(local.service->friendsPort()));
    // A login for a nick that was never registered must still get a :000 answer, which shows the
    // friends server kept parsing after the noise.
    c.send(QStringLiteral(":010") + F + QStringLiteral("yok") + R + QStringLiteral("parola1") + R + QStringLiteral("1"));
    EXPECT_FALSE(c.waitFor(QStringLiteral(":000")).isEmpty());
}

} // namespace
