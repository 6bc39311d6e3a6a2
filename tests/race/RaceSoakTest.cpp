// Twenty autopilot races in a row in one world: none crashes, every race ends, and between races
// nothing is left behind — objects, routines and asset handles come back to the same count.
#include <gtest/gtest.h>

#include <cstdio>

#include "RaceTestWorld.h"
#include "core/AutopilotSwitch.h"
#include "platform/engine/Random.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "race/GameplayManager.h"
#include "scenes/GameplaySceneBuilder.h"

using namespace brivex;

namespace {
class RaceSoakTest : public test::RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        loader = UseGameAssets();
        GameplaySceneBuilder::Register(*world);
        world->RegisterScene("Between", [](World&) {});
    }
    void TearDown() override {
        RaceTestWorld::TearDown();
    }
    // Frames until done() or the limit; false when the limit came first.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            world->Step(kFrame);
        }
        return done();
    }
    AssetLoader* loader = nullptr;
};
} // namespace

TEST_F(RaceSoakTest, TwentyRacesInARowLeaveNothingBehind) {
    AutopilotSwitch::Set(*world, true);
    size_t objects = 0, routines = 0;
    int handles = 0;
    for (int race = 0; race < 20; ++race) {
        SCOPED_TRACE("race " + std::to_string(race + 1));
        world->random().InitState(7000 + static_cast<uint64_t>(race));
        ASSERT_TRUE(world->LoadSceneNow("Gameplay"));
        auto* manager = GameplayManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(RunUntil([&] { return manager->isPlaying(); }, 60 * 15));
        ASSERT_TRUE(RunUntil([&] { return !manager->isPlaying(); }, 60 * 60 * 10)) << "the race never ended";
        std::printf("race %d: %.0f s, %d laps\n", race + 1, manager->playTime(), manager->lapsCount());
        Run(3); // the vehicle coasts to a halt and the end is shown
        Time::SetTimeScale(1);
        ASSERT_TRUE(world->LoadSceneNow("Between"));
        world->Step(kFrame);
        if (race == 0) {
            objects = world->ObjectCount();
            routines = world->RunningRoutineCount();
            handles = loader->LiveHandleCount();
            continue;
        }
        EXPECT_EQ(world->ObjectCount(), objects);
        EXPECT_EQ(world->RunningRoutineCount(), routines);
        EXPECT_EQ(loader->LiveHandleCount(), handles);
    }
}
