// Manager requests: every one is checked on the server for the manager's level and the target.
#include "LineClient.h"
#include "LocalService.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// F separates the fields of a payload.
const QChar F = wire::kAlanAyraci;
// R separates the records, or the parts of one request, inside a field.
const QChar R = wire::kKayitAyraci;

class Yonetim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    // Delegates to LocalService::enter, which takes a level and returns the member number.
    int enter(LineClient &c, const QString &nick, int level, int k = 0) { return local.enter(c, nick, level, k); }
    // Reads the first ":140" line whose first field is empty, which is how system notices arrive
    // here, and returns field 5. value(5) gives an empty string when that line has fewer fields.
    static QString notice(LineClient &c) { return Veri_Parcala(c.payload(QStringLiteral(":140 ") + F), F).items().value(5); }

    LocalService local;
};

TEST_F(Yonetim, ManagersGetTheirMenuOthersDoNot)
{
    for (int level : {0, 1, 4}) {
        const QString nick = QStringLiteral("seviye%1").arg(level);
        // The member is added at the given level before logging in, so the login carries that
        // level.
        local.addMember(nick, level);
        LineClient c;
        ASSERT_TRUE(c.connectTo(local.roomPort()));
        ASSERT_TRUE(c.login(nick, QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
        ASSERT_FALSE(c.waitFor(QStringLiteral(":900 101"), 5000, false).isEmpty());
        // ":900 000" arrives only for level 1 and above, and field 3 of the own record reports the
        // level.
        EXPECT_EQ(c.has(QStringLiteral(":900 000")), level >= 1) << level;
        EXPECT_EQ(Veri_Parcala(c.payload(QStringLiteral(":104 ")), F).number(3), level);
    }
}

TEST_F(Yonetim, LevelsDecideWhoMayKickWhom)
{
    LineClient plain, op, admin, target;
    const int plainId = enter(plain, QStringLiteral("siradan"), 0);
    const int opId = enter(op, QStringLiteral("op"), 2);
    const int adminId = enter(admin, QStringLiteral("admin"), 4);
    const int targetId = enter(target, QStringLiteral("hedef"), 0);
    struct Case {
        LineClient *manager;
        int target;
        const char *answer;
    };
    // Each case is refused for a different reason: level 0 has no right, an op cannot act on a
    // higher admin or on himself, and 31000 is not present.
    const Case refused[] = {
        {&plain, targetId, "Sistem: Bu işlem için yetkiniz yok."},
        {&op, adminId, "Sistem: Kendi seviyenizde veya üstünüzdeki"},
        {&op, opId, "Sistem: Bu işlemi kendinize yapamazsınız."},
        {&op, 31000, "Sistem: Oyuncu salonda değil."},
    };
    for (const Case &k : refused) {
        // A kick is ":900 1", F, member number, R, reason.
        k.manager->send(QStringLiteral(":900 1") + F + QString::number(k.target) + R + QStringLiteral("sebep"));
        EXPECT_TRUE(notice(*k.manager).startsWith(QString::fromUtf8(k.answer))) << k.answer;
    }
    Q_UNUSED(plainId);
    // After the four refusals, all four members are still in the room.
    EXPECT_EQ(local.room().present(), 4);

    op.send(QStringLiteral(":900 1") + F + QString::number(targetId) + R + QStringLiteral("küfür"));
    // The kicked member is told on ":912" who kicked them and why, and is then disconnected. The
    // others get the usual ":102" leave record.
    EXPECT_TRUE(target.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("op tarafından salondan atıldınız. Sebep: küfür")));
    EXPECT_TRUE(target.waitForClose());
    const Fields gone = Veri_Parcala(Veri_Parcala(plain.payload(QStringLiteral(":102 ")), R).at(0), F);
    EXPECT_EQ(gone.number(3), targetId);
    // Back within five minutes: refused.
    LineClient again;
    ASSERT_TRUE(again.connectTo(local.roomPort()));
    EXPECT_TRUE(again.login(QStringLiteral("hedef"), QStringLiteral("parola1")).startsWith(QStringLiteral(":011 Bu salondan atıldınız")));
}

TEST_F(Yonetim, BanKeepsTheMemberOutUntilLifted)
{
    LineClient op, target;
    enter(op, QStringLiteral("op"), 2);
    const int targetId = enter(target, QStringLiteral("hedef"), 0);
    // A ban request is the member number, then R-separated: hours (24), reason, two flags, and a
    // category.
    op.send(QStringLiteral(":900 2") + F + QString::number(targetId) + R + QStringLiteral("24") + R + QStringLiteral("hakaret")
            + R + QStringLiteral("1") + R + QStringLiteral("1") + R + QStringLiteral("Küfür"));
    EXPECT_TRUE(target.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("24 saat banlandınız")));
    EXPECT_TRUE(target.waitForClose());
    // A ban made in room 0 also refuses the nick in room 1.
    for (int k : {0, 1}) {
        LineClient again;
        ASSERT_TRUE(again.connectTo(local.roomPort(k)));
        EXPECT_TRUE(again.login(QStringLiteral("hedef"), QStringLiteral("parola1")).startsWith(QStringLiteral(":011 Banlısınız")))
            << "room " << k;
    }
    op.send(QStringLiteral(":105 banlist") + F + QStringLiteral("0"));
    // The ban list is F-separated entries, each with R-separated fields: nick in 0, duration text
    // in 3, reason in 4, manager in 5 and ban id in 6.
    const Fields record = Veri_Parcala(Veri_Parcala(op.payload(QStringLiteral(":105 ")), F).at(0), R);
    ASSERT_EQ(record.size(), 7);
    EXPECT_EQ(record[0], QStringLiteral("hedef"));
    EXPECT_EQ(record[3], QStringLiteral("24 saat"));
    EXPECT_EQ(record[4], QStringLiteral("hakaret"));
    EXPECT_EQ(record[5], QStringLiteral("op"));
    // Lifting names the ban id from field 6, the nick and a reason. After that the nick logs in
    // again.
    op.send(QStringLiteral(":105 bankaldir") + F + record[6] + F + QStringLiteral("hedef") + F + QStringLiteral("af"));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("banı kaldırıldı")));
    LineClient back;
    ASSERT_TRUE(back.connectTo(local.roomPort()));
    EXPECT_TRUE(back.login(QStringLiteral("hedef"), QStringLiteral("parola1")).startsWith(QLatin1String(":012")));
}

