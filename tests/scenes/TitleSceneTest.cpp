/*
 * Loads the title scene with a minimal set of services, steps one frame and saves it as a PNG,
 * then reads single pixels back. The checks rest on the 640 by 360 picture size, the background
 * colour and the height at which the name is drawn.
 */
#include "scenes/TitleSceneBuilder.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldSpritePass.h"
#include "support/PngPixels.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

TEST(TitleSceneTest, ShowsTheGameNameOverTheBackground) {
    test::TempFolder folder;
    TemplateRegistry templates;
    World world;
    world.SetService(std::make_unique<Screen>());
    world.SetService(std::make_unique<Input>());
    auto* pipeline = world.SetService(std::make_unique<RenderPipeline>());
    world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(test::FixtureAssets()), &templates));
    HeadlessBackend backend;
    BackendOptions options;
    options.width = 640;
    options.height = 360;
    ASSERT_TRUE(backend.Init(world, options));
    WorldSpritePass::Install(*pipeline, world);
    TitleSceneBuilder::Register(world);
    ASSERT_TRUE(world.LoadSceneNow("Title"));
    world.Step(HeadlessBackend::kFrameTime);

    const auto path = (folder.path() / "title.png").string();
    ASSERT_TRUE(backend.Screenshot(path));
    test::PngPixels png(path);
    ASSERT_TRUE(png.loaded());
    // Red 0x14, green 0x23, blue 0x3d, in the order Rgb returns them with alpha dropped.
    const uint32_t background = 0x14233d;
    EXPECT_EQ(png.Rgb(5, 5), background);
    // The name's row holds white letter pixels; the rows well below it do not.
    int whiteInNameRow = 0, whiteBelow = 0;
    // 0.28 of 360 is 100.8, cut to row 100. If the name moves in the scene, this fraction has to
    // follow.
    const int nameRow = static_cast<int>(0.28f * 360);
    for (int x = 0; x < 640; ++x) {
        // Each comparison adds 1 or 0. Only pure white counts, so softened letter edges are left
        // out.
        whiteInNameRow += png.Rgb(x, nameRow) == 0xffffffu;
        whiteBelow += png.Rgb(x, 340) == 0xffffffu;
    }
    EXPECT_GT(whiteInNameRow, 20);
    EXPECT_EQ(whiteBelow, 0);
}

} // namespace
