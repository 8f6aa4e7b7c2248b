// gedikhan-server: the local service. See --help.
#include "Passwords.h"
#include "Service.h"
#include "Storage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The two ends of a socket pair: the signal handler writes to [1] and the event loop watches [0];
// both stay -1 when the pair could not be made.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Writing one byte is all the handler does, since write may be called from a signal handler;
    // the quit itself happens later in the event loop.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void logLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical and fatal messages are both printed as "error".
    const char *kind = type == QtDebugMsg ? "debug" : type == QtInfoMsg ? "info" : type == QtWarningMsg ? "warning" : "error";
    std::fprintf(stderr, "%s gedikhan-server %s: %s\n",
                 qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))), kind,
                 qPrintable(message));
}

int setLevel(const ServerConfig &config, const QString &nick, int level)
{
    // Opens its own storage without starting the service; the exit code is 1 when the database
    // cannot be opened or no member has that nick, and 0 once the level is set.
    Storage storage;
    QString error;
    if (!storage.open(config.resolvedDatabasePath(), &error)) {
        std::fprintf(stderr, "gedikhan-server: database %s: %s\n", qPrintable(config.resolvedDatabasePath()),
                     qPrintable(error));
        return 1;
    }
    if (!storage.setLevel(nick, level)) {
        std::fprintf(stderr, "gedikhan-server: no member named %s\n", qPrintable(nick));
        return 1;
    }
    std::fprintf(stdout, "%s is now at level %d\n", qPrintable(nick), level);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures of the web server are drawn without a window system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gedikhan-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.12"));
    qInstallMessageHandler(logLine);

    QString help;
    // Parsed first so help is filled in; help and version are then checked on the raw arguments,
    // so they work whatever else is wrong with the line.
    const CommandLine line = parseCommandLine(QCoreApplication::arguments(), &help);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (arguments.contains(QStringLiteral("--version")) || arguments.contains(QStringLiteral("-v"))) {
        std::fputs("gedikhan-server 1.2.12\n", stdout);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "gedikhan-server: %s\n\n%s", qPrintable(line.error), qPrintable(help));
        // Exit code 2 marks bad arguments, apart from the 1 of a failed start.
        return 2;
    }
    if (line.setLevel)
        return setLevel(line.config, line.setLevel->first, line.setLevel->second);

    // SIGTERM and SIGINT end the event loop, so the members' records are stored on the way out.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        // Only when the pair exists are handlers installed; otherwise SIGTERM and SIGINT keep
        // their default action and end the process without leaving the event loop.
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }

    auto service = std::make_unique<Service>(line.config);
    QString error;
    if (!service->start(&error)) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    const int result = QCoreApplication::exec();
    // The service is destroyed here, while the application object still exists, and only then is
    // "stopped" logged.
    service.reset();
    qInfo("stopped");
    return result;
}
