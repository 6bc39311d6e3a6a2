/*
 * Checks how command line arguments become options or an error. One table holds refused arguments
 * with a part of the message each must give, and the other tests cover accepted values, the
 * outermost values allowed, the scene implied by a mode, and the defaults. Each case calls
 * CommandLine::Parse on its own argument list, so no state passes between them. Limits are tested
 * from both sides, so a changed limit usually needs an edit in the refused and the accepted table
 * alike.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace brivex;

namespace {

// The expected text may stand anywhere in the error, so a row can pin only the part that matters,
// such as "at most 4 times as wide as high".
struct BadCase {
    std::vector<std::string> args;
    const char* expectedInError;
};

TEST(CommandLineTest, BadValuesAreNamed) {
    // Several rows sit just past a limit. 4096x1000 is 4.096 times as wide as high. Insets of 400
    // and 300 leave 580 of 1280 pixels, less than the 640 that make half, and 200 and 200 leave
    // 320 of 720, less than 360. The time 00:30 at +01:00 on 1 January 1970 is 23:30 UTC the day
    // before, so it falls before 1970 although its written date doesn't.
    const BadCase cases[] = {
        {{"--seed=-1"}, "--seed must be a whole number"},
        {{"--seed", "12x"}, "--seed must be a whole number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--mode", "race"}, "--mode must be endless or academy, not \"race\""},
        {{"--ads", "sometimes"}, "--ads must be ready, never or instant"},
        {{"--now", "yesterday"}, "--now must be an ISO 8601 time"},
        {{"--now", "2026-02-30T10:00:00Z"}, "--now must be an ISO 8601 time"},
        {{"--window", "1280"}, "--window must be WIDTHxHEIGHT"},
        {{"--window", "1280x"}, "--window must be WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window must be WIDTHxHEIGHT"},
        {{"--window=-1280x720"}, "--window must be WIDTHxHEIGHT"},
        {{"--safe-area", "1,2,3"}, "--safe-area must be four pixel insets"},
        {{"--safe-area", "1,2,3,4,"}, "--safe-area must be four pixel insets"},
        {{"--safe-area", "1,-2,3,4"}, "--safe-area must be four pixel insets"},
        {{"--safe-area", "10000,10000,10000,10000"}, "--safe-area insets must be at most 1920 pixels each"},
        {{"--safe-area", "400,0,300,0", "--window", "1280x720"}, "--safe-area must leave at least half of the window"},
        {{"--window", "1280x720", "--safe-area", "0,200,0,200"}, "--safe-area must leave at least half of the window"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option \"--headless\""},
        {{"--seed", "-1"}, "--seed needs a value, not the option \"-1\" (write --seed=VALUE"},
        {{"--script", "-"}, "--script needs a value, not the option \"-\""},
        {{"--mode", std::string(100000, 'x')}, "--mode must be endless or academy, not \"xxx"},
        {{"--frames", "0"}, "--frames must be a whole number of 1 or more"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{std::string(100000, '-')}, "unknown option \"---"},
        {{"race.txt"}, "unexpected argument \"race.txt\""},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--stats=on"}, "--stats takes no value (it is a switch: write --stats alone), not \"on\""},
        {{"--headless", "--scene"}, "--scene needs a value"},
        {{"--now", "2300-01-01T00:00:00Z"}, "--now must lie in the years 1970 to 2200"},
        {{"--now", "2201-01-01T00:00:00Z"}, "--now must lie in the years 1970 to 2200"},
        {{"--now", "1969-12-31T23:59:59Z"}, "--now must lie in the years 1970 to 2200"},
        {{"--now", "1970-01-01T00:30:00+01:00"}, "--now must lie in the years 1970 to 2200"},
        {{"--now", "99999-01-01T00:00:00Z"}, "--now must be an ISO 8601 time"},
        {{"--window", "16384x64"}, "--window must be WIDTHxHEIGHT"},
        {{"--window", "7681x4320"}, "--window must be WIDTHxHEIGHT"},
        {{"--window", "4096x1000"}, "at most 4 times as wide as high"},
        {{"--window", "300x1400"}, "at most 4 times as wide as high"},
        {{"--scene", "Gameplay", "--mode", "academy"}, "--mode academy is raced in the scene \"AcademyGameplay\", not \"Gameplay\""},
        {{"--mode", "endless", "--scene", "Menu"}, "--mode endless is raced in the scene \"Gameplay\", not \"Menu\""},
    };
    for (const auto& c : cases) {
        const auto result = CommandLine::Parse(c.args);
        // Stops at the first argument list that is wrongly accepted, since there would be no error
        // text to search.
        ASSERT_FALSE(result.ok()) << c.args[0];
        EXPECT_NE(result.error.find(c.expectedInError), std::string::npos) << result.error;
        // A hostile value is quoted, not copied whole.
        EXPECT_LT(result.error.size(), 400u) << c.args[0];
    }
}

TEST(CommandLineTest, GoodValuesAreRead) {
    // Both ways of giving a value are mixed here, "--script=..." and a separate argument. The seed
    // is the largest 64-bit unsigned number, 2^64 - 1, which a signed or narrower type could not
    // hold.
    const auto result = CommandLine::Parse(
        {"--headless", "--data-dir", "/tmp/x", "--seed", "18446744073709551615", "--scene", "AcademyGameplay", "--mode",
         "academy", "--script=tests/scripts/race.txt", "--ads", "instant", "--now", "2026-12-23T23:59:30Z", "--window",
         "800x450", "--safe-area", "88,0,88,12", "--frames", "600", "--stats"});
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scene, "AcademyGameplay");
    EXPECT_EQ(o.mode, "academy");
    EXPECT_EQ(o.script, "tests/scripts/race.txt");
    EXPECT_EQ(o.ads, "instant");
    // Must stop the test when no time was read, because the next line dereferences it.
    ASSERT_TRUE(o.now);
    EXPECT_EQ(Clock::FormatIso8601(*o.now), "2026-12-23T23:59:30Z");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 450);
    EXPECT_EQ(o.safeArea, (SafeAreaInsets{88, 0, 88, 12}));
    EXPECT_EQ(o.frames, 600);
    // Switches that were not given stay off, even with many other options present.
    EXPECT_FALSE(o.checkAssets);
    EXPECT_FALSE(o.help);
}

TEST(CommandLineTest, EdgesOfTheClockAndTheScreenAreAccepted) {
    // These values lie on or near the limits and must pass. 4000x1000 is exactly 4 times as wide
    // as high. Insets of 600 left and 40 right leave 640 of 1280 pixels, and 180 at top and bottom
    // leave 360 of 720, exactly half each way.
    const std::vector<std::vector<std::string>> good = {
        {"--now", "1970-01-01T00:00:00Z"}, {"--now", "2200-12-31T23:59:59Z"}, {"--window", "4000x1000"},
        {"--window", "7680x4320"},         {"--window", "64x64"},             {"--window", "1000x4000"},
        {"--safe-area", "1920,0,0,1920"},  {"--window", "1280x720", "--safe-area", "600,180,40,180"}};
    for (const auto& args : good) EXPECT_TRUE(CommandLine::Parse(args).ok()) << args[1];
    // A value that begins with "-" is given after "=".
    EXPECT_EQ(CommandLine::Parse({"--data-dir=-odd-folder"}).options.dataDir, "-odd-folder");
}

TEST(CommandLineTest, AModeAloneOpensTheRaceOfThatMode) {
    const std::pair<const char*, const char*> cases[] = {{"endless", "Gameplay"}, {"academy", "AcademyGameplay"}};
    for (const auto& [mode, scene] : cases) {
        const auto result = CommandLine::Parse({"--mode", mode});
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.options.scene, scene);
        // Naming the scene as well is allowed when it matches the mode; the refused table holds
        // the pairs that don't match.
        EXPECT_TRUE(CommandLine::Parse({"--scene", scene, "--mode", mode}).ok());
    }
}

TEST(CommandLineTest, DefaultsAndFlags) {
    // An empty argument list is valid and leaves the defaults in place.
    const auto none = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.seed);
    EXPECT_EQ(none.options.ads, "ready");
    // Zero frames can only mean that the option was not given, since "--frames 0" is refused.
    EXPECT_EQ(none.options.frames, 0);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).options.help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).options.help);
    EXPECT_TRUE(CommandLine::Parse({"--check-assets"}).options.checkAssets);
    EXPECT_NE(CommandLine::Usage().find("--safe-area L,T,R,B"), std::string::npos);
}

} // namespace
