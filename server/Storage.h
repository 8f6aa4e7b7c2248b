// The service's members, bans, friendships and offline messages in one SQLite file. Every query
// binds its values; nothing from outside is ever pasted into SQL text.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

struct Member {
    qint64 id = 0;
    QString nick;
    QString passwordHash;
    int sex = 1;              // 1 or 2
    qint64 points = 1500;
    int level = 0;            // privilege level 0 to 9
    int nickColour = 0;       // colour values (red in the lowest byte)
    int messageColour = 0;
    int avatar = 0;           // 0: none
    qint64 credits = 0;
    qint64 minutesOnline = 0;
    qint64 goldUntil = 0;     // seconds since the epoch; 0: never
    qint64 avatarUntil = 0;
    bool cafeGold = false;
    bool invitationsOpen = true;
    bool privateOpen = true;
    bool radioAtStart = true;
    bool extraSoundsOff = false;
    bool hideJoins = false;
    bool hideTablePictures = false;
    bool takesComplaints = true;
    int played = 0, won = 0, lost = 0, abandoned = 0;
    bool bot = false;

    // Days left of a membership that ends at `until` (0 when none or over).
    static int daysLeft(qint64 until, qint64 now);
};

struct Ban {
    qint64 id = 0;
    QString nick;
    int room = 0;             // 0: every room
    qint64 until = 0;         // seconds since the epoch
    QString reason;
    QString byNick;
    QString kind;             // what the manager chose in the list ("Küfür"), may be empty
    qint64 created = 0;
    bool blacklist = false;   // the room's blacklist: only that room is closed to the nick
    QString approvedBy;       // the senior manager who approved the ban, empty until then
    qint64 approvedAt = 0;
};

// A penalty given to a manager ("Uyarı Cezası", "Seviye Cezası", "Yönetici Cezası").
struct Penalty {
    qint64 id = 0;
    QString nick;
    QString kind;
    qint64 created = 0;
    int hours = 0;
    QString reason;
    QString byNick;
    int room = 0;

    qint64 until() const { return created + qint64(hours) * 3600; }
};

// An award given to a manager, or to a room's management when nick is empty.
struct Award {
    QString nick;
    QString kind;             // the award's name ("üstün başarı ödülü")
    int room = 0;
    QString byNick;
    qint64 created = 0;
};

// A member taken out of the room's tournament or out of the ranking.
struct Disqualification {
    enum class Kind { Tournament, Ranking };
    QString nick;
    Kind kind = Kind::Tournament;
    int room = 0;
    QString reason;
    QString byNick;
    qint64 created = 0;
};

// What one finished hand or match changes for one member.
struct PointsChange {
    qint64 memberId = 0;
    qint64 points = 0;        // added to the member's points (may be negative)
    int played = 0, won = 0, lost = 0;
};

struct OfflineMessage {
    QString fromNick;
    QString text;
    qint64 sent = 0;
};

class Storage {
public:
    Storage();
    ~Storage();
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    // Opens (and creates when missing) the database file; ":memory:" keeps it in memory.
    bool open(const QString &path, QString *error = nullptr);

    // The key under which a nick is unique: letters lower-cased, so "Ali" and "ali" are one member.
    static QString nickKey(const QString &nick);

    // The key that makes look-alike nicks one: Turkish dotted and dotless i, in either case, read as
    // "i", so "yonetıcı" and "YÖNETİCİ" meet "yönetici" only where the other letters are the same.
    static QString lookAlikeKey(const QString &nick);

    std::optional<Member> memberByNick(const QString &nick) const;
    // A member other than `except` whose nick reads the same as this one (see lookAlikeKey).
    std::optional<Member> memberLike(const QString &nick, qint64 except = 0) const;
    std::optional<Member> memberById(qint64 id) const;
    // Stores a new member; returns its id, 0 when the nick is taken or the write failed.
    qint64 addMember(const Member &member);
    // Writes every field but the id, the password hash and the level: the level belongs to
    // setLevel alone, so a record read before a level change cannot undo it.
    bool updateMember(const Member &member);
    bool setPasswordHash(qint64 id, const QString &hash);
    bool setLevel(const QString &nick, int level);
    // Changes whenever another connection (another process) commits to the database.
    qint64 dataVersion() const;
    bool rename(qint64 id, const QString &newNick);
    // Adds the changes of one finished hand or match, all of them or none, in one transaction.
    bool recordResults(const QList<PointsChange> &changes);
    // The ten members with the most points (highest first); members disqualified from the ranking
    // are left out.
    QList<Member> topTen() const;

    qint64 addBan(const Ban &ban);
    // The ban in force for the nick in the room (a ban for every room counts too), the one that ends last.
    std::optional<Ban> activeBan(const QString &nick, int room, qint64 now) const;
    QList<Ban> bans(int room, qint64 now) const;   // in force, for the room and for every room
    QList<Ban> systemBans(qint64 now) const;       // in force, for every room
    QList<Ban> blacklist(int room, qint64 now) const;
    std::optional<Ban> banById(qint64 id) const;
    bool removeBan(qint64 id);
    bool approveBan(qint64 id, const QString &byNick, qint64 at);
    int clearBlacklist(int room);
    int banCount(const QString &nick) const;       // every ban the nick ever had

    qint64 addPenalty(const Penalty &penalty);
    // The penalty of one of the kinds still running at `now` for the nick, the one that ends last.
    std::optional<Penalty> activePenalty(const QString &nick, const QStringList &kinds, qint64 now) const;
    // The penalties of a nick (every nick when empty), newest first.
    QList<Penalty> penalties(const QString &nick) const;
    std::optional<Penalty> penaltyById(qint64 id) const;
    bool removePenalty(qint64 id);

    // Suspended nicks cannot log in until a senior manager lifts the suspension.
    bool suspend(const QString &nick, const QString &reason, const QString &byNick, qint64 at);
    bool unsuspend(const QString &nick);
    std::optional<QString> suspension(const QString &nick) const;   // the reason, when suspended

    bool addAward(const Award &award);
    // Each kind of award with how many times it was given: to the nick (in any room), or, for an
    // empty nick, to the room's management. Most given first.
    QList<QPair<QString, int>> awardCounts(const QString &nick, int room = 0) const;

    bool addDisqualification(const Disqualification &d);
    // A tournament disqualification counts in its room only; one from the ranking everywhere.
    bool disqualified(const QString &nick, Disqualification::Kind kind, int room) const;
    int clearTournamentDisqualifications(int room);

    // Remembers the address of a login; only the latest kLoginsKept addresses of a nick stay.
    static constexpr int kLoginsKept = 20;
    void recordLogin(const QString &nick, const QString &address, qint64 at);
    // Other nicks (no bots) that logged in from an address the nick used, sorted, at most `limit`.
    QStringList otherNicks(const QString &nick, int limit = 20) const;

    // Room-wide values kept across runs (colours, patterns, messages, open or closed).
    void setRoomValue(int room, const QString &key, const QString &value);
    QHash<QString, QString> roomValues(int room) const;

    bool areFriends(qint64 a, qint64 b) const;
    bool addFriendship(qint64 a, qint64 b);
    bool removeFriendship(qint64 a, qint64 b);
    QList<Member> friendsOf(qint64 id) const;

    bool addOfflineMessage(qint64 to, const QString &fromNick, const QString &text, qint64 sent);
    QList<OfflineMessage> takeOfflineMessages(qint64 to);

private:
    QString connection_;
};
