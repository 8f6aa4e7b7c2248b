// The room server's login: greeting, challenge, handshake, the password check against storage,
// registration of new nicks, the refusals and the login limits, over real loopback sockets.
#include "LineClient.h"
#include "LocalService.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// F separates the fields of a payload.
const QChar F = wire::kAlanAyraci;

TEST(SunucuGiris, GreetingGetsADigitChallenge)
{
    LocalService local;
    ASSERT_TRUE(local.start()) << local.error.toStdString();
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    // The greeting ":000 -" is answered with ":010 " followed by exactly eight digits, and nothing
    // else on the line.
    c.send(QStringLiteral(":000 -"));
    const QString line = c.waitFor(QStringLiteral(":010 "));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^:010 [0-9]{8}$")).match(line).hasMatch()) << line.toStdString();
}

TEST(SunucuGiris, NewNickRegistersAndItsPasswordIsKeptHashed)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        // The nick is unknown to storage, so this first login registers it. The non-ASCII letters
        // check that such nicks are accepted.
        EXPECT_TRUE(c.login(QStringLiteral("Ayşegül"), QStringLiteral("gizli123")).startsWith(QLatin1String(":012")));
        // The lobby follows: own record with the member number, then the member list with self.
        const Fields own = Veri_Parcala(c.payload(QStringLiteral(":104 ")), F);
        // The own record has 14 fields. The member list that follows holds only this member, so
        // its first R-separated record is self.
        ASSERT_EQ(own.size(), 14);
        const QString list = c.payload(QStringLiteral(":100 "));
        const Fields record = Veri_Parcala(Veri_Parcala(list, wire::kKayitAyraci).at(0), F);
        EXPECT_EQ(record[0], QStringLiteral("Ayşegül"));
        // The list's field 3 and the own record's field 10 both carry the member number.
        EXPECT_EQ(record[3], own[10]);
        EXPECT_FALSE(c.waitFor(QStringLiteral(":900 126")).isEmpty());
    }
    // The lookup is done after the client's scope has ended. It uses the lower-case spelling, and
    // the shown result proves it still finds the nick registered as "Ayşegül".
    const std::optional<Member> stored = local.service->storage().memberByNick(QStringLiteral("ayşegül"));
    ASSERT_TRUE(stored.has_value());
    // Storage keeps an Argon2id encoded hash, and the plain password must not appear in it.
    EXPECT_TRUE(stored->passwordHash.startsWith(QLatin1String("$argon2id$")));
    EXPECT_FALSE(stored->passwordHash.contains(QLatin1String("gizli123")));
}

TEST(SunucuGiris, KnownNickNeedsItsPassword)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    {
        // The first session registers veli. It then leaves by request and waits for the close,
        // because a nick still online refuses a second login (see TheSameNickTwice below).
        LineClient first;
        ASSERT_TRUE(first.connectTo(local.roomPort()));
        ASSERT_TRUE(first.login(QStringLiteral("veli"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        first.send(QStringLiteral(":102 "));
        EXPECT_FALSE(first.waitFor(QStringLiteral(":108")).isEmpty());
        EXPECT_TRUE(first.waitForClose());
    }
    struct Case {
        const char *password;
        const char *verdict;
    };
    // A wrong password gets the ordinary error text. The right one gets ":012" even though the
    // nick is now typed in capitals.
    for (const Case &k : {Case{"yanlis", ":011 Nick veya şifre hatalı."}, Case{"parola1", ":012"}}) {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        EXPECT_TRUE(c.login(QStringLiteral("VELI"), QString::fromUtf8(k.password)).startsWith(QString::fromUtf8(k.verdict)))
            << k.password;
    }
}

TEST(SunucuGiris, RefusalsCloseTheConnection)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    Storage &storage = local.service->storage();
    // A one-hour ban written straight into storage, before any client connects.
    Ban ban;
    ban.nick = QStringLiteral("yasakli");
    ban.created = Service::now();
    ban.until = ban.created + 3600;
    ban.reason = QStringLiteral("Küfür");
    ban.byNick = QStringLiteral("yonetici");
    storage.addBan(ban);
    // Room 1 is closed to players, which the last case hits by connecting to room 1.
    local.room(1).settings().closedToPlayers = true;

    struct Case {
        const char *what;
        int room;
        QString nick;
        QString password;
        HandshakeRule rule;
        QString verdict;
    };
    // Only the first case passes a HandshakeRule of its own, {7, 4}; all the others use the
    // default {}. "Yasakli" differs from the banned "yasakli" only in case and is still refused.
    const Case cases[] = {
        {"wrong handshake answer", 0, QStringLiteral("hasan"), QStringLiteral("parola1"), HandshakeRule{7, 4},
         QStringLiteral(":011 Bağlantı doğrulanamadı")},
        {"banned nick", 0, QStringLiteral("Yasakli"), QStringLiteral("parola1"), {}, QStringLiteral(":011 Banlısınız.")},
        {"nick with a space", 0, QStringLiteral("a b c"), QStringLiteral("parola1"), {}, QStringLiteral(":011 Nick 3 ile 20")},
        {"short password", 0, QStringLiteral("kisa"), QStringLiteral("abc"), {}, QStringLiteral(":011 Şifre 4 ile 64")},
        {"room closed to players", 1, QStringLiteral("oyuncu"), QStringLiteral("parola1"), {}, QStringLiteral(":013")},
    };
    for (const Case &k : cases) {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort(k.room)));
        const QString verdict = c.login(k.nick, k.password, k.rule);
        EXPECT_TRUE(verdict.startsWith(k.verdict)) << k.what << ": " << verdict.toStdString();
        // Each refusal must also end with the server closing the connection.
        EXPECT_TRUE(c.waitForClose()) << k.what;
    }
}

