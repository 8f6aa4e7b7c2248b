/*
 * Turns the program's arguments into a ServerConfig, starting from the defaults the struct carries
 * and overriding one of them only when its option is given. parseCommandLine registers every
 * option with a QCommandLineParser, parses, then reads the values in a fixed order through
 * readNumber, which range-checks one option and leaves its target alone when the option is absent.
 * The first bad value returns at once with a message in result.error, and the config may then be
 * only partly filled. resolvedDatabasePath supplies the default database file when no --db path
 * was given.
 */
#include "ServerConfig.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

QString ServerConfig::resolvedDatabasePath() const
{
    // An explicit --db path is returned exactly as given, relative or not; otherwise the file is
    // placed in a Gedikhan folder under the platform's generic data location, which is only named
    // here and not created.
    if (!databasePath.isEmpty())
        return databasePath;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Gedikhan");
    return folder + QStringLiteral("/gedikhan-server.sqlite");
}

namespace {

// Range-checks one numeric option. An absent option is not an error and leaves *out as the caller
// preloaded it. A non-number or a value outside [low, high] writes a message with the option's
// first name and returns false, and *out is left unchanged then too. Example: --rooms 0 with the
// range 1 to 100 gives "--rooms wants a number from 1 to 100".
bool readNumber(const QCommandLineParser &parser, const QCommandLineOption &option, qint64 low, qint64 high,
                qint64 *out, QString *error)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    if (!ok || value < low || value > high) {
        *error = QStringLiteral("--%1 wants a number from %2 to %3").arg(option.names().constFirst()).arg(low).arg(high);
        return false;
    }
    *out = value;
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, QString *helpText)
{
    CommandLine result;
    ServerConfig &c = result.config;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The local Gedikhan service: web server, room servers, friends server and bots in one process."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address to listen on and to name in the room list (default 127.0.0.1)."), QStringLiteral("address"), c.host);
    const QCommandLineOption webPort(QStringLiteral("web-port"), QStringLiteral("Port of the web server (default 8080)."), QStringLiteral("port"));
    const QCommandLineOption firstRoomPort(QStringLiteral("first-room-port"), QStringLiteral("Port of the first room server; the others follow it (default 7001)."), QStringLiteral("port"));
    const QCommandLineOption rooms(QStringLiteral("rooms"), QStringLiteral("Number of rooms (default 4)."), QStringLiteral("N"));
    const QCommandLineOption friendsPort(QStringLiteral("friends-port"), QStringLiteral("Port of the friends server (default 8888)."), QStringLiteral("port"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The SQLite database (default: gedikhan-server.sqlite in the user's data folder)."), QStringLiteral("path"));
    const QCommandLineOption bots(QStringLiteral("bots"), QStringLiteral("Bot members per room (default 3)."), QStringLiteral("N"));
    const QCommandLineOption botPace(QStringLiteral("bot-pace"), QStringLiteral("Mean seconds between a bot's own actions; 0 keeps bots quiet except for answers (default 20)."), QStringLiteral("seconds"));
    const QCommandLineOption noBotSeats(QStringLiteral("no-bot-seats"), QStringLiteral("Bots do not take the free seats of a table a person sits down at."));
    const QCommandLineOption botThink(QStringLiteral("bot-think"), QStringLiteral("Milliseconds a bot takes over its move in a game (default 900)."), QStringLiteral("ms"));
    const QCommandLineOption dealSeed(QStringLiteral("deal-seed"), QStringLiteral("Shuffle the tiles with a repeatable generator started from this number, one per table (tests, demonstrations); without it deals are secure random."), QStringLiteral("n"));
    const QCommandLineOption multiplier(QStringLiteral("handshake-multiplier"), QStringLiteral("Multiplier of the login handshake rule (default 7)."), QStringLiteral("n"));
    const QCommandLineOption addend(QStringLiteral("handshake-addend"), QStringLiteral("Addend of the login handshake rule (default 3)."), QStringLiteral("n"));
    const QCommandLineOption loginRate(QStringLiteral("login-rate"), QStringLiteral("Login attempts per minute allowed from one address (default 60, bursts of 20)."), QStringLiteral("n"));
    const QCommandLineOption registerRate(QStringLiteral("register-rate"), QStringLiteral("New members per hour allowed from one address (default 6, bursts of 3)."), QStringLiteral("n"));
    const QCommandLineOption ping(QStringLiteral("ping-interval"), QStringLiteral("Seconds between keep-alive lines to the clients (default 60)."), QStringLiteral("seconds"));
    // The nick is the value of --set-level; the level comes as the positional argument declared
    // below.
    const QCommandLineOption setLevel(QStringLiteral("set-level"), QStringLiteral("Set the privilege level (0 to 9) of a member in the database and exit."), QStringLiteral("nick> <level"));
    for (const auto *option : {&host, &webPort, &firstRoomPort, &rooms, &friendsPort, &db, &bots, &botPace, &noBotSeats,
                               &botThink, &dealSeed, &multiplier, &addend, &loginRate, &registerRate, &ping, &setLevel})
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("level"), QStringLiteral("With --set-level: the new level."), QStringLiteral("[level]"));

    // The help text is produced before parsing, so the caller has it even when the arguments fail
    // to parse.
    if (helpText)
        *helpText = parser.helpText();
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // --help and --version return the default config with an empty error; printing is left to
    // main.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))
        return result;

    c.host = parser.value(host);
    // Only literal IPv4 or IPv6 addresses pass. A host name such as localhost gives a null
    // QHostAddress and is refused.
    if (QHostAddress(c.host).isNull()) {
        result.error = QStringLiteral("--host wants an IP address");
        return result;
    }
    qint64 n = 0;
    QString &e = result.error;
    // Each read first copies the current default into n, so an absent option writes the default
    // back. The quint16 cast after it loses nothing, because readNumber has bounded n to 1..65535.
    if (!readNumber(parser, webPort, 1, 65535, &(n = c.webPort), &e)) return result;
    c.webPort = quint16(n);
    if (!readNumber(parser, firstRoomPort, 1, 65535, &(n = c.firstRoomPort), &e)) return result;
    c.firstRoomPort = quint16(n);
    if (!readNumber(parser, rooms, 1, 100, &(n = c.rooms), &e)) return result;
    c.rooms = int(n);
    // The rooms take consecutive ports starting at firstRoomPort. Example: --first-room-port 65530
    // with --rooms 10 needs ports up to 65539, so it is refused.
    if (c.firstRoomPort + c.rooms - 1 > 65535) {
        e = QStringLiteral("the room ports run past 65535");
        return result;
    }
    if (!readNumber(parser, friendsPort, 1, 65535, &(n = c.friendsPort), &e)) return result;
    c.friendsPort = quint16(n);
    if (!readNumber(parser, bots, 0, 20, &(n = c.botsPerRoom), &e)) return result;
    c.botsPerRoom = int(n);
    // The option is in seconds but the field is in milliseconds. The default 20000 ms becomes n =
    // 20, and an absent option turns back into 20 * 1000 = 20000.
    n = c.botPaceMs / 1000;
    if (!readNumber(parser, botPace, 0, 3600, &n, &e)) return result;
    c.botPaceMs = int(n * 1000);
    c.botsFillTables = !parser.isSet(noBotSeats);
    if (!readNumber(parser, botThink, 0, 60000, &(n = c.botThinkMs), &e)) return result;
    c.botThinkMs = int(n);
    // Without --deal-seed the optional stays empty. The upper bound keeps the parsed value
    // non-negative before the unsigned cast.
    if (parser.isSet(dealSeed)) {
        if (!readNumber(parser, dealSeed, 0, std::numeric_limits<qint64>::max(), &n, &e)) return result;
        c.dealSeed = quint64(n);
    }
    if (!readNumber(parser, multiplier, 0, 1000000, &(n = c.handshake.multiplier), &e)) return result;
    c.handshake.multiplier = n;
    if (!readNumber(parser, addend, 0, 1000000, &(n = c.handshake.addend), &e)) return result;
    c.handshake.addend = n;
    if (!readNumber(parser, loginRate, 1, 100000, &(n = c.loginPerMinute), &e)) return result;
    c.loginPerMinute = int(n);
    if (!readNumber(parser, registerRate, 1, 100000, &(n = c.registerPerHour), &e)) return result;
    c.registerPerHour = int(n);
    // The burst never exceeds the hourly rate. Example: --register-rate 1 lowers the default burst
    // of 3 to 1.
    c.registerBurst = std::min(c.registerBurst, c.registerPerHour);
    // The same seconds round trip as the bot pace: 60000 ms becomes 60, and the option's range of
    // 1..3600 excludes 0.
    n = c.pingIntervalMs / 1000;
    if (!readNumber(parser, ping, 1, 3600, &n, &e)) return result;
    c.pingIntervalMs = int(n * 1000);
    if (parser.isSet(db))
        c.databasePath = parser.value(db);

    if (parser.isSet(setLevel)) {
        const QStringList rest = parser.positionalArguments();
        bool ok = false;
        // Exactly one positional argument must be present and parse as a number. A missing or
        // extra argument leaves ok false and falls into the usage error.
        const int level = rest.size() == 1 ? rest.constFirst().toInt(&ok) : -1;
        if (!ok || level < 0 || level > 9) {
            e = QStringLiteral("usage: --set-level NICK LEVEL (level 0 to 9)");
            return result;
        }
        result.setLevel = std::make_pair(parser.value(setLevel), level);
    } else if (!parser.positionalArguments().isEmpty()) {
        e = QStringLiteral("unexpected argument: ") + parser.positionalArguments().constFirst();
    }
    return result;
}
