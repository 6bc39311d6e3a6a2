// The brivex program as a player or a script runs it.
#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;
using test::RunProgram;

namespace {

TEST(ProgramTest, HelpAndBadValues) {
    const auto help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: brivex"), std::string::npos);

    // "big" has no WIDTHxHEIGHT form. The message goes to the error output, while the help that
    // was asked for goes to the normal output with status 0.
    const auto bad = RunProgram({"--window", "big"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--window must be WIDTHxHEIGHT"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Usage: brivex"), std::string::npos) << "the usage follows the message";
}

TEST(ProgramTest, WithoutADisplaySuggestsHeadless) {
    test::TempFolder data;
    // DISPLAY and WAYLAND_DISPLAY lead to a display server, and SDL_VIDEODRIVER can pick a driver
    // that needs none. Any of them could let the game start on the machine running the test.
    const auto run = RunProgram({"--data-dir", data.path().string()}, {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless --data-dir \"$(mktemp -d)\""), std::string::npos)
        << "the suggested run keeps off the player's save: " << run.err;
}

TEST(ProgramTest, HeadlessRunStopsAfterItsFrames) {
    test::TempFolder data;
    // No script is there to quit the run, so --frames is what ends it. The fixture art keeps the
    // result apart from changes to the game's own art.
    const auto run = RunProgram({"--headless", "--frames", "30", "--seed", "7", "--data-dir", data.path().string()},
                                {"BRIVEX_ASSETS=" + test::FixtureAssets().string()});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(ProgramTest, UnknownSceneIsABadValue) {
    test::TempFolder data;
    const auto run = RunProgram({"--headless", "--frames", "1", "--scene", "Nowhere", "--data-dir", data.path().string()},
                                {"BRIVEX_ASSETS=" + test::FixtureAssets().string()});
    EXPECT_EQ(run.status, 2);
    // The quotes are part of the text looked for: the message must repeat the name as it was
    // given.
    EXPECT_NE(run.err.find("\"Nowhere\""), std::string::npos) << run.err;
}

TEST(ProgramTest, CheckAssetsPassesOnGoodArtAndNamesWhatIsBroken) {
    const auto good = RunProgram({"--check-assets"}, {"BRIVEX_ASSETS=" + test::FixtureAssets().string()});
    EXPECT_EQ(good.status, 0) << good.err;
    // These counts belong to the fixture art and have to be changed along with it.
    EXPECT_NE(good.out.find("5 sprites (5 rasterised)"), std::string::npos) << good.out;

    test::TempFolder assets;
    // One entry points at a file that exists and the other at gone.svg, which is never written.
    // Exactly one problem must be reported, under the sprite's address, so the good entry is not
    // counted.
    assets.Write("art/x/ok.svg", test::SquareSvg(10, 10));
    assets.Write("art/x/manifest.json",
                 R"({"sprites": [{"address": "fine", "file": "ok.svg"}, {"address": "items_gone", "file": "gone.svg"}]})");
    const auto bad = RunProgram({"--check-assets"}, {"BRIVEX_ASSETS=" + assets.path().string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("items_gone"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("1 problem found"), std::string::npos) << bad.err;
}

} // namespace

// No asset folder is set here, so the check runs on the art the program finds by default. Looking
// for the bare word "problem" catches a report with any count.
TEST(ProgramTest, TheGamesOwnArtPassesTheAssetCheck) {
    const auto run = RunProgram({"--check-assets"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("problem"), std::string::npos) << run.err;
}
