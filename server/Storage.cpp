/*
 * Keeps the room server's members, bans, penalties, suspensions, awards, disqualifications, login
 * addresses, friendships, offline messages and per-room settings in one SQLite file through Qt's
 * SQL module. Storage::open must run first: it makes the file private, opens a connection under a
 * name unique to this object, and creates any missing table, index or added column. Every other
 * method then fetches that connection by name, runs one prepared statement with positional
 * bindings and turns each row into a value through the reader that matches its column list. Nicks
 * are stored next to a folded key, and lookups, bans and penalties all go through that key, so
 * case and surrounding spaces never tell two members apart. Failures come back as 0, false, an
 * empty list or std::nullopt rather than as errors.
 */
#include "Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run in this order by open(), so each index is made after its table; IF NOT EXISTS lets every
// start run them on an existing file. Times are whole seconds since the epoch, as the created
// default from strftime('%s','now') shows.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS members ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " nick TEXT NOT NULL, nick_key TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,"
    " sex INTEGER NOT NULL DEFAULT 1, points INTEGER NOT NULL DEFAULT 1500, level INTEGER NOT NULL DEFAULT 0,"
    " nick_colour INTEGER NOT NULL DEFAULT 0, message_colour INTEGER NOT NULL DEFAULT 0,"
    " avatar INTEGER NOT NULL DEFAULT 0, credits INTEGER NOT NULL DEFAULT 0, minutes_online INTEGER NOT NULL DEFAULT 0,"
    " gold_until INTEGER NOT NULL DEFAULT 0, avatar_until INTEGER NOT NULL DEFAULT 0, cafe_gold INTEGER NOT NULL DEFAULT 0,"
    " invitations_open INTEGER NOT NULL DEFAULT 1, private_open INTEGER NOT NULL DEFAULT 1,"
    " radio_at_start INTEGER NOT NULL DEFAULT 1, extra_sounds_off INTEGER NOT NULL DEFAULT 0,"
    " hide_joins INTEGER NOT NULL DEFAULT 0, hide_table_pictures INTEGER NOT NULL DEFAULT 0,"
    " takes_complaints INTEGER NOT NULL DEFAULT 1,"
    " played INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, lost INTEGER NOT NULL DEFAULT 0,"
    " abandoned INTEGER NOT NULL DEFAULT 0, bot INTEGER NOT NULL DEFAULT 0,"
    " created INTEGER NOT NULL DEFAULT (strftime('%s','now')))",
    "CREATE TABLE IF NOT EXISTS bans ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, nick TEXT NOT NULL, nick_key TEXT NOT NULL, room INTEGER NOT NULL,"
    " until INTEGER NOT NULL, reason TEXT NOT NULL, by_nick TEXT NOT NULL, kind TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS bans_by_nick ON bans(nick_key)",
    "CREATE TABLE IF NOT EXISTS penalties ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, nick TEXT NOT NULL, nick_key TEXT NOT NULL, kind TEXT NOT NULL,"
    " created INTEGER NOT NULL, hours INTEGER NOT NULL, reason TEXT NOT NULL, by_nick TEXT NOT NULL, room INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS suspensions ("
    " nick_key TEXT PRIMARY KEY, reason TEXT NOT NULL, by_nick TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS room_values ("
    " room INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (room, key))",
    "CREATE TABLE IF NOT EXISTS awards ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, nick TEXT NOT NULL, nick_key TEXT NOT NULL, kind TEXT NOT NULL,"
    " room INTEGER NOT NULL, by_nick TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS awards_by_nick ON awards(nick_key, room)",
    "CREATE TABLE IF NOT EXISTS disqualifications ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, nick TEXT NOT NULL, nick_key TEXT NOT NULL, kind TEXT NOT NULL,"
    " room INTEGER NOT NULL, reason TEXT NOT NULL, by_nick TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS disqualifications_by_nick ON disqualifications(nick_key)",
    "CREATE TABLE IF NOT EXISTS login_addresses ("
    " nick_key TEXT NOT NULL, nick TEXT NOT NULL, address TEXT NOT NULL, seen INTEGER NOT NULL,"
    " PRIMARY KEY (nick_key, address))",
    "CREATE INDEX IF NOT EXISTS login_addresses_by_address ON login_addresses(address)",
    "CREATE TABLE IF NOT EXISTS friends (a INTEGER NOT NULL, b INTEGER NOT NULL, PRIMARY KEY (a, b))",
    "CREATE TABLE IF NOT EXISTS offline_messages ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, to_id INTEGER NOT NULL, from_nick TEXT NOT NULL, text TEXT NOT NULL,"
    " sent INTEGER NOT NULL)",
};

