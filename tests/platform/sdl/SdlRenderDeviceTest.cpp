/*
 * Checks how SVG sprites become cached textures, how pictures and text are drawn from them, and
 * how the result is written to a PNG. Most tests draw into an offscreen device of 400×200 pixels,
 * save it and read single pixels back, so drawing and saving are tested together. Within such a
 * test the order is clear, draw, then shoot. The cache's size limit is tested on a renderer of its
 * own, solid pictures also in a hidden window, and the file writer once without any device.
 */
#include "platform/sdl/SdlRenderDevice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/DurableWrite.h"
#include "platform/Log.h"
#include "platform/assets/AssetManifest.h"
#include "support/PngPixels.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

// Bucket n stands for the scale 1.25 to the power n, and a scale goes to the smallest bucket that
// is not below it. 1.3 lies above 1.25, so it takes bucket 2 (1.5625); 0.81 lies above 0.8, so it
// takes bucket 0; 0.5 takes bucket -3 (0.512).
TEST(SvgTextureCacheTest, ScalesRoundUpToBucketsOfAQuarter) {
    struct Case {
        float scale;
        int bucket;
    };
    const Case cases[] = {{1.0f, 0}, {1.1f, 1}, {1.25f, 1}, {1.3f, 2}, {0.8f, -1}, {0.81f, 0}, {0.5f, -3}, {3.0f, 5}};
    for (const auto& c : cases) {
        const int bucket = SvgTextureCache::BucketOf(c.scale);
        EXPECT_EQ(bucket, c.bucket) << c.scale;
        // The factor 1.0001 absorbs float rounding where a scale sits exactly on a bucket, as 1.25
        // and 0.8 do.
        EXPECT_GE(SvgTextureCache::BucketScale(bucket) * 1.0001f, c.scale) << "never drawn larger than rasterised";
    }
}

class SdlRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = SdlRenderDevice::CreateOffscreen(400, 200);
        ASSERT_NE(device, nullptr);
    }
    const Sprite& Fixture(const char* address) { return *manifest.WithAddress(address).at(0); }
    // Each call overwrites the same file. It uses EXPECT because gtest's ASSERT needs a function
    // returning void, so callers check loaded() before they read pixels.
    test::PngPixels Shot() {
        const auto path = (folder.path() / "shot.png").string();
        EXPECT_TRUE(device->SavePNG(path));
        return test::PngPixels(path);
    }

    test::TempFolder folder;
    AssetManifest manifest{test::FixtureAssets()};
    // Declared last and so destroyed first, while the manifest whose sprites it has drawn is still
    // there.
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(SdlRenderDeviceTest, TexturesAreReusedWithinABucket) {
    SvgTextureCache& cache = device->textures();
    const Sprite& red = Fixture("test_red");
    const auto& first = cache.Get(red, 1.0f);
    EXPECT_EQ(first.width, 100);
    // 0.9 rounds up to bucket 0, the same as 1.0, so the texture is shared and nothing new is
    // rasterised.
    EXPECT_EQ(cache.Get(red, 0.9f).texture, first.texture);
    EXPECT_EQ(cache.rasterisedCount(), 1);
    // 1.2 rounds up to bucket 1, whose scale is 1.25, so the 100 px sprite is made 125 px wide and
    // not 120.
    EXPECT_EQ(cache.Get(red, 1.2f).width, 125);
    EXPECT_EQ(cache.rasterisedCount(), 2);
}

