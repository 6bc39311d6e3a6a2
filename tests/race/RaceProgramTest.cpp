// The endless race as the program runs it: straight into "Gameplay", driven by the autopilot.
#include <gtest/gtest.h>

#include "support/PngPixels.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

TEST(RaceProgramTest, AnAutopilotScriptDrivesTheRaceScene) {
    test::TempFolder data;
    test::TempFolder scripts;
    const auto shot = data.path() / "race.png"; // in the run's own folder, not where the test runs
    scripts.Write("race.txt", "expect-scene Gameplay\nautopilot on\nwait 30\nexpect-visible PlayerVehicle\n"
                              "screenshot " + shot.string() + "\nautopilot off\nquit\n");
    const auto run = test::RunProgram({"--headless", "--seed", "5", "--scene", "Gameplay", "--data-dir", data.path().string(),
                                       "--window", "640x360", "--script", (scripts.path() / "race.txt").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    test::PngPixels png(shot.string());
    ASSERT_TRUE(png.loaded()) << shot;
    EXPECT_EQ(png.width(), 640);
    EXPECT_EQ(png.height(), 360);
    EXPECT_NE(png.Rgb(320, 40), png.Rgb(320, 300)) << "the track is drawn, not a blank screen";
}

} // namespace
