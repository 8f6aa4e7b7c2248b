// A client logged in to a fake room server, for tests of what the room window does with the
// server's lines and what it sends.
#pragma once

#include "ClientHarness.h"
#include "lobby/Tfrmsalon.h"
#include "protocol/Wire.h"

#include <QTest>
#include <gtest/gtest.h>

class SalonTestu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.login(server));
        salon = h.w->frmsalon;
        server.clearLines();
    }

    // Sends a line and waits until the room window has handled it: a marker line (:900 126)
    // follows it and its effect shows.
    void gonder(const QString &line)
    {
        const QString isaret = QStringLiteral("isaret-%1").arg(++isaretSayaci_);
        server.sendLine(line);
        server.sendLine(QStringLiteral(":900 126") + wire::kAlanAyraci + isaret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return salon->g_salon_oyun_ayar == isaret; }, 5000)) << line.toStdString();
    }

    // The bytes of a line as the client sends it to the room server.
    static QByteArray satir(const QString &text) { return wire::encode(text + QStringLiteral("\t")); }

    FakeRoomServer server;
    ClientHarness h;
    Tfrmsalon *salon = nullptr;

private:
    int isaretSayaci_ = 0;
};