// Columns added after the first release; adding one that is there already fails harmlessly.
const char *const kAddedColumns[] = {
    "ALTER TABLE bans ADD COLUMN blacklist INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE bans ADD COLUMN approved_by TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE bans ADD COLUMN approved_at INTEGER NOT NULL DEFAULT 0",
};

// The position of each name here is the index readBan reads it from. blacklist and the two
// approval columns come from kAddedColumns, which open() runs before any query can name them.
const QString kBanColumns =
    QStringLiteral("id, nick, room, until, reason, by_nick, kind, created, blacklist, approved_by, approved_at");
// Positions match the indexes in readPenalty.
const QString kPenaltyColumns = QStringLiteral("id, nick, kind, created, hours, reason, by_nick, room");

// Must stay in exactly the order readMember reads, since it goes by position; friendsOf prefixes
// each name with "m." but keeps the order.
const QString kMemberColumns = QStringLiteral(
    "id, nick, password_hash, sex, points, level, nick_colour, message_colour, avatar, credits, minutes_online,"
    " gold_until, avatar_until, cafe_gold, invitations_open, private_open, radio_at_start, extra_sounds_off,"
    " hide_joins, hide_table_pictures, takes_complaints, played, won, lost, abandoned, bot");

// The database holds password hashes: the file is made private before SQLite first opens it, and
// SQLite gives its -wal and -shm files the mode of the database file. Files left by an older run
// are made private too.
void makePrivate(const QString &path)
{
    // O_CREAT with mode 0600 covers a new file, and fchmod tightens one that already existed with
    // a wider mode; if the open fails, SQLite later makes the file with its own mode.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    // These files exist only after an earlier run in WAL mode; for a missing file chmod just fails
    // and the result is not checked.
    for (const QString &file : {QString(path + QStringLiteral("-wal")), QString(path + QStringLiteral("-shm"))})
        ::chmod(QFile::encodeName(file).constData(), 0600);
}

// Reads by a running index, so it only works on queries whose column list is kMemberColumns, in
// that order.
Member readMember(const QSqlQuery &q)
{
    // Fields not read here keep the defaults of Member.
    Member m;
    int i = 0;
    m.id = q.value(i++).toLongLong();
    m.nick = q.value(i++).toString();
    m.passwordHash = q.value(i++).toString();
    m.sex = q.value(i++).toInt();
    m.points = q.value(i++).toLongLong();
    m.level = q.value(i++).toInt();
    m.nickColour = q.value(i++).toInt();
    m.messageColour = q.value(i++).toInt();
    m.avatar = q.value(i++).toInt();
    m.credits = q.value(i++).toLongLong();
    m.minutesOnline = q.value(i++).toLongLong();
    m.goldUntil = q.value(i++).toLongLong();
    m.avatarUntil = q.value(i++).toLongLong();
    m.cafeGold = q.value(i++).toBool();
    m.invitationsOpen = q.value(i++).toBool();
    m.privateOpen = q.value(i++).toBool();
    m.radioAtStart = q.value(i++).toBool();
    m.extraSoundsOff = q.value(i++).toBool();
    m.hideJoins = q.value(i++).toBool();
    m.hideTablePictures = q.value(i++).toBool();
    m.takesComplaints = q.value(i++).toBool();
    m.played = q.value(i++).toInt();
    m.won = q.value(i++).toInt();
    m.lost = q.value(i++).toInt();
    m.abandoned = q.value(i++).toInt();
    m.bot = q.value(i++).toBool();
    return m;
}

// Text for a NOT NULL column: Qt binds a null QString as NULL.
QString notNull(const QString &value)
{
    // QStringLiteral("") is empty but not null, so it is stored as '' and passes the NOT NULL
    // check.
    return value.isNull() ? QStringLiteral("") : value;
}

// Indexes follow kBanColumns.
Ban readBan(const QSqlQuery &q)
{
    Ban b;
    b.id = q.value(0).toLongLong();
    b.nick = q.value(1).toString();
    b.room = q.value(2).toInt();
    b.until = q.value(3).toLongLong();
    b.reason = q.value(4).toString();
    b.byNick = q.value(5).toString();
    b.kind = q.value(6).toString();
    b.created = q.value(7).toLongLong();
    b.blacklist = q.value(8).toBool();
    b.approvedBy = q.value(9).toString();
    b.approvedAt = q.value(10).toLongLong();
    return b;
}

