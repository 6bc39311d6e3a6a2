/*
 * Feeds frame times to FrameStats and checks the median, the share of slow frames, the panel text
 * and the summary line. The figures are tested on local instances that get their frames by hand,
 * so the counts are known exactly; the F3 test drives the one installed in the world, with queued
 * keys, world steps and pixels read from a saved picture.
 */
#include "platform/render/FrameStats.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "support/PngPixels.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

class FrameStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetService(std::make_unique<Screen>());
        input = world.SetService(std::make_unique<Input>());
        pipeline = world.SetService(std::make_unique<RenderPipeline>());
        BackendOptions options;
        options.width = 640;
        options.height = 360;
        ASSERT_TRUE(backend.Init(world, options));
        pipeline->clearColor = Color::White();
        stats = world.SetService(std::make_unique<FrameStats>(world, false));
        stats->Install();
    }

    test::TempFolder folder;
    // Members are destroyed in reverse order, so the backend goes before the world it was
    // initialised with. The raw pointers below belong to services the world owns.
    World world;
    HeadlessBackend backend;
    Input* input = nullptr;
    RenderPipeline* pipeline = nullptr;
    FrameStats* stats = nullptr;
};

TEST_F(FrameStatsTest, FiguresFollowTheFramesCounted) {
    struct Case {
        const char* what;
        std::vector<double> frameMs;
        double median, slowShare;
    };
    // A frame is slow when it takes more than 20 ms: 45.0 is one of four, giving 0.25, and of
    // 20.0, 20.0 and 20.1 just the last counts, giving 1/3.
    const Case cases[] = {
        {"steady 60 fps", {16.7, 16.6, 16.7, 16.8, 16.7}, 16.7, 0},
        {"one hitch in four", {16.7, 16.7, 45.0, 16.7}, 16.7, 0.25},
        {"20 ms is not over 20 ms", {20.0, 20.0, 20.1}, 20.0, 1.0 / 3},
        {"all slow", {33.3, 40.0, 25.0}, 33.3, 1},
    };
    for (const auto& c : cases) {
        FrameStats fresh(world, false);
        for (double ms : c.frameMs) fresh.CountFrame(ms, 2.5, 74, 3u * 1024 * 1024);
        EXPECT_NEAR(fresh.MedianFrameMs(), c.median, 0.01) << c.what;
        EXPECT_NEAR(fresh.SlowFrameShare(), c.slowShare, 1e-9) << c.what;
        const std::string summary = fresh.SummaryLine();
        EXPECT_NE(summary.find("draw calls 74"), std::string::npos) << summary;
        EXPECT_NE(summary.find("textures 3.0 MB"), std::string::npos) << summary;
        EXPECT_NE(summary.find(std::to_string(c.frameMs.size()) + " frames"), std::string::npos) << summary;
    }
    FrameStats none(world, false);
    EXPECT_EQ(none.MedianFrameMs(), 0);
    EXPECT_EQ(none.SlowFrameShare(), 0);
    EXPECT_NE(none.SummaryLine().find("0 frames"), std::string::npos) << "a run with no frames still says so";
}

TEST_F(FrameStatsTest, ThePanelFollowsTheLastSecondAndTheSummaryTheWholeRun) {
    // An hour of steady frames, then a second of slow ones.
    FrameStats run(world, false);
    const long long hour = 60LL * 60 * 60;
    for (long long i = 0; i < hour; ++i) run.CountFrame(16.7, 2.5, 74, 0);
    // One second of frames fills the recent window, so the panel shows 40.0 ms. In the whole run
    // they are 60 of 216060, too few to move the median or the 99th percentile, though the worst
    // time shows them.
    for (size_t i = 0; i < FrameStats::kRecentFrames; ++i) run.CountFrame(40.0, 30.0, 74, 0);
    EXPECT_EQ(run.PanelLines()[0], "frame 40.0 ms (game 30.0 ms)");
    EXPECT_NEAR(run.MedianFrameMs(), 16.7, 0.01);
    EXPECT_NEAR(run.SlowFrameShare(), 60.0 / static_cast<double>(hour + 60), 1e-12);
    const std::string summary = run.SummaryLine();
    EXPECT_NE(summary.find("frame median 16.7 ms, 99th 16.7 ms, worst 40.0 ms; game median 2.5 ms"), std::string::npos)
        << summary;
}

TEST_F(FrameStatsTest, F3ShowsThePanelInTheCornerAndHidesIt) {
    const auto shot = [&] {
        const auto path = (folder.path() / "stats.png").string();
        EXPECT_TRUE(pipeline->DrawFrameAndSave(path));
        return std::make_unique<test::PngPixels>(path);
    };
    world.Step(1.0f / 60);
    EXPECT_FALSE(stats->shown());
    EXPECT_EQ(shot()->Rgb(8, 8), 0xffffffu);
    input->QueueKeyDown("F3");
    world.Step(1.0f / 60);
    ASSERT_TRUE(stats->shown());
    EXPECT_TRUE(stats->everShown());
    const auto lines = stats->PanelLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("frame ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[3].rfind("over 20 ms: ", 0), 0u) << lines[3];
    {
        const auto picture = shot();
        const uint32_t corner = picture->Rgb(8, 8);
        // White has 0xff in its lowest byte, so less than 0x80 means the corner has lost about
        // half its brightness or more.
        EXPECT_LT(corner & 0xff, 0x80u) << "the panel darkens the corner";
        EXPECT_EQ(picture->Rgb(600, 340), 0xffffffu) << "and nothing else";
    }
    // The key is let go for a frame first, so the second press is a fresh one and toggles the
    // panel back.
    input->QueueKeyUp("F3");
    world.Step(1.0f / 60);
    input->QueueKeyDown("F3");
    world.Step(1.0f / 60);
    EXPECT_FALSE(stats->shown());
    EXPECT_EQ(shot()->Rgb(8, 8), 0xffffffu);
    EXPECT_TRUE(stats->everShown()) << "the summary is still written at exit";
}

} // namespace
