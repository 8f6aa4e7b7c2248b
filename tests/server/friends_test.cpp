// The friends server: login, the friend list, presence, messages between friends by slot, and the
// friend requests that go through the room server.
#include "LineClient.h"
#include "LocalService.h"

#include <gtest/gtest.h>

namespace {

// F separates fields in every line. R separates the nick, password and room number in the friends
// login. S splits a friend-list entry.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;
const QChar S = wire::kOzelAyrac6;

// Each test gets its own LocalService. SetUp's ASSERT ends the test with the service's error text
// if it fails to start.
class Arkadas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // Connects to the port of room k and logs in. It takes the member id from field 10 of the :104
    // payload, then waits for the :900 101 line so the member is fully in the room before the id
    // is used as a target in :250 lines.
    int enterRoom(LineClient &c, const QString &nick, int k = 0)
    {
        EXPECT_TRUE(c.connectTo(local.roomPort(k)));
        EXPECT_TRUE(c.login(nick, QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        const int id = Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).number(10);
        EXPECT_FALSE(c.waitFor(QStringLiteral(":900 101")).isEmpty());
        return id;
    }
    // Logs in to the friends server; returns the friend list payload.
    QString enterFriends(LineClient &c, const QString &nick, const QString &password = QStringLiteral("parola1"))
    {
        EXPECT_TRUE(c.connectTo(local.service->friendsPort()));
        // The login line is :010, then F, then nick, password and room number joined by R. Waiting
        // for any line that starts with :0 returns either the :010 list or a :000 refusal.
        c.send(QStringLiteral(":010") + F + nick + R + password + R + QString::number(local.room().info().number));
        return c.waitFor(QStringLiteral(":0"));
    }

    LocalService local;
};

TEST_F(Arkadas, ARequestAcceptedMakesFriendsAndTheyCanTalkBySlot)
{
    LineClient ali, veli;
    const int aliId = enterRoom(ali, QStringLiteral("ali"));
    const int veliId = enterRoom(veli, QStringLiteral("veli"));
    // A request, and an answer from someone who was not asked, which counts for nothing.
    ali.send(QStringLiteral(":250 ") + QString::number(veliId) + F + QStringLiteral("istek"));
    // The asked member receives the requester's nick, a 0 and the requester's id, and answers to
    // that id.
    EXPECT_EQ(veli.payload(QStringLiteral(":250 ")), QStringLiteral("ali") + F + QStringLiteral("0") + F + QString::number(aliId));
    ali.send(QStringLiteral(":250 ") + QString::number(veliId) + F + QStringLiteral("ok"));
    // 300 ms with no :240 shows that the requester's own ok produced no event.
    EXPECT_FALSE(veli.arrivesWithin(QStringLiteral(":240 "), 300));
    veli.send(QStringLiteral(":250 ") + QString::number(aliId) + F + QStringLiteral("ok"));
    // Only the asked member's ok makes them friends. The requester then gets a five-field :240
    // event whose last field is 2.
    const Fields event = Veri_Parcala(ali.payload(QStringLiteral(":240 ")), F);
    ASSERT_EQ(event.size(), 5);
    EXPECT_EQ(event[4], QStringLiteral("2"));
    ali.send(QStringLiteral(":250 ") + QString::number(veliId) + F + QStringLiteral("istek"));
    // A second request between members who are already friends gives 4 in that field instead.
    EXPECT_EQ(Veri_Parcala(ali.payload(QStringLiteral(":240 ")), F).items().value(4), QStringLiteral("4")) << "already friends";

    LineClient aliF(false), veliF(false);
    const QString aliList = enterFriends(aliF, QStringLiteral("ali"));
    ASSERT_TRUE(aliList.startsWith(QLatin1String(":010 ")));
    // The list payload starts after the five characters ":010 " and splits on S into six fields.
    // Field 2 is 0 while the friend is offline and 1 once online, field 3 is the room number,
    // field 4 is a slot, and field 5 is the member id passed later to areFriends.
    const Fields veliOffline = Veri_Parcala(aliList.mid(5), S);
    ASSERT_EQ(veliOffline.size(), 6);
    EXPECT_EQ(veliOffline[0], QStringLiteral("veli"));
    EXPECT_EQ(veliOffline[2], QStringLiteral("0"));
    EXPECT_EQ(veliOffline[3], QString::number(local.room().info().number)) << "veli is in a room";

    // The second member's own list gives the slot it knows the first by. Meanwhile the first
    // member receives a :011 entry with flag 1 and the slot for the second.
    const Fields veliSelf = Veri_Parcala(enterFriends(veliF, QStringLiteral("veli")).mid(5), S);
    const int aliSlot = veliSelf.number(4);
    const Fields online = Veri_Parcala(aliF.payload(QStringLiteral(":011 ")), S);
    EXPECT_EQ(online[0], QStringLiteral("veli"));
    EXPECT_EQ(online[2], QStringLiteral("1"));
    const int veliSlot = online.number(4);

    // Private messages are addressed by slot, not by nick. The seven-field result has the sender's
    // nick first, field 2 is the slot the recipient holds for the sender, and field 5 is the text.
    aliF.send(QStringLiteral(":240 ") + QString::number(veliSlot) + F + QStringLiteral("merhaba"));
    const Fields pm = Veri_Parcala(veliF.payload(QStringLiteral(":240 ")), F);
    ASSERT_EQ(pm.size(), 7);
    EXPECT_EQ(pm[0], QStringLiteral("ali"));
    EXPECT_EQ(pm.number(2), aliSlot);
    EXPECT_EQ(pm[5], QStringLiteral("merhaba"));
    aliF.send(QStringLiteral(":246 ") + QString::number(veliSlot) + F + QStringLiteral("t"));
    // :246 reaches the other side as the sender's slot and nick.
    EXPECT_EQ(veliF.payload(QStringLiteral(":246 ")), QString::number(aliSlot) + F + QStringLiteral("ali"));
    aliF.send(QStringLiteral(":241") + F + QString::number(veliSlot));
    // :241 with a friend's slot is answered with a twelve-field payload.
    EXPECT_EQ(Veri_Parcala(aliF.payload(QStringLiteral(":241 ")), F).size(), 12);

    // veli leaves the friends server: ali hears it.
    veliF.socket.disconnectFromHost();
    // Closing the second member's socket sends the first a :011 entry with the flag back at 0.
    const Fields offline = Veri_Parcala(aliF.payload(QStringLiteral(":011 ")), S);
    EXPECT_EQ(offline[2], QStringLiteral("0"));

    // Removing the friend ends it on both sides.
    aliF.send(QStringLiteral(":015 ") + veliOffline[5] + F + QStringLiteral("veli"));
    // :015 is sent with the id from field 5 and the nick; the :012 reply names the removed friend,
    // and storage no longer pairs the two ids.
    EXPECT_TRUE(aliF.waitFor(QStringLiteral(":012 ")).startsWith(QStringLiteral(":012 veli")));
    EXPECT_FALSE(local.service->storage().areFriends(veliOffline[5].toLongLong(), local.service->storage().memberByNick(QStringLiteral("ali"))->id));
}

TEST_F(Arkadas, MessagesGoOnlyBetweenFriends)
{
    LineClient a(false), b(false);
    // Each nick enters a room once, through a client that is destroyed at the end of its
    // iteration, so both are stored members before they log in to the friends server.
    for (const char *nick : {"ayse", "fatma"}) {
        LineClient room;
        enterRoom(room, QString::fromLatin1(nick));
    }
    enterFriends(a, QStringLiteral("ayse"));
    enterFriends(b, QStringLiteral("fatma"));
    // Not friends: slots are tried one by one, nothing arrives.
    for (int slot = 1; slot < 10; ++slot)
        a.send(QStringLiteral(":240 ") + QString::number(slot) + F + QStringLiteral("yabanci"));
    // Nine slots were tried and 300 ms pass with no :240, so a non-friend cannot reach anyone by
    // guessing slots.
    EXPECT_FALSE(b.arrivesWithin(QStringLiteral(":240"), 300));
}

TEST_F(Arkadas, AWrongPasswordClosesTheFriendsConnection)
{
    LineClient room;
    enterRoom(room, QStringLiteral("ali"));
    LineClient f(false);
    // The :000 refusal may be the first :0 line enterFriends returns or may already sit among the
    // received lines, so either check passes. The connection must then close.
    EXPECT_TRUE(enterFriends(f, QStringLiteral("ali"), QStringLiteral("yanlis")).startsWith(QLatin1String(":000")) || f.has(QStringLiteral(":000")));
    EXPECT_TRUE(f.waitForClose());
    LineClient unknown(false);
    // A nick that never entered a room is refused and closed the same way, and no member is
    // created for it.
    enterFriends(unknown, QStringLiteral("kimse"));
    EXPECT_TRUE(unknown.waitForClose());
    EXPECT_FALSE(local.service->storage().memberByNick(QStringLiteral("kimse")).has_value()) << "no registration here";
}

} // namespace
