// The service's side of administration: every request checked for its level, blacklists, ban
// approvals, penalties, appointments, the room list and the advertisement upload.
#include "LineClient.h"
#include "LocalService.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QHttpMultiPart>
#include <gtest/gtest.h>

namespace {

const QChar F = wire::kAlanAyraci;
const QChar R = wire::kKayitAyraci;

class Yonetim2 : public ::testing::Test {
protected:
    // This fixture sets no database path, so it starts the service with its default configuration.
    void SetUp() override { ASSERT_TRUE(local.start()) << local.error.toStdString(); }

    void add(const QString &nick, int level) { local.addMember(nick, level); }
    int enter(LineClient &c, const QString &nick, int level, int k = 0) { return local.enter(c, nick, level, k); }
    // Logs in with the password and returns the verdict without sending ":102 ". The session ends
    // only when c is destroyed, which is why one test waits before using it again.
    QString login(const QString &nick, int k = 0)
    {
        LineClient c;
        EXPECT_TRUE(c.connectTo(local.roomPort(k)));
        return c.login(nick, QStringLiteral("parola1"));
    }
    static QString notice(LineClient &c) { return Veri_Parcala(c.payload(QStringLiteral(":140 ") + F), F).items().value(5); }
    static QString cmd(const char *sub, const QStringList &fields)
    {
        return QStringLiteral(":900 ") + QLatin1String(sub) + F + fields.join(R);
    }

    LocalService local;
};

// Every request, including the ":105", ":106" and ":904" lines, must draw exactly the same
// refusal. Both clients still being present and the empty ban and penalty lists show that none of
// them had any effect.
TEST_F(Yonetim2, RequestsWithoutTheLevelAreRefused)
{
    LineClient plain, op;
    enter(plain, QStringLiteral("siradan"), 0);
    const int opId = enter(op, QStringLiteral("op"), 2);
    const struct {
        LineClient *who;
        QString line;
    } refused[] = {
        {&plain, cmd("2", {QString::number(opId), QStringLiteral("24"), QStringLiteral("x"), QStringLiteral("1"),
                           QStringLiteral("1"), QStringLiteral("Küfür")})},
        {&plain, cmd("125", {QStringLiteral("0"), QStringLiteral("op"), QStringLiteral("12"), QStringLiteral("12 Saat")})},
        {&plain, cmd("3", {QStringLiteral("0"), QStringLiteral("24"), QStringLiteral("op"), QStringLiteral("1"),
                           QStringLiteral("1"), QString()})},
        {&op, cmd("110", {QString::number(opId)})},
        {&op, cmd("122", {QStringLiteral(" ")})},
        {&op, cmd("203", {QStringLiteral("0"), QStringLiteral("siradan"), QStringLiteral("x")})},
        {&op, cmd("313", {QStringLiteral("0"), QStringLiteral("siradan"), QStringLiteral("x")})},
        {&op, cmd("321", {QStringLiteral("0"), QStringLiteral("op")})},
        {&op, cmd("402", {QStringLiteral("1")})},
        {&op, QStringLiteral(":105 banonay") + F + QStringLiteral("1") + F + QStringLiteral("x")},
        {&op, QStringLiteral(":106 cezakaldir") + F + QStringLiteral("1") + F + QStringLiteral("x") + F + QStringLiteral("y")},
        {&op, QStringLiteral(":904 LIST") + F + QStringLiteral("0")},
    };
    for (const auto &r : refused) {
        r.who->send(r.line);
        EXPECT_EQ(notice(*r.who), QStringLiteral("Sistem: Bu işlem için yetkiniz yok.")) << r.line.toStdString();
    }
    EXPECT_EQ(local.room().present(), 2);
    EXPECT_TRUE(local.service->storage().bans(local.room().info().number, Service::now()).isEmpty());
    EXPECT_TRUE(local.service->storage().penalties(QString()).isEmpty());
}

TEST_F(Yonetim2, BlacklistClosesOnlyThisRoomUntilCleared)
{
    LineClient op, target;
    enter(op, QStringLiteral("op"), 2);
    const int targetId = enter(target, QStringLiteral("hedef"), 0);
    // An over-long entry is refused with nothing stored.
    op.send(cmd("125", {QString::number(targetId), QStringLiteral("hedef"), QStringLiteral("72"), QString(300, u'x')}));
    EXPECT_EQ(notice(op), QStringLiteral("Sistem: Sebep çok uzun."));
    EXPECT_FALSE(target.has(QStringLiteral(":912 ")));
    op.send(cmd("125", {QString::number(targetId), QStringLiteral("hedef"), QStringLiteral("72"), QStringLiteral("3 Gün")}));
    EXPECT_TRUE(target.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("kara listesine")));
    // The target is told and then disconnected. It is refused only in this room and still admitted
    // to room 1.
    EXPECT_TRUE(target.waitForClose());
    EXPECT_TRUE(login(QStringLiteral("hedef")).startsWith(QStringLiteral(":011 Bu salonun kara listesindesiniz")));
    EXPECT_TRUE(login(QStringLiteral("hedef"), 1).startsWith(QLatin1String(":012")));

