// A seeded monkey plays every scene the game has, in its own process, and the game must neither
// crash nor end with an error. New scenes are picked up from the game's own list.
#include <gtest/gtest.h>

#include <sstream>

#include "app/MonkeyDriver.h"
#include "platform/engine/GameObject.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

std::vector<std::string> Scenes() {
    const auto run = test::RunProgram({"--list-scenes"});
    std::vector<std::string> names;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

class MonkeyTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, EveryScenePlaysAMinuteOfMonkeyWithoutAFault) {
    const auto scenes = Scenes();
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes) {
        test::TempFolder data;
        const std::string seed = std::to_string(GetParam());
        const auto run = test::RunProgram({"--headless", "--data-dir", data.path().string(), "--seed", seed, "--scene",
                                           scene, "--monkey", seed, "--frames", "3600"});
        EXPECT_EQ(run.status, 0) << "scene " << scene << ", seed " << seed << ":\n" << run.err;
    }
}

// A fixed list: a fault found here is played again with the same seed.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34));

// The same seed gives the same hands; another seed other ones.
TEST(MonkeyDriver, ASeedGivesTheSameGesturesEveryTime) {
    auto record = [](uint64_t seed) {
        World world;
        Input* input = world.SetService(std::make_unique<Input>());
        world.SetService(std::make_unique<MonkeyDriver>(seed));
        std::ostringstream seen;
        for (int frame = 0; frame < 600; ++frame) {
            world.Step(1.0f / 60);
            for (const auto& e : input->PointerEvents()) {
                seen << e.pointerId << static_cast<int>(e.phase) << '@' << e.screen.x << ',' << e.screen.y << ' ';
            }
            for (const auto& key : MonkeyDriver::Keys()) seen << (input->GetKeyDown(key) ? key + " " : "");
        }
        return seen.str();
    };
    const std::string first = record(7);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first.find("Space"), std::string::npos) << "brakes are part of it";
    EXPECT_EQ(first, record(7));
    EXPECT_NE(first, record(8));
}

} // namespace