// Indexes follow kPenaltyColumns.
Penalty readPenalty(const QSqlQuery &q)
{
    Penalty p;
    p.id = q.value(0).toLongLong();
    p.nick = q.value(1).toString();
    p.kind = q.value(2).toString();
    p.created = q.value(3).toLongLong();
    p.hours = q.value(4).toInt();
    p.reason = q.value(5).toString();
    p.byNick = q.value(6).toString();
    p.room = q.value(7).toInt();
    return p;
}

} // namespace

// Rounds up to whole days, and gives 0 once the date has passed.
int Member::daysLeft(qint64 until, qint64 now)
{
    if (until <= now)
        return 0;
    // Adding 86399 before the division makes it a ceiling: 1 second left gives 1 day, 86400
    // seconds give 1, 86401 give 2.
    return int((until - now + 86399) / 86400);
}

// The UUID gives each Storage its own named connection, so two objects never share or close each
// other's database handle.
Storage::Storage() : connection_(QStringLiteral("storage-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// The handle is fetched and dropped in an inner block, so no QSqlDatabase copy is alive when
// removeDatabase runs; Qt warns about a connection still in use otherwise.
Storage::~Storage()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool Storage::open(const QString &path, QString *error)
{
    // An in-memory database has no file or folder to protect.
    if (path != QLatin1String(":memory:")) {
        // The folder holds every member's password hash: only its owner may look into it.
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        // Only a folder made here gets owner-only rights; the parents made by mkpath take the
        // process defaults, and an existing folder is left as it is.
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(QFileInfo(folder).absolutePath());
            QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        makePrivate(path);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // WAL mode is what gives the database the -wal and -shm files that makePrivate also covers.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    for (const char *statement : kSchema) {
        if (!q.exec(QLatin1String(statement))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    // On a database that already has a column the ALTER fails, and the result is ignored on
    // purpose, so this loop can run on every start.
    for (const char *statement : kAddedColumns)
        q.exec(QLatin1String(statement));
    return true;
}

// Stored in every nick_key column and used for each lookup, so "Ali " and "ali" reach the same
// row.
QString Storage::nickKey(const QString &nick)
{
    return nick.trimmed().toLower();
}

// A stricter key than nickKey, for spotting nicks that read alike: every I, dotless ı and dotted İ
// becomes i and the combining dot is dropped, so "SIRA", "sıra" and "sIra" all give "sira".
QString Storage::lookAlikeKey(const QString &nick)
{
    QString key;
    // Trimmed first, like nickKey, so spaces around the nick do not matter.
    for (QChar c : nick.trimmed()) {
        if (c == u'I' || c == u'ı' || c == u'İ')
            key.append(u'i');
        else if (c != QChar(0x0307))   // the dot a dotted capital I may leave behind
            key.append(c.toLower());
    }
    return key;
}

// Finds another member whose nick would look like this one, for example when someone registers or
// renames; except is the id to skip, and 0 skips no member since SQLite's autoincrement ids start
// at 1.
std::optional<Member> Storage::memberLike(const QString &nick, qint64 except) const
{
    // The stored keys are lower-cased already; the same folding is done on them here.
    QSqlQuery q(QSqlDatabase::database(connection_));
    // The stored nick_key is folded in SQL the same way lookAlikeKey folds the new nick: ı is
    // replaced by i and the combining dot is removed, and both sides are then compared as plain
    // text.
    q.prepare(QStringLiteral("SELECT ") + kMemberColumns
              + QStringLiteral(" FROM members WHERE id <> ? AND replace(replace(nick_key, ?, 'i'), ?, '') = ? LIMIT 1"));
    q.addBindValue(except);
    q.addBindValue(QStringLiteral("ı"));
    q.addBindValue(QString(QChar(0x0307)));
    q.addBindValue(lookAlikeKey(nick));
    if (q.exec() && q.next())
        return readMember(q);
    return std::nullopt;
}

// An exact match on the folded key, which the UNIQUE constraint keeps to one row at most.
std::optional<Member> Storage::memberByNick(const QString &nick) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kMemberColumns + QStringLiteral(" FROM members WHERE nick_key = ?"));
    q.addBindValue(nickKey(nick));
    if (q.exec() && q.next())
        return readMember(q);
    return std::nullopt;
}

std::optional<Member> Storage::memberById(qint64 id) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kMemberColumns + QStringLiteral(" FROM members WHERE id = ?"));
    q.addBindValue(id);
    if (q.exec() && q.next())
        return readMember(q);
    return std::nullopt;
}

