/*
 * Checks that an object moved once per fixed step is drawn smoothly between steps while game logic
 * still reads the stepped position. A Stepper moves the car in FixedUpdate and records x in
 * Update, and a DrawSpy service records x in Render and again in EndFrame. Scene ties both to one
 * car with interpolation on it, and the tests run frames of a chosen length and compare the
 * recordings. Normal steps are whole units, so a fractional x shows that interpolation was at
 * work.
 */
#include "platform/engine/InterpolatedMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using namespace brivex;

namespace {

// Moves its object one unit to the right every fixed step (a jump of `jump` units on step
// `jumpStep`, told to the motion as a teleport when `teleport`).
struct Stepper : Component {
    int steps = 0;
    int jumpStep = -1;
    float jump = 0;
    bool teleport = false;
    std::vector<float> seenInUpdate;
    void FixedUpdate() override {
        ++steps;
        Vector3 p = transform().localPosition();
        p.x += steps == jumpStep ? jump : 1;
        transform().SetLocalPosition(p);
        if (steps == jumpStep && teleport) gameObject().GetComponent<InterpolatedMotion>()->Teleport();
    }
    void Update() override { seenInUpdate.push_back(transform().position().x); }
};

// Notes where an object is when the frame is drawn, and where it is once the frame is over.
struct DrawSpy : WorldService {
    Transform* watched = nullptr;
    std::vector<float> drawn, afterFrame;
    void Render() override { drawn.push_back(watched->position().x); }
    void EndFrame() override { afterFrame.push_back(watched->position().x); }
};

struct Scene {
    World world;
    // Members are initialised in declaration order, so world must stay above the pointers that are
    // made from it.
    GameObject* car = world.CreateObject("Car");
    Stepper* stepper = car->AddComponent<Stepper>();
    DrawSpy* spy = world.SetService(std::make_unique<DrawSpy>());
    Scene() {
        InterpolatedMotion::On(*car);
        spy->watched = &car->transform();
    }
    void Run(float frame, int frames) {
        for (int i = 0; i < frames; ++i) world.Step(frame);
    }
};

std::vector<float> Deltas(const std::vector<float>& xs, size_t from) {
    std::vector<float> d;
    for (size_t i = from + 1; i < xs.size(); ++i) d.push_back(xs[i] - xs[i - 1]);
    return d;
}

bool IsWhole(float x) { return std::fabs(x - std::round(x)) < 1e-4f; }

} // namespace

TEST(InterpolatedMotion, EveryDrawnFrameMovesByTheSameAmountAtAnyScreenRate) {
    struct Case {
        float hz;
    };
    for (const Case c : {Case{60}, Case{144}, Case{120}, Case{30}, Case{50}, Case{75}}) {
        SCOPED_TRACE(c.hz);
        Scene s;
        s.Run(1.0f / c.hz, static_cast<int>(c.hz * 2));
        const float expected = (1.0f / c.hz) / 0.02f; // one unit a 0.02 s step
        // At 144 Hz a frame lasts 0.00694 s, so the drawn car must move 0.347 units each time; at
        // 30 Hz it is 1.667, more than one step. Differences are taken from index 5 on, which
        // leaves the start-up frames out.
        for (float d : Deltas(s.spy->drawn, 5)) EXPECT_NEAR(d, expected, 2e-3f);
    }
}

TEST(InterpolatedMotion, LogicOnlyEverSeesTheSteppedPlace) {
    Scene s;
    s.Run(1.0f / 144, 200);
    ASSERT_FALSE(s.spy->drawn.empty());
    bool drawnBetween = false;
    for (float x : s.spy->drawn) drawnBetween |= !IsWhole(x);
    EXPECT_TRUE(drawnBetween);
    for (float x : s.stepper->seenInUpdate) EXPECT_TRUE(IsWhole(x)) << x;
    for (float x : s.spy->afterFrame) EXPECT_TRUE(IsWhole(x)) << x;
    // After the run the position equals the number of steps taken, so drawing has left no offset
    // behind in the transform.
    EXPECT_FLOAT_EQ(s.car->transform().position().x, static_cast<float>(s.stepper->steps));
}

TEST(InterpolatedMotion, ATeleportIsDrawnAtItsNewPlaceWithoutAGlideThrough) {
    for (const bool teleport : {true, false}) {
        SCOPED_TRACE(teleport);
        Scene s;
        s.stepper->jumpStep = 30;
        s.stepper->jump = 100;
        s.stepper->teleport = teleport;
        s.Run(1.0f / 144, 100);
        bool glidedThrough = false;
        // Step 30 takes x from 29 to 129, so a value between 31 and 129 is a frame drawn part-way
        // through the jump. The run without the teleport must glide, which proves that the check
        // can see one.
        for (float x : s.spy->drawn) glidedThrough |= x > 31 && x < 129;
        EXPECT_EQ(glidedThrough, !teleport);
    }
}

TEST(InterpolatedMotion, MovedOutsideTheStepItIsDrawnWhereItWasPut) {
    Scene s;
    s.stepper->SetEnabled(false);
    s.Run(1.0f / 60, 10);
    s.car->transform().SetLocalPosition({42, 3, 0});
    s.Run(1.0f / 60, 1);
    EXPECT_FLOAT_EQ(s.spy->drawn.back(), 42);
}

TEST(InterpolatedMotion, WhilePausedTheDrawnPlaceStaysPut) {
    Scene s;
    // 31 frames at 60 Hz are 0.517 s, or 25.8 fixed steps, so the pause falls between two steps.
    s.Run(1.0f / 60, 31);
    s.world.time().timeScale = 0;
    s.Run(1.0f / 60, 20);
    const std::vector<float> paused(s.spy->drawn.end() - 20, s.spy->drawn.end());
    for (float x : paused) EXPECT_FLOAT_EQ(x, paused.front());
}
