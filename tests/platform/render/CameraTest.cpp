/*
 * Checks the mapping between world units and screen pixels in both directions, and which camera
 * counts as the main one. The mapping is tested through static functions that take the camera's
 * position, size and screen as arguments, so no World is needed for it. The second test builds
 * cameras in a World with a Screen service and follows the choice of main camera as one of them is
 * switched off.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/Screen.h"

using namespace brivex;

namespace {

TEST(CameraTest, WorldMapsToPixelsWithYUpAndTheCameraAtTheCentre) {
    const Vector2 screen{1920, 1080};
    struct Case {
        Vector2 world, cameraPos;
        float size;
        Vector2 pixels;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 5.4f, {960, 540}},
        {{1, 0}, {0, 0}, 5.4f, {1060, 540}},   // 1080 / (2 × 5.4) = 100 px per unit
        {{0, 1}, {0, 0}, 5.4f, {960, 440}},    // up in the world is up on the screen
        {{0, 5.4f}, {0, 0}, 5.4f, {960, 0}},   // the top edge
        {{30, 2}, {24, 2}, 6.75f, {1440, 540}}, // 80 px per unit, relative to the camera
        {{-9.6f, -5.4f}, {0, 0}, 5.4f, {0, 1080}},
    };
    for (const auto& c : cases) {
        const Vector2 p = Camera::WorldToScreen(c.world, c.cameraPos, c.size, screen);
        EXPECT_NEAR(p.x, c.pixels.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.pixels.y, 1e-3) << c.world.x << "," << c.world.y;
        // Mapping back with the same camera and screen has to return the starting point, so the
        // two functions are held to be inverses.
        const Vector2 back = Camera::ScreenToWorld(p, c.cameraPos, c.size, screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
}

TEST(CameraTest, MainIsTheFirstActiveCameraNamedOrTaggedMain) {
    World world;
    world.SetService(std::make_unique<Screen>())->SetSize(1280, 720);
    EXPECT_EQ(Camera::main(), nullptr);
    world.CreateObject("Other Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* first = world.CreateObject("Main Camera");
    auto* a = first->AddComponent<Camera>();
    // This camera's name does not make it main; only the tag set below does. Both then qualify,
    // and a wins because it came first.
    auto* b = world.CreateObject("Race Camera")->AddComponent<Camera>();
    b->taggedMain = true;
    EXPECT_EQ(Camera::main(), a);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), b);

    b->orthographicSize = 6.7f;
    b->transform().SetLocalPosition({10, 1, -10});
    EXPECT_NEAR(b->aspect(), 16.0f / 9.0f, 1e-5);
    const Rect view = b->ViewRect();
    // orthographicSize is half the view's height, so 6.7 gives 13.4.
    EXPECT_NEAR(view.height, 13.4f, 1e-4);
    EXPECT_NEAR(view.Center().x, 10, 1e-4);
    // The camera's own x and y must land in the middle of the 1280 by 720 screen, at 640 and 360.
    const Vector2 p = b->WorldToScreenPoint({10, 1, 0});
    EXPECT_NEAR(p.x, 640, 1e-3);
    EXPECT_NEAR(p.y, 360, 1e-3);
}

} // namespace