// Returns the new id, or 0 when the insert fails, such as when the folded nick is already taken.
// Columns not listed, like avatar, the online counters and the flags, get the schema defaults.
qint64 Storage::addMember(const Member &m)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO members (nick, nick_key, password_hash, sex, points, level, nick_colour,"
                             " message_colour, credits, bot) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(notNull(m.nick));
    q.addBindValue(nickKey(m.nick));
    q.addBindValue(notNull(m.passwordHash));
    q.addBindValue(m.sex);
    q.addBindValue(m.points);
    q.addBindValue(m.level);
    q.addBindValue(m.nickColour);
    q.addBindValue(m.messageColour);
    q.addBindValue(m.credits);
    // Stored as 0 or 1 so the bot flag reads back with toBool and matches the COALESCE test in
    // otherNicks.
    q.addBindValue(m.bot ? 1 : 0);
    if (!q.exec())
        return 0;
    return q.lastInsertId().toLongLong();
}

// Writes the profile, settings and counters of the row with m.id; nick, password hash, level and
// bot are left alone and change only through their own methods. False when no row has that id.
bool Storage::updateMember(const Member &m)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral(
        "UPDATE members SET sex = ?, points = ?, nick_colour = ?, message_colour = ?, avatar = ?,"
        " credits = ?, minutes_online = ?, gold_until = ?, avatar_until = ?, cafe_gold = ?, invitations_open = ?,"
        " private_open = ?, radio_at_start = ?, extra_sounds_off = ?, hide_joins = ?, hide_table_pictures = ?,"
        " takes_complaints = ?, played = ?, won = ?, lost = ?, abandoned = ? WHERE id = ?"));
    // The values must follow the placeholders one by one, with the id last for the WHERE clause;
    // the flags go in as 0 or 1.
    for (const QVariant &v :
         {QVariant(m.sex), QVariant(m.points), QVariant(m.nickColour), QVariant(m.messageColour),
          QVariant(m.avatar), QVariant(m.credits), QVariant(m.minutesOnline), QVariant(m.goldUntil),
          QVariant(m.avatarUntil), QVariant(int(m.cafeGold)), QVariant(int(m.invitationsOpen)),
          QVariant(int(m.privateOpen)), QVariant(int(m.radioAtStart)), QVariant(int(m.extraSoundsOff)),
          QVariant(int(m.hideJoins)), QVariant(int(m.hideTablePictures)), QVariant(int(m.takesComplaints)),
          QVariant(m.played), QVariant(m.won), QVariant(m.lost), QVariant(m.abandoned), QVariant(m.id)})
        q.addBindValue(v);
    return q.exec() && q.numRowsAffected() == 1;
}

// Applies the game results as amounts added to the stored values, all in one transaction, so
// either every member's points and counters change or none do. An empty list commits nothing and
// returns true if the transaction opened.
bool Storage::recordResults(const QList<PointsChange> &changes)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE members SET points = points + ?, played = played + ?, won = won + ?,"
                             " lost = lost + ? WHERE id = ?"));
    for (const PointsChange &c : changes) {
        q.addBindValue(c.points);
        q.addBindValue(c.played);
        q.addBindValue(c.won);
        q.addBindValue(c.lost);
        q.addBindValue(c.memberId);
        // A member id with no row counts as a failure as well, which rolls back the changes
        // already made in this call.
        if (!q.exec() || q.numRowsAffected() != 1) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool Storage::setPasswordHash(qint64 id, const QString &hash)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("UPDATE members SET password_hash = ? WHERE id = ?"));
    q.addBindValue(notNull(hash));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Addressed by nick rather than id; false when no member has that folded nick.
bool Storage::setLevel(const QString &nick, int level)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("UPDATE members SET level = ? WHERE nick_key = ?"));
    q.addBindValue(level);
    q.addBindValue(nickKey(nick));
    return q.exec() && q.numRowsAffected() == 1;
}