TEST_F(Yonetim, SilencedMembersCannotChat)
{
    LineClient op, target;
    enter(op, QStringLiteral("op"), 2);
    const int targetId = enter(target, QStringLiteral("hedef"), 0);
    // ":900 4" silences the member and ":900 20" lifts it. Each change is told to the target as a
    // notice.
    op.send(QStringLiteral(":900 4") + F + QString::number(targetId));
    EXPECT_TRUE(notice(target).contains(QStringLiteral("susturuldunuz")));
    // The one-second waits let the chat allowance refill, so the flood limit cannot be what stops
    // these lines.
    QTest::qWait(1000);
    target.send(QStringLiteral(":140 beni duyan var mı"));
    EXPECT_TRUE(notice(target).contains(QStringLiteral("Susturulduğunuz için")));
    // A silenced line gets a notice back to its sender and reaches no one else.
    EXPECT_FALSE(op.arrivesWithin(QStringLiteral(":140 hedef"), 300));
    op.send(QStringLiteral(":900 20") + F + QString::number(targetId));
    EXPECT_TRUE(notice(target).contains(QStringLiteral("konuşma izniniz")));
    QTest::qWait(1000);
    target.send(QStringLiteral(":140 şimdi"));
    EXPECT_FALSE(op.waitFor(QStringLiteral(":140 hedef")).isEmpty());
}

TEST_F(Yonetim, WarningsReachManagersAnywhere)
{
    LineClient chief, op;
    enter(chief, QStringLiteral("sef"), 6);
    // The warned op sits in room 1, while the level-6 chief sends from room 0.
    enter(op, QStringLiteral("op"), 2, 1);
    chief.send(QStringLiteral(":900 316") + F + QStringLiteral("0") + R + QStringLiteral("op") + R + QStringLiteral("haksız atma"));
    const QString warning = op.waitFor(QStringLiteral(":912 "));
    // The warning arrives on ":912" as the text, then R and "2".
    EXPECT_EQ(warning, QStringLiteral(":912 sef tarafından uyarıldınız: haksız atma") + R + QStringLiteral("2"));
    // Level 2 warning level 6 is refused.
    op.send(QStringLiteral(":900 316") + F + QStringLiteral("0") + R + QStringLiteral("sef") + R + QStringLiteral("x"));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("yetkiniz yok")));
}

