// What the room server sends after the login and how it answers the lobby's lines: chat, private
// messages, settings, credits and tables, between raw clients over loopback.
#include "LineClient.h"
#include "LocalService.h"

#include <gtest/gtest.h>

namespace {

// F separates the fields inside one payload, as Veri_Parcala(…, F) splits it into Fields. R, on
// the next line, separates whole records in a list: the member list and the leave notice are split
// by R first and each record by F.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Each test gets its own LocalService, started in SetUp, so no member, table or setting carries
// over from one test to the next. Rooms are picked by index, and room 0 is the default everywhere.
class Lobi : public ::testing::Test {
protected:
    // An ASSERT inside SetUp stops the test body, so no test runs against a service that failed to
    // start. The message carries the service's own error text.
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // Logs a new member in to room k and returns its member number.
    int enter(LineClient &c, const QString &nick, int k = 0)
    {
        // EXPECT is used instead of ASSERT because gtest allows ASSERT only in functions returning
        // void. A failed connect or login here still lets the test run on, and it fails at the
        // next assertion.
        EXPECT_TRUE(c.connectTo(local.roomPort(k)));
        // Every member in these tests uses the same password. A login reply beginning with ":012"
        // is what all these tests count as accepted.
        EXPECT_TRUE(c.login(nick, QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        // Field 10 of the ":104" payload is the member number. login_test checks that it equals
        // field 3 of the member's own record in the ":100" list.
        const int id = Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).number(10);
        // The rest of the lobby, up to the opening message that ends it.
        EXPECT_FALSE(c.waitFor(QStringLiteral(":900 101")).isEmpty());
        return id;
    }
    // Splits a payload by F, for the common single-level case.
    static Fields fields(const QString &payload) { return Veri_Parcala(payload, F); }

    LocalService local;
};

TEST_F(Lobi, EnteringAndLeavingIsToldToTheRoom)
{
    LineClient ali, veli;
    // ali enters the normal way first, so that veli's login below is the one ali hears about.
    const int aliId = enter(ali, QStringLiteral("ali"));
    // veli's member list holds both; ali hears of veli with a record and a notice.
    ASSERT_TRUE(veli.connectTo(local.roomPort()));
    ASSERT_TRUE(veli.login(QStringLiteral("veli"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
    const int veliId = Veri_Parcala(veli.payload(QStringLiteral(":104 ")), F).number(10);
    // The list holds one R-separated record per member present: ali and veli himself, hence 2.
    const QStringList list = Veri_Parcala(veli.payload(QStringLiteral(":100 ")), R).items();
    ASSERT_EQ(list.size(), 2);
    // ali gets veli's single record on ":100". Its field 0 is the nick and field 3 the same member
    // number veli read from his own ":104".
    const Fields record = fields(ali.payload(QStringLiteral(":100 ")));
    ASSERT_EQ(record.size(), 11);
    EXPECT_EQ(record[0], QStringLiteral("veli"));
    EXPECT_EQ(record.number(3), veliId);
    EXPECT_EQ(record[2], QStringLiteral("0"));
    // Field 5 of the ":141" payload is the join notice text shown to the room.
    EXPECT_EQ(fields(ali.payload(QStringLiteral(":141 "))).at(5), QStringLiteral("veli salona giriş yaptı."));

    // veli leaves by request. The server answers with ":108" and then closes the connection
    // itself, which waitForClose waits for.
    veli.send(QStringLiteral(":102 "));
    EXPECT_FALSE(veli.waitFor(QStringLiteral(":108")).isEmpty());
    EXPECT_TRUE(veli.waitForClose());
    // The ":102" payload ali receives is an R-separated list. Its first record, split by F,
    // carries the leaving member's number in field 3.
    const Fields gone = fields(Veri_Parcala(ali.payload(QStringLiteral(":102 ")), R).at(0));
    EXPECT_EQ(gone.number(3), veliId);
    EXPECT_NE(aliId, veliId);
}

TEST_F(Lobi, ChatIsEchoedToEveryoneWithTheSendersFields)
{
    LineClient ali, veli;
    enter(ali, QStringLiteral("ali"));
    enter(veli, QStringLiteral("veli"));
    // Waits a second after the logins so the chat allowance measured in the flood test below has
    // room for this line.
    QTest::qWait(1000);
    // The \x01 inside the text is a control character the server must drop. "/002" is ordinary
    // text and must arrive unchanged.
    ali.send(QStringLiteral(":140 selam\x01 millet /002"));
    // Sender and other member alike get the echo, and both match the prefix ":140 ali" because the
    // sender's nick is the first field.
    for (LineClient *c : {&ali, &veli}) {
        const Fields f = fields(c->payload(QStringLiteral(":140 ali")));
        // Six fields: nick in 0, icon in 3, text in 5. "selam\x01 millet" comes back as "selam
        // millet".
        ASSERT_EQ(f.size(), 6);
        EXPECT_EQ(f[0], QStringLiteral("ali"));
        EXPECT_EQ(f[3], QStringLiteral("1")) << "icon of a level-0 member is the sex";
        EXPECT_EQ(f[5], QStringLiteral("selam millet /002")) << "control characters are dropped";
    }
}

TEST_F(Lobi, FloodControlLetsOneLineASecondThrough)
{
    LineClient ali;
    enter(ali, QStringLiteral("ali"));
    // Just over two seconds of waiting lets the allowance build up. With five lines sent at once,
    // only two get through, as the check below expects.
    QTest::qWait(2100);
    for (int i = 0; i < 5; ++i)
        ali.send(QStringLiteral(":140 satir%1").arg(i));
    // Gives the server time to answer all five lines before they are counted.
    QTest::qWait(300);
    int echoed = 0;
    for (const QString &line : ali.lines)
        if (line.startsWith(QLatin1String(":140 ali")))
            ++echoed;
    EXPECT_EQ(echoed, 2) << "a burst of two";
    // Lines over the limit are answered with a payload that starts with an empty field followed by
    // "0", rather than an echo.
    EXPECT_TRUE(ali.has(QStringLiteral(":140 ") + F + QStringLiteral("0")));   // the notice
    // Just over one more second frees one line's worth of allowance. Clearing lines first keeps
    // the earlier echoes from matching the wait below.
    QTest::qWait(1050);
    ali.lines.clear();
    ali.send(QStringLiteral(":140 sonra"));
    EXPECT_TRUE(ali.waitFor(QStringLiteral(":140 ali")).endsWith(QLatin1String("sonra")));
}

TEST_F(Lobi, PrivateMessagesGoToTheMemberNumberGiven)
{
    LineClient ali, veli, other;
    const int aliId = enter(ali, QStringLiteral("ali"));
    const int veliId = enter(veli, QStringLiteral("veli"));
    // baska is in room 1, so the checks at the end can show that messages stay within room 0.
    enter(other, QStringLiteral("baska"), 1);
    // A private message is the target's member number, F, then the text.
    ali.send(QStringLiteral(":240 ") + QString::number(veliId) + F + QStringLiteral("naber"));
    // veli receives four fields: the sender's nick in 0, the sender's number in 2 and the text in
    // 3.
    const Fields pm = fields(veli.payload(QStringLiteral(":240 ")));
    ASSERT_EQ(pm.size(), 4);
    EXPECT_EQ(pm[0], QStringLiteral("ali"));
    EXPECT_EQ(pm.number(2), aliId);
    EXPECT_EQ(pm[3], QStringLiteral("naber"));

    // For ":243" and ":244" the receiver gets the same line with the target number replaced by the
    // sender's, e.g. "veliId F 1".
    veli.send(QStringLiteral(":243 ") + QString::number(aliId) + F + QStringLiteral("1"));
    EXPECT_EQ(ali.payload(QStringLiteral(":243 ")), QString::number(veliId) + F + QStringLiteral("1"));
    veli.send(QStringLiteral(":244 ") + QString::number(aliId) + F + QStringLiteral("3"));
    EXPECT_EQ(ali.payload(QStringLiteral(":244 ")), QString::number(veliId) + F + QStringLiteral("3"));
    // For ":246", the value sent ("t") is replaced by the sender's nick, so ali reads "veli"
    // there.
    veli.send(QStringLiteral(":246 ") + QString::number(aliId) + F + QStringLiteral("t"));
    EXPECT_EQ(ali.payload(QStringLiteral(":246 ")), QString::number(veliId) + F + QStringLiteral("veli"));

    // Asking with just a member number returns that member's profile on ":241": twelve fields,
    // number first.
    ali.send(QStringLiteral(":241 ") + QString::number(veliId));
    const Fields profile = fields(ali.payload(QStringLiteral(":241 ")));
    ASSERT_EQ(profile.size(), 12);
    EXPECT_EQ(profile.number(0), veliId);
    // 1500 is what a member who has just registered holds in profile field 1.
    EXPECT_EQ(profile[1], QStringLiteral("1500"));

    // A member number that is not in this room: the sender learns the member is offline, and
    // nobody else gets anything.
    for (const QString &to : {QStringLiteral("31999"), QStringLiteral("0"), QString::number(aliId)}) {
        ali.send(QStringLiteral(":240 ") + to + F + QStringLiteral("kimse"));
        EXPECT_EQ(ali.payload(QStringLiteral(":241 ")), to + F + QStringLiteral("offline"));
    }
    // baska in room 1 must get no ":240" at all within 200 ms.
    EXPECT_FALSE(other.arrivesWithin(QStringLiteral(":240"), 200));
}

TEST_F(Lobi, SettingsAreStoredAndAnsweredWithTheRecord)
{
    LineClient ali, veli;
    const int aliId = enter(ali, QStringLiteral("ali"));
    enter(veli, QStringLiteral("veli"));
    // Nine settings values in one ":104" line. The first (7) asks for an avatar, and the last two
    // are the nick colour 255 and 16711680.
    ali.send(QStringLiteral(":104 7") + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("1") + F
             + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("0") + F + QStringLiteral("255") + F
             + QStringLiteral("16711680"));
    const Fields own = fields(ali.payload(QStringLiteral(":104 ")));
    // Field 0 of the answer comes back 0 rather than the 7 sent, because this member has no avatar
    // membership.
    EXPECT_EQ(own[0], QStringLiteral("0")) << "no avatar without avatar membership";
    EXPECT_EQ(own[1], QStringLiteral("255"));
    EXPECT_EQ(own[2], QStringLiteral("16711680"));
    // Other members get the change on a line starting ":103 2", with the member number in field 1
    // and the nick colour in field 3.
    const Fields looks = fields(veli.payload(QStringLiteral(":103 2")));
    EXPECT_EQ(looks.number(1), aliId);
    EXPECT_EQ(looks[3], QStringLiteral("255"));
    // Reads the member straight from the service's storage, to check that the settings were
    // persisted and not only echoed.
    const std::optional<Member> stored = local.service->storage().memberByNick(QStringLiteral("ali"));
    EXPECT_FALSE(stored->privateOpen);
    EXPECT_TRUE(stored->hideJoins);
    EXPECT_EQ(stored->nickColour, 255);
}

TEST_F(Lobi, CreditsBuyPointsAndMemberships)
{
    LineClient ali;
    enter(ali, QStringLiteral("ali"));
    // Reaches ali's live session inside the service, to set the credits and the start of the
    // earning period directly.
    Session *s = local.service->online(QStringLiteral("ali"));
    ASSERT_TRUE(s);
    s->member.credits = 3100;
    s->creditFrom -= 130 * 60;   // two hours and ten minutes online: two credits earned
    // ":PONG" makes the server count the credits earned so far and send the own record again.
    // Field 4 is the credit balance: 3100 + 2 = 3102.
    ali.send(QStringLiteral(":PONG "));
    EXPECT_EQ(fields(ali.payload(QStringLiteral(":104 "))).at(4), QStringLiteral("3102"));
    // Buying with option 1 and amount 100 spends 100 credits (3102 → 3002) and adds 100 to field
    // 5, giving 1600. A reply ending in R "1" is success.
    ali.send(QStringLiteral(":912 1") + F + QStringLiteral("100"));
    EXPECT_TRUE(ali.waitFor(QStringLiteral(":912 ")).endsWith(R + QStringLiteral("1")));
    Fields own = fields(ali.payload(QStringLiteral(":104 ")));
    EXPECT_EQ(own[4], QStringLiteral("3002"));
    EXPECT_EQ(own[5], QStringLiteral("1600"));
    // Option 2 costs 3000 credits (3002 → 2). It sets field 7 to 30 and field 8 to 1, and lowers
    // the earning field 13 to 30.
    ali.send(QStringLiteral(":912 2") + F + QStringLiteral("0"));
    own = fields(ali.payload(QStringLiteral(":104 ")));
    EXPECT_EQ(own[4], QStringLiteral("2"));
    EXPECT_EQ(own[7], QStringLiteral("30"));
    EXPECT_EQ(own[8], QStringLiteral("1"));
    EXPECT_EQ(own[13], QStringLiteral("30")) << "gold members earn faster";
    // With only 2 credits left, option 3 is refused, and the reply ends in R "2".
    ali.send(QStringLiteral(":912 3") + F + QStringLiteral("0"));
    EXPECT_TRUE(ali.waitFor(QStringLiteral(":912 ")).endsWith(R + QStringLiteral("2"))) << "not enough credits";
}

TEST_F(Lobi, TablesOpenSeatWatchAndClose)
{
    LineClient ali, veli, ayse;
    const int aliId = enter(ali, QStringLiteral("ali"));
    const int veliId = enter(veli, QStringLiteral("veli"));
    const int ayseId = enter(ayse, QStringLiteral("ayse"));
    // Batak, 3 hands, partners, chat and spectators on.
    ali.send(QStringLiteral(":110 Yeni Masa") + F + QStringLiteral("6") + F + QStringLiteral("1") + F + QStringLiteral("1")
             + F + QStringLiteral("3") + F + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("1") + F
             + QStringLiteral("0") + F + QStringLiteral("0") + F + QStringLiteral("3"));
    // The new table is announced to the room as a 19-field record: table number in field 0, name
    // in field 1.
    const Fields added = fields(veli.payload(QStringLiteral(":110 ")));
    ASSERT_EQ(added.size(), 19);
    EXPECT_EQ(added[1], QStringLiteral("Yeni Masa"));
    const int table = added.number(0);
    // The creator is seated at once and gets ":120" with the table number and "card".
    EXPECT_EQ(ali.payload(QStringLiteral(":120 ")), QString::number(table) + F + QStringLiteral("card"));
    // The creator's ":113" state has ali's number in fields 1 and 5, "1" in field 2, and seat 1 in
    // field 4.
    const Fields state = fields(ali.payload(QStringLiteral(":113 ")));
    EXPECT_EQ(state.number(1), aliId);
    EXPECT_EQ(state[2], QStringLiteral("1"));
    EXPECT_EQ(state.number(4), 1);
    EXPECT_EQ(state.number(5), aliId);
    // Field 15 of the ":111" update veli gets lists the seated players as number R nick, here ali
    // alone.
    EXPECT_EQ(fields(veli.payload(QStringLiteral(":111 "))).at(15), QString::number(aliId) + R + QStringLiteral("ali"));

    // Sitting is ":120", seat, F, table. veli takes seat 3, and ali is told on ":114": table,
    // seat, veli's number, ali's number.
    veli.send(QStringLiteral(":120 3") + F + QString::number(table));
    EXPECT_EQ(veli.payload(QStringLiteral(":120 ")), QString::number(table) + F + QStringLiteral("card"));
    EXPECT_EQ(fields(veli.payload(QStringLiteral(":113 "))).number(4), 3);
    EXPECT_EQ(ali.payload(QStringLiteral(":114 ")), QString::number(table) + F + QStringLiteral("3") + F
                                                       + QString::number(veliId) + F + QString::number(aliId));
    // A taken seat, a seat out of range and a table that does not exist change nothing.
    for (const QString &bad : {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0")})
        ayse.send(QStringLiteral(":120 ") + bad + F + QString::number(table));
    ayse.send(QStringLiteral(":120 2") + F + QStringLiteral("149"));
    // None of the four bad requests may produce a ":120" answer.
    EXPECT_FALSE(ayse.arrivesWithin(QStringLiteral(":120 "), 300));

    // Watching is ":121" with the table number. The spectator's ":113" reports seat 5, one past
    // the four playing seats.
    ayse.send(QStringLiteral(":121 ") + QString::number(table));
    EXPECT_EQ(ayse.payload(QStringLiteral(":121 ")), QString::number(table) + F + QStringLiteral("card"));
    EXPECT_EQ(fields(ayse.payload(QStringLiteral(":113 "))).number(4), 5);
    // The seated players hear of the spectator on ":114" with the spectator's number in field 2.
    EXPECT_EQ(fields(ali.payload(QStringLiteral(":114 "))).number(2), ayseId);

    // Table chat reaches the players and the spectator alike.
    ali.send(QStringLiteral(":164 ") + QString::number(table) + F + QStringLiteral("iyi oyunlar"));
    for (LineClient *c : {&ali, &veli, &ayse})
        EXPECT_TRUE(c->waitFor(QStringLiteral(":164 ")).endsWith(QLatin1String("iyi oyunlar")));

    // The manager leaves: veli (seat 3) becomes manager.
    ali.send(QStringLiteral(":122 ") + QString::number(table));
    // The leaving member gets ":122" with the table number. veli's ":127" names the table, the
    // seat left (1), ali's number and the seat that now manages (3).
    EXPECT_EQ(ali.payload(QStringLiteral(":122 ")), QString::number(table));
    EXPECT_EQ(veli.payload(QStringLiteral(":127 ")), QString::number(table) + F + QStringLiteral("1") + F
                                                        + QString::number(aliId) + F + QStringLiteral("3"));
    // With the last player gone the table is closed. The spectator's window closes too, and ali in
    // the lobby gets ":112" with the table number.
    veli.send(QStringLiteral(":122 ") + QString::number(table));
    EXPECT_EQ(ayse.payload(QStringLiteral(":122 ")), QString::number(table)) << "the spectator's window closes";
    EXPECT_EQ(ali.payload(QStringLiteral(":112 ")), QString::number(table));
    EXPECT_TRUE(local.room().tables().empty());
}

TEST_F(Lobi, TableRequestsAreCheckedAgainstTheRoomsSettings)
{
    LineClient ali;
    enter(ali, QStringLiteral("ali"));
    // Room settings are changed directly on the running room, and the next table request is
    // checked against the new value.
    local.room().settings().gameSettings[9] = QStringLiteral("0");   // no Okey
    // Builds an 11-field table request with the game kind in field 1 and the same hands value in
    // fields 4 and 10.
    auto open = [&](const QString &kind, const QString &hands) {
        ali.send(QStringLiteral(":110 M") + F + kind + F + QStringLiteral("1") + F + QStringLiteral("0") + F + hands + F
                 + QStringLiteral("0") + F + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                 + QStringLiteral("0") + F + hands);
    };
    // Kind 2 is refused while gameSettings[9] is "0", and the refusal arrives as a ":140" notice.
    open(QStringLiteral("2"), QStringLiteral("1"));
    // The client's own text, with its two full stops.
    EXPECT_TRUE(ali.waitFor(QStringLiteral(":140 ")).endsWith(QStringLiteral("Okey oyunu iptal edilmiştir..")));
    // A card game the room does not allow, which the client leaves to the service.
    local.room().settings().gameSettings[12] = QStringLiteral("0");
    open(QStringLiteral("6"), QStringLiteral("1"));
    EXPECT_TRUE(ali.waitFor(QStringLiteral(":140 ")).endsWith(QStringLiteral("Bu oyun bu salonda iptal edilmiştir.")));
    // Kind 10, and kind 1 with 4 hands, are both refused without a notice. The 300 ms check below
    // shows that neither produced a ":110" table announcement.
    open(QStringLiteral("10"), QStringLiteral("1"));
    open(QStringLiteral("1"), QStringLiteral("4"));
    EXPECT_FALSE(ali.arrivesWithin(QStringLiteral(":110 "), 300));
    // Kind 1 with 5 hands passes and is announced on ":110".
    open(QStringLiteral("1"), QStringLiteral("5"));
    EXPECT_FALSE(ali.waitFor(QStringLiteral(":110 ")).isEmpty());
}

} // namespace
