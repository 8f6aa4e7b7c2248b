// What the management's requests leave behind in the database and what it changes: awards,
// disqualifications, the room's end date and name, the nicks sharing an address, and the manager
// penalties that keep a manager to one room. Each is checked again after the service restarts.
#include "LineClient.h"
#include "LocalService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// F separates fields and R separates records in the wire format; cmd() puts F after the sub-code
// and joins that sub-code's own arguments with R.
const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

// Each test gets its own database file in a fresh temporary directory, so every test starts with
// empty records and restart() reopens exactly the records the test produced.
class YonetimKayitlari : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is set before start() so the service creates its database inside dir, which is
        // removed when the fixture is destroyed.
        local.config.databasePath = dir.filePath(QStringLiteral("gedikhan-server.sqlite"));
        ASSERT_TRUE(local.start()) << local.error.toStdString();
    }

    // The service stops (its connections with it) and starts again on the same database.
    void restart()
    {
        // Resetting the pointer destroys the running service before start() builds a new one, so
        // anything checked afterwards must have come back from the database. Clients entered
        // earlier are no longer served, so tests enter fresh LineClients after a restart.
        local.service.reset();
        ASSERT_TRUE(local.start()) << local.error.toStdString();
    }
    Storage &storage() { return local.service->storage(); }
    void add(const QString &nick, int level) { local.addMember(nick, level); }
    int enter(LineClient &c, const QString &nick, int level, int k = 0) { return local.enter(c, nick, level, k); }
    // Opens a throwaway connection and returns the first verdict line. The tests read a ":012"
    // prefix as admitted and ":011" followed by a reason as refused. Sending ":102 " and waiting
    // for the close ends the session, so it is gone before the next login.
    QString login(const QString &nick, int k = 0)
    {
        LineClient c;
        EXPECT_TRUE(c.connectTo(local.roomPort(k)));
        const QString verdict = c.login(nick, QLatin1String(LocalService::kTestPassword));
        c.send(QStringLiteral(":102 "));
        c.waitForClose();
        return verdict;
    }
    // Reads the next ":140" line, splits it on F and returns the sixth field, which holds the
    // system message text the tests compare.
    static QString notice(LineClient &c) { return Veri_Parcala(c.payload(QStringLiteral(":140 ") + F), F).items().value(5); }
    // For example, cmd("120", {"5", ""}) gives ":900 120", then F, then "5", R and an empty last
    // field.
    static QString cmd(const char *sub, const QStringList &fields)
    {
        return QStringLiteral(":900 ") + QLatin1String(sub) + F + fields.join(R);
    }
    // Sub-code 400 with "-" asks for the room summary. The tests search it for award counts, the
    // end date and a pending room name.
    static QString summary(LineClient &c)
    {
        c.send(cmd("400", {QStringLiteral("-")}));
        return notice(c);
    }
    // Blocking GET against the service's web port. QSignalSpy::wait runs the event loop for up to
    // 10 s. On a timeout the expectation fails and whatever body has arrived is returned.
    QByteArray web(const QString &path)
    {
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(local.webBase() + path)));
        QSignalSpy done(reply, &QNetworkReply::finished);
        EXPECT_TRUE(done.wait(10000));
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    // Declared before local, so it is constructed first and destroyed last, after the service
    // holding its database file is gone.
    QTemporaryDir dir;
    LocalService local;
};