    op.send(QStringLiteral(":105 karaliste") + F + QStringLiteral("0"));
    // The payload's first F field, split on R, is one seven-field record: nick, kind, then at
    // index 3 the hours as "72 saat" and at index 4 the reason.
    const Fields record = Veri_Parcala(Veri_Parcala(op.payload(QStringLiteral(":105 ")), F).at(0), R);
    ASSERT_EQ(record.size(), 7);
    EXPECT_EQ(record[0], QStringLiteral("hedef"));
    EXPECT_EQ(record[1], QStringLiteral("Kara Liste"));
    EXPECT_EQ(record[3], QStringLiteral("72 saat"));
    EXPECT_EQ(record[4], QStringLiteral("3 Gün"));
    // The ban lists do not show it.
    op.send(QStringLiteral(":105 banlist") + F + QStringLiteral("0"));
    // The blacklist is kept apart from bans, so the ban list comes back as a bare ":105 ".
    EXPECT_EQ(op.waitFor(QStringLiteral(":105")), QStringLiteral(":105 "));

    // bantemizle clears the blacklist, and the target is admitted again.
    op.send(QStringLiteral(":105 bantemizle") + F + QStringLiteral("0"));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("Kara liste temizlendi")));
    EXPECT_TRUE(login(QStringLiteral("hedef")).startsWith(QLatin1String(":012")));
}

TEST_F(Yonetim2, ApprovedBansCarryTheApprover)
{
    LineClient op, chief, target;
    enter(op, QStringLiteral("op"), 2);
    enter(chief, QStringLiteral("denetmen"), 6);
    const int targetId = enter(target, QStringLiteral("hedef"), 0);
    op.send(cmd("2", {QString::number(targetId), QStringLiteral("6"), QStringLiteral("hakaret"), QStringLiteral("1"),
                      QStringLiteral("1"), QStringLiteral("Hakaret")}));
    EXPECT_TRUE(target.waitForClose());
    EXPECT_TRUE(notice(op).contains(QStringLiteral("6 saat banlandı")));
    chief.send(QStringLiteral(":105 sistembanlist") + F + QStringLiteral("0"));
    // Field 6 of the system ban record is the ban id that banonay needs along with the nick.
    const Fields record = Veri_Parcala(chief.payload(QStringLiteral(":105 ")), R);
    ASSERT_EQ(record.size(), 7);
    chief.send(QStringLiteral(":105 banonay") + F + record[6] + F + QStringLiteral("hedef"));
    EXPECT_TRUE(notice(chief).contains(QStringLiteral("onaylandı")));
    chief.send(QStringLiteral(":105 banlist") + F + QStringLiteral("0"));
    const Fields approved = Veri_Parcala(chief.payload(QStringLiteral(":105 ")), R);
    // Once approved, the ban record grows to nine fields: field 7 is the approver's nick and field
    // 8 is not empty.
    ASSERT_EQ(approved.size(), 9);
    EXPECT_EQ(approved[7], QStringLiteral("denetmen"));
    EXPECT_FALSE(approved[8].isEmpty());
    // A ban id that does not exist is refused.
    op.send(QStringLiteral(":105 bankaldir") + F + QStringLiteral("99999") + F + QStringLiteral("x") + F + QStringLiteral(" "));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("bulunamadı")));
}

