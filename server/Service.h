// The whole local service in one object: storage, the web server, the room servers, the friends
// server and the bots, and what they share (who is online, member numbers, login limits).
#pragma once

#include "LoginGuard.h"
#include "ServerConfig.h"
#include "Storage.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

class BotCrew;
class FriendsServer;
class Room;
class Session;
class TableGame;
class WebServer;

struct LoginResult {
    enum class Outcome {
        Accepted, Registered, WrongPassword, BadNick, BadPassword, TooManyAttempts, Locked, NickLookAlike,
        TooManyRegistrations, Failed
    };
    Outcome outcome = Outcome::Failed;
    Member member;
    bool ok() const { return outcome == Outcome::Accepted || outcome == Outcome::Registered; }
    // The text shown to the member when the login is refused (Turkish, as the client shows it).
    QString message() const;
};

class Service : public QObject {
    Q_OBJECT
public:
    explicit Service(ServerConfig config, QObject *parent = nullptr);
    ~Service() override;

    // Opens the database, starts listening on every port and starts the bots.
    bool start(QString *error);

    const ServerConfig &config() const { return config_; }
    Storage &storage() { return storage_; }
    const QList<Room *> &rooms() const { return rooms_; }
    Room *roomByNumber(int number) const;
    FriendsServer *friends() const { return friends_.get(); }
    WebServer *web() const { return web_.get(); }
    BotCrew *bots() const { return bots_.get(); }
    quint16 webPort() const;
    quint16 friendsPort() const;

    // Checks a nick and password (the slow part on a worker thread) and calls done on this thread.
    // register: an unknown nick becomes a member with this password.
    void checkLogin(const QString &nick, const QString &password, const QString &address, bool registerUnknown,
                    QObject *context, std::function<void(LoginResult)> done);
    static bool validNick(const QString &nick);

    // Members in the rooms, by nick key.
    Session *online(const QString &nick) const;
    void enterOnline(Session &session);
    void leaveOnline(Session &session);
    int onlineCount() const { return int(online_.size()); }

    // Member numbers 1 to 32000, unique among the sessions of all rooms and the friends server.
    int takeMemberNumber();
    void giveBackMemberNumber(int number);

    static qint64 now();

    // Looks for changes another process made to the database (gedikhan-server --set-level) and
    // gives the members online their new levels. Runs every second by itself.
    void checkOutsideChanges();

    // The engine of the tile games and of the card games; none: that family cannot be played yet.
    TableGame *tableGame(bool cards) const { return (cards ? cardGame_ : tileGame_).get(); }
    void setTableGame(bool cards, std::unique_ptr<TableGame> game);
    // A person sat down at the table: idle bots of the room take its free seats.
    void seatBots(Room &room, int table);

signals:
    // A member entered a room (room > 0) or left the rooms (room 0).
    void presenceChanged(qint64 memberId, const QString &nick, int room);

private:
    ServerConfig config_;
    Storage storage_;
    LoginGuard guard_;
    QList<Room *> rooms_;
    std::unique_ptr<FriendsServer> friends_;
    std::unique_ptr<WebServer> web_;
    std::unique_ptr<BotCrew> bots_;
    std::unique_ptr<TableGame> tileGame_;
    std::unique_ptr<TableGame> cardGame_;
    QHash<QString, Session *> online_;
    QSet<int> numbersInUse_;
    QTimer outsideChanges_;
    qint64 dataVersion_ = 0;
    int nextNumber_ = 1;
};