// SQLite changes this number when another connection commits to the file, so comparing two
// readings tells whether someone else wrote to it in between. 0 if the query fails.
qint64 Storage::dataVersion() const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
        return q.value(0).toLongLong();
    return 0;
}

// Updates the key together with the shown nick; false if the id is unknown or the new folded nick
// belongs to someone else, through the UNIQUE constraint.
bool Storage::rename(qint64 id, const QString &newNick)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("UPDATE members SET nick = ?, nick_key = ? WHERE id = ?"));
    q.addBindValue(notNull(newNick));
    q.addBindValue(nickKey(newNick));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Highest points first, with equal points ordered by the lower id; members with a ranking
// disqualification are left out, by the same stored text that disqualificationKind gives for
// Ranking.
QList<Member> Storage::topTen() const
{
    QList<Member> list;
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (!q.exec(QStringLiteral("SELECT ") + kMemberColumns
                + QStringLiteral(" FROM members WHERE nick_key NOT IN (SELECT nick_key FROM disqualifications WHERE kind = 'klasman')"
                                 " ORDER BY points DESC, id LIMIT 10")))
        return list;
    while (q.next())
        list.append(readMember(q));
    return list;
}

// The approval columns take their defaults '' and 0, so a new ban starts unapproved; returns the
// new id, or 0 on failure.
qint64 Storage::addBan(const Ban &b)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO bans (nick, nick_key, room, until, reason, by_nick, kind, created, blacklist)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(notNull(b.nick));
    q.addBindValue(nickKey(b.nick));
    q.addBindValue(b.room);
    q.addBindValue(b.until);
    q.addBindValue(notNull(b.reason));
    q.addBindValue(notNull(b.byNick));
    q.addBindValue(notNull(b.kind));
    q.addBindValue(b.created);
    q.addBindValue(b.blacklist ? 1 : 0);
    if (!q.exec())
        return 0;
    return q.lastInsertId().toLongLong();
}

// Room 0 means a ban that holds in every room. With several bans in force, the one ending last is
// returned, and blacklist entries count here too.
std::optional<Ban> Storage::activeBan(const QString &nick, int room, qint64 now) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kBanColumns + QStringLiteral(" FROM bans"
                             " WHERE nick_key = ? AND (room = 0 OR room = ?) AND until > ? ORDER BY until DESC LIMIT 1"));
    q.addBindValue(nickKey(nick));
    q.addBindValue(room);
    q.addBindValue(now);
    if (q.exec() && q.next())
        return readBan(q);
    return std::nullopt;
}

// Bans in force for this room or for all rooms, blacklist entries excluded, newest first and at
// most 500.
QList<Ban> Storage::bans(int room, qint64 now) const
{
    QList<Ban> list;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kBanColumns + QStringLiteral(" FROM bans"
                             " WHERE (room = 0 OR room = ?) AND blacklist = 0 AND until > ? ORDER BY created DESC LIMIT 500"));
    q.addBindValue(room);
    q.addBindValue(now);
    if (q.exec())
        while (q.next())
            list.append(readBan(q));
    return list;
}

bool Storage::removeBan(qint64 id)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM bans WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

// Checks only the (a, b) row; addFriendship and removeFriendship keep both directions together, so
// one is enough.
bool Storage::areFriends(qint64 a, qint64 b) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT 1 FROM friends WHERE a = ? AND b = ?"));
    q.addBindValue(a);
    q.addBindValue(b);
    return q.exec() && q.next();
}

// Each friendship is stored once in each direction; OR IGNORE makes adding an existing pair
// succeed without duplicate rows.
bool Storage::addFriendship(qint64 a, qint64 b)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO friends (a, b) VALUES (?, ?), (?, ?)"));
    q.addBindValue(a);
    q.addBindValue(b);
    q.addBindValue(b);
    q.addBindValue(a);
    return q.exec();
}

// Deletes both directions; false when neither existed.
bool Storage::removeFriendship(qint64 a, qint64 b)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM friends WHERE (a = ? AND b = ?) OR (a = ? AND b = ?)"));
    q.addBindValue(a);
    q.addBindValue(b);
    q.addBindValue(b);
    q.addBindValue(a);
    return q.exec() && q.numRowsAffected() > 0;
}

