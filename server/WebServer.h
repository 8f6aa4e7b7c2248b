// The service's web server: the lists the client loads at start (top 10, rooms, radios), the
// pictures chat refers to, and the small pages the client shows or opens.
#pragma once

#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QString>

class Service;
class WebListener;
struct LoginResult;

struct Radio {
    QString name;
    QString stream;    // the address the radio player page plays
    QString request;   // the request-line page
};

class WebServer : public QObject {
    Q_OBJECT
public:
    explicit WebServer(Service &service, QObject *parent = nullptr);
    ~WebServer() override;

    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return port_; }
    const WebListener *listener() const { return listener_; }
    QString base() const;   // "http://host:port/"
    const QList<Radio> &radios() const { return radios_; }

    // The bodies of the three lists, as the client reads them.
    QByteArray topTen() const;
    QByteArray roomList() const;
    QByteArray radioList() const;
    // Where uploaded table advertisements are kept (next to the database).
    QString uploadFolder() const;

private:
    void routes();
    QHttpServerResponse tableRecordPage(const LoginResult &login, const QString &what) const;
    // A table advertisement picture from a manager: a picture of at most 512 KB, stored under a
    // name of the service's own making; the managers look at it before it is shown.
    QHttpServerResponse bannerUpload(const LoginResult &login, const QByteArray &picture) const;

    Service &service_;
    QHttpServer http_;
    WebListener *listener_ = nullptr;   // owned by http_
    QList<Radio> radios_;
    quint16 port_ = 0;
};