// A cache that knew sprites by address alone would hand a new sprite the texture of a dead one.
// The test frees a sprite it has drawn, allocates until a new one lands on the same address, and
// tells the two apart by their width.
TEST_F(SdlRenderDeviceTest, ASpriteAtTheAddressOfAFreedOneGetsItsOwnTexture) {
    SvgTextureCache& cache = device->textures();
    auto first = std::make_unique<Sprite>(Fixture("test_red"));
    // Kept as a number: only the address is compared, the freed sprite is never read.
    const auto address = reinterpret_cast<std::uintptr_t>(first.get());
    EXPECT_EQ(cache.Get(*first, 1.0f).width, 100);
    first.reset();
    // The same file drawn at another size: a stale texture would keep the old size.
    std::vector<std::unique_ptr<Sprite>> made;
    Sprite* reused = nullptr;
    // Sprites that miss the address stay alive in the vector, so the allocator has to offer a
    // different block each time. The limit of 1000 keeps the search finite.
    for (int i = 0; i < 1000 && !reused; ++i) {
        made.push_back(std::make_unique<Sprite>(Fixture("test_red")));
        made.back()->sizePx = {50, 50};
        if (reinterpret_cast<std::uintptr_t>(made.back().get()) == address) reused = made.back().get();
    }
    if (!reused) GTEST_SKIP() << "freed memory is never handed back here (the address sanitizer holds it aside)";
    EXPECT_EQ(cache.Get(*reused, 1.0f).width, 50);
}

