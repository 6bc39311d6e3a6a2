// A picture at rest is not drawn again, and the loop may sleep until input or the next timer.
#include "platform/render/IdleRest.h"

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "support/ShapesWorld.h"

using namespace brivex;

namespace {

using test::kFrame;

// Slides its object to the right every frame.
class SlidingRight : public Component {
public:
    void Update() override { transform().SetLocalPosition(transform().localPosition() + Vector3{0.01f, 0, 0}); }
};

// Waits, then moves its object once.
class LateMover : public Component {
public:
    float delay = 0.05f;
    void Start() override { StartRoutine(Move()); }

private:
    Routine Move() {
        co_await WaitForSeconds(delay);
        transform().SetLocalPosition({0.3f, 0, 0});
    }
};

// A window-like pipeline (it skips frames with nothing new) over an offscreen picture, with one
// sprite in front of the camera.
class IdleRestTest : public ::testing::Test, protected test::ShapesWorld {
protected:
    void SetUp() override {
        Open(160, 90, true);
        if (HasFatalFailure()) return;
        square = world.CreateObject("Square");
        square->AddComponent<SpriteRenderer>(sprites.Find("test_red"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    GameObject* square = nullptr;
};

TEST_F(IdleRestTest, AStillPictureIsPresentedOnceAndThenRests) {
    Frames(1);
    const long long presented = pipeline->framesPresented();
    Frames(10);
    EXPECT_EQ(pipeline->framesPresented(), presented) << "the same picture is not drawn again";
    EXPECT_GE(pipeline->unchangedFrames(), IdleRest::kUnchangedFramesBeforeRest);
    EXPECT_DOUBLE_EQ(IdleRest::SecondsToRest(world), IdleRest::kLongestRest);
}

TEST_F(IdleRestTest, AMovingPictureIsPresentedEveryFrameAndNeverRests) {
    square->AddComponent<SlidingRight>();
    Frames(1);
    const long long presented = pipeline->framesPresented();
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_EQ(IdleRest::SecondsToRest(world), 0.0) << "frame " << i;
    }
    EXPECT_EQ(pipeline->framesPresented(), presented + 10);
}

TEST_F(IdleRestTest, ARestEndsAtTheNextTimerAndWhatItChangesIsDrawn) {
    square->AddComponent<LateMover>()->delay = 0.2f;
    Frames(5);
    const double rest = IdleRest::SecondsToRest(world);
    EXPECT_GT(rest, 0.0);
    EXPECT_LE(rest, IdleRest::kLongestRest) << "the timer is further away than the longest rest";
    Frames(4); // the wait began on the first of these 9 frames: 0.2 s less 8 frames are left
    EXPECT_NEAR(IdleRest::SecondsToRest(world), 0.2 - 8 * kFrame, 0.002) << "wakes for the timer";
    const long long presented = pipeline->framesPresented();
    world.Step(static_cast<float>(IdleRest::SecondsToRest(world)) + 0.001f); // the frame after the rest
    EXPECT_EQ(pipeline->framesPresented(), presented + 1) << "the move is drawn";
    // A paused game's timers (scaled time) do not wake it.
    world.time().timeScale = 0;
    square->AddComponent<LateMover>()->delay = 0.01f;
    Frames(5);
    EXPECT_DOUBLE_EQ(IdleRest::SecondsToRest(world), IdleRest::kLongestRest);
}

TEST_F(IdleRestTest, ItDoesNotRestWhileSomethingLoadsOrWhenAskedToRedraw) {
    Frames(5);
    ASSERT_GT(IdleRest::SecondsToRest(world), 0.0);
    auto more = loader->LoadAssetsAsync<Sprite>("test_shapes");
    EXPECT_EQ(IdleRest::SecondsToRest(world), 0.0) << "an asset on its way";
    Frames(3);
    ASSERT_TRUE(more.Succeeded());
    EXPECT_GT(IdleRest::SecondsToRest(world), 0.0);

    const long long presented = pipeline->framesPresented();
    pipeline->RequestRedraw(); // the window was uncovered
    Frames(1);
    EXPECT_EQ(pipeline->framesPresented(), presented + 1);
    EXPECT_EQ(IdleRest::SecondsToRest(world), 0.0);
}

TEST_F(IdleRestTest, AHeadlessRunDrawsEveryFrameItIsAskedFor) {
    pipeline->skipUnchangedFrames = false;
    Frames(1);
    const long long presented = pipeline->framesPresented();
    Frames(5);
    EXPECT_EQ(pipeline->framesPresented(), presented + 5);
    EXPECT_EQ(IdleRest::SecondsToRest(world), 0.0);
}

} // namespace
