// The real local service, started inside a test on free loopback ports with an in-memory
// database, cheap password hashes and no bots unless asked. Header only: only the suites that
// link gedikhan_server_core include it.
#pragma once

#include "Passwords.h"
#include "Room.h"
#include "Service.h"
#include "WebServer.h"

#include <memory>

struct LocalService {
    explicit LocalService(int bots = 0, int rooms = 2)
    {
        config.host = QStringLiteral("127.0.0.1");
        config.webPort = 0;
        config.firstRoomPort = 0;
        config.friendsPort = 0;
        config.rooms = rooms;
        config.databasePath = QStringLiteral(":memory:");
        config.cheapPasswordHash = true;
        config.botsPerRoom = bots;
        config.botPaceMs = 0;
        config.loginBurst = 1000;
        config.loginPerMinute = 100000;
        config.registerBurst = 1000;
        config.registerPerHour = 100000;
    }
    bool start()
    {
        service = std::make_unique<Service>(config);
        return service->start(&error);
    }
    Room &room(int k = 0) const { return *service->rooms().at(k); }
    quint16 roomPort(int k = 0) const { return room(k).port(); }
    QString webBase() const { return service->web()->base(); }

    ServerConfig config;
    std::unique_ptr<Service> service;
    QString error;
};
