// One room server: a listening port, the sessions of the room, its tables and its settings.
// The handlers of the lines a client sends are spread over Room*.cpp by subject.
#pragma once

#include "Session.h"
#include "Table.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <map>

class Service;

struct RoomInfo {
    int number = 1;
    QString name;
    int capacity = 100;
};

// The room-wide settings the room server sends after a login and managers may change.
struct RoomSettings {
    static constexpr int kTablePatterns = 10;   // table background patterns 1 to 10 (0: none)

    QStringList gameSettings;          // 30 fields, flags "-1" / "0"
    int pattern = 1;                   // lobby background pattern 0 to 16
    int backgroundColour = 15780518;   // colour values (red in the lowest byte)
    int textColour = 0;
    int tableColour = 5737262;
    int tablePattern = 1;              // 0 to kTablePatterns
    QString radio;                     // the radio the room plays
    QString openingMessage;
    QString managersMessage;
    bool chatClosed = false;
    bool closedToPlayers = false;
    bool closed = false;               // closed by the upper management: only level 6 and up enter
    bool spectatorsClosed = false;     // tables closed to spectators
    bool tableNamesClosed = false;     // tables may not be given names
    bool managementChatOff = false;
    bool contest = false;
    bool tournament = false;
    QString requestedName;             // a new room name waiting for the management's approval
    qint64 endDate = 0;                // seconds since the epoch the room runs until; 0: no end

    static QStringList defaultGameSettings();
};

class Room : public QObject {
    Q_OBJECT
public:
    Room(Service &service, RoomInfo info, QObject *parent = nullptr);
    ~Room() override;

    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return server_.serverPort(); }
    const RoomInfo &info() const { return info_; }
    RoomSettings &settings() { return settings_; }
    int present() const { return int(members_.size()); }
    // Members in the room, by member number.
    const std::map<int, Session *> &members() const { return members_; }
    Session *member(int id) const;
    const std::map<int, Table> &tables() const { return tables_; }
    // The chat of a table since it was opened, and whether a member sat at it or watched it.
    QStringList tableLog(int number) const { return tableLogs_.value(number).lines; }
    bool wasAtTable(int number, qint64 memberId) const { return tableLogs_.value(number).people.contains(memberId); }

    // Sends the line to everyone at the table, seated or watching (except one, when given).
    void sendToTable(const Table &t, const QString &line, const Session *except = nullptr);
    // A notice of the service in the table's chat.
    void tableNotice(const Table &t, const QString &text);
    static QString tableNoticeLine(const Table &t, const QString &text);
    Table *table(int number);
    // Sends the line to every member of the room (except one, when given).
    void broadcast(const QString &line, const Session *except = nullptr);
    // A notice with the system's icon, to one member.
    static void notice(Session &session, const QString &text);
    // A room notice (":141") to every member of the room (except one, when given).
    void announce(const QString &text, const Session *except = nullptr);
    // Removes a member from the room: tables, lists, notices. Safe to call twice.
    void leave(Session &session, const QString &why);

    // The member's level was changed from outside: the member gets its own record again (so its
    // menus follow) and the room the member's complaint flag, which follows the level.
    void levelChanged(Session &session, int level);

    // The keep-alive tick; also closes sessions that went silent or never logged in.
    void tick();

    // Records as the protocol carries them.
    QString memberRecord(const Session &s) const;
    QString ownRecord(const Session &s) const;
    QString tableRecord(const Table &t) const;
    // The engine dealt hand number `hand` at the table: the table record tells the room.
    void handStarted(Table &t, int hand);
    static int chatIcon(const Member &m);
    int creditRate(const Member &m) const;