// The column names get the m. prefix so that id and the other names are taken from members and not
// from friends; the result is ordered by folded nick.
QList<Member> Storage::friendsOf(qint64 id) const
{
    QList<Member> list;
    QSqlQuery q(QSqlDatabase::database(connection_));
    QStringList columns = kMemberColumns.split(QStringLiteral(", "));
    for (QString &column : columns)
        column.prepend(QStringLiteral("m."));
    // Starting from a's own rows and reading the members of b lists everyone a has befriended.
    q.prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
              + QStringLiteral(" FROM friends f JOIN members m ON m.id = f.b WHERE f.a = ? ORDER BY m.nick_key"));
    q.addBindValue(id);
    if (q.exec())
        while (q.next())
            list.append(readMember(q));
    return list;
}

bool Storage::addOfflineMessage(qint64 to, const QString &fromNick, const QString &text, qint64 sent)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO offline_messages (to_id, from_nick, text, sent) VALUES (?, ?, ?, ?)"));
    q.addBindValue(to);
    q.addBindValue(notNull(fromNick));
    q.addBindValue(notNull(text));
    q.addBindValue(sent);
    return q.exec();
}

// Hands the recipient's stored messages over once: they are read in the order they were saved and
// then deleted.
QList<OfflineMessage> Storage::takeOfflineMessages(qint64 to)
{
    QList<OfflineMessage> list;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT from_nick, text, sent FROM offline_messages WHERE to_id = ? ORDER BY id"));
    q.addBindValue(to);
    if (q.exec())
        while (q.next())
            list.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()});
    QSqlQuery d(QSqlDatabase::database(connection_));
    d.prepare(QStringLiteral("DELETE FROM offline_messages WHERE to_id = ?"));
    d.addBindValue(to);
    d.exec();
    return list;
}

namespace {

// Shared by the ban listings below; where is fixed text from those callers with ? placeholders,
// and values fill them in order. At most the 500 newest rows come back.
QList<Ban> banQuery(const QString &connection, const QString &where, const QVariantList &values)
{
    QList<Ban> list;
    QSqlQuery q(QSqlDatabase::database(connection));
    q.prepare(QStringLiteral("SELECT ") + kBanColumns + QStringLiteral(" FROM bans WHERE ") + where
              + QStringLiteral(" ORDER BY created DESC LIMIT 500"));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (q.exec())
        while (q.next())
            list.append(readBan(q));
    return list;
}

// True only when the statement ran and changed at least one row; callers that ignore the result
// use it as a plain write.
bool change(const QString &connection, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QSqlDatabase::database(connection));
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec() && q.numRowsAffected() > 0;
}

} // namespace

// Bans for the whole service, the ones stored with room 0, that are in force and not blacklist
// entries.
QList<Ban> Storage::systemBans(qint64 now) const
{
    return banQuery(connection_, QStringLiteral("room = 0 AND blacklist = 0 AND until > ?"), {now});
}

// The room's blacklist is kept in the bans table, marked by blacklist = 1 and bound to that one
// room.
QList<Ban> Storage::blacklist(int room, qint64 now) const
{
    return banQuery(connection_, QStringLiteral("room = ? AND blacklist = 1 AND until > ?"), {room, now});
}

// Ids are unique, so the list holds one ban or none.
std::optional<Ban> Storage::banById(qint64 id) const
{
    const QList<Ban> found = banQuery(connection_, QStringLiteral("id = ?"), {id});
    return found.isEmpty() ? std::nullopt : std::optional<Ban>(found.first());
}

// Blacklist entries are never approved: for them, and for unknown ids, nothing changes and false
// is returned.
bool Storage::approveBan(qint64 id, const QString &byNick, qint64 at)
{
    return change(connection_, QStringLiteral("UPDATE bans SET approved_by = ?, approved_at = ? WHERE id = ? AND blacklist = 0"),
                  {notNull(byNick), at, id});
}

// Returns how many entries were removed, or 0 when the delete fails.
int Storage::clearBlacklist(int room)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM bans WHERE room = ? AND blacklist = 1"));
    q.addBindValue(room);
    return q.exec() ? q.numRowsAffected() : 0;
}

// Counts every ban ever recorded for the nick, expired ones and all rooms included, but not
// blacklist entries.
int Storage::banCount(const QString &nick) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM bans WHERE nick_key = ? AND blacklist = 0"));
    q.addBindValue(nickKey(nick));
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Bound in the column order of the INSERT; returns the new id, or 0 on failure.
qint64 Storage::addPenalty(const Penalty &p)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO penalties (nick, nick_key, kind, created, hours, reason, by_nick, room)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : QVariantList{notNull(p.nick), nickKey(p.nick), notNull(p.kind), p.created, p.hours,
                                          notNull(p.reason), notNull(p.byNick), p.room})
        q.addBindValue(v);
    return q.exec() ? q.lastInsertId().toLongLong() : 0;
}

