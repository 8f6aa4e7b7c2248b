// The service under a hostile peer: half-open and idle web connections, too many of them, running
// out of descriptors, oversized bodies and wrong methods, floods of private messages, lock-outs by
// strangers, registrations in bulk and look-alike nicks, the data folder's permissions. Loopback only,
// every loop bounded.
#include "LineClient.h"
#include "LocalService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// A raw web connection: what it sends goes out as it stands; the answer is kept as bytes.
struct RawWeb {
    // Every byte the server sends is appended to answer by the readyRead handler, so status and
    // contains checks see the whole reply so far.
    QTcpSocket socket;
    QByteArray answer;
    // Waits up to 3 s for the connection. A connection the server turns away is left in a state
    // other than ConnectedState, which the cap test counts on.
    explicit RawWeb(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { answer += socket.readAll(); });
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        socket.waitForConnected(3000);
    }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    bool closedWithin(int ms)
    {
        // True once the socket reaches UnconnectedState within ms, that is, once the server has
        // closed it.
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    // The status of the answer's first line, 0 when none came in time.
    int status(int ms = 3000)
    {
        (void)QTest::qWaitFor([this] { return answer.contains("\r\n"); }, ms);
        // For "HTTP/1.1 413 ..." the three bytes from offset 9 are "413", giving 413. Any other
        // start, or no answer in time, gives 0.
        return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
    }
};

QByteArray request(const QByteArray &method, const QByteArray &path, const QByteArray &body = {},
                   const QByteArray &extra = {})
{
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra
           + (body.isNull() ? QByteArray() : "Content-Length: " + QByteArray::number(body.size()) + "\r\n")
           + "\r\n" + body;
}

TEST(SunucuSinirlari, HalfOpenAndIdleWebConnectionsAreClosed)
{
    LocalService local;
    // A 300 ms request timeout lets all three closes fall well inside the 3 s waits below.
    local.config.web.requestTimeoutMs = 300;
    ASSERT_TRUE(local.start());
    const quint16 port = local.service->webPort();
    RawWeb half(port), silent(port), answered(port);
    // A request line and Host header with no blank line after them, so the request never
    // completes.
    half.send("GET /giris_oyuncu_top10.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    answered.send(request("GET", "/giris_oyuncu_top10.asp"));
    EXPECT_EQ(answered.status(), 200);
    EXPECT_TRUE(half.closedWithin(3000)) << "half a request";
    EXPECT_TRUE(silent.closedWithin(3000)) << "nothing asked";
    EXPECT_TRUE(answered.closedWithin(3000)) << "idle after the answer";
    // A new connection is still served after the timeouts, so closing idle ones leaves the
    // listener working.
    RawWeb later(port);
    later.send(request("GET", "/giris_oyuncu_top10.asp"));
    EXPECT_EQ(later.status(), 200);
}

TEST(SunucuSinirlari, WebConnectionsAreCappedPerAddressAndInTotal)
{
    struct Case {
        int perAddress;
        int total;
    };
    for (const Case k : {Case{4, 100}, Case{100, 3}}) {
        LocalService local;
        local.config.web.connectionsPerAddress = k.perAddress;
        local.config.web.connections = k.total;
        ASSERT_TRUE(local.start());
        const int cap = std::min(k.perAddress, k.total);
        std::vector<std::unique_ptr<RawWeb>> held;
        for (int i = 0; i < cap + 3; ++i)
            held.push_back(std::make_unique<RawWeb>(local.service->webPort()));
        QTest::qWait(300);
        int open = 0;
        for (const auto &c : held)
            open += c->socket.state() == QAbstractSocket::ConnectedState ? 1 : 0;
        EXPECT_EQ(open, cap) << "per address " << k.perAddress << ", total " << k.total;
        // Those let in are served.
        for (const auto &c : held)
            if (c->socket.state() == QAbstractSocket::ConnectedState) {
                c->send(request("GET", "/giris_oyuncu_top10.asp"));
                EXPECT_EQ(c->status(), 200);
                break;
            }
        // A closed one frees its place.
        held.clear();
        QTest::qWait(100);
        RawWeb again(local.service->webPort());
        again.send(request("GET", "/giris_oyuncu_top10.asp"));
        EXPECT_EQ(again.status(), 200);
    }
}

TEST(SunucuSinirlari, RunningOutOfDescriptorsOnlyPausesAccepting)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // Counts this process's open descriptors from /proc/self/fd (Linux only) and sets the soft
    // limit 24 above that. Each of the 40 sockets takes one descriptor here and, once accepted,
    // another in the service, so the limit runs out part way through.
    const qsizetype inUse = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    rlimit low = old;
    low.rlim_cur = rlim_t(inUse + 24);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    {
        // Each of these takes a descriptor here and, once accepted, one more in the service.
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        for (int i = 0; i < 40; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            // Odd i goes to the room port and even i to the web port, so both listeners meet the
            // shortage.
            s->connectToHost(QStringLiteral("127.0.0.1"), i % 2 ? local.roomPort() : local.service->webPort());
            flood.push_back(std::move(s));
        }
        QTest::qWait(500);
    }
    // The limit is restored only after the scope has destroyed the flood sockets. From then on,
    // both listeners must accept again.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    QTest::qWait(100);
    RawWeb web(local.service->webPort());
    web.send(request("GET", "/giris_oyuncu_top10.asp"));
    // This allows 5 s instead of the default 3 for the first web answer after the limit is raised.
    EXPECT_EQ(web.status(5000), 200);
    LineClient room;
    ASSERT_TRUE(room.connectTo(local.roomPort()));
    // A bare room connection that sends :000 - and gets a :010 line back shows the room listener
    // accepts and answers again.
    room.send(QStringLiteral(":000 -"));
    EXPECT_FALSE(room.waitFor(QStringLiteral(":010 ")).isEmpty());
}

