// The service's command line.
#include "ServerConfig.h"

#include <gtest/gtest.h>

namespace {

// Builds an argv-style list for parseCommandLine: a fixed program name fills slot zero as a real
// argv would, then each argument up to the terminating nullptr follows, decoded as UTF-8. An array
// holding only nullptr therefore yields just the program name, so every default applies.
CommandLine parse(const char *const *args)
{
    QStringList list{QStringLiteral("gedikhan-server")};
    for (; *args; ++args)
        list << QString::fromUtf8(*args);
    return parseCommandLine(list);
}

TEST(SunucuKomutSatiri, DefaultsAndOptions)
{
    const char *none[] = {nullptr};
    const CommandLine plain = parse(none);
    EXPECT_TRUE(plain.error.isEmpty());
    EXPECT_EQ(plain.config.webPort, 8080);
    EXPECT_EQ(plain.config.firstRoomPort, 7001);
    EXPECT_EQ(plain.config.friendsPort, 8888);
    EXPECT_FALSE(plain.config.dealSeed.has_value()) << "deals are secure random unless a seed is given";
    EXPECT_TRUE(plain.config.resolvedDatabasePath().endsWith(QLatin1String("/Gedikhan/gedikhan-server.sqlite")));

    // The seed 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so the exact
    // quint64 comparison below fails if parsing passes the value through floating point.
    const char *some[] = {"--web-port", "9090", "--rooms", "6", "--bots", "0", "--bot-pace", "2", "--db", "/tmp/x.sqlite",
                          "--handshake-multiplier", "11", "--deal-seed", "9007199254740993", nullptr};
    const CommandLine c = parse(some);
    ASSERT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    EXPECT_EQ(c.config.webPort, 9090);
    EXPECT_EQ(c.config.rooms, 6);
    EXPECT_EQ(c.config.botsPerRoom, 0);
    // --bot-pace 2 comes back as 2000, so the option is read in seconds and stored in
    // milliseconds.
    EXPECT_EQ(c.config.botPaceMs, 2000);
    EXPECT_EQ(c.config.resolvedDatabasePath(), QStringLiteral("/tmp/x.sqlite"));
    EXPECT_EQ(c.config.handshake.multiplier, 11);
    EXPECT_EQ(c.config.dealSeed, std::optional<quint64>(9007199254740993ULL));
    EXPECT_FALSE(c.setLevel.has_value());
}

TEST(SunucuKomutSatiri, SetLevelAndMistakes)
{
    const char *level[] = {"--set-level", "ali", "4", nullptr};
    const CommandLine c = parse(level);
    ASSERT_TRUE(c.setLevel.has_value());
    EXPECT_EQ(c.setLevel->first, QStringLiteral("ali"));
    EXPECT_EQ(c.setLevel->second, 4);

    // Each row has five slots and uses at most four strings, so the remaining slots are zero and
    // parse stops at the first nullptr. The cases are: a level of 10, a missing level, a port
    // above 65535, zero rooms, --host with localhost, a stray positional word, two rooms starting
    // at 65535 (the second would need 65536), a negative seed and a non-numeric seed.
    const char *const bad[][5] = {
        {"--set-level", "ali", "10", nullptr}, {"--set-level", "ali", nullptr}, {"--web-port", "70000", nullptr},
        {"--rooms", "0", nullptr},              {"--host", "localhost", nullptr}, {"fazla", nullptr},
        {"--first-room-port", "65535", "--rooms", "2", nullptr}, {"--deal-seed", "-1", nullptr},
        {"--deal-seed", "yedi", nullptr},
    };
    // Every row must produce a non-empty error, and args[0] is streamed so that a failure shows
    // which case it was.
    for (const auto &args : bad)
        EXPECT_FALSE(parse(args).error.isEmpty()) << args[0];
}

} // namespace
