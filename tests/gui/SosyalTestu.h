// A client logged in to a fake room server, with a fake friends server on another port, for tests
// of the friend list, the private windows and the invitations.
#pragma once

#include "SalonTestu.h"

#include "platform/HtmlView.h"
#include "platform/WebPage.h"
#include "protocol/ClientSocket.h"
#include "social/ArkadasSunucusu.h"
#include "social/OzelMesajlar.h"
#include "social/Tfrmozel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>

class SosyalTestu : public SalonTestu {
protected:
    static constexpr QChar F = QChar(0x08);
    static constexpr QChar R = QChar(0x07);
    static constexpr QChar S6 = QChar(0x06);

    void SetUp() override
    {
        SalonTestu::SetUp();
        h.services.config.friendsPort = arkadas.port();
        ark = salon->arkadaslar.get();
        ozel = salon->ozelMesajlar.get();
    }

    // A member record of ":100": nick, points, table, number, sex, level, colours, icon, avatar.
    static QString uye(const QString &nick, int id, int yetki = 0, int sex = 1)
    {
        return nick + F + QStringLiteral("1500") + F + QStringLiteral("0") + F + QString::number(id) + F
               + QString::number(sex) + F + QString::number(yetki) + F + QStringLiteral("255") + F
               + QString::number(yetki ? yetki + 2 : sex) + F + QStringLiteral("16711680") + F + QStringLiteral("0") + F
               + QStringLiteral("0");
    }
    // A friend record: nick, icon, online, room, slot, id.
    static QString kayit(const QString &nick, int ikon, bool bagli, int salonNo, int slot, int id)
    {
        return nick + S6 + QString::number(ikon) + S6 + (bagli ? QStringLiteral("1") : QStringLiteral("0")) + S6
               + QString::number(salonNo) + S6 + QString::number(slot) + S6 + QString::number(id);
    }

    // Connects the friends connection and waits for its login line.
    QByteArray baglan()
    {
        ark->btnarkadasClick();
        ark->btnarkbaglanClick();
        if (!arkadas.waitForClient())
            return {};
        return arkadas.waitForLine(":010");
    }
    // Sends a line from the friends server and waits until the client has handled it: a notice
    // line follows it and shows in the room chat.
    void arkGonder(const QString &line)
    {
        const QString isaret = QStringLiteral("ark-isaret-%1").arg(++arkSayaci_);
        arkadas.sendLine(line);
        arkadas.sendLine(QStringLiteral(":300 ") + isaret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(isaret); }, 5000))
            << line.toStdString();
    }
    // A line the client is to drop with the rest of its batch: it goes alone, and the marker that
    // shows it was handled goes after it, again if it met the bad line in one batch.
    void kotuGonder(const QString &line)
    {
        server.sendLine(line);
        for (int i = 0; i < 10; ++i) {
            const QString isaret = QStringLiteral("kotu-isaret-%1").arg(++arkSayaci_);
            server.sendLine(QStringLiteral(":900 126") + F + isaret);
            if (QTest::qWaitFor([&] { return salon->g_salon_oyun_ayar == isaret; }, 500))
                return;
        }
        ADD_FAILURE() << "no marker after " << line.toStdString();
    }
    void kotuArkGonder(const QString &line)
    {
        arkadas.sendLine(line);
        for (int i = 0; i < 10; ++i) {
            const QString isaret = QStringLiteral("ark-kotu-isaret-%1").arg(++arkSayaci_);
            arkadas.sendLine(QStringLiteral(":300 ") + isaret);
            if (QTest::qWaitFor([&] { return salon->chatbrowser->plainText().contains(isaret); }, 500))
                return;
        }
        ADD_FAILURE() << "no marker after " << line.toStdString();
    }
    // The client's lines to the room server since the last call that start with one of the
    // prefixes. A ":PING" of the client's own goes last: once it has arrived, so has all before it.
    QList<QByteArray> gidenler(std::initializer_list<const char *> onekler)
    {
        salon->Veri_Gonder(QStringLiteral(":PING"));
        EXPECT_FALSE(server.waitForLine(":PING").isEmpty());
        QList<QByteArray> out;
        for (const QByteArray &line : server.lines())
            if (std::any_of(onekler.begin(), onekler.end(), [&](const char *onek) { return line.startsWith(onek); }))
                out.append(line);
        server.clearLines();
        return out;
    }

    // The bytes of a line as the client sends it to the friends server.
    static QByteArray arkSatir(const QString &text) { return wire::encode(text); }

    QStringList arkadaslar() const
    {
        QStringList out;
        for (int i = 0; i < ark->lstviewfriends->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = ark->lstviewfriends->topLevelItem(i);
            out << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2)
                       + QLatin1Char('|') + item->text(3);
        }
        return out;
    }

    FakeFriendsServer arkadas;
    ArkadasSunucusu *ark = nullptr;
    OzelMesajlar *ozel = nullptr;

private:
    int arkSayaci_ = 0;
};
