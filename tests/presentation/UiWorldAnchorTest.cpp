// A world object standing on a UI rectangle: at its centre, one local unit to one canvas unit, on
// every screen shape.
#include "presentation/UiWorldAnchor.h"

#include <gtest/gtest.h>

#include "../platform/ui/UiTestWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "presentation/CameraSizeScaler.h"

using namespace brivex;

namespace {

struct AnchorCase {
    int width, height;
    Vector2 rectPosition; // canvas units from the canvas centre
};

class UiWorldAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(UiWorldAnchorTest, StandsOnTheRectangleAtCanvasScale) {
    const AnchorCase& c = GetParam();
    test::UiTestWorld ui(c.width, c.height, 1);
    GameObject* cameraObject = ui.world.CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraSizeScaler>();
    GameObject* stage = ui::CreateRect(*ui.canvas, "Stage", UiRect::Centered({2, 2}, c.rectPosition));
    GameObject* models = ui.world.CreateObject("Models");
    models->AddComponent<UiWorldAnchor>()->_target = stage->GetComponent<RectTransform>();
    ui.Frame(); // the camera and the canvas take the screen's shape
    Canvas::UpdateAllLayouts(ui.world);
    ui.Frame();

    const PixelRect r = stage->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 onScreen = camera->WorldToScreenPoint(models->transform().localPosition());
    EXPECT_NEAR(onScreen.x, r.x + r.w / 2, 0.5f);
    EXPECT_NEAR(onScreen.y, r.y + r.h / 2, 0.5f);
    // A child 100 local units to the right lands 100 canvas units to the right.
    const float pixelsPerCanvasUnit = r.w / 2;
    const Vector2 right = camera->WorldToScreenPoint(models->transform().localPosition() +
                                                     Vector3{100 * models->transform().localScale().x, 0, 0});
    EXPECT_NEAR(right.x - onScreen.x, 100 * pixelsPerCanvasUnit, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiWorldAnchorTest,
                         ::testing::Values(AnchorCase{1920, 1080, {-140, -130}}, AnchorCase{1600, 1200, {-140, -130}},
                                           AnchorCase{2520, 1080, {300, 200}}, AnchorCase{960, 540, {0, 0}}));

} // namespace