TEST_F(YonetimKayitlari, AwardsAreStoredAndShownWithTheirCounts)
{
    // Levels 8, 2 and 0 give a giver, a manager receiving awards and a member who only watches the
    // broadcasts.
    LineClient top, op, plain;
    enter(top, QStringLiteral("yetkili"), 8);
    const int opId = enter(op, QStringLiteral("op"), 2);
    enter(plain, QStringLiteral("siradan"), 0);
    const QString n = QString::number(opId);
    // Refused: no level for the award, or no level above the manager.
    const struct {
        LineClient *who;
        const char *code;
    } refused[] = {{&plain, "120"}, {&op, "208"}, {&op, "210"}, {&plain, "210-1"}};
    // Every refused request names op as the target. The two storage checks afterwards prove that
    // no refusal left an award behind, either on op or on the room.
    for (const auto &r : refused) {
        r.who->send(cmd(r.code, {n, QString()}));
        EXPECT_TRUE(notice(*r.who).contains(QStringLiteral("yetkiniz yok"))) << r.code;
    }
    EXPECT_TRUE(storage().awardCounts(QStringLiteral("op")).isEmpty());
    EXPECT_TRUE(storage().awardCounts(QString(), local.room().info().number).isEmpty());

    const struct {
        const char *code;
        const char *told;
    } given[] = {{"120", "üstün başarı ödülü"}, {"120", "üstün başarı ödülü"}, {"121", "üstün hizmet ödülü"},
                 {"208", "başarılı yönetici ödülü"}, {"209", "anlayışlı ve yardımsever yönetici ödülü"},
                 {"210-1", "üst yönetim ödülü"}};
    // "120" is sent twice, so op must end up with that award counted as 2 while each of the others
    // counts 1. Each award produces one ":912" line to op, compared whole including its trailing
    // field after R, and one notice to the giver.
    for (const auto &g : given) {
        top.send(cmd(g.code, {n, QString()}));
        EXPECT_EQ(op.waitFor(QStringLiteral(":912 ")),
                  QStringLiteral(":912 yetkili size %1 verdi.").arg(QString::fromUtf8(g.told)) + R + QStringLiteral("3"));
        EXPECT_EQ(notice(top), QStringLiteral("Sistem: op adlı yöneticiye %1 verildi.").arg(QString::fromUtf8(g.told)));
    }
    // Sub-code 210 with target 0 awards the room rather than a member. Each one reaches plain as a
    // ":141" line, and two of them make the summary show "(2)".
    for (int i = 0; i < 2; ++i) {
        top.send(cmd("210", {QStringLiteral("0")}));
        EXPECT_FALSE(plain.waitFor(QStringLiteral(":141 ")).isEmpty());
    }
    // Sub-code 115 on the receiver's id returns their level and awards. Only the first award's
    // position is checked; the rest may come in any order. The same lambda runs before and after
    // the restart, so the counts must come from storage.
    auto shown = [&](LineClient &giver, int receiverId, LineClient &receiver) {
        giver.send(cmd("115", {QString::number(receiverId)}));
        const QString level = notice(giver);
        EXPECT_TRUE(level.startsWith(QStringLiteral("Sistem: op yönetici seviyesi: 2. Ödülleri: üstün başarı ödülü (2), ")))
            << level.toStdString();
        for (const char *one : {"üstün hizmet ödülü (1)", "başarılı yönetici ödülü (1)",
                                "anlayışlı ve yardımsever yönetici ödülü (1)", "üst yönetim ödülü (1)"})
            EXPECT_TRUE(level.contains(QString::fromUtf8(one))) << one;
        const QString room = summary(receiver);
        EXPECT_TRUE(room.contains(QStringLiteral("Salon ödülleri: en iyi salon yönetimi ödülü (2)."))) << room.toStdString();
    };
    shown(top, opId, op);
    restart();
    LineClient topAgain, opAgain;
    enter(topAgain, QStringLiteral("yetkili"), 8);
    // The receiver's id is taken from this new entry and not reused from before the restart.
    shown(topAgain, enter(opAgain, QStringLiteral("op"), 2), opAgain);
    // The other room has none of them.
    LineClient elsewhere;
    // k = 1 enters the second room, whose summary must not share the first room's award.
    enter(elsewhere, QStringLiteral("gezgin"), 0, 1);
    EXPECT_TRUE(summary(elsewhere).contains(QStringLiteral("Salonun ödülü yok.")));
}

