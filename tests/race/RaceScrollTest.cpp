// The road as the player sees it: on a 60 Hz and a 144 Hz screen, every presented frame moves the
// camera (and a parallax layer with it) by nearly the same amount as the frame before, never
// standing still and never jumping a double step, though the race only steps 50 times a second.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RaceTestWorld.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/RecordingRenderDevice.h"
#include "race/GameplayBackgroundController.h"

using namespace brivex;

namespace {

class RaceScrollTest : public test::RaceTestWorld, public ::testing::WithParamInterface<float> {
protected:
    struct Drawn {
        float cameraX, layerX;
    };

    // A race on an empty road with one parallax layer, through the lights, then drawn every frame.
    void StartDrawnRace() {
        BuildRace();
        GameObject* layer = world->CreateObject("Hills");
        for (int i = 0; i < 3; ++i) world->CreateObject("Tile", &layer->transform())->transform().SetLocalPosition({24.0f * static_cast<float>(i), 0, 0});
        layer->AddComponent<GameplayBackgroundController>()->_movementSpeed = 0.6f;
        layerObject = layer;
        Run(kStartSequence + 0.05f);
        ASSERT_TRUE(player->isPlaying());
        auto* pipeline = world->SetService(std::make_unique<RenderPipeline>());
        pipeline->SetDevice(std::make_unique<test::RecordingRenderDevice>());
        pipeline->drawEveryFrame = true;
        pipeline->AddPass(RenderPassOrder::World, [this](RenderDevice&) {
            drawn.push_back({camera->transform().position().x, layerObject->transform().position().x});
        });
    }

    // Each frame's move against the one before, as a share of it.
    static void ExpectEvenSteps(const std::vector<float>& xs, float hz) {
        ASSERT_GT(xs.size(), 3u);
        for (size_t i = 2; i < xs.size(); ++i) {
            const float before = xs[i - 1] - xs[i - 2];
            const float now = xs[i] - xs[i - 1];
            ASSERT_GT(now, 0) << "frame " << i << " at " << hz << " Hz repeats the last picture";
            EXPECT_NEAR(now / before, 1.0f, 0.03f) << "frame " << i << " at " << hz << " Hz";
        }
    }

    GameObject* layerObject = nullptr;
    std::vector<Drawn> drawn;
};

TEST_P(RaceScrollTest, EveryPresentedFrameMovesTheRoadByANearlyConstantAmount) {
    const float hz = GetParam();
    StartDrawnRace();
    for (int i = 0; i < static_cast<int>(hz * 3); ++i) world->Step(1.0f / hz);
    std::vector<float> cameraXs, layerOnScreen;
    for (const Drawn& d : drawn) {
        cameraXs.push_back(d.cameraX);
        layerOnScreen.push_back(d.cameraX - d.layerX); // the layer slides left on screen
    }
    ExpectEvenSteps(cameraXs, hz);
    ExpectEvenSteps(layerOnScreen, hz);
}

INSTANTIATE_TEST_SUITE_P(ScreenRates, RaceScrollTest, ::testing::Values(60.0f, 144.0f));

} // namespace