TEST_F(Yonetim, RoomSwitchesNeedALevel)
{
    LineClient plain, op;
    enter(plain, QStringLiteral("siradan"), 0);
    enter(op, QStringLiteral("op"), 2);
    plain.send(QStringLiteral(":900 7") + F + QStringLiteral("-"));
    EXPECT_TRUE(notice(plain).contains(QStringLiteral("yetkiniz yok")));
    // An op's ":900 7" switches room chat, and every member hears ":900 7" F "1". After that,
    // plain members' chat is answered with a notice.
    op.send(QStringLiteral(":900 7") + F + QStringLiteral("-"));
    EXPECT_EQ(plain.waitFor(QStringLiteral(":900 7")), QStringLiteral(":900 7") + F + QStringLiteral("1"));
    QTest::qWait(1000);
    plain.send(QStringLiteral(":140 kapalı mı"));
    EXPECT_TRUE(notice(plain).contains(QStringLiteral("Salon sohbeti kapalı")));
    // Game settings: only with level 5 (or the assistants' right).
    QStringList settings = RoomSettings::defaultGameSettings();
    settings[9] = QStringLiteral("0");
    // Game settings are sent as one R-joined list. The refused request leaves entry 9 at its
    // default "-1".
    op.send(QStringLiteral(":900 126") + F + settings.join(R));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("yetkiniz yok")));
    EXPECT_EQ(local.room().settings().gameSettings.value(9), QStringLiteral("-1"));
}

TEST_F(Yonetim, TableColourAndGameSettingsNeedTheRightAndAreTakenWholeOrNotAtAll)
{
    LineClient op, admin;
    enter(op, QStringLiteral("op"), 2);
    enter(admin, QStringLiteral("yonetim"), 5);   // the login's own :900 127 and :900 126 are read by now
    const RoomSettings &settings = local.room().settings();
    // An assistant without the right to colours and patterns.
    op.send(QStringLiteral(":900 127") + F + QStringLiteral("255") + R + QStringLiteral("7"));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("yetkiniz yok")));
    // A pattern there is none of changes nothing, not even the colour.
    admin.send(QStringLiteral(":900 127") + F + QStringLiteral("255") + R + QStringLiteral("11"));
    admin.send(QStringLiteral(":900 127") + F + QStringLiteral("255") + R + QStringLiteral("7"));
    EXPECT_EQ(op.waitFor(QStringLiteral(":900 127")), QStringLiteral(":900 127") + F + QStringLiteral("255") + F + QStringLiteral("7"));
    EXPECT_EQ(settings.tableColour, 255);
    EXPECT_EQ(settings.tablePattern, 7);

    // Granted right 25, the assistant may.
    QStringList game = settings.gameSettings;
    // Setting entry 25 to "-1" grants the right. The new list is echoed to the room exactly as
    // sent.
    game[25] = QStringLiteral("-1");
    admin.send(QStringLiteral(":900 126") + F + game.join(R));
    EXPECT_EQ(op.waitFor(QStringLiteral(":900 126")), QStringLiteral(":900 126") + F + game.join(R));
    op.send(QStringLiteral(":900 127") + F + QStringLiteral("0") + R + QStringLiteral("0"));
    EXPECT_EQ(op.waitFor(QStringLiteral(":900 127")), QStringLiteral(":900 127") + F + QStringLiteral("0") + F + QStringLiteral("0"));

    // 29 or 31 fields: nothing is applied; the next good line is.
    game[9] = QStringLiteral("0");
    // The list must have exactly 30 entries: mid(0, 29) gives 29 and the appended entry gives 31,
    // and neither changes entry 9.
    for (const QStringList &wrong : {game.mid(0, 29), game + QStringList{QStringLiteral("-1")}})
        admin.send(QStringLiteral(":900 126") + F + wrong.join(R));
    EXPECT_FALSE(op.arrivesWithin(QStringLiteral(":900 126"), 300));
    EXPECT_EQ(settings.gameSettings.value(9), QStringLiteral("-1"));
    admin.send(QStringLiteral(":900 126") + F + game.join(R));
    EXPECT_EQ(op.waitFor(QStringLiteral(":900 126")), QStringLiteral(":900 126") + F + game.join(R));
}