TEST_F(YonetimKayitlari, DisqualificationKeepsOutOfTheTopTenAndOffTournamentSeatsUntilTheTournamentEnds)
{
    // usta's points are raised straight in storage so that usta starts in the top-ten page. The
    // ASSERT below confirms that premise before the disqualification is tested.
    add(QStringLiteral("usta"), 0);
    Member usta0 = *storage().memberByNick(QStringLiteral("usta"));
    usta0.points = 9000;
    ASSERT_TRUE(storage().updateMember(usta0));
    LineClient admin, usta, plain;
    enter(admin, QStringLiteral("admin"), 4);
    const int ustaId = enter(usta, QStringLiteral("usta"), 0);
    enter(plain, QStringLiteral("siradan"), 0);
    const QString n = QString::number(ustaId);
    auto inTopTen = [&] { return QString::fromUtf8(web(QStringLiteral("giris_oyuncu_top10.asp"))).contains(QStringLiteral("usta")); };
    ASSERT_TRUE(inTopTen());

    // A level-0 member is refused, and a 300-character reason is refused with nothing recorded:
    // usta stays in the top ten and receives no ":912".
    plain.send(cmd("213", {n, QStringLiteral("hile")}));
    EXPECT_TRUE(notice(plain).contains(QStringLiteral("yetkiniz yok")));
    admin.send(cmd("213", {n, QString(300, u'x')}));
    EXPECT_EQ(notice(admin), QStringLiteral("Sistem: Sebep çok uzun."));
    EXPECT_TRUE(inTopTen());
    EXPECT_FALSE(usta.has(QStringLiteral(":912 ")));

    // The reason carries a 0x01 control character, yet usta is told only "hile", so the character
    // is dropped before the reason is shown.
    admin.send(cmd("213", {n, QStringLiteral("hile") + QChar(0x01)}));
    EXPECT_EQ(usta.waitFor(QStringLiteral(":912 ")),
              QStringLiteral(":912 admin tarafından klasmandan diskalifiye edildiniz. Sebep: hile") + R + QStringLiteral("2"));
    EXPECT_FALSE(inTopTen());
    // Sub-code 212 is a second, separate disqualification, from the room tournament, sent after
    // the ranking one.
    admin.send(cmd("212", {n, QStringLiteral("masa dağıttı")}));
    EXPECT_TRUE(usta.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("salon turnuvasından diskalifiye edildiniz")));

    restart();
    // Checked before anyone logs in again, so the ranking exclusion must come from the database.
    EXPECT_FALSE(inTopTen());
    LineClient admin2, usta2;
    enter(admin2, QStringLiteral("admin"), 4);
    enter(usta2, QStringLiteral("usta"), 0);
    // One table description serves both admin2's table, which is created, and usta2's attempt to
    // create one, which must be refused. Its field values are sent as they stand.
    const QString tournamentTable = QStringLiteral("Masa") + F + QStringLiteral("2") + F + QStringLiteral("0") + F
                                    + QStringLiteral("0") + F + QStringLiteral("11") + F + QStringLiteral("1") + F
                                    + QStringLiteral("1") + F + QStringLiteral("1") + F + QStringLiteral("0") + F
                                    + QStringLiteral("0") + F + QStringLiteral("11");
    admin2.send(QStringLiteral(":110 ") + tournamentTable);
    // The new table's number is the first field of admin2's ":110" reply.
    const int table = Veri_Parcala(admin2.payload(QStringLiteral(":110 ")), F).number(0);
    const QString refusal = QStringLiteral("Sistem: Salon turnuvasından diskalifiye edildiğiniz için turnuva bitene kadar "
                                           "turnuva masalarında oynayamazsınız.");
    // Both joining the existing tournament table and opening a new one are refused with the same
    // notice. The size check shows usta2's attempt created no table.
    usta2.send(QStringLiteral(":120 2") + F + QString::number(table));
    EXPECT_EQ(notice(usta2), refusal);
    usta2.send(QStringLiteral(":110 ") + tournamentTable);
    EXPECT_EQ(notice(usta2), refusal);
    EXPECT_EQ(local.room().tables().size(), 1u);
    // Only this room's tournament.
    EXPECT_FALSE(storage().disqualified(QStringLiteral("usta"), Disqualification::Kind::Tournament, local.room(1).info().number));

    // Sub-codes 131 then 132 end the tournament. usta2 sees the exact ":141" announcement before
    // trying the table again.
    admin2.send(cmd("131", {QStringLiteral(" ")}));
    admin2.send(cmd("132", {QStringLiteral(" ")}));
    EXPECT_FALSE(usta2.waitFor(QStringLiteral(":141 ") + F + QStringLiteral("0") + F + F + QStringLiteral("0") + F
                               + QStringLiteral("16711680") + F + QStringLiteral("Salon turnuvası bitti."))
                     .isEmpty());
    usta2.send(QStringLiteral(":120 2") + F + QString::number(table));
    // Joining now succeeds; the reply is the table number, F and "tas".
    EXPECT_EQ(usta2.payload(QStringLiteral(":120 ")), QString::number(table) + F + QStringLiteral("tas"));
    EXPECT_FALSE(inTopTen()) << "the ranking disqualification outlives the tournament";
}