TEST_F(Yonetim2, OfflineBanBelowLevelSixNeedsAMemberWhoCameIn)
{
    LineClient op, passer;
    enter(op, QStringLiteral("yardimci"), 1);
    add(QStringLiteral("uzakta"), 0);
    const QStringList ban = {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("uzakta"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("Masa dağıtma")};
    // Sub-code 3 bans by nick with id 0. A level-1 manager may do this only for a member who
    // entered the room after the manager, which uzakta has not yet done.
    op.send(cmd("3", ban));
    EXPECT_EQ(notice(op), QStringLiteral("Sistem: Oyuncu sizden sonra bu salona girmemiş!"));
    EXPECT_TRUE(login(QStringLiteral("uzakta")).startsWith(QLatin1String(":012")));
    QTest::qWait(200);   // the session above has left the room
    // After uzakta's login the same ban succeeds, and uzakta's next login is refused as banned.
    op.send(cmd("3", ban));
    EXPECT_TRUE(notice(op).contains(QStringLiteral("12 saat banlandı")));
    EXPECT_TRUE(login(QStringLiteral("uzakta")).startsWith(QStringLiteral(":011 Banlısınız")));
}

TEST_F(Yonetim2, PenaltiesAreListedAndLiftedBySeniorStaff)
{
    LineClient chief, op, top;
    enter(chief, QStringLiteral("denetmen"), 6);
    enter(op, QStringLiteral("op"), 2);
    enter(top, QStringLiteral("yetkili"), 8);
    chief.send(cmd("317", {QStringLiteral("0"), QStringLiteral("op"), QStringLiteral("haksız atma")}));
    EXPECT_TRUE(op.waitFor(QStringLiteral(":912 ")).contains(QStringLiteral("Seviye Cezası")));
    EXPECT_TRUE(notice(chief).contains(QStringLiteral("Seviye Cezası verildi")));
    // 318 against yetkili at level 8 is refused because the target ranks above denetmen.
    chief.send(cmd("318", {QStringLiteral("0"), QStringLiteral("yetkili"), QStringLiteral("x")}));
    EXPECT_TRUE(notice(chief).contains(QStringLiteral("üstünüzdeki")));

    chief.send(cmd("321", {QStringLiteral("0"), QStringLiteral("op")}));
    // The ":107" payload splits on F into two entries. The second is the penalty, with nine R
    // fields; field 6 is the id that cezakaldir needs.
    const Fields records = Veri_Parcala(chief.payload(QStringLiteral(":107 ")), F);
    ASSERT_EQ(records.size(), 2);
    const Fields p = Veri_Parcala(records[1], R);
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], QStringLiteral("op"));
    EXPECT_EQ(p[1], QStringLiteral("Seviye Cezası"));
    EXPECT_EQ(p[4], QStringLiteral("haksız atma"));
    EXPECT_EQ(p[5], QStringLiteral("denetmen"));

    // denetmen at level 6 cannot lift the penalty; yetkili at level 8 can, which empties op's
    // penalties.
    chief.send(QStringLiteral(":106 cezakaldir") + F + p[6] + F + QStringLiteral("op") + F + QStringLiteral("af"));
    EXPECT_TRUE(notice(chief).contains(QStringLiteral("yetkiniz yok")));
    top.send(QStringLiteral(":106 cezakaldir") + F + p[6] + F + QStringLiteral("op") + F + QStringLiteral("af"));
    EXPECT_TRUE(notice(top).contains(QStringLiteral("cezası kaldırıldı")));
    EXPECT_TRUE(local.service->storage().penalties(QStringLiteral("op")).isEmpty());
}

TEST_F(Yonetim2, AppointmentNeedsTheMembersYes)
{
    LineClient admin, member;
    enter(admin, QStringLiteral("admin"), 5);
    const int memberId = enter(member, QStringLiteral("aday"), 0);
    admin.send(cmd("112", {QString::number(memberId), QString()}));
    EXPECT_TRUE(notice(admin).contains(QStringLiteral("teklif edildi")));
    const QString offer = member.payload(QStringLiteral(":913 "));
    // Fields 1 to 3 of the offer's first record are echoed in the answer. f[0] is "2", the level
    // aday ends with once the offer is accepted.
    const Fields f = Veri_Parcala(offer.left(offer.indexOf(R)), F);
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0], QStringLiteral("2"));
    EXPECT_EQ(f[2], QStringLiteral("admin"));
    // A forged answer with another offer number changes nothing.
    member.send(QStringLiteral(":913") + F + QStringLiteral("1") + R + f[1] + R + f[2] + R + QStringLiteral("999"));
    // The pause lets the forged answer be handled before storage is read; aday must still be at
    // level 0.
    QTest::qWait(200);
    EXPECT_EQ(local.service->storage().memberByNick(QStringLiteral("aday"))->level, 0);
    member.send(QStringLiteral(":913") + F + QStringLiteral("1") + R + f[1] + R + f[2] + R + f[3]);
    EXPECT_TRUE(notice(admin).contains(QStringLiteral("kabul etti")));
    EXPECT_EQ(local.service->storage().memberByNick(QStringLiteral("aday"))->level, 2);
}