TEST_F(SdlRenderDeviceTest, LeastRecentlyUsedTextureGoesFirstOverTheCap) {
    // A renderer of its own lets the test build a cache with a cap it chooses, apart from the
    // device's cache.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        const Sprite& red = Fixture("test_red");     // 100×100: 40 000 bytes
        const Sprite& panel = Fixture("test_panel"); // 96×96: 36 864 bytes
        const Sprite& blue = Fixture("test_blue");   // 240×120: 115 200 bytes
        // Sizes count four bytes a pixel. The cap holds exactly red and blue, 155 200 bytes, so
        // reaching it is allowed and only going over it evicts. The enclosing braces end the cache
        // before its renderer is destroyed.
        SvgTextureCache cache(renderer, 40000 + 115200);
        // Each draw in a frame of its own: what the frame being drawn uses is never evicted.
        const auto draw = [&cache](const Sprite& sprite) {
            cache.Get(sprite, 1);
            cache.EndFrame();
        };
        draw(red);
        draw(panel);
        draw(red); // red is now the most recent
        EXPECT_EQ(cache.bytes(), 40000u + 36864u);
        // All three would take 192 064 bytes. Red was drawn after panel, so panel is the oldest,
        // and dropping it lands exactly on the cap.
        draw(blue); // over the cap: panel goes
        EXPECT_EQ(cache.count(), 2u);
        EXPECT_EQ(cache.bytes(), 40000u + 115200u);
        const int made = cache.rasterisedCount();
        draw(red);
        EXPECT_EQ(cache.rasterisedCount(), made) << "red stayed";
        // Now blue is the oldest, because red was drawn again just above; it makes room for panel.
        draw(panel);
        EXPECT_EQ(cache.rasterisedCount(), made + 1) << "panel was made again";
        EXPECT_LE(cache.bytes(), 40000u + 115200u);

        // A frame that needs more than the cap keeps all it draws, rather than making it again.
        cache.Get(red, 1);
        cache.Get(panel, 1);
        cache.Get(blue, 1);
        // All three remain at 192 064 bytes, over the cap, because EndFrame has not been called
        // since the first of them was used.
        EXPECT_EQ(cache.count(), 3u);
        const int before = cache.rasterisedCount();
        cache.Get(red, 1);
        cache.Get(panel, 1);
        EXPECT_EQ(cache.rasterisedCount(), before);
        cache.EndFrame();
        // Red is the oldest of the three until this draw, so it survives only if a cache hit also
        // renews its place in the order.
        cache.Get(red, 1); // the next frame draws red alone: at its end the rest may go
        cache.EndFrame();
        EXPECT_LE(cache.bytes(), 40000u + 115200u);
        EXPECT_EQ(cache.Get(red, 1).width, 100);
        EXPECT_EQ(cache.rasterisedCount(), before) << "red stayed";
    }
    // The software renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(SdlRenderDeviceTest, APictureDrawnOutOfProportionIsStretchedIntoATextureOfThatSize) {
    device->Clear(Color::White());
    // The 96 px panel drawn whole at 300 x 120: its 24 px border becomes 75 px at the sides and
    // 30 px at the top and bottom; the red square at 300 x 50 stays red.
    SpriteDraw panel;
    panel.dest = {10, 10, 300, 120};
    device->DrawSprite(Fixture("test_panel"), panel);
    SpriteDraw red;
    red.dest = {10, 140, 300, 50};
    device->DrawSprite(Fixture("test_red"), red);
    // Asks for the size that was drawn. The sides are scaled separately, 300/96 = 3.125 and 120/96
    // = 1.25, so a single scale bucket could not give this texture.
    const auto& texture = device->textures().ForDrawnSize(Fixture("test_panel"), {300, 120});
    EXPECT_EQ(texture.width, 300);
    EXPECT_EQ(texture.height, 120);
    EXPECT_TRUE(texture.opaque);
    test::PngPixels png = Shot();
    ASSERT_TRUE(png.loaded());
    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    // Positions are the panel's corner (10, 10) plus an offset. Across, the middle runs from 75 to
    // 225, so 60 and 240 are border and 90 and 210 are green; down, it runs from 30 to 90. The
    // last row probes the red picture two pixels inside opposite corners and near its middle.
    const Probe probes[] = {
        {10 + 60, 70, 0x202020}, {10 + 90, 70, 0x00ff00}, {10 + 210, 70, 0x00ff00}, {10 + 240, 70, 0x202020},
        {160, 10 + 20, 0x202020}, {160, 10 + 40, 0x00ff00}, {160, 10 + 110, 0x202020},
        {12, 142, 0xff0000}, {160, 165, 0xff0000}, {308, 188, 0xff0000},
    };
    for (const Probe& p : probes) EXPECT_EQ(png.Rgb(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

// The panel covers x from 10 to 310 and keeps its 24 px borders, so the left one ends at x = 34:
// 30 is dark and 36 is green. Stretched whole, as in the test above, the border would reach x = 85
// and the probe at 36 would be dark.
TEST_F(SdlRenderDeviceTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    device->Clear(Color::White());
    // The panel is 96 px with 24 px borders of #202020 around a green middle.
    device->DrawSliced(Fixture("test_panel"), {10, 10, 300, 120}, 1.0f, Color::White());
    test::PngPixels png = Shot();
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.Rgb(20, 20), 0x202020u);   // top-left border
    EXPECT_EQ(png.Rgb(300, 125), 0x202020u); // bottom-right border
    EXPECT_EQ(png.Rgb(160, 70), 0x00ff00u);  // stretched middle
    EXPECT_EQ(png.Rgb(36, 70), 0x00ff00u);   // just inside the 24 px left border
    EXPECT_EQ(png.Rgb(30, 70), 0x202020u);   // inside the left border
    EXPECT_EQ(png.Rgb(350, 70), 0xffffffu);  // outside
}

// The clear waits for the first drawing: whatever comes first, it must land under it.
TEST_F(SdlRenderDeviceTest, TheClearLandsUnderTheFirstDrawing) {
    struct Case {
        const char* what;
        PixelRect fill; // none when empty
        Color colour;
        uint32_t inside, outside; // at (50, 50) and (350, 150)
    };
    // With nothing drawn, saving alone must bring out the clear. Half-transparent black over white
    // gives about 127, which is 0x7f. The last fill runs from -10 to 410 by -10 to 210 and so
    // covers the whole picture, leaving none of the clear to be seen.
    const Case cases[] = {
        {"nothing drawn", {0, 0, 0, 0}, Color::Black(), 0xffffffu, 0xffffffu},
        {"a see-through fill over part", {0, 0, 100, 100}, {0, 0, 0, 0.5f}, 0x7f7f7fu, 0xffffffu},
        {"a solid fill over part", {0, 0, 100, 100}, Color::Black(), 0x000000u, 0xffffffu},
        {"a solid fill over all", {-10, -10, 420, 220}, Color::Black(), 0x000000u, 0x000000u},
    };
    // One device serves all the cases, so each Clear must also wipe what the case before it drew.
    for (const Case& c : cases) {
        device->Clear(Color::White());
        if (c.fill.w > 0) device->FillRect(c.fill, c.colour);
        test::PngPixels png = Shot();
        ASSERT_TRUE(png.loaded());
        // All the colours here are greys, so the lowest byte speaks for all three channels. The
        // margin of 2 allows for rounding in the blend.
        EXPECT_NEAR(static_cast<int>(png.Rgb(50, 50) & 255), static_cast<int>(c.inside & 255), 2) << c.what;
        EXPECT_EQ(png.Rgb(350, 150), c.outside) << c.what;
    }
}

// A solid picture at full strength is copied rather than blended; turned, it keeps its clear
// corners, and faded it blends. In a picture in memory and in a window, where the renderer's own
// copies draw.
TEST(SdlSolidPictureTest, TurnedOrFadedItStillShowsWhatIsUnderIt) {
    // SDL counts the starts of a subsystem, so each successful one needs its own quit, also on the
    // way out when no window opens.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 200, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    AssetManifest manifest{test::FixtureAssets()};
    const Sprite& red = *manifest.WithAddress("test_red").at(0);
    test::TempFolder folder;
    // The square's centre is (100, 100). The probe (55, 55) lies about 64 px from it along the
    // diagonal; turned 45°, the square's side faces that way and is only 50 px off, so white must
    // show. The full-strength case comes after the faded one on purpose: alpha or blending left on
    // the shared texture would show there.
    struct Case {
        const char* what;
        float degrees, alpha;
        Vector2 probe;
        uint32_t expected;
    };
    // The square is 100 px at (50, 50): turned 45°, its box's corner (55, 55) is outside it.
    const Case cases[] = {{"upright", 0, 1, {55, 55}, 0xff0000u},
                          {"turned: a corner of its box", 45, 1, {55, 55}, 0xffffffu},
                          {"turned: its middle", 45, 1, {100, 100}, 0xff0000u},
                          {"faded", 0, 0.5f, {100, 100}, 0xff7f7fu},
                          {"full strength after a faded draw", 0, 1, {100, 100}, 0xff0000u}};
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow ? "window" : "in memory");
        // The device lives for one pass of the loop, so the window's renderer is gone before
        // SDL_DestroyWindow below.
        auto device = inWindow ? SdlRenderDevice::CreateForWindow(window, false) : SdlRenderDevice::CreateOffscreen(200, 200);
        ASSERT_NE(device, nullptr);
        for (const Case& c : cases) {
            device->Clear(Color::White());
            SpriteDraw draw;
            draw.dest = {50, 50, 100, 100};
            draw.rotationDeg = c.degrees;
            draw.pivotPx = {50, 50};
            draw.color = {1, 1, 1, c.alpha};
            device->DrawSprite(red, draw);
            const auto path = (folder.path() / "shot.png").string();
            ASSERT_TRUE(device->SavePNG(path));
            test::PngPixels png(path);
            ASSERT_TRUE(png.loaded());
            const uint32_t got = png.Rgb(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y));
            // Compares blue, green and red one by one, since a margin on the whole number would
            // let a small step in one channel count as a large difference.
            for (int shift = 0; shift < 24; shift += 8) {
                EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((c.expected >> shift) & 255), 3) << c.what;
            }
            // Comes after the picture is saved, because SDL does not promise what the back buffer
            // holds after a present.
            device->Present();
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A quarter of 200 px is 50, so x = 40 is filled and x = 60 still shows the black clear.
TEST_F(SdlRenderDeviceTest, PartialFillShowsTheLeftPartOnly) {
    device->Clear(Color::Black());
    SpriteDraw draw;
    draw.dest = {0, 0, 200, 100};
    draw.fillHorizontal = 0.25f;
    device->DrawSprite(Fixture("test_red"), draw);
    test::PngPixels png = Shot();
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.Rgb(40, 50), 0xff0000u);
    EXPECT_EQ(png.Rgb(60, 50), 0x000000u);
}

