/*
 * Steps a World frame by frame and checks what its objects, components, routines, physics, scenes
 * and transforms have done by then. Small components act as probes: they count or log the hooks
 * the world calls on them, and the tests read those records back between steps. Frame counts stand
 * for seconds, and checks made before a step tell effects that come at once from those that wait
 * for the end of the frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "support/FrameStep.h"

using namespace brivex;

namespace {


void StepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(test::kFrame);
}

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const std::string& what) {
        // Hooks that run inside AddComponent come before the test can set log, so a null log drops
        // the note. The log is borrowed: the test owns it and must keep it alive until the
        // component is gone.
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Ticker : Component {
    int fixedSteps = 0, updates = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
};

struct Timed : Component {
    int stage = 0;
    Routine Run() {
        stage = 1;
        co_await WaitForSeconds(0.5f);
        stage = 2;
        co_await WaitForSeconds(0.5f);
        stage = 3;
    }
};

struct Contact : Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

} // namespace

TEST(World, LifecycleOrderAndDeferredDestroy) {
    std::vector<std::string> log; // outlives the world, whose teardown still reports
    World world;
    GameObject* obj = world.CreateObject("Car");
    auto* r = obj->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "car"; // Awake and OnEnable ran before the fields were set: only the later hooks show
    StepFrames(world, 1);
    world.Destroy(obj);
    EXPECT_EQ(world.Find("Car"), obj) << "destroy waits for the end of the frame";
    StepFrames(world, 1);
    EXPECT_EQ(world.Find("Car"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"car:Start", "car:OnDisable", "car:OnDestroy"}));
}

TEST(World, InactiveObjectWakesWhenActivated) {
    std::vector<std::string> log; // outlives the world, whose teardown still reports
    World world;
    GameObject* parent = world.CreateObject("Panel");
    // The parent goes inactive before the child exists, so adding the Recorder runs no hook and
    // leaves time to set log and tag. That is why Awake and OnEnable show up in this log.
    parent->SetActive(false);
    GameObject* child = world.CreateObject("Button", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "b";
    StepFrames(world, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.Find("Button"), nullptr) << "inactive objects are not found";
    parent->SetActive(true);
    StepFrames(world, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:Start"}));
    // No step follows this call, so OnDisable has to run inside SetActive.
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "b:OnDisable");
}

TEST(World, FixedStepsFollowTimeScale) {
    World world;
    auto* t = world.CreateObject("T")->AddComponent<Ticker>();
    StepFrames(world, 60);
    // Sixty frames hold 50 fixed steps, five for six frames. At half speed the next sixty add 25,
    // giving 75, while Update keeps to one call a frame and reaches 180 after three runs.
    EXPECT_EQ(t->fixedSteps, 50);
    EXPECT_EQ(t->updates, 60);
    world.time().timeScale = 0.5f;
    StepFrames(world, 60);
    EXPECT_EQ(t->fixedSteps, 75);
    world.time().timeScale = 0;
    StepFrames(world, 60);
    EXPECT_EQ(t->fixedSteps, 75) << "no physics while paused";
    EXPECT_EQ(t->updates, 180) << "frames still update while paused";
}

TEST(World, RoutineWaitsFreezeWhilePausedAndResume) {
    World world;
    auto* t = world.CreateObject("T")->AddComponent<Timed>();
    t->StartRoutine(t->Run());
    EXPECT_EQ(t->stage, 1) << "a routine runs at once up to its first wait";
    StepFrames(world, 20);
    world.time().timeScale = 0;
    // The 600 paused frames would cover both waits many times over if they counted. The 20 before
    // and the 11 after do count: 31 frames, enough for the first 0.5 s, and 30 more finish the
    // second.
    StepFrames(world, 600);
    EXPECT_EQ(t->stage, 1);
    world.time().timeScale = 1;
    StepFrames(world, 11);
    EXPECT_EQ(t->stage, 2);
    StepFrames(world, 30);
    EXPECT_EQ(t->stage, 3);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST(World, RoutineEndsWithItsObjectOrDeactivation) {
    World world;
    GameObject* a = world.CreateObject("A");
    auto* ta = a->AddComponent<Timed>();
    ta->StartRoutine(ta->Run());
    GameObject* b = world.CreateObject("B");
    auto* tb = b->AddComponent<Timed>();
    RoutineHandle hb = tb->StartRoutine(tb->Run());
    // Destroy waits for the end of the next frame, but deactivating stops the routine at once, as
    // hb shows before a step is made. The 120 frames are about twice what both waits need, so a
    // routine still alive would have taken stage to 3.
    world.Destroy(a);
    b->SetActive(false);
    EXPECT_FALSE(hb.IsRunning());
    StepFrames(world, 120);
    EXPECT_EQ(tb->stage, 1);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

namespace {
struct Nested : Component {
    std::vector<int> order;
    Routine Inner(int id) {
        order.push_back(id);
        co_await NextFrame();
        order.push_back(id + 1);
    }
    Routine Outer() {
        co_await Inner(10);
        order.push_back(99);
        // The condition already holds when reached, as 10, 11 and 99 make three entries, yet 100
        // does not appear until the second frame. The lambda reads order through this, so the
        // component must outlive the routine.
        co_await WaitUntil([this] { return order.size() >= 3; });
        co_await WaitForEndOfFrame();
        order.push_back(100);
    }
};
} // namespace

TEST(World, NestedRoutineResumesItsCallerWhenDone) {
    World world;
    auto* n = world.CreateObject("N")->AddComponent<Nested>();
    n->StartRoutine(n->Outer());
    EXPECT_EQ(n->order, (std::vector<int>{10}));
    StepFrames(world, 1);
    EXPECT_EQ(n->order, (std::vector<int>{10, 11, 99})) << "the caller goes on in the same frame";
    StepFrames(world, 1);
    EXPECT_EQ(n->order, (std::vector<int>{10, 11, 99, 100}));
}

TEST(World, TriggerEnterAndExitOncePerContactRespectingLayers) {
    World world;
    GameObject* car = world.CreateObject("Car");
    car->AddComponent<Collider2D>()->size = {1, 1};
    auto* carContact = car->AddComponent<Contact>();
    GameObject* coin = world.CreateObject("Coin");
    coin->transform().SetLocalPosition({5, 0});
    coin->AddComponent<Collider2D>()->size = {1, 1};
    auto* coinContact = coin->AddComponent<Contact>();
    GameObject* ghost = world.CreateObject("Ghost");
    ghost->SetLayer(3);
    ghost->transform().SetLocalPosition({5, 0});
    ghost->AddComponent<Collider2D>();
    auto* ghostContact = ghost->AddComponent<Contact>();
    // Car and coin stay on the default layer 0. The ghost sits right on the coin from the start,
    // so its zero enters cover the coin as well as the passing car.
    world.physics().IgnoreLayerCollision(0, 3);

    // The car starts 5 units left of the coin and ends 5 right of it, so it goes in and out once.
    // With 50 fixed steps in 60 frames, one frame may hold no step; two frames at each position
    // hold at least one.
    for (int i = 0; i <= 10; ++i) {
        car->transform().SetLocalPosition({static_cast<float>(i), 0});
        StepFrames(world, 2);
    }
    EXPECT_EQ(carContact->enters, 1);
    EXPECT_EQ(carContact->exits, 1);
    EXPECT_EQ(coinContact->enters, 1);
    EXPECT_EQ(coinContact->exits, 1); // both sides of the contact hear it end
    EXPECT_EQ(ghostContact->enters, 0);
    EXPECT_EQ(ghostContact->exits, 0);
}

TEST(World, SceneLoadReplacesAllButSurvivors) {
    World world;
    int builds = 0;
    world.RegisterScene("Menu", [&](World& w) {
        ++builds;
        w.CreateObject("MainCanvas");
    });
    world.RegisterScene("Gameplay", [&](World& w) { w.CreateObject("Road"); });
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    GameObject* manager = world.CreateObject("GameManager");
    world.DontDestroyOnLoad(manager);
    auto op = world.LoadSceneAsync("Gameplay");
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(world.Find("MainCanvas"), nullptr) << "the scene changes at the end of the frame";
    StepFrames(world, 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.currentSceneName(), "Gameplay");
    EXPECT_EQ(world.Find("MainCanvas"), nullptr);
    EXPECT_EQ(world.Find("GameManager"), manager);
    EXPECT_NE(world.Find("Road"), nullptr);

    auto bad = world.LoadSceneAsync("Nowhere");
    EXPECT_TRUE(bad->isDone);
    EXPECT_TRUE(bad->failed);
    StepFrames(world, 1);
    EXPECT_EQ(world.currentSceneName(), "Gameplay");
}

TEST(World, TransformParentingKeepsWorldPosition) {
    World world;
    GameObject* layer = world.CreateObject("Layer");
    layer->transform().SetLocalPosition({10, 0});
    layer->transform().SetLocalScale(2);
    GameObject* tile = world.CreateObject("Tile");
    tile->transform().SetLocalPosition({14, 2});
    tile->transform().SetParent(&layer->transform());
    // SetParent recomputes the local position to keep the world one: (14 - 10) / 2 = 2 and (2 - 0)
    // / 2 = 1. Going back, 10 + 2 * 2 = 14.
    EXPECT_FLOAT_EQ(tile->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(tile->transform().localPosition().y, 1);
    EXPECT_FLOAT_EQ(tile->transform().position().x, 14);
    EXPECT_EQ(layer->transform().GetChild(0), &tile->transform());
    EXPECT_EQ(world.FindByPath("Layer/Tile"), tile);
}
