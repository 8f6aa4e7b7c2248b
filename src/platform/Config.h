// Values the program reads from its settings file, with the environment's overrides.
#pragma once

#include "protocol/Handshake.h"

#include <QString>
#include <QUrl>

struct Config {
    QUrl webBase = QUrl(QStringLiteral("http://127.0.0.1:8080/"));   // the service's web server, ends with '/'
    HandshakeRule handshake;
    QString ipLookupSite = QStringLiteral("https://ipinfo.io");
    int webTimeoutMs = 15000;
    quint16 friendsPort = 8888;   // the friends server, on the room server's host

    // Reads [Web] BaseUrl, TimeoutMs, IpLookupSite, [Friends] Port and [Handshake] Multiplier, Addend; the environment
    // variable GEDIKHAN_WEB_URL overrides the base address.
    static Config load(const QString &settingsFile);

    // An address on the service's web server; path is relative ("yicon/3.gif").
    QUrl webUrl(const QString &path) const;
    // The base address as text, with its trailing '/'.
    QString webText() const { return webBase.toString(); }
};
