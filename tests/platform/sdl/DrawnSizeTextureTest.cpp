// A sprite on screen is drawn from a texture of the size it is drawn at, on the screen it is
// drawn on, copied without scaling; a new screen or camera size rasterises it again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/assets/AssetManifest.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "presentation/CameraSizeScaler.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

struct ScreenSize {
    int width, height;
};

// The race's camera over a wide sprite at a lane's scale, drawn into an off-screen picture.
class DrawnSizeTextureTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    // The order matters: Resize hands the device to the pipeline and sets the camera's size, so
    // both must exist before it runs.
    void SetUp() override {
        screen = world.SetService(std::make_unique<Screen>());
        pipeline = world.SetService(std::make_unique<RenderPipeline>());
        WorldSpritePass::Install(*pipeline, world);
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        Resize(GetParam());
        renderer = world.CreateObject("Sign")->AddComponent<SpriteRenderer>(&blue);
        renderer->transform().SetLocalScale(Vector3{1.23f, 1.23f, 1});
    }
    // The first call creates the device and later ones resize that same device. The screen gets
    // its size before aspect() is read, since the camera's size is worked out from it.
    void Resize(ScreenSize size) {
        if (!device()) {
            pipeline->SetDevice(SdlRenderDevice::CreateOffscreen(size.width, size.height));
        } else {
            ASSERT_TRUE(device()->ResizeOffscreen(size.width, size.height));
        }
        ASSERT_NE(device(), nullptr);
        screen->SetSize(size.width, size.height);
        camera->orthographicSize = CameraSizeScaler::SizeForAspect(screen->aspect());
    }
    SdlRenderDevice* device() { return static_cast<SdlRenderDevice*>(pipeline->device()); }
    // The sign's draw in a frame drawn now.
    SdlDrawCall DrawnSign() {
        std::vector<SdlDrawCall> calls;
        device()->RecordDraws(&calls);
        pipeline->DrawFrame();
        // calls is a local, so recording has to be switched off before it goes out of scope, or
        // the device would be left with a dangling pointer.
        device()->RecordDraws(nullptr);
        for (const SdlDrawCall& call : calls) {
            if (call.sprite == &blue) return call;
        }
        ADD_FAILURE() << "the sign was not drawn";
        return {};
    }
    // The sign's draw once a change of size has had the frames it takes to hold.
    SdlDrawCall SettledSign() {
        // These frames let the new size hold for kHoldFrames; until then the cache may serve a
        // bucket texture that is not of the drawn size.
        for (int i = 0; i < SvgTextureCache::kHoldFrames; ++i) DrawnSign();
        return DrawnSign();
    }
    // The size the sign covers on this screen, from the camera's scale alone.
    Vector2 ExpectedSize() const {
        // orthographicSize is half the height the camera sees, so the screen's height spans twice
        // that many units. A size of 5 on a 1080 px screen, say, gives 108 px a unit. The 1.23
        // must match the scale set in SetUp.
        const float pixelsPerUnit = static_cast<float>(screen->height) / (2 * camera->orthographicSize);
        return blue.WorldSize() * 1.23f * pixelsPerUnit;
    }
    static void ExpectDrawnFromItsSize(const SdlDrawCall& call, Vector2 expected) {
        // The 3% leaves room for rounding to whole pixels; the match between texture and
        // destination below is exact, as a difference there would mean scaling.
        EXPECT_NEAR(call.textureWidth, expected.x, expected.x * 0.03f) << "texture width";
        EXPECT_NEAR(call.textureHeight, expected.y, expected.y * 0.03f) << "texture height";
        EXPECT_EQ(call.dest.w, static_cast<float>(call.textureWidth)) << "copied without scaling";
        EXPECT_EQ(call.dest.h, static_cast<float>(call.textureHeight)) << "copied without scaling";
        EXPECT_EQ(call.dest.x, std::round(call.dest.x)) << "on a whole pixel";
    }

    World world;
    Screen* screen = nullptr;
    RenderPipeline* pipeline = nullptr;
    Camera* camera = nullptr;
    AssetManifest manifest{test::FixtureAssets()};
    // A reference into manifest, so it has to be declared after it: members are initialised in
    // order of declaration.
    const Sprite& blue = *manifest.WithAddress("test_blue").at(0); // 240 × 120 px
    SpriteRenderer* renderer = nullptr;
};

TEST_P(DrawnSizeTextureTest, ASpriteIsDrawnFromATextureOfItsDrawnSize) {
    // A size seen for the first time is rasterised as it is at once, with no frames of holding.
    ExpectDrawnFromItsSize(DrawnSign(), ExpectedSize());
    // The second frame reuses it.
    const int made = device()->textures().rasterisedCount();
    ExpectDrawnFromItsSize(DrawnSign(), ExpectedSize());
    EXPECT_EQ(device()->textures().rasterisedCount(), made);
}