TEST_F(SdlRenderDeviceTest, TextIsDrawnInEveryStyleAndEmptyTextDrawsNothing) {
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic}) {
        auto text = device->MakeText("Brivex 1.234", 32, style, Color::White());
        ASSERT_NE(text, nullptr);
        EXPECT_GT(text->width(), 100);
        EXPECT_GT(text->height(), 20);
    }
    // Empty text gives an object of width 0 and not null, so callers can draw it without a check.
    auto empty = device->MakeText("", 32, FontStyle::Regular, Color::White());
    EXPECT_EQ(empty->width(), 0);
    auto measured = device->MakeText("Brivex 1.234", 32, FontStyle::Bold, Color::White());
    EXPECT_EQ(device->MeasureText("Brivex 1.234", 32, FontStyle::Bold),
              Vector2(static_cast<float>(measured->width()), static_cast<float>(measured->height())));

    device->Clear(Color::Black());
    // U+2588 is the full block character. Four in a row make a solid bar, so the pixel at its
    // middle must have the text's colour, whatever the shape of the font's letters.
    auto block = device->MakeText("\u2588\u2588\u2588\u2588", 60, FontStyle::Regular, Color(0, 1, 0));
    device->DrawText(*block, 50, 50);
    device->DrawText(*empty, 0, 0);
    test::PngPixels png = Shot();
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.Rgb(50 + block->width() / 2, 50 + block->height() / 2), 0x00ff00u);
    EXPECT_EQ(png.Rgb(5, 5), 0x000000u);
}

