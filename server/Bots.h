// Bot members that keep the rooms lively. Each bot is an ordinary client of a room server over a
// loopback connection: it greets, answers the challenge, logs in with its own account and then
// speaks the same protocol as the client, so it goes through every check a person goes through.
#pragma once

#include "LineReader.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <map>
#include <memory>

class Room;
class Service;

class Bot : public QObject {
    Q_OBJECT
public:
    Bot(Service &service, QString host, quint16 port, QString nick, QString password, int paceMs, quint32 seed);
    ~Bot() override;

    void connectToRoom();
    bool inRoom() const { return inRoom_; }
    const QString &nick() const { return nick_; }
    int id() const { return id_; }

    // One step of the bot's own life; the timer calls it, tests may too.
    void act();
    quint16 port() const { return port_; }
    // In the room, at no table and not on the way to one.
    bool idle() const;
    // Asks for this seat of this table; asking tells whether that question is still open.
    void sitAt(int table, int seat);
    bool asking(int table, int seat) const;

private:
    void onLine(const QString &line);
    void send(const QString &line);
    void say(const QString &text);
    void answer(int from, const QString &nick, const QString &text);
    void scheduleNext();
    void tableStep();
    void leaveAndReturn();

    Service &service_;
    QString host_;
    quint16 port_;
    QString nick_;
    QString password_;
    int paceMs_;
    QRandomGenerator random_;
    QTcpSocket socket_;
    LineReader reader_;
    QTimer timer_;
    bool inRoom_ = false;
    bool returning_ = false;
    int id_ = 0;
    int table_ = 0;
    int askedTable_ = 0;             // a seat asked for and not answered yet
    int askedSeat_ = 0;
    QElapsedTimer askedAt_;
    bool playing_ = false;   // a game runs at the bot's table
    int answers_ = 0;
    std::map<int, QString> members_;             // member number -> nick
    std::map<int, QList<int>> tableSeats_;       // table -> member numbers in seats 1 to 4
    std::map<int, int> tableKinds_;
};

class BotCrew : public QObject {
    Q_OBJECT
public:
    explicit BotCrew(Service &service, QObject *parent = nullptr);
    ~BotCrew() override;

    // Makes sure every bot has an account with a fresh password and sends them into their rooms.
    void start();
    const std::vector<std::unique_ptr<Bot>> &bots() const { return bots_; }
    // Idle bots of that room take the table's free seats, one after the other.
    void fillTable(Room &room, int table);

private:
    Service &service_;
    std::vector<std::unique_ptr<Bot>> bots_;
};