TEST(SunucuSinirlari, BodiesOverTheLimitAndWrongMethodsAreRefusedBeforeTheBody)
{
    LocalService local;
    ASSERT_TRUE(local.start());
    const QByteArray form = "uname=kimse&passwd=yok&islem=1-1";
    struct Case {
        const char *what;
        QByteArray bytes;
        int status;
    };
    // Each case pairs raw bytes with the expected status: 405 for a method the path does not take,
    // 413 for a body that is too large, 411 for chunked transfer without a length, 431 for headers
    // that never end.
    const Case cases[] = {
        {"list", request("GET", "/giris_oyuncu_top10.asp"), 200},
        {"head of a list", request("HEAD", "/giris_oyuncu_top10.asp"), 200},
        {"form", request("POST", "/oyun/yonetim/00masalog.asp", form), 200},
        {"PUT", request("PUT", "/giris_oyuncu_top10.asp", "x"), 405},
        {"DELETE", request("DELETE", "/oyuncu_sayfa.php?p=ali"), 405},
        {"POST to a list", request("POST", "/giris_oyuncu_top10.asp", form), 405},
        {"GET of the form", request("GET", "/oyun/yonetim/00masalog.asp"), 405},
        {"256 MiB announced", request("POST", "/oyun/yonetim/00masalog.asp").replace("\r\n\r\n", "\r\nContent-Length: 268435456\r\n\r\n") + QByteArray(64 * 1024, 'a'), 413},
        {"a little over", request("POST", "/oyun/yonetim/00masalog.asp", QByteArray(16 * 1024 + 1, 'a')), 413},
        {"chunked", request("POST", "/oyun/yonetim/00masalog.asp", {}, "Transfer-Encoding: chunked\r\n") + "10\r\n", 411},
        {"endless head", "GET /giris_oyuncu_top10.asp HTTP/1.1\r\nX: " + QByteArray(64 * 1024, 'a'), 431},
    };
    for (const Case &k : cases) {
        RawWeb c(local.service->webPort());
        c.send(k.bytes);
        EXPECT_EQ(c.status(), k.status) << k.what;
        // Refused requests must also be closed within 4 s. Connections answered with 200 are not
        // checked for closing here.
        if (k.status != 200) {
            EXPECT_TRUE(c.closedWithin(4000)) << k.what;
        }
    }
}

