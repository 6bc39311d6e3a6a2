#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PngPixels.h"
#include "support/ShapesWorld.h"

using namespace brivex;

namespace {


// A headless world of 320×180 pixels whose camera shows 100 pixels per world unit.
class HeadlessScreenshotTest : public ::testing::Test, protected test::ShapesWorld {
protected:
    void SetUp() override {
        Open(320, 180);
        if (HasFatalFailure()) return;
        camera->backgroundColor = Color::FromHex("#000000");
    }

    SpriteRenderer* Place(const char* name, Vector3 position, int order) {
        auto* r = world.CreateObject(name)->AddComponent<SpriteRenderer>(sprites.Find(name));
        r->transform().SetLocalPosition(position);
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(HeadlessScreenshotTest, ScreenshotShowsTheDrawnSpritesInSortingOrder) {
    EXPECT_FALSE(pipeline->drawEveryFrame);
    EXPECT_EQ(Screen::Get().width, 320);
    Place("test_red", {0, 0, 0}, 1);           // 100×100 px around the centre, on top
    Place("test_blue", {-1.6f, -0.9f, 0}, 0);  // 240×120 px from the bottom-left corner (pivot 0,0)
    auto* hidden = Place("BG2", {0, 0, 0}, 5); // yellow over everything, but disabled
    hidden->SetEnabled(false);

    const auto path = (folder.path() / "frame.png").string();
    ASSERT_TRUE(backend.Screenshot(path));
    test::PngPixels png(path);
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.width(), 320);
    EXPECT_EQ(png.height(), 180);
    EXPECT_EQ(png.Rgb(160, 90), 0xff0000u);  // red over blue
    EXPECT_EQ(png.Rgb(115, 45), 0xff0000u);  // red's top-left inside
    EXPECT_EQ(png.Rgb(20, 170), 0x0000ffu);  // blue's bottom-left
    EXPECT_EQ(png.Rgb(230, 70), 0x0000ffu);  // blue right of red
    EXPECT_EQ(png.Rgb(300, 10), 0x000000u);  // the camera's background
    EXPECT_EQ(png.Rgb(250, 70), 0x000000u);  // past blue's right edge (x 240)
    EXPECT_GT(pipeline->device()->DrawCallsLastFrame(), 2);
}

TEST_F(HeadlessScreenshotTest, TintRotationAndScaleFollowTheTransform) {
    auto* red = Place("test_red", {1.1f, 0, 0}, 0);
    red->color = Color(0, 0, 0, 0.5f); // half-transparent black over the background
    red->transform().SetLocalRotation(45);
    red->transform().SetLocalScale({0.5f, 0.5f, 1});
    pipeline->clearColorSource = nullptr;
    pipeline->clearColor = Color::White();

    const auto path = (folder.path() / "tint.png").string();
    ASSERT_TRUE(pipeline->DrawFrameAndSave(path));
    test::PngPixels png(path);
    ASSERT_TRUE(png.loaded());
    // Centre at x = 160 + 110; a 50 px square turned 45° reaches 35 px up but not its corner box.
    const uint32_t centre = png.Rgb(270, 90);
    EXPECT_NEAR(static_cast<int>(centre & 0xff), 128, 3);
    EXPECT_NEAR(static_cast<int>(png.Rgb(270, 90 - 32) & 0xff), 128, 3); // the turned corner, straight up
    EXPECT_EQ(png.Rgb(270 - 23, 90 - 23), 0xffffffu);                    // an unturned corner stays clear
}

TEST_F(HeadlessScreenshotTest, RotationTurnsCounterClockwiseAndFlipMirrorsAboutThePivot) {
    auto* turned = Place("test_blue", {0, -0.9f, 0}, 0); // pivot at its bottom-left corner
    turned->transform().SetLocalRotation(90);             // now stands up, to the left of the pivot
    const auto turnedPath = (folder.path() / "turned.png").string();
    ASSERT_TRUE(backend.Screenshot(turnedPath));
    test::PngPixels a(turnedPath);
    ASSERT_TRUE(a.loaded());
    EXPECT_EQ(a.Rgb(100, 20), 0x0000ffu);
    EXPECT_EQ(a.Rgb(200, 150), 0x000000u);

    turned->transform().SetLocalRotation(0);
    turned->flipX = true; // lies to the left of the pivot instead of the right
    const auto flippedPath = (folder.path() / "flipped.png").string();
    ASSERT_TRUE(backend.Screenshot(flippedPath));
    test::PngPixels b(flippedPath);
    ASSERT_TRUE(b.loaded());
    EXPECT_EQ(b.Rgb(100, 150), 0x0000ffu);
    EXPECT_EQ(b.Rgb(200, 150), 0x000000u);
}

TEST_F(HeadlessScreenshotTest, SpritesOffScreenAreNotDrawn) {
    Place("test_red", {0, 0, 0}, 0);
    Place("test_blue", {40, 0, 0}, 0);
    Place("BG2", {0, -30, 0}, 0);
    pipeline->DrawFrame();
    EXPECT_EQ(pipeline->device()->DrawCallsLastFrame(), 2); // the clear and the red square
}

} // namespace