TEST_F(Yonetim2, UpperManagementOpensAndClosesRooms)
{
    LineClient master;
    enter(master, QStringLiteral("master"), 9);
    add(QStringLiteral("oyuncu"), 0);
    const QString first = QString::number(local.room(0).info().number);
    master.send(QStringLiteral(":904 LIST") + F + QStringLiteral("0"));
    // The second F field of the ":904" payload, split on R, lists the room numbers.
    EXPECT_TRUE(Veri_Parcala(Veri_Parcala(master.payload(QStringLiteral(":904 ")), F).at(1), R).items().contains(first));

    // CANCEL closes the room: it leaves the list, logins are refused, and closed = 1 is stored.
    master.send(QStringLiteral(":904 CANCEL") + F + first);
    EXPECT_FALSE(Veri_Parcala(Veri_Parcala(master.payload(QStringLiteral(":904 ")), F).items().value(1), R).items().contains(first));
    EXPECT_TRUE(login(QStringLiteral("oyuncu")).startsWith(QStringLiteral(":011 Bu salon şu an kapalı.")));
    EXPECT_EQ(local.service->storage().roomValues(first.toInt()).value(QStringLiteral("closed")), QStringLiteral("1"));

    // OPEN with a number that names no room is refused; OPEN with the closed room's number reopens
    // it.
    master.send(QStringLiteral(":904 OPEN") + F + QStringLiteral("124"));
    EXPECT_TRUE(notice(master).contains(QStringLiteral("numaralı bir salon yok")));
    master.send(QStringLiteral(":904 OPEN") + F + first);
    EXPECT_TRUE(master.waitFor(QStringLiteral(":904 ")).contains(first));
    EXPECT_TRUE(login(QStringLiteral("oyuncu")).startsWith(QLatin1String(":012")));
}

TEST_F(Yonetim2, RoomColoursAreKept)
{
    LineClient admin;
    enter(admin, QStringLiteral("admin"), 4);
    // The ":900 17" line is awaited before storage is read, so the background value of 255 has
    // already been stored.
    admin.send(cmd("15", {QStringLiteral("255")}));
    EXPECT_FALSE(admin.waitFor(QStringLiteral(":900 17")).isEmpty());
    const int room = local.room().info().number;
    EXPECT_EQ(local.service->storage().roomValues(room).value(QStringLiteral("background")), QStringLiteral("255"));
}

TEST_F(Yonetim2, AdvertisementUploadTakesSmallPicturesOfManagers)
{
    add(QStringLiteral("op"), 2);
    add(QStringLiteral("siradan"), 0);
    // A 60 × 30 PNG built in memory serves as the valid small picture.
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage i(60, 30, QImage::Format_RGB32);
        i.fill(Qt::blue);
        i.save(&b, "PNG");
    }
    QNetworkAccessManager nam;
    // Posts a multipart form with the file and the user, password and room fields, then waits up
    // to 10 s and returns the HTTP status.
    auto upload = [&](const QString &user, const QByteArray &file) {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        auto part = [&](const QByteArray &disposition, const QByteArray &body) {
            QHttpPart p;
            p.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            p.setBody(body);
            form->append(p);
        };
        part("form-data; name=\"bfile\"; filename=\"a.png\"", file);
        part("form-data; name=\"user\"", user.toUtf8());
        part("form-data; name=\"pass\"", "parola1");
        part("form-data; name=\"salon\"", "1");
        QNetworkReply *reply =
            nam.post(QNetworkRequest(QUrl(local.webBase() + QStringLiteral("upload_islem/masa_banner_upload.php"))), form);
        // Parenting the form to the reply frees the form together with the reply.
        form->setParent(reply);
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    };
    QDir folder(local.service->web()->uploadFolder());
    // The upload folder is emptied first, so only files written by this test are counted.
    folder.removeRecursively();
    // A non-manager gets 403, a non-image gets 415 and a 520 KiB file gets 413. The following
    // check confirms none of them wrote a file.
    EXPECT_EQ(upload(QStringLiteral("siradan"), png), 403);
    EXPECT_EQ(upload(QStringLiteral("op"), QByteArray("<?php echo 1; ?>")), 415);
    EXPECT_EQ(upload(QStringLiteral("op"), QByteArray(520 * 1024, 'x')), 413);
    EXPECT_FALSE(folder.exists() && !folder.entryList(QDir::Files).isEmpty());
    // The accepted upload writes exactly one file, whose name begins with "masa-" and ends with
    // ".png".
    EXPECT_EQ(upload(QStringLiteral("op"), png), 200);
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("masa-")));
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".png")));
    folder.removeRecursively();
}

} // namespace
