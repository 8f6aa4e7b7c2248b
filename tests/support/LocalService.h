// The real local service, started inside a test on free loopback ports with an in-memory
// database, cheap password hashes and no bots unless asked. Header only: only the suites that
// link gedikhan_server_core include it.
#pragma once

#include "LineClient.h"
#include "Passwords.h"
#include "Room.h"
#include "Service.h"
#include "WebServer.h"

#include <gtest/gtest.h>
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

    // A member with the tests' password, kTestPassword, at the level; returns its number (0 when
    // the nick is taken).
    static constexpr const char *kTestPassword = "parola1";
    qint64 addMember(const QString &nick, int level = 0) const
    {
        Member m;
        m.nick = nick;
        m.passwordHash = passwords::hash(QLatin1String(kTestPassword), true);
        m.level = level;
        return service->storage().addMember(m);
    }
    // Registers the nick at the level and logs it in to room k over c; returns the member number
    // the room gave it, once the room's opening lines have come.
    int enter(LineClient &c, const QString &nick, int level = 0, int k = 0) const
    {
        addMember(nick, level);
        const bool in = c.connectTo(roomPort(k))
                        && c.login(nick, QLatin1String(kTestPassword)).startsWith(QLatin1String(":012"));
        EXPECT_TRUE(in) << qPrintable(nick) << " was not let in";
        if (!in)
            return -1;
        const int id = Veri_Parcala(c.payload(QStringLiteral(":104 ")), wire::kAlanAyraci).number(10);
        EXPECT_FALSE(c.waitFor(QStringLiteral(":900 101")).isEmpty()) << qPrintable(nick) << " got no opening lines";
        return id;
    }

    ServerConfig config;
    std::unique_ptr<Service> service;
    QString error;
};
