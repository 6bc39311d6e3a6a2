// World-sprite models drawn inside a canvas: placed by their transforms in canvas units, in
// sorting order, and left out of the world pass.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/ui/UiSpriteModel.h"

using namespace brivex;

namespace {

Sprite ModelSprite(const std::string& address, Vector2 sizePx) {
    Sprite s;
    s.address = address;
    s.sizePx = sizePx;
    return s;
}

struct ModelScene {
    test::UiTestWorld ui;
    Sprite bodySprite = ModelSprite("body", {200, 100}); // 2 x 1 world units
    Sprite pilotSprite = ModelSprite("pilot", {100, 100});
    GameObject* model = nullptr;
    SpriteRenderer* body = nullptr;

    ModelScene() {
        WorldSpritePass::Install(*ui.pipeline, ui.world);
        // A camera looking right at where the model sits in screen space, so the world pass
        // would draw it too if it took it.
        GameObject* camera = ui.world.CreateObject("Main Camera");
        camera->transform().SetLocalPosition({1060, 490, -10});
        camera->AddComponent<Camera>()->orthographicSize = 540;
        GameObject* slot = ui::CreateRect(*ui.canvas, "Slot", UiRect::Centered({100, 100}));
        model = ui.world.CreateObject("Model", &slot->transform());
        model->transform().SetLocalPosition({100, 50, 0});
        model->transform().SetLocalScale(90);
        body = model->AddComponent<SpriteRenderer>(&bodySprite);
        body->sortingOrder = 20;
        GameObject* pilot = ui.world.CreateObject("Pilot", &model->transform());
        pilot->AddComponent<SpriteRenderer>(&pilotSprite)->sortingOrder = 19;
        model->AddComponent<UiSpriteModel>();
        ui.Frame();
        ui.pipeline->DrawFrame();
    }
    std::vector<test::RecordingRenderDevice::Call> Sprites() const {
        std::vector<test::RecordingRenderDevice::Call> out;
        for (const auto& c : ui.device->calls) {
            if (c.kind == "sprite") out.push_back(c);
        }
        return out;
    }
};

TEST(UiSpriteModelTest, DrawsItsRenderersInCanvasUnitsInSortingOrderAndOnlyOnce) {
    ModelScene scene;
    const auto sprites = scene.Sprites();
    ASSERT_EQ(sprites.size(), 2u) << "each renderer drawn once, by the canvas alone";
    EXPECT_EQ(sprites[0].what, "pilot");
    EXPECT_EQ(sprites[1].what, "body");
    // 2 x 1 units at scale 90, centred 100 right of and 50 above the screen's centre.
    EXPECT_FLOAT_EQ(sprites[1].rect.w, 180);
    EXPECT_FLOAT_EQ(sprites[1].rect.h, 90);
    EXPECT_FLOAT_EQ(sprites[1].rect.x, 960 + 100 - 90);
    EXPECT_FLOAT_EQ(sprites[1].rect.y, 540 - 50 - 45);
}

TEST(UiSpriteModelTest, AHiddenPartIsNotDrawnAndTheRestFollowsTheModel) {
    ModelScene scene;
    scene.model->transform().Find("Pilot")->gameObject().SetActive(false);
    scene.model->transform().SetLocalPosition({0, 0, 0});
    scene.ui.Frame();
    scene.ui.pipeline->DrawFrame();
    const auto sprites = scene.Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].what, "body");
    EXPECT_FLOAT_EQ(sprites[0].rect.x, 960 - 90);
}

} // namespace
