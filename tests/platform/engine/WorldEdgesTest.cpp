// The engine at its edges: a routine stopped through its handle, a long hitch, two scene loads
// in one frame, a routine whose object goes while it waits.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {


// Counts how many of its kind are alive, to see a routine's locals go with it.
struct Alive {
    // The count is shared by all tests in the program, so a test that leaves a routine's locals
    // alive would upset the exact counts expected by a later one.
    static inline int count = 0;
    Alive() { ++count; }
    // A copy would skip the counting constructor yet still run the destructor, and the count would
    // drop too low.
    Alive(const Alive&) = delete;
    ~Alive() { --count; }
};

struct Steps : Component {
    std::vector<std::string> log;
    Routine Child() {
        Alive local;
        log.push_back("child starts");
        co_await WaitForSeconds(1);
        log.push_back("child ends");
    }
    Routine Parent() {
        Alive local;
        log.push_back("parent starts");
        co_await Child();
        log.push_back("parent ends");
    }
    // Writes where the test looks, which outlives this component.
    Routine Waits(std::vector<std::string>* out) {
        Alive local;
        co_await WaitForSeconds(0.5f);
        out->push_back("resumed");
    }
};

TEST(WorldEdges, StoppingARoutineThroughItsHandleStopsTheRoutineItAwaits) {
    World world;
    auto* steps = world.CreateObject("Steps")->AddComponent<Steps>();
    RoutineHandle handle = steps->StartRoutine(steps->Parent());
    // Two are alive before any frame has run: StartRoutine runs Parent at once, Parent awaits
    // Child, and Child runs on to its own wait.
    EXPECT_EQ(Alive::count, 2);
    world.Step(test::kFrame);
    steps->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    // These frames run well past Child's one-second wait, so a routine that was still scheduled
    // would have added "child ends" to the log.
    for (int i = 0; i < 120; ++i) world.Step(test::kFrame);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"parent starts", "child starts"}));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    EXPECT_EQ(Alive::count, 0) << "both routines' locals are gone";
}

TEST(WorldEdges, ALongHitchRunsAtMostTheMaximumDeltaOfSimulation) {
    struct Case {
        float realDelta;
        float simulated;
    };
    // The simulated delta is held between 0 and 0.1 s: a hitch of 2.5 s simulates 0.1 s, and a
    // delta of -1 simulates nothing. The unscaled delta keeps the real value, even the negative
    // one.
    const Case cases[] = {{test::kFrame, test::kFrame}, {0.1f, 0.1f}, {2.5f, 0.1f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        World world;
        world.Step(c.realDelta);
        EXPECT_NEAR(world.time().deltaTime, c.simulated, 1e-6) << c.realDelta;
        EXPECT_NEAR(world.time().time, c.simulated, 1e-6) << c.realDelta;
        EXPECT_NEAR(world.time().unscaledDeltaTime, c.realDelta, 1e-6) << "real time is told as it was";
    }
}

TEST(WorldEdges, OfTwoSceneLoadsAskedInOneFrameTheLaterOneIsMade) {
    World world;
    std::vector<std::string> built;
    world.RegisterScene("First", [&built](World&) { built.push_back("First"); });
    world.RegisterScene("Second", [&built](World&) { built.push_back("Second"); });
    auto first = world.LoadSceneAsync("First");
    auto second = world.LoadSceneAsync("Second");
    world.Step(test::kFrame);
    // Only the builder of the second scene has run; the first was replaced before the end of the
    // frame, so its objects were never made.
    EXPECT_EQ(built, std::vector<std::string>{"Second"});
    EXPECT_EQ(world.currentSceneName(), "Second");
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->failed) << "the replaced request says it did not happen";
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(second->failed);
}

TEST(WorldEdges, ARoutineWhoseObjectGoesWhileItWaitsNeverResumes) {
    World world;
    GameObject* object = world.CreateObject("Steps");
    auto* steps = object->AddComponent<Steps>();
    std::vector<std::string> log;
    RoutineHandle handle = steps->StartRoutine(steps->Waits(&log));
    world.Step(test::kFrame);
    // The routine must be waiting with its local alive at this point, or the later count of 0
    // would prove nothing.
    ASSERT_EQ(Alive::count, 1);
    world.Destroy(object);
    world.Step(test::kFrame);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Alive::count, 0) << "the waiting routine's locals went with it";
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    // About a second of frames covers the half-second wait, so a resume that was still pending
    // would show up in the log.
    for (int i = 0; i < 60; ++i) world.Step(test::kFrame);
    EXPECT_TRUE(log.empty());
}

} // namespace
