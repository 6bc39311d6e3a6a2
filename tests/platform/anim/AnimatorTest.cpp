/*
 * Plays two clips on a small parent and child and reads the results after a known number of fixed
 * steps. One clip loops and moves the parent relative to its base, the other runs once and fades
 * the child through Tintable.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Tintable.h"
#include "platform/engine/World.h"

using namespace brivex;

namespace {
struct Tint : Component, Tintable {
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

void Frames(World& w, int n) {
    for (int i = 0; i < n; ++i) w.Step(0.1f);
}
} // namespace

TEST(Animator, PlaysNamedStatesOnChildrenWithLoopAndRelativeTracks) {
    World world;
    // Keeps the 0.1 second steps from being cut short by the frame time limit.
    world.time().maximumDeltaTime = 1;
    GameObject* body = world.CreateObject("Body");
    GameObject* wheel = world.CreateObject("Wheel", &body->transform());
    auto* tint = wheel->AddComponent<Tint>();
    body->transform().SetLocalPosition({0, 2});
    auto* anim = body->AddComponent<Animator>();
    AnimationClip bob{"PlayerIdleAnim", 1.0f, true, {}};
    // Relative keys are added to the height at the start: 2 + 0.1 gives 2.1 at half a second.
    bob.Track("", AnimProperty::PositionY, {{0, 0}, {0.5f, 0.1f}, {1, 0}}, true);
    anim->AddState(bob);
    AnimationClip blink{"WheelBlinkAnim", 0.4f, false, {}};
    blink.Track("Wheel", AnimProperty::Alpha, {{0, 1}, {0.2f, 0}, {0.4f, 1}});
    anim->AddState(blink);

    anim->Play("PlayerIdleAnim");
    Frames(world, 5);
    EXPECT_NEAR(body->transform().localPosition().y, 2.1f, 1e-4);
    Frames(world, 10); // one and a half loops in total
    EXPECT_NEAR(body->transform().localPosition().y, 2.1f, 1e-4);
    EXPECT_TRUE(anim->isPlaying());

    anim->Play("WheelBlinkAnim");
    EXPECT_NEAR(body->transform().localPosition().y, 2.0f, 1e-4) << "leaving a relative state restores its base";
    Frames(world, 2);
    EXPECT_NEAR(tint->color.a, 0.0f, 1e-4);
    // Seven steps make 0.7 seconds, past the clip's 0.4, so the last key holds and playing ends.
    Frames(world, 5);
    EXPECT_NEAR(tint->color.a, 1.0f, 1e-4);
    EXPECT_FALSE(anim->isPlaying());

    // An unknown name leaves the current state as it was.
    anim->Play("NoSuchAnim");
    EXPECT_EQ(anim->currentState(), "WheelBlinkAnim");
}