TEST_F(YonetimKayitlari, RoomEndDateIsExtendedByADayAndAnExpiredRoomLetsOnlyManagersIn)
{
    LineClient chief, op;
    enter(chief, QStringLiteral("denetmen"), 6);
    enter(op, QStringLiteral("op"), 2);
    add(QStringLiteral("siradan"), 0);
    // A reference into the live room's settings. The test reads endDate from it and also writes
    // endDate directly to simulate expiry.
    RoomSettings &settings = local.room().settings();
    const int room = local.room().info().number;

    // With endDate 0 the room has no limit, so an extension is refused and endDate stays 0.
    chief.send(cmd("401", {QStringLiteral("1")}));
    EXPECT_EQ(notice(chief), QStringLiteral("Sistem: Salonun süresi sınırsız; uzatılacak bir bitiş tarihi yok."));
    EXPECT_EQ(settings.endDate, 0);
    EXPECT_TRUE(summary(op).contains(QStringLiteral("Salon süresi sınırsız.")));

    // The end date is set a minute in the past. An ordinary member is then refused here but
    // admitted to room 1, while a new level-2 member is still admitted here.
    settings.endDate = Service::now() - 60;
    EXPECT_TRUE(login(QStringLiteral("siradan")).startsWith(QStringLiteral(":011 Bu salonun süresi")));
    EXPECT_TRUE(login(QStringLiteral("siradan"), 1).startsWith(QLatin1String(":012")));
    add(QStringLiteral("op2"), 2);
    EXPECT_TRUE(login(QStringLiteral("op2")).startsWith(QLatin1String(":012")));
    EXPECT_TRUE(summary(op).contains(QStringLiteral("tarihinde doldu.")));

    // Level 2 cannot extend the end date; denetmen at level 6 can.
    op.send(cmd("401", {QStringLiteral("1")}));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("yetkiniz yok")));
    // before is taken before the request. The new date must lie between before + 86400 and now +
    // 86400, so an expired date is extended from the present. For example, an old date of t − 60
    // becomes at least t + 86400, not t + 86340.
    const qint64 before = Service::now();
    chief.send(cmd("401", {QStringLiteral("1")}));
    EXPECT_TRUE(notice(chief).startsWith(QStringLiteral("Sistem: Salon süresi 1 gün uzatıldı. Yeni bitiş tarihi: ")));
    EXPECT_GE(settings.endDate, before + 86400);
    EXPECT_LE(settings.endDate, Service::now() + 86400);
    const qint64 first = settings.endDate;
    // While the date is still in the future, a second extension adds exactly 86400 to it.
    chief.send(cmd("401", {QStringLiteral("1")}));
    EXPECT_TRUE(notice(chief).contains(QStringLiteral("uzatıldı")));
    EXPECT_EQ(settings.endDate, first + 86400);
    EXPECT_TRUE(login(QStringLiteral("siradan")).startsWith(QLatin1String(":012")));

    restart();
    EXPECT_EQ(local.room().settings().endDate, first + 86400);
    // The end date is stored among the room values as a decimal string under "endDate".
    EXPECT_EQ(storage().roomValues(room).value(QStringLiteral("endDate")), QString::number(first + 86400));
    LineClient again;
    enter(again, QStringLiteral("siradan"), 0);
    EXPECT_TRUE(summary(again).contains(QStringLiteral("tarihinde bitiyor.")));
}

