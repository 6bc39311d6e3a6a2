#pragma once
// A headless world drawing into an offscreen picture, with a camera (0.9 units half-height) and
// the fixture shapes ("test_shapes") loaded: the ground for tests of what the pipeline draws.
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "support/FrameStep.h"
#include "support/TempFolder.h"

namespace brivex::test {

struct ShapesWorld {
    // Opens the picture at width × height and loads the shapes (a test failure when it cannot).
    // `likeAWindow`: every frame drawn, frames with nothing new skipped, as a window's pipeline.
    void Open(int width, int height, bool likeAWindow = false) {
        world.SetService(std::make_unique<Screen>());
        world.SetService(std::make_unique<Input>());
        pipeline = world.SetService(std::make_unique<RenderPipeline>());
        loader = world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(FixtureAssets()), &templates));
        BackendOptions options;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(backend.Init(world, options));
        if (likeAWindow) {
            pipeline->drawEveryFrame = true;
            pipeline->skipUnchangedFrames = true;
        }
        WorldSpritePass::Install(*pipeline, world);
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 0.9f;
        sprites = loader->LoadAssetsAsync<Sprite>("test_shapes");
        world.Step(kFrame);
        ASSERT_TRUE(sprites.Succeeded());
    }

    TempFolder folder;
    TemplateRegistry templates;
    World world;
    HeadlessBackend backend;
    RenderPipeline* pipeline = nullptr;
    AssetLoader* loader = nullptr;
    Camera* camera = nullptr;
    AssetHandle<Sprite> sprites;
};

} // namespace brivex::test
