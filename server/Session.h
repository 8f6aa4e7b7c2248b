// One client connection to a room server: its bytes, its login state and, once in the room, the
// member it speaks for.
#pragma once

#include "LineReader.h"
#include "Storage.h"
#include "TokenBucket.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

class Room;

class Session : public QObject {
    Q_OBJECT
public:
    enum class State { Greeting, Challenged, Checking, InRoom, Leaving, Closed };

    Session(QTcpSocket *socket, Room &room);
    ~Session() override;

    // Sends the text and "\n" in the code page. Nothing is sent once the session is closed; a client
    // that stops reading and lets more than a few megabytes pile up is disconnected.
    void send(const QString &line);
    // Sends what is pending and then closes the connection.
    void close();
    // Closes at once.
    void abort();
    bool open() const { return state != State::Closed; }

    Room &room;
    QPointer<QTcpSocket> socket;
    LineReader reader;
    State state = State::Greeting;
    QString address;           // the peer's address, for the login limits and the logs
    QString challenge;
    QElapsedTimer sinceConnect;
    QElapsedTimer lastHeard;

    // In the room:
    int id = 0;                // member number, unique in the service while the session lasts
    Member member;
    qint64 enteredAt = 0;      // seconds since the epoch
    qint64 creditFrom = 0;     // start of the online time not yet turned into credits
    // Flood control: room chat, private messages and nudges one a second (chat with room for the two
    // lines the client's timer may let through close together), typing notices a little faster.
    TokenBucket chatTokens{2, 1};
    TokenBucket privateTokens{3, 1};
    TokenBucket typingTokens{4, 2};
    TokenBucket nudgeTokens{2, 0.5};
    bool silenced = false;
    int table = 0;             // table the member sits at (0: none) and the seat (1 to 4)
    int seat = 0;
    int watching = 0;          // table the member watches (0: none)
    int badLines = 0;

signals:
    void lineArrived(const QString &line);
    void gone();
};