// Every manager request of the service, each sent by a manager below and by one above the member it
// touches (for a ban: the manager who gave it). Below is always refused with a notice, above is
// carried out; the room's own summary (":900 400") marks the end of what the request caused.
TEST(YonetimSeviyeleri, NoRequestReachesAboveTheSendersLevel)
{
    using Build = std::function<QString(int otherId, qint64 banId)>;
    // One manager request: a name for the failure message, a builder for the line, and the level
    // it needs.
    struct Request {
        const char *what;
        Build build;
        int lowest;   // the level the request needs at all
    };
    // other is the nick of the member the requests touch. The offline ban and the warning name it
    // directly.
    const QString other = QStringLiteral("diger");
    // Same notice reader as the Yonetim fixture's.
    auto notice = [](LineClient &c) { return Veri_Parcala(c.payload(QStringLiteral(":140 ") + F), F).items().value(5); };
    const Request requests[] = {
        {"kick", [](int id, qint64) -> QString { return QStringLiteral(":900 1") + F + QString::number(id) + R + QStringLiteral("x"); }, 2},
        {"ban", [](int id, qint64) -> QString { return QStringLiteral(":900 2") + F + QString::number(id) + R + QStringLiteral("1") + R + QStringLiteral("x") + R + QStringLiteral("1") + R + QStringLiteral("1") + R + QStringLiteral("Küfür"); }, 2},
        {"offline ban", [&](int, qint64) -> QString { return QStringLiteral(":900 3") + F + QStringLiteral("0") + R + QStringLiteral("1") + R + other + R + QStringLiteral("1") + R + QStringLiteral("1") + R + QStringLiteral("Küfür"); }, 2},
        {"silence", [](int id, qint64) -> QString { return QStringLiteral(":900 4") + F + QString::number(id); }, 2},
        {"let speak", [](int id, qint64) -> QString { return QStringLiteral(":900 20") + F + QString::number(id); }, 2},
        {"address", [](int id, qint64) -> QString { return QStringLiteral(":900 9") + F + QString::number(id); }, 2},
        {"level", [](int id, qint64) -> QString { return QStringLiteral(":900 115") + F + QString::number(id); }, 2},
        {"warn a manager", [&](int id, qint64) -> QString { return QStringLiteral(":900 316") + F + QString::number(id) + R + other + R + QStringLiteral("x"); }, 6},
        {"lift a ban", [](int, qint64 ban) -> QString { return QStringLiteral(":105 bankaldir") + F + QString::number(ban) + F + QStringLiteral("cezali") + F + QStringLiteral("af"); }, 2},
        {"confirm a ban", [](int, qint64 ban) -> QString { return QStringLiteral(":105 banonay") + F + QString::number(ban) + F + QStringLiteral("cezali"); }, 6},
    };
    for (const Request &q : requests) {
        for (const bool above : {false, true}) {
            // Below: the actor has exactly the required level and the other member 9. Above: the
            // actor is 9 and the other member has the required level.
            const int actorLevel = above ? 9 : q.lowest;
            const int otherLevel = above ? q.lowest : 9;
            // A new service for each of the twenty runs, so a kick, ban or silence from one run
            // cannot affect the next.
            LocalService local;
            ASSERT_TRUE(local.start());
            Storage &storage = local.service->storage();
            LineClient actor, target;
            local.enter(actor, QStringLiteral("yapan"), actorLevel);
            const int otherId = local.enter(target, other, otherLevel);
            Ban ban;
            ban.nick = QStringLiteral("cezali");
            // The ban is made by other, so lifting or confirming it touches other's decision.
            ban.byNick = other;
            ban.created = Service::now();
            ban.until = ban.created + 3600;
            const qint64 banId = storage.addBan(ban);

            actor.send(q.build(otherId, banId));
            // The summary request comes after the one under test, so the notices read until the
            // "Sistem: Salon " one are those the request caused.
            actor.send(QStringLiteral(":900 400") + F + QStringLiteral("-"));
            QStringList notices;
            // Reads notices until the summary arrives, or until notice returns empty because no
            // matching line came.
            for (QString n; !(n = notice(actor)).startsWith(QLatin1String("Sistem: Salon ")) && !n.isEmpty();)
                notices << n;
            bool refused = false;
            // Three phrases count as a refusal. The test expects a refusal exactly in the below
            // runs.
            for (const QString &n : notices)
                refused = refused || n.contains(QStringLiteral("yetkiniz yok")) || n.contains(QStringLiteral("üstünüzdeki"))
                          || n.contains(QStringLiteral("seviyedeki"));
            EXPECT_EQ(refused, !above) << q.what << " by level " << actorLevel << " on level " << otherLevel << ": "
                                       << notices.join(QStringLiteral(" | ")).toStdString();
            // For lifting, storage must still hold the ban after a refused request, and must no
            // longer hold it after an allowed one.
            if (QByteArray(q.what) == "lift a ban") {
                EXPECT_EQ(storage.banById(banId).has_value(), !above) << "the ban stays unless lifted by a peer or above";
            }
        }
    }
}

} // namespace