TEST_P(DrawnSizeTextureTest, ANewScreenOrCameraSizeRasterisesAgain) {
    const SdlDrawCall before = DrawnSign();
    // Picks whichever size the parameter is not, so the resize is a real one. Both are 16:9 and
    // give the camera the same size; the sign grows or shrinks by 1.5 through the pixel height
    // alone.
    const ScreenSize other = GetParam().width == 1920 ? ScreenSize{1280, 720} : ScreenSize{1920, 1080};
    Resize(other);
    const SdlDrawCall resized = DrawnSign();
    EXPECT_NE(resized.textureWidth, before.textureWidth);
    ExpectDrawnFromItsSize(resized, ExpectedSize());

    // At 0.8 of the size the sign is drawn 1 / 0.8 = 1.25 times as large. Unlike the resize above,
    // which is checked in its first frame, a zoom is given frames to settle.
    camera->orthographicSize *= 0.8f; // closer: drawn larger
    const int made = device()->textures().rasterisedCount();
    const SdlDrawCall zoomed = SettledSign();
    EXPECT_GT(device()->textures().rasterisedCount(), made);
    EXPECT_GT(zoomed.textureWidth, resized.textureWidth);
    ExpectDrawnFromItsSize(zoomed, ExpectedSize());
}

TEST_P(DrawnSizeTextureTest, ANewScenesFirstFrameLetsTheOldScenesPicturesGo) {
    DrawnSign();
    const size_t oldScene = device()->textures().bytes();
    const Sprite& red = *manifest.WithAddress("test_red").at(0);
    world.RegisterScene("Other", [&red](World& w) {
        w.CreateObject("Main Camera")->AddComponent<Camera>();
        w.CreateObject("Light")->AddComponent<SpriteRenderer>(&red);
    });
    // The load destroys the old scene's objects, so camera and renderer must not be used from here
    // on.
    world.LoadSceneNow("Other");
    pipeline->DrawFrame();
    SvgTextureCache& cache = device()->textures();
    EXPECT_EQ(cache.count(), 1u) << "only the new scene's light";
    EXPECT_EQ(cache.bytes(), cache.drawnBytes());
    // Had the new picture been made before the old ones went, the peak would be the sum of the
    // two, not the larger.
    EXPECT_EQ(cache.peakBytes(), std::max(oldScene, cache.bytes())) << "the two scenes' pictures were never held together";
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawnSizeTextureTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Drives the texture cache directly, without a world or pipeline: ForDrawnSize stands for a draw
// and EndFrame closes the frame, so the tests decide how many frames pass.
class DrawnSizeCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = SdlRenderDevice::CreateOffscreen(64, 64);
        ASSERT_NE(device, nullptr);
    }
    const Sprite& Fixture(const char* address) { return *manifest.WithAddress(address).at(0); }
    AssetManifest manifest{test::FixtureAssets()};
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(DrawnSizeCacheTest, SizesThatHoldGetTheirOwnTextureEvenSeveralInOneFrame) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red"); // 100 × 100
    struct Case {
        Vector2 drawn;
        int width, height;
    };
    // One coin in each lane at its lane's scale, a box squeezed one way, a size on a fraction.
    const Case cases[] = {{{50, 50}, 50, 50}, {{80, 80}, 80, 80}, {{113.4f, 113.4f}, 114, 114}, {{40, 80}, 40, 80}};
    // No EndFrame comes between the requests, so the four sizes fall in one frame. Width and
    // height are rounded up separately, 113.4 to 114.
    for (const Case& c : cases) {
        const auto& tex = cache.ForDrawnSize(red, c.drawn);
        EXPECT_EQ(tex.width, c.width) << c.drawn.x << "x" << c.drawn.y;
        EXPECT_EQ(tex.height, c.height) << c.drawn.x << "x" << c.drawn.y;
    }
}

TEST_F(DrawnSizeCacheTest, ASizeAnimatedEveryFrameComesFromBucketsUntilItHoldsStill) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red");
    cache.ForDrawnSize(red, {100, 100});
    cache.EndFrame();
    const int before = cache.rasterisedCount();
    constexpr int kFrames = 31;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // A pop from 100 to 160 px, a step every other frame.
        const float side = 100 + 4.0f * static_cast<float>(frame / 2);
        // frame / 2 is integer division: frame 1 gives 100 and frame 31 gives 160, sixteen sizes
        // that last two frames each. Two equal frames must not count as holding, or there would be
        // far more than four new textures.
        const auto& tex = cache.ForDrawnSize(red, {side, side});
        EXPECT_GE(tex.width, static_cast<int>(side)) << "never drawn larger than rasterised";
        cache.EndFrame();
    }
    EXPECT_LE(cache.rasterisedCount() - before, 4) << "a few buckets, not a texture a frame";
    for (int frame = 0; frame < SvgTextureCache::kHoldFrames; ++frame) {
        cache.ForDrawnSize(red, {160, 160});
        cache.EndFrame();
    }
    EXPECT_EQ(cache.ForDrawnSize(red, {160, 160}).width, 160) << "held still: its own size again";
}

