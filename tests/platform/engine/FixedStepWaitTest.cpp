// Waits on the fixed-step clock: a routine that turns an effect on, waits, and turns it off must
// cover the same fixed steps whatever the frames look like, and freeze with the time scale.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"

using namespace brivex;

namespace {

// Counts the fixed steps run while its effect is on.
struct TimedEffect : Component {
    bool on = false;
    int stepsOn = 0;
    long long resumedAfterStep = -1;
    void FixedUpdate() override {
        if (on) ++stepsOn;
    }
    Routine OnForFixed(float seconds) {
        on = true;
        co_await WaitForFixedSeconds(seconds);
        on = false;
        resumedAfterStep = world().time().fixedStepCount;
    }
};

struct FrameRate {
    const char* name;
    std::vector<float> deltas; // repeated in turn
};

const std::vector<FrameRate> kRates = {
    {"30 Hz", {1.0f / 30.0f}},
    {"60 Hz", {1.0f / 60.0f}},
    {"120 Hz", {1.0f / 120.0f}},
    {"144 Hz", {1.0f / 144.0f}},
    {"uneven", {0.005f, 0.047f, 0.016f, 0.031f, 0.0021f}}, // two steps in some frames, none in others
};

// Runs the world until the effect has ended and the routine is gone (10 s of game time at most).
void RunOut(World& world, const FrameRate& rate) {
    for (size_t i = 0; i < 10000 && world.RunningRoutineCount() > 0; ++i) world.Step(rate.deltas[i % rate.deltas.size()]);
}

TEST(FixedStepWait, AnEffectCoversTheSameStepsAtEveryFrameRate) {
    for (const FrameRate& rate : kRates) {
        for (float seconds : {0.1f, 1.0f, 2.5f}) {
            World world;
            world.Step(1.0f / 60.0f); // the effect starts after a step, as an item's contact does
            auto* effect = world.CreateObject("Vehicle")->AddComponent<TimedEffect>();
            world.Step(1.0f / 60.0f);
            const long long start = world.time().fixedStepCount;
            effect->StartRoutine(effect->OnForFixed(seconds));
            RunOut(world, rate);
            const int steps = static_cast<int>(seconds / 0.02f + 0.5f);
            EXPECT_EQ(effect->stepsOn, steps) << rate.name << ", " << seconds << " s";
            EXPECT_EQ(effect->resumedAfterStep, start + steps) << rate.name << ", " << seconds << " s";
        }
    }
}

TEST(FixedStepWait, AZeroTimeScaleFreezesTheWait) {
    World world;
    auto* effect = world.CreateObject("Vehicle")->AddComponent<TimedEffect>();
    world.Step(1.0f / 60.0f);
    effect->StartRoutine(effect->OnForFixed(0.1f));
    world.time().timeScale = 0;
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(effect->on);
    EXPECT_EQ(effect->stepsOn, 0);
    world.time().timeScale = 1;
    RunOut(world, kRates[1]);
    EXPECT_FALSE(effect->on);
    EXPECT_EQ(effect->stepsOn, 5);
}

TEST(FixedStepWait, AWaitOfNoTimeEndsInTheSameFrame) {
    for (float seconds : {0.0f, -1.0f}) {
        World world;
        auto* effect = world.CreateObject("Vehicle")->AddComponent<TimedEffect>();
        world.Step(1.0f / 60.0f);
        effect->StartRoutine(effect->OnForFixed(seconds));
        world.Step(0.001f); // no fixed step in this frame
        EXPECT_FALSE(effect->on) << seconds;
        EXPECT_EQ(effect->stepsOn, 0) << seconds;
    }
}

TEST(FixedStepWait, AnObjectDestroyedDuringTheWaitTakesItsRoutineWithIt) {
    World world;
    GameObject* vehicle = world.CreateObject("Vehicle");
    auto* effect = vehicle->AddComponent<TimedEffect>();
    world.Step(1.0f / 60.0f);
    effect->StartRoutine(effect->OnForFixed(1.0f));
    world.Destroy(vehicle);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f); // nothing resumes into the freed component
}

} // namespace
