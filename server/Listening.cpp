#include "Listening.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

void listening::keepAccepting(QTcpServer &server)
{
    QObject::connect(&server, &QTcpServer::acceptError, &server, [s = &server](QAbstractSocket::SocketError error) {
        s->pauseAccepting();
        // The log would fill as fast as the port spins; one line a pause is enough.
        qWarning("port %u: cannot accept (%d), trying again in %d ms", s->serverPort(), int(error), kRetryMs);
        QTimer::singleShot(kRetryMs, s, [s] { s->resumeAccepting(); });
    });
}
