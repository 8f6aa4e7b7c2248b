// The friends server: members log in with their nick and password, get their friend list with
// each friend's state and room, hear when friends come, go and change rooms, and exchange private
// messages with friends by slot number, wherever in the service those friends are.
#pragma once

#include "LineReader.h"
#include "Storage.h"
#include "TokenBucket.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <map>

class Service;

class FriendsServer : public QObject {
    Q_OBJECT
public:
    explicit FriendsServer(Service &service, QObject *parent = nullptr);
    ~FriendsServer() override;

    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return server_.serverPort(); }
    int connected() const { return int(bySlot_.size()); }

    // Friend requests made in the rooms: remembered until answered. addRequest is false when the
    // member has asked too many members at once.
    bool addRequest(qint64 from, qint64 to);
    bool takeRequest(qint64 from, qint64 to);
    // Two members became friends (or stopped being friends): their lists are sent again.
    void friendshipChanged(qint64 a, qint64 b);

private:
    struct Client {
        QPointer<QTcpSocket> socket;
        LineReader reader{8 * 1024};
        bool checking = false;
        int slot = 0;           // 0 until logged in
        Member member;
        int room = 0;
        qint64 connectedMs = 0;
        qint64 lastHeardMs = 0;
        // Flood control of what this member sends to friends, as in the rooms.
        TokenBucket messages{3, 1};
        TokenBucket typing{4, 2};
        TokenBucket nudges{2, 0.5};
        void send(const QString &line) const;
    };

    void accept();
    void onLine(Client &c, const QString &line);
    void drop(Client &c);
    void login(Client &c, const QString &payload);
    void sendList(Client &c);
    void announce(const Client &c, const QString &code);
    QString record(const Member &m) const;
    Client *bySlot(int slot) const;
    Client *byMember(qint64 id) const;
    void tick();

    Service &service_;
    QTcpServer server_;
    std::map<QTcpSocket *, Client *> clients_;
    std::map<int, Client *> bySlot_;
    QHash<qint64, QSet<qint64>> requests_;   // asker -> asked
    QTimer ticker_;
};