TEST_F(YonetimKayitlari, OtherNicksAreThoseThatLoggedInFromTheSameAddresses)
{
    // robot is stored with bot set, so its login from ali's address must never appear among ali's
    // other nicks.
    Member robot;
    robot.nick = QStringLiteral("robot");
    robot.passwordHash = QStringLiteral("x");
    robot.bot = true;
    storage().addMember(robot);
    LineClient op, ali, chief;
    enter(op, QStringLiteral("op"), 2);
    const int aliId = enter(ali, QStringLiteral("ali"), 0);
    enter(chief, QStringLiteral("denetmen"), 6, 1);
    // Earlier logins from elsewhere; a bot on the same address never counts.
    const qint64 now = Service::now();
    storage().recordLogin(QStringLiteral("ali"), QStringLiteral("10.0.0.5"), now - 100);
    storage().recordLogin(QStringLiteral("cem"), QStringLiteral("10.0.0.5"), now - 90);
    storage().recordLogin(QStringLiteral("uzak"), QStringLiteral("10.0.0.9"), now - 80);
    storage().recordLogin(QStringLiteral("robot"), QStringLiteral("10.0.0.5"), now - 70);
    add(QStringLiteral("uzak"), 0);

    // Sub-code 117 looks up by member id. Sub-code 118 takes id 0 and a nick, and for op at level
    // 2 it requires the nick to have entered this room after op.
    op.send(cmd("117", {QString::number(aliId), QStringLiteral("ali")}));
    EXPECT_EQ(notice(op), QStringLiteral("Sistem: ali adlı üyenin diğer nickleri: cem, denetmen, op"));
    op.send(cmd("118", {QStringLiteral("0"), QStringLiteral("uzak")}));
    EXPECT_EQ(notice(op), QStringLiteral("Sistem: Oyuncu sizden sonra bu salona girmemiş!"));

    restart();
    LineClient chief2;
    enter(chief2, QStringLiteral("denetmen"), 6);
    // denetmen at level 6 gets an answer for uzak, which has not entered. The unchanged list for
    // ali shows the login records survived the restart.
    chief2.send(cmd("118", {QStringLiteral("0"), QStringLiteral("uzak")}));
    EXPECT_EQ(notice(chief2), QStringLiteral("Sistem: uzak adlı üyenin başka nicki bulunamadı."));
    chief2.send(cmd("118", {QStringLiteral("0"), QStringLiteral("ali")}));
    EXPECT_EQ(notice(chief2), QStringLiteral("Sistem: ali adlı üyenin diğer nickleri: cem, denetmen, op"));

    // Bounded: a nick keeps its latest addresses only, and the answer names at most 20 nicks.
    storage().recordLogin(QStringLiteral("eski"), QStringLiteral("10.9.0.0"), now - 50);
    // eski and ali share 10.9.0.0. The kLoginsKept later logins of ali from new addresses push
    // that address out of ali's kept ones, so eski no longer finds ali.
    storage().recordLogin(QStringLiteral("ali"), QStringLiteral("10.9.0.0"), now - 40);
    EXPECT_TRUE(storage().otherNicks(QStringLiteral("eski")).contains(QStringLiteral("ali")));
    for (int i = 1; i <= Storage::kLoginsKept; ++i)
        storage().recordLogin(QStringLiteral("ali"), QStringLiteral("10.9.0.%1").arg(i), now - 40 + i);
    EXPECT_FALSE(storage().otherNicks(QStringLiteral("eski")).contains(QStringLiteral("ali")));
    // Thirty nicks (kalabalik00 to kalabalik29) share one address with tek, so 30 others qualify
    // and the answer is capped at 20.
    for (int i = 0; i < 30; ++i)
        storage().recordLogin(QStringLiteral("kalabalik%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("10.7.7.7"), now);
    storage().recordLogin(QStringLiteral("tek"), QStringLiteral("10.7.7.7"), now);
    EXPECT_EQ(storage().otherNicks(QStringLiteral("tek")).size(), 20);
}

TEST_F(YonetimKayitlari, RoomNameRequestsGoToTheManagementWhoseOwnRequestRenamesTheRoom)
{
    LineClient op, chief, elsewhere;
    enter(op, QStringLiteral("op"), 2);
    enter(chief, QStringLiteral("denetmen"), 6, 1);
    const int room = local.room().info().number;
    const QString original = local.room().info().name;
    // A blank name, a 41-character name and one containing "{}" are refused. "{}" is the field
    // separator of the web room list checked at the end of this test.
    for (const QString &bad : {QStringLiteral("   "), QString(41, u'a'), QStringLiteral("Ad{}Soyad")}) {
        op.send(cmd("124", {bad}));
        EXPECT_TRUE(notice(op).startsWith(QStringLiteral("Sistem: Salon ad"))) << bad.toStdString();
    }
    EXPECT_TRUE(local.room().settings().requestedName.isEmpty());

    // The spaces around the name and the 0x01 character do not reach the forwarded text, which
    // reads exactly "Dostlar Meclisi".
    op.send(cmd("124", {QStringLiteral("  Dostlar") + QChar(0x01) + QStringLiteral(" Meclisi ")}));
    EXPECT_EQ(notice(op), QStringLiteral("Sistem: Salon adı talebiniz yönetime iletildi."));
    // denetmen is in room 1, so the ":902" request reaches management outside the room and names
    // the room number. The room keeps its name until approved.
    const QString forwarded = chief.waitFor(QStringLiteral(":902 op"));
    EXPECT_TRUE(forwarded.endsWith(QStringLiteral("(Salon %1 ad talebi) Yeni salon adı: Dostlar Meclisi").arg(room)))
        << forwarded.toStdString();
    EXPECT_EQ(local.room().info().name, original);
    EXPECT_TRUE(summary(op).contains(QStringLiteral("Onay bekleyen salon adı: Dostlar Meclisi")));

    restart();
    // The pending name survives a restart.
    EXPECT_EQ(local.room().settings().requestedName, QStringLiteral("Dostlar Meclisi"));
    LineClient chief2;
    enter(chief2, QStringLiteral("denetmen"), 6);
    // denetmen at level 6 asking for the pending name renames the room at once and clears the
    // request.
    chief2.send(cmd("124", {QStringLiteral("Dostlar Meclisi")}));
    EXPECT_TRUE(chief2.waitFor(QStringLiteral(":141 ")).contains(QStringLiteral("Dostlar Meclisi olarak değiştirildi")));
    EXPECT_TRUE(local.room().settings().requestedName.isEmpty());

    restart();
    EXPECT_EQ(local.room().info().name, QStringLiteral("Dostlar Meclisi"));
    // After a second restart the new name appears both in the web room list and in the summary,
    // and the summary no longer mentions a pending name.
    const QString list = wire::decode(web(QStringLiteral("giris_oyuncu_listesi.asp")));
    EXPECT_TRUE(list.contains(QStringLiteral("\n%1{}Dostlar Meclisi{}").arg(room))) << list.toStdString();
    enter(elsewhere, QStringLiteral("gezgin"), 0);
    EXPECT_TRUE(summary(elsewhere).startsWith(QStringLiteral("Sistem: Salon %1 - Dostlar Meclisi:").arg(room)));
    EXPECT_FALSE(summary(elsewhere).contains(QStringLiteral("Onay bekleyen")));
}

TEST_F(YonetimKayitlari, ManagerPenaltiesKeepToOneRoomAndBlockAppointments)
{
    LineClient chief, admin, op;
    enter(chief, QStringLiteral("denetmen"), 6);
    enter(admin, QStringLiteral("admin"), 5);
    enter(op, QStringLiteral("op"), 2);
    add(QStringLiteral("seviye"), 2);
    add(QStringLiteral("uyari"), 2);
    const struct {
        const char *code;
        const char *nick;
        bool confines;
    } penalties[] = {{"313", "op", true}, {"317", "seviye", true}, {"318", "uyari", false}};
    for (const auto &p : penalties) {
        chief.send(cmd(p.code, {QStringLiteral("0"), QLatin1String(p.nick), QStringLiteral("haksız işlem")}));
        EXPECT_TRUE(notice(chief).contains(QStringLiteral("verildi"))) << p.code;
    }
    // op leaves, and the test waits until the service no longer lists op online, so the logins
    // below start with no op session.
    op.send(QStringLiteral(":102 "));
    ASSERT_TRUE(op.waitForClose());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !local.service->online(QStringLiteral("op")); }, 2000));
    // The checks run once on the live service and once after a restart, so the confinement must be
    // stored.
    for (const bool restarted : {false, true}) {
        if (restarted)
            restart();
        for (const auto &p : penalties) {
            const QString nick = QLatin1String(p.nick);
            // In room 1, confined nicks are refused with ":011" naming the penalty's room, while
            // uyari is admitted. In room 0, where the penalties were given, all three get in.
            const QString other = login(nick, 1);
            EXPECT_EQ(other.startsWith(QStringLiteral(":011 ")), p.confines) << p.nick << other.toStdString();
            if (p.confines) {
                EXPECT_TRUE(other.contains(QStringLiteral("yalnızca cezanın verildiği salona"))) << other.toStdString();
            }
            EXPECT_TRUE(login(nick, 0).startsWith(QLatin1String(":012"))) << p.nick;
        }
    }

    // "Yönetici Cezası" blocks an appointment: the offer, and an offer made before the penalty.
    LineClient admin2, chief2, penalised, candidate;
    enter(admin2, QStringLiteral("admin"), 5);
    enter(chief2, QStringLiteral("denetmen"), 6);
    const int penalisedId = enter(penalised, QStringLiteral("op"), 2);
    // An appointment offer (111) to op, who has a 313 penalty, is refused, and no ":913" offer
    // reaches op within 200 ms.
    admin2.send(cmd("111", {QString::number(penalisedId), QString()}));
    EXPECT_TRUE(notice(admin2).contains(QStringLiteral("o zamana kadar yönetici atanamaz")));
    EXPECT_FALSE(penalised.arrivesWithin(QStringLiteral(":913 "), 200));

    // Here the order is reversed: the offer to aday is made first, then aday gets a 313 penalty,
    // and only then does aday accept.
    const int candidateId = enter(candidate, QStringLiteral("aday"), 2);
    admin2.send(cmd("111", {QString::number(candidateId), QString()}));
    EXPECT_TRUE(notice(admin2).contains(QStringLiteral("teklif edildi")));
    const QString offer = candidate.payload(QStringLiteral(":913 "));
    // The offer's first record, split on F, has four fields. The acceptance echoes fields 1 to 3
    // back after "1".
    const Fields f = Veri_Parcala(offer.left(offer.indexOf(R)), F);
    ASSERT_EQ(f.size(), 4);
    chief2.send(cmd("313", {QStringLiteral("0"), QStringLiteral("aday"), QStringLiteral("x")}));
    EXPECT_TRUE(candidate.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("Yönetici Cezası")));
    candidate.send(QStringLiteral(":913") + F + QStringLiteral("1") + R + f[1] + R + f[2] + R + f[3]);
    EXPECT_TRUE(notice(candidate).contains(QStringLiteral("kabul edemezsiniz")));
    EXPECT_TRUE(notice(admin2).contains(QStringLiteral("atanamaz")));
    // The rejected acceptance leaves aday's level at the 2 it entered with.
    EXPECT_EQ(storage().memberByNick(QStringLiteral("aday"))->level, 2);
}

} // namespace