private:
    using Handler = void (Room::*)(Session &, const QString &);

    void accept();
    void onLine(Session &session, const QString &line);
    void onGone(Session &session);
    void buildHandlers();

    // Login (Room.cpp)
    void greeting(Session &s, const QString &payload);
    void loginLine(Session &s, const QString &payload);
    void admit(Session &s, const Member &member);
    void sendLobby(Session &s);
    void refuse(Session &s, const QString &reason);
    void leaveRequest(Session &s, const QString &payload);
    void ping(Session &s, const QString &payload);

    // Chat and private messages (RoomChat.cpp)
    void chatLine(Session &s, const QString &payload);
    void privateMessage(Session &s, const QString &payload);
    void profileRequest(Session &s, const QString &payload);
    void typing(Session &s, const QString &payload);
    void permission(Session &s, const QString &payload);
    void nudge(Session &s, const QString &payload);
    void complaint(Session &s, const QString &payload);
    void complaintBusy(Session &s, const QString &payload);
    void friendRequest(Session &s, const QString &payload);
    void whereIs(Session &s, const QString &payload);
    void managementChat(Session &s, const QString &payload);
    void upperManagementChat(Session &s, const QString &payload);
    QString chatFields(const Session &s, const QString &text) const;

    // Account (RoomAccount.cpp)
    void settingsMessage(Session &s, const QString &payload);
    void creditTick(Session &s, const QString &payload);
    void creditUse(Session &s, const QString &payload);
    void nickChange(Session &s, const QString &payload);
    bool grantCredits(Session &s);
    void saveMember(Session &s);
    void sendPointsUpdate(Session &s);
    void sendLooksUpdate(Session &s);

    // Tables (RoomTables.cpp)
    void openTable(Session &s, const QString &payload);
    void changeTable(Session &s, const QString &payload);
    void sit(Session &s, const QString &payload);
    void watch(Session &s, const QString &payload);
    void leaveTableRequest(Session &s, const QString &payload);
    void tableChat(Session &s, const QString &payload);
    void tableNudge(Session &s, const QString &payload);
    void inviteList(Session &s, const QString &payload);
    void invite(Session &s, const QString &payload);
    void acceptInvitation(Session &s, const QString &payload);
    void seat(Session &s, Table &t, int seat);
    void leaveTable(Session &s, int number);
    QString tableState(const Table &t, const Session &s) const;
    QString tableSettingsError(int kind, bool partners, int hands) const;
    // A member disqualified from this room's tournament gets no seat at a tournament table.
    bool tournamentRefused(Session &s, const Table &t);

    // Administration (RoomAdmin.cpp): the commands of the managers' menu beyond the basic ones,
    // appointments, penalties, the room list; settings kept in the database.
    bool adminCommand(Session &s, const QString &sub, const QStringList &fields);
    void penaltyRequest(Session &s, const QString &payload);
    void offerAnswer(Session &s, const QString &payload);
    void roomList(Session &s, const QString &payload);
    void blacklistAdd(Session &manager, const QStringList &fields);
    void penalise(Session &manager, const QStringList &fields, const QString &kind, int hours);
    void sendPenalties(Session &s, const QString &nick);
    // Why the nick cannot be made a manager now (a manager penalty running), empty when it can.
    QString appointmentBlock(const QString &nick) const;
    // A line for every member of level 6 and up in the service.
    void toUpperManagement(const QString &line);
    bool seenSince(const QString &nick, qint64 since) const;
    void loadSettings();
    void saveSettings();
    static QString levelTitle(int level);
    // A moment as the room's texts show it: "dd.MM.yyyy HH:mm".
    static QString stamp(qint64 secs);
    struct Offer {
        int level = 0;
        int fromId = 0;
        QString number;
    };
    QHash<int, Offer> offers_;           // open appointment offers, by the offered member's number
    QHash<QString, qint64> seen_;        // nick key -> last time the member was in the room
    int offerSerial_ = 0;

    // Games (RoomGames.cpp): the start, breaks, and the engine of each family
    void startCheck(Session &s, const QString &payload);
    void startRequest(Session &s, const QString &payload);
    void breakRequest(Session &s, const QString &payload);
    Table *managedFullTable(Session &s);
    void startGame(Table &t, bool continuing, bool always);
    void gameInterrupted(Table &t, int seat);
    void gameLine(Session &s, const QString &code, const QString &payload);

    // Management (RoomModeration.cpp)
    void roomCommand(Session &s, const QString &payload);
    void banListRequest(Session &s, const QString &payload);
    void kick(Session &manager, const QStringList &fields);
    void ban(Session &manager, const QStringList &fields, bool byNick);
    void silence(Session &manager, const QStringList &fields, bool on);
    void warnManager(Session &manager, const QStringList &fields);
    void removeFromTable(Session &manager, const QStringList &fields);
    Session *target(Session &manager, const QString &memberNumber, int minimumLevel);
    // Lifting or confirming a ban needs minimumLevel and at least the level of the manager who gave it.
    bool mayUndo(Session &manager, const Ban &b, int minimumLevel);

    Service &service_;
    RoomInfo info_;
    RoomSettings settings_;
    QTcpServer server_;
    QList<Session *> sessions_;        // every connection, logged in or not
    std::map<int, Session *> members_; // in the room, by member number
    std::map<int, Table> tables_;
    QHash<QString, Handler> handlers_;
    struct TableLog {
        QStringList lines;
        QSet<qint64> people;
    };
    QHash<int, TableLog> tableLogs_;
    QHash<QString, qint64> kickedUntil_; // nick key -> seconds since the epoch
    QTimer ticker_;
    qint64 lastPingMs_ = 0;
};