TEST(SunucuGiris, TheSameNickTwiceKeepsTheFirstSession)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    LineClient first, second;
    ASSERT_TRUE(first.connectTo(local.roomPort()));
    ASSERT_TRUE(first.login(QStringLiteral("tekrar"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    // The second attempt goes to room 1, so this shows that a nick online in one room is refused
    // in another too.
    ASSERT_TRUE(second.connectTo(local.roomPort(1)));
    EXPECT_TRUE(second.login(QStringLiteral("tekrar"), QStringLiteral("parola1")).startsWith(QLatin1String(":011")));
    // The first session stays connected, and room 0 still has exactly one member present.
    EXPECT_TRUE(first.connected());
    EXPECT_EQ(local.room(0).present(), 1);
}

TEST(SunucuGiris, AttemptsFromOneAddressAreLimited)
{
    LocalService local;
    // A burst of 3 logins and 1 a minute after that. Four quick logins from the one loopback
    // address therefore give three ":012" and then ":011".
    local.config.loginBurst = 3;
    local.config.loginPerMinute = 1;
    ASSERT_TRUE(local.start());
    QStringList verdicts;
    for (int i = 0; i < 4; ++i) {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        // Each attempt uses a new nick, so only the per-address limit can refuse the fourth.
        // left(4) keeps just the reply code.
        verdicts << c.login(QStringLiteral("sinir%1").arg(i), QStringLiteral("parola1")).left(4);
    }
    EXPECT_EQ(verdicts, (QStringList{QStringLiteral(":012"), QStringLiteral(":012"), QStringLiteral(":012"),
                                     QStringLiteral(":011")}));
}

TEST(SunucuGiris, ANickIsLockedAfterRepeatedWrongPasswords)
{
    LocalService local;
    // Three wrong passwords lock the nick, so after the three failures below even the right
    // password is refused.
    local.config.nickFailures = 3;
    ASSERT_TRUE(local.start());
    {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        // Registers the nick first, so the failures below are wrong passwords for a known member.
        ASSERT_TRUE(c.login(QStringLiteral("kilit"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    }
    for (int i = 0; i < 3; ++i) {
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        EXPECT_TRUE(c.login(QStringLiteral("kilit"), QStringLiteral("yanlis")).startsWith(QLatin1String(":011 Nick veya")));
    }
    LineClient c;
    ASSERT_TRUE(c.connectTo(local.roomPort()));
    EXPECT_TRUE(c.login(QStringLiteral("kilit"), QStringLiteral("parola1")).contains(QStringLiteral("hatalı şifre denendi")));
}

} // namespace