TEST_F(DrawnSizeCacheTest, ATextureOutOfSightForFiveSecondsIsDropped) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red");   // 100 × 100: 40 000 bytes
    const Sprite& blue = Fixture("test_blue"); // 240 × 120
    cache.ForDrawnSize(red, {100, 100});
    cache.ForDrawnSize(blue, {240, 120});
    cache.EndFrame();
    // Blue was drawn in the first frame alone. It stays for kIdleFrames frames without a draw and
    // goes at the end of the next one, leaving red: 100 * 100 * 4 = 40000 bytes.
    for (int frame = 0; frame < SvgTextureCache::kIdleFrames; ++frame) {
        cache.ForDrawnSize(red, {100, 100});
        cache.EndFrame();
        ASSERT_EQ(cache.count(), 2u) << "still kept at frame " << frame;
    }
    cache.ForDrawnSize(red, {100, 100});
    cache.EndFrame();
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.bytes(), 40000u);
    EXPECT_EQ(cache.drawnBytes(), 40000u);
}

TEST_F(DrawnSizeCacheTest, TheStepsOfAnAnimationGoASecondAfterItEnds) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red");
    const auto frame = [&cache, &red](float side) {
        cache.ForDrawnSize(red, {side, side});
        cache.EndFrame();
    };
    for (int i = 0; i <= SvgTextureCache::kResizingFrames; ++i) frame(100); // at rest, then a pop
    for (int step = 1; step <= 12; ++step) frame(100 + 5.0f * static_cast<float>(step)); // up to 160 px
    const size_t during = cache.count();
    EXPECT_GT(during, 2u) << "steps were served from buckets";
    // The steps need kStepIdleFrames without a draw to go, and 160 needs kHoldFrames before it
    // gets a texture of its own, so the loop covers both. The 100 px texture outlasts the steps,
    // as it was made at rest.
    for (int i = 0; i <= SvgTextureCache::kStepIdleFrames + SvgTextureCache::kHoldFrames; ++i) frame(160);
    EXPECT_EQ(cache.count(), 2u) << "left: the size it started at and the one it ended at";
    EXPECT_EQ(cache.ForDrawnSize(red, {100, 100}).width, 100);
}

TEST_F(DrawnSizeCacheTest, AGrowingAnimationLetsTheSizesItPassedGoButNotThoseStillDrawn) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red");
    // A card popping in from nothing: 40 px growing a tenth a frame, past 200 px.
    float side = 40;
    for (int i = 0; i < 18; ++i, side *= 1.1f) {
        cache.ForDrawnSize(red, {side, side});
        cache.EndFrame();
    }
    EXPECT_LE(cache.count(), 2u) << "this frame's step and the last frame's, not every one it passed";
    // Coins in two lanes, each growing as it comes closer, one behind the other: what one passed
    // the other still draws from, and is not made again.
    cache.Clear();
    const int before = cache.rasterisedCount();
    // The widths run from 60 to 106.8 and from 90 to 160.2, so from 90 px on the smaller coin
    // needs sizes the larger has passed. Dropping those too early would mean making them again.
    for (int frame = 0; frame < 40; ++frame) {
        const float grown = 1 + 0.02f * static_cast<float>(frame);
        cache.ForDrawnSize(red, {60 * grown, 60 * grown});
        cache.ForDrawnSize(red, {90 * grown, 90 * grown});
        cache.EndFrame();
    }
    EXPECT_LE(cache.rasterisedCount() - before, 10) << "a few steps each, not one every frame";
}

TEST(SvgTextureBudgetTest, TheCapIsThreeScreensOfTheCurrentSizeAndNeverTiny) {
    struct Case {
        int width, height;
        size_t budget;
    };
    // Three screens at 4 bytes a pixel: 1280 x 720 gives 11059200 bytes. 640 x 360 would give
    // 2764800, which is below the minimum, so the minimum applies, as it does for an empty screen.
    const Case cases[] = {{1920, 1080, 3u * 1920 * 1080 * 4},
                          {2520, 1080, 3u * 2520 * 1080 * 4},
                          {1280, 720, 3u * 1280 * 720 * 4},
                          {640, 360, SvgTextureCache::kMinBudgetBytes},
                          {0, 0, SvgTextureCache::kMinBudgetBytes}};
    for (const Case& c : cases) EXPECT_EQ(SvgTextureCache::BudgetFor(c.width, c.height), c.budget) << c.width << "x" << c.height;
}

} // namespace