// A nick that folds to the empty string matches the first condition and lists every member's
// penalties; any other nick lists only its own. Newest first, 500 at most.
QList<Penalty> Storage::penalties(const QString &nick) const
{
    QList<Penalty> list;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kPenaltyColumns + QStringLiteral(" FROM penalties WHERE ? = '' OR nick_key = ?"
                                                                           " ORDER BY created DESC, id DESC LIMIT 500"));
    q.addBindValue(nickKey(nick));
    q.addBindValue(nickKey(nick));
    if (q.exec())
        while (q.next())
            list.append(readPenalty(q));
    return list;
}

// Out of the penalties of the given kinds still running at now, picks the one that ends last; on a
// tie the newer one, met first, is kept. An empty kinds list finds nothing.
std::optional<Penalty> Storage::activePenalty(const QString &nick, const QStringList &kinds, qint64 now) const
{
    std::optional<Penalty> found;
    // Searches only what penalties() returns, so the 500 newest entries.
    for (const Penalty &p : penalties(nick))
        if (kinds.contains(p.kind) && p.until() > now && (!found || p.until() > found->until()))
            found = p;
    return found;
}

std::optional<Penalty> Storage::penaltyById(qint64 id) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT ") + kPenaltyColumns + QStringLiteral(" FROM penalties WHERE id = ?"));
    q.addBindValue(id);
    if (q.exec() && q.next())
        return readPenalty(q);
    return std::nullopt;
}

bool Storage::removePenalty(qint64 id)
{
    return change(connection_, QStringLiteral("DELETE FROM penalties WHERE id = ?"), {id});
}

// One row per folded nick: suspending again replaces the earlier reason, author and time.
bool Storage::suspend(const QString &nick, const QString &reason, const QString &byNick, qint64 at)
{
    return change(connection_,
                  QStringLiteral("INSERT OR REPLACE INTO suspensions (nick_key, reason, by_nick, created) VALUES (?, ?, ?, ?)"),
                  {nickKey(nick), notNull(reason), notNull(byNick), at});
}

// False when the nick was not suspended.
bool Storage::unsuspend(const QString &nick)
{
    return change(connection_, QStringLiteral("DELETE FROM suspensions WHERE nick_key = ?"), {nickKey(nick)});
}

// The reason, or nullopt when the nick is not suspended.
std::optional<QString> Storage::suspension(const QString &nick) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT reason FROM suspensions WHERE nick_key = ?"));
    q.addBindValue(nickKey(nick));
    if (q.exec() && q.next())
        return q.value(0).toString();
    return std::nullopt;
}

// One value per room and key; setting it again overwrites the old value, and the result is not
// checked.
void Storage::setRoomValue(int room, const QString &key, const QString &value)
{
    change(connection_, QStringLiteral("INSERT OR REPLACE INTO room_values (room, key, value) VALUES (?, ?, ?)"),
           {room, notNull(key), notNull(value)});
}

// All stored values of the room, keyed by name; empty when there are none or the query fails.
QHash<QString, QString> Storage::roomValues(int room) const
{
    QHash<QString, QString> values;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT key, value FROM room_values WHERE room = ?"));
    q.addBindValue(room);
    if (q.exec())
        while (q.next())
            values.insert(q.value(0).toString(), q.value(1).toString());
    return values;
}

namespace {

// The text stored in the kind column; Ranking gets one value and every other kind the other, and
// topTen compares against the Ranking text literally.
QString disqualificationKind(Disqualification::Kind kind)
{
    return kind == Disqualification::Kind::Ranking ? QStringLiteral("klasman") : QStringLiteral("turnuva");
}

} // namespace

bool Storage::addAward(const Award &a)
{
    return change(connection_,
                  QStringLiteral("INSERT INTO awards (nick, nick_key, kind, room, by_nick, created) VALUES (?, ?, ?, ?, ?, ?)"),
                  {notNull(a.nick), notNull(nickKey(a.nick)), notNull(a.kind), a.room, notNull(a.byNick), a.created});
}