TEST_F(SdlRenderDeviceTest, TextOutlivingItsDeviceIsSafe) {
    auto text = device->MakeText("kept", 20, FontStyle::Regular, Color::White());
    const int width = text->width();
    ASSERT_GT(width, 0);
    device.reset();
    EXPECT_EQ(text->width(), width) << "its size is its own, not the gone renderer's";
    text.reset(); // must not touch the renderer that is gone (the sanitizers would say so)
}

TEST_F(SdlRenderDeviceTest, BrokenSvgIsReportedOnceAndDrawsNothing) {
    Sprite broken;
    broken.address = broken.name = "broken";
    broken.file = (folder.path() / "missing.svg").string();
    broken.sizePx = {10, 10};
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one must be put back before this test
    // returns. That is why no ASSERT, which would return early, stands between the two calls.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(device->Rasterise(broken));
    SpriteDraw draw;
    draw.dest = {0, 0, 10, 10};
    device->DrawSprite(broken, draw);
    device->DrawSprite(broken, draw);
    Log::SetSink(previous);
    // One Rasterise and two draws all meet the missing file, yet only one error is logged: the
    // failure is remembered for the sprite.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

// A disk that fills up part way (a file size limit here) fails the picture instead of leaving a
// cut-off PNG that looks written.
TEST_F(SdlRenderDeviceTest, APictureThatCannotBeWrittenWholeFailsAndLeavesNothing) {
    const auto path = folder.path() / "cut.png";
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that SavePNG can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = device->SavePNG(path.string());
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and handler apply to the whole process, so both are restored before the first
    // expectation writes anything.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no temporary copy is left behind";
    // The same device saves the same picture once the limit is gone. Its size above 64 bytes shows
    // that the limit really cut the first attempt short.
    EXPECT_TRUE(device->SavePNG(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 64u);
}

TEST(DurableWriteTest, AFullDiskIsAFailureWithItsReason) {
    std::string reason;
    // On Linux, /dev/full fails writes with ENOSPC, and the expected reason is the system's text
    // for that error.
    EXPECT_FALSE(DurableWrite::WriteFile("/dev/full", std::string(100000, 'x'), reason));
    EXPECT_EQ(reason, "No space left on device");
}

} // namespace
