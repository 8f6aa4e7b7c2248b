// Everything the service can be told on its command line, with the defaults it runs with.
#pragma once

#include "protocol/Handshake.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

// What the web server allows one peer and everyone together.
struct WebLimits {
    int connectionsPerAddress = 64;
    int connections = 512;
    int requestTimeoutMs = 30000;   // from the connection, or the last answer, to the next answer
    qint64 maxBody = 16 * 1024;     // the largest form the pages take
    qint64 maxHead = 16 * 1024;     // request line and headers
};

struct ServerConfig {
    QString host = QStringLiteral("127.0.0.1");   // where the servers listen and what the room list names
    quint16 webPort = 8080;
    quint16 firstRoomPort = 7001;
    int rooms = 4;
    quint16 friendsPort = 8888;
    QString databasePath;                          // empty: the user's data folder
    HandshakeRule handshake;                       // the login rule shared with the client

    int botsPerRoom = 3;
    int botPaceMs = 20000;     // mean pause between a bot's own actions; 0: bots only answer
    bool botsFillTables = true;    // idle bots of the room take the free seats when a person sits down
    int botSeatDelayMs = 700;      // how long after that they sit down, one after the other
    int botThinkMs = 900;      // how long the service takes over a bot's move in a game
    // Tiles are shuffled by libsodium's secure generator; with a seed, by a repeatable generator per
    // table started from it, so that a run with the same seed and the same moves deals the same hands.
    std::optional<quint64> dealSeed;
    int pingIntervalMs = 60000;
    int idleTimeoutMs = 300000;      // a session that sends nothing for this long is closed
    int loginTimeoutMs = 30000;      // from connect to an accepted login
    int roomCapacity = 100;
    WebLimits web;

    // Login attempts per peer address: a bucket of loginBurst attempts refilled at loginPerMinute.
    int loginBurst = 20;
    int loginPerMinute = 60;
    // Wrong passwords for a nick from one address before the nick is locked there for nickLockMs.
    int nickFailures = 5;
    int nickLockMs = 300000;
    // New members per peer address: a bucket of registerBurst refilled at registerPerHour.
    int registerBurst = 3;
    int registerPerHour = 6;

    // Cost of the password hash (libsodium's interactive limits unless told otherwise).
    bool cheapPasswordHash = false;

    // The database file to use: databasePath, or the default in the user's data folder.
    QString resolvedDatabasePath() const;
};

// The command line, read once. A --set-level request is carried out by main and ends the program.
struct CommandLine {
    ServerConfig config;
    std::optional<std::pair<QString, int>> setLevel;   // nick, level
    QString error;                                      // set when the arguments were not usable
};

// Reads the arguments (argv[0] included). Prints nothing; --help and --version are handled by main.
CommandLine parseCommandLine(const QStringList &arguments, QString *helpText = nullptr);