// Counts the member's awards of each kind, most frequent first, with ties sorted by kind; at most
// 50 kinds.
QList<QPair<QString, int>> Storage::awardCounts(const QString &nick, int room) const
{
    QList<QPair<QString, int>> counts;
    QSqlQuery q(QSqlDatabase::database(connection_));
    const QString key = notNull(nickKey(nick));
    q.prepare(QStringLiteral("SELECT kind, COUNT(*) FROM awards WHERE nick_key = ?")
              + (key.isEmpty() ? QStringLiteral(" AND room = ?") : QString())
              + QStringLiteral(" GROUP BY kind ORDER BY COUNT(*) DESC, kind LIMIT 50"));
    q.addBindValue(key);
    if (key.isEmpty())
        q.addBindValue(room);
    if (q.exec())
        while (q.next())
            counts.append({q.value(0).toString(), q.value(1).toInt()});
    return counts;
}

// The kind is stored as the text from disqualificationKind, which disqualified and the cleanup
// below look for.
bool Storage::addDisqualification(const Disqualification &d)
{
    return change(connection_,
                  QStringLiteral("INSERT INTO disqualifications (nick, nick_key, kind, room, reason, by_nick, created)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {notNull(d.nick), nickKey(d.nick), disqualificationKind(d.kind), d.room, notNull(d.reason),
                   notNull(d.byNick), d.created});
}

// A ranking disqualification holds whatever the room, so the room is bound only for tournament
// ones, which hold in their own room.
bool Storage::disqualified(const QString &nick, Disqualification::Kind kind, int room) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    const bool ranking = kind == Disqualification::Kind::Ranking;
    q.prepare(QStringLiteral("SELECT 1 FROM disqualifications WHERE nick_key = ? AND kind = ?")
              + (ranking ? QString() : QStringLiteral(" AND room = ?")) + QStringLiteral(" LIMIT 1"));
    q.addBindValue(nickKey(nick));
    q.addBindValue(disqualificationKind(kind));
    if (!ranking)
        q.addBindValue(room);
    return q.exec() && q.next();
}

// Only tournament entries of the room go, ranking ones stay; returns how many were removed, 0 on
// failure.
int Storage::clearTournamentDisqualifications(int room)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM disqualifications WHERE kind = ? AND room = ?"));
    q.addBindValue(disqualificationKind(Disqualification::Kind::Tournament));
    q.addBindValue(room);
    return q.exec() ? q.numRowsAffected() : 0;
}

// Notes that the nick logged in from the address, then trims the nick's list to the kLoginsKept
// most recently seen addresses.
void Storage::recordLogin(const QString &nick, const QString &address, qint64 at)
{
    const QString key = nickKey(nick);
    // One row per nick and address: logging in again from a known address only moves its seen time
    // forward.
    change(connection_,
           QStringLiteral("INSERT OR REPLACE INTO login_addresses (nick_key, nick, address, seen) VALUES (?, ?, ?, ?)"),
           {key, notNull(nick), notNull(address), at});
    // Ties in seen are broken by the later rowid. Say the limit is 3 and a fourth address comes
    // in: the one seen longest ago is deleted.
    change(connection_,
           QStringLiteral("DELETE FROM login_addresses WHERE nick_key = ? AND rowid NOT IN (SELECT rowid FROM"
                          " login_addresses WHERE nick_key = ? ORDER BY seen DESC, rowid DESC LIMIT ?)"),
           {key, key, kLoginsKept});
}

// Other nicks that have logged in from any address this nick used, up to limit of them, sorted by
// folded key.
QStringList Storage::otherNicks(const QString &nick, int limit) const
{
    QStringList nicks;
    QSqlQuery q(QSqlDatabase::database(connection_));
    // MAX(o.nick) gives one spelling per folded key. Bots are left out, while keys with no member
    // row left, as after a rename, count as people through COALESCE.
    q.prepare(QStringLiteral("SELECT o.nick_key, MAX(o.nick) FROM login_addresses l"
                             " JOIN login_addresses o ON o.address = l.address AND o.nick_key <> l.nick_key"
                             " LEFT JOIN members m ON m.nick_key = o.nick_key"
                             " WHERE l.nick_key = ? AND COALESCE(m.bot, 0) = 0"
                             " GROUP BY o.nick_key ORDER BY o.nick_key LIMIT ?"));
    q.addBindValue(nickKey(nick));
    q.addBindValue(limit);
    if (q.exec())
        while (q.next())
            nicks.append(q.value(1).toString());
    return nicks;
}