// Two members in one room, and the member numbers the room gave them.
class Sel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }
    int enter(LineClient &c, const QString &nick)
    {
        EXPECT_TRUE(c.connectTo(local.roomPort()));
        EXPECT_TRUE(c.login(nick, QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        // As in the friends tests, the member id is field 10 of :104, and :900 101 marks the
        // member as fully in the room.
        const int id = Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).number(10);
        EXPECT_FALSE(c.waitFor(QStringLiteral(":900 101")).isEmpty());
        return id;
    }
    // Counts the received lines that start with prefix.
    static int count(const LineClient &c, const QString &prefix)
    {
        int n = 0;
        for (const QString &line : c.lines)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    LocalService local;
};

TEST_F(Sel, PrivateMessagesTypingAndNudgesAreLimitedPerSender)
{
    LineClient flood, target;
    enter(flood, QStringLiteral("seli"));
    const int targetId = enter(target, QStringLiteral("hedef"));
    struct Case {
        QString sent;
        QString arrives;
        int most;
        bool told;
    };
    // %1 becomes the target's id. most is the upper bound on deliveries out of 200. told says
    // whether the sender must get exactly one line containing "Çok": once for :240 and :246, never
    // for :243.
    const Case cases[] = {
        {QStringLiteral(":240 %1") + F + QStringLiteral("mesaj"), QStringLiteral(":240 "), 4, true},
        {QStringLiteral(":243 %1") + F + QStringLiteral("1"), QStringLiteral(":243 "), 5, false},
        {QStringLiteral(":246 %1") + F + QStringLiteral("t"), QStringLiteral(":246 "), 3, true},
    };
    for (const Case &k : cases) {
        flood.lines.clear();
        target.lines.clear();
        QByteArray burst;
        // 200 copies, each encoded by wire::encode and ending in \t\n, go out in one write, so the
        // service sees them as a single burst.
        for (int i = 0; i < 200; ++i)
            burst += wire::encode(k.sent.arg(targetId) + QStringLiteral("\t\n"));
        flood.sendRaw(burst);
        (void)target.arrivesWithin(QStringLiteral("-"), 600);
        const int arrived = count(target, k.arrives);
        // At least one must arrive, so the limit thins a burst out rather than dropping all of it.
        EXPECT_GE(arrived, 1) << k.arrives.toStdString();
        EXPECT_LE(arrived, k.most) << k.arrives.toStdString();
        int told = 0;
        for (const QString &line : flood.lines)
            told += line.contains(QStringLiteral("Çok")) ? 1 : 0;
        EXPECT_EQ(told, k.told ? 1 : 0) << "the sender hears of it once: " << k.arrives.toStdString();
    }
    // The room chat still goes through after the flood.
    flood.send(QStringLiteral(":140 merhaba"));
    EXPECT_TRUE(target.waitFor(QStringLiteral(":140 seli")).endsWith(QStringLiteral("merhaba")));
}

TEST_F(Sel, FriendMessagesAreLimitedPerSender)
{
    LineClient a, b;
    enter(a, QStringLiteral("ayse"));
    enter(b, QStringLiteral("fatma"));
    Storage &storage = local.service->storage();
    // Makes the two members friends directly in storage, skipping the request exchange, so that
    // friend messages between them are allowed.
    storage.addFriendship(storage.memberByNick(QStringLiteral("ayse"))->id, storage.memberByNick(QStringLiteral("fatma"))->id);
    LineClient af(false), bf(false);
    const auto login = [&](LineClient &c, const QString &nick) {
        ASSERT_TRUE(c.connectTo(local.service->friendsPort()));
        c.send(QStringLiteral(":010") + F + nick + R + QStringLiteral("parola1") + R
               + QString::number(local.room().info().number));
        ASSERT_FALSE(c.waitFor(QStringLiteral(":010 ")).isEmpty());
    };
    login(af, QStringLiteral("ayse"));
    login(bf, QStringLiteral("fatma"));
    // The slot comes from field 4 of the :011 entry the first member receives when the second logs
    // in.
    const int slot = Veri_Parcala(af.payload(QStringLiteral(":011 ")), wire::kOzelAyrac6).number(4);
    QByteArray burst;
    for (int i = 0; i < 200; ++i)
        burst += wire::encode(QStringLiteral(":240 %1").arg(slot) + F + QStringLiteral("mesaj\n"));
    af.sendRaw(burst);
    (void)bf.arrivesWithin(QStringLiteral("-"), 600);
    const int arrived = count(bf, QStringLiteral(":240 "));
    EXPECT_GE(arrived, 1);
    EXPECT_LE(arrived, 4);
    // The sender hears "Çok hızlı" exactly once, however many of the 200 were dropped.
    EXPECT_EQ(count(af, QStringLiteral(":300 Çok hızlı")), 1);
}

// A login check of the service from an address, waited for.
LoginResult check(Service &service, const QString &nick, const QString &password, const QString &address)
{
    // checkLogin answers through a callback tied to a local QObject context. The event loop is
    // spun for up to 10 s until the callback sets result; if it never does, a default LoginResult
    // is returned and the outcome check fails.
    std::optional<LoginResult> result;
    QObject context;
    service.checkLogin(nick, password, address, true, &context, [&](LoginResult r) { result = r; });
    (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
    return result.value_or(LoginResult{});
}

TEST(SunucuSinirlari, WrongPasswordsFromOneAddressDoNotLockTheMemberOutElsewhere)
{
    LocalService local;
    // With nickFailures at 5, the loop below uses up exactly the allowed wrong guesses from the
    // stranger's address.
    local.config.nickFailures = 5;
    ASSERT_TRUE(local.start());
    Service &service = *local.service;
    const QString member = QStringLiteral("10.0.0.1"), stranger = QStringLiteral("10.0.0.66");
    // The first login from the member's address registers the nick.
    ASSERT_EQ(check(service, QStringLiteral("yonetici9"), QStringLiteral("parola1"), member).outcome,
              LoginResult::Outcome::Registered);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(check(service, QStringLiteral("yonetici9"), QStringLiteral("yanlis"), stranger).outcome,
                  LoginResult::Outcome::WrongPassword);
    // The sixth attempt from the stranger's address is Locked, even with the right password.
    EXPECT_EQ(check(service, QStringLiteral("yonetici9"), QStringLiteral("parola1"), stranger).outcome,
              LoginResult::Outcome::Locked)
        << "the guessing address stays locked, even with the right password";
    // The member's own address still gets Accepted, so the lock holds per address. The capitalised
    // spelling shows that this difference in case maps to the same nick.
    EXPECT_EQ(check(service, QStringLiteral("Yonetici9"), QStringLiteral("parola1"), member).outcome,
              LoginResult::Outcome::Accepted);
}

TEST(SunucuSinirlari, RegistrationsPerAddressAreLimitedAndLookAlikeNicksRefused)
{
    LocalService local;
    local.config.registerBurst = 3;
    local.config.registerPerHour = 1;
    ASSERT_TRUE(local.start());
    Service &service = *local.service;
    using O = LoginResult::Outcome;
    const QString pw = QStringLiteral("parola1");
    ASSERT_EQ(check(service, QStringLiteral("yonetici9"), pw, QStringLiteral("10.0.0.1")).outcome, O::Registered);
    struct Case {
        const char *nick;
        O outcome;
    };
    const Case cases[] = {
        {"yonetıcı9", O::NickLookAlike},
        {"YONETİCİ9", O::NickLookAlike},
        {"yonetIcI9", O::WrongPassword},   // the same nick key: the member's own, with a wrong password
        {"yönetici9", O::Registered},       // another letter, another nick
        {"başka1", O::Registered},
        {"başka2", O::TooManyRegistrations},
    };
    for (const Case &k : cases) {
        const QString nick = QString::fromUtf8(k.nick);
        // The wrong password is sent only for the case that expects WrongPassword. Every other
        // case uses the right one, so its outcome comes from the nick alone.
        const QString password = k.outcome == O::WrongPassword ? QStringLiteral("yanlis") : pw;
        EXPECT_EQ(check(service, nick, password, QStringLiteral("10.0.0.1")).outcome, k.outcome) << k.nick;
    }
    // The same nick from another address registers, so the registration limit is counted per
    // address.
    EXPECT_EQ(check(service, QStringLiteral("başka2"), pw, QStringLiteral("10.0.0.2")).outcome, O::Registered)
        << "another address";
    // The look-alike that was refused was not stored as a member.
    EXPECT_FALSE(service.storage().memberByNick(QStringLiteral("yonetıcı9")).has_value());
}

TEST(SunucuSinirlari, TheDataFolderIsTheOwnersAlone)
{
    QTemporaryDir dir;
    // The folder sits two levels below the temporary directory and does not exist yet, so
    // Storage::open must create it.
    const QString folder = dir.filePath(QStringLiteral("veri/Gedikhan"));
    Storage storage;
    ASSERT_TRUE(storage.open(folder + QStringLiteral("/gedikhan-server.sqlite")));
    const QFileDevice::Permissions p = QFileInfo(folder).permissions();
    EXPECT_TRUE(p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The owner has read, write and execute, and no bit is set for group or others, which is mode
    // 0700.
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

} // namespace
