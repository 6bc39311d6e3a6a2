// A full frame of the headless game on the software renderer at 1920×1080: the world pass with
// a scrolling background and N sprites (turned and scaled like race sprites), and T cached text
// labels. Compare with the render floor (the same drawing in a bare SDL2 program):
//   ../shared/tools/render-floor/run 300 30
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSpritePass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace brivex;

namespace {

// kPictures sets both how many ball files are written and where the sprite index wraps, so the two
// can't drift apart.
constexpr int kWidth = 1920, kHeight = 1080, kPictures = 40;

// Writes the bench's own art: 40 round 128 px sprites and a 2400×1080 background.
std::filesystem::path WriteArt() {
    // The folder name is fixed, so each BenchWorld writes over the same files.
    const auto dir = std::filesystem::temp_directory_path() / "brivex-frame-bench";
    std::filesystem::create_directories(dir / "art");
    // The fixed seed gives the balls the same colours on each run.
    std::mt19937 rng(1);
    std::ofstream manifest(dir / "art" / "manifest.json");
    manifest << "{ \"sprites\": [\n  { \"address\": \"bench_bg\", \"file\": \"bg.svg\" }";
    std::ofstream(dir / "art" / "bg.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"1080\" viewBox=\"0 0 2400 1080\">"
           "<rect width=\"2400\" height=\"1080\" fill=\"#3080c0\"/></svg>";
    for (int i = 0; i < kPictures; ++i) {
        // Room for exactly "#", six hex digits and the terminator; the mask below keeps the number
        // to six digits.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(rng() & 0xffffff));
        const std::string file = "ball" + std::to_string(i) + ".svg";
        std::ofstream(dir / "art" / file)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">"
               "<circle cx=\"64\" cy=\"64\" r=\"60\" fill=\""
            << colour << "\" stroke=\"#202020\" stroke-width=\"4\"/></svg>";
        // The balls share one address, so a single load returns them all. The comma leads each
        // entry because the background is already in the list.
        manifest << ",\n  { \"address\": \"bench_ball\", \"name\": \"ball" << i << "\", \"file\": \"" << file << "\" }";
    }
    manifest << "\n]}\n";
    return dir;
}

// A world with its art, sprites and labels, ready to be stepped one frame at a time. The sprite
// pointers are borrowed from the world's objects; the label textures are owned here and, being
// declared after the backend and the world, are destroyed before them.
struct BenchWorld {
    World world;
    RenderPipeline* pipeline = nullptr;
    HeadlessBackend backend;
    std::vector<SpriteRenderer*> sprites;
    std::vector<std::unique_ptr<TextTexture>> labels;
    long long frame = 0;

    // With a UI canvas, the labels are the toolkit's Text and the canvas also holds panels and
    // buttons, as a race HUD does; otherwise they are bare text textures.
    BenchWorld(int spriteCount, int labelCount, bool uiCanvas = false) {
        world.SetService(std::make_unique<Screen>());
        world.SetService(std::make_unique<Input>());
        pipeline = world.SetService(std::make_unique<RenderPipeline>());
        // The loader is given the registry's address, so it is static and outlives every
        // BenchWorld.
        static TemplateRegistry noTemplates;
        auto* loader = world.SetService(
            std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(WriteArt()), &noTemplates));
        BackendOptions options;
        options.width = kWidth;
        options.height = kHeight;
        backend.Init(world, options);
        pipeline->drawEveryFrame = true; // every step is a drawn frame here
        WorldSpritePass::Install(*pipeline, world);
        world.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 5.4f; // 100 px per unit

        auto balls = loader->LoadAssetsAsync<Sprite>("bench_ball");
        auto bg = loader->LoadAssetAsync<Sprite>("bench_bg");
        // Both loads are started first, and this step runs before their results are read below.
        world.Step(HeadlessBackend::kFrameTime);
        auto* background = world.CreateObject("Background")->AddComponent<SpriteRenderer>(bg.First());
        background->sortingOrder = -100;
        for (int i = 0; i < spriteCount; ++i) {
            // Pictures repeat every 40 sprites: sprites 0, 40 and 80 show the same one.
            auto* r = world.CreateObject("Sprite")->AddComponent<SpriteRenderer>(balls.Result()[i % kPictures]);
            // Angles run 0, 3, 6 up to 18, so one sprite in seven is not turned.
            r->transform().SetLocalRotation(static_cast<float>(i % 7) * 3.0f);
            // Brings the 128 px picture to between 96 and 135 px. Frame uses the same 96 + i % 40
            // to find the centre, so change both together.
            r->transform().SetLocalScale(static_cast<float>(96 + i % 40) / 128.0f);
            sprites.push_back(r);
        }
        // The canvas draws its own labels, so this path warms up and returns before the bare label
        // textures and their pass are made.
        if (uiCanvas) {
            BuildCanvas(balls.Result(), labelCount);
            for (int i = 0; i < 5; ++i) Frame();
            return;
        }
        RenderDevice& device = *pipeline->device();
        for (int i = 0; i < labelCount; ++i) {
            labels.push_back(device.MakeText("label " + std::to_string(i) + " x 1234", 40, FontStyle::Bold, Color::White()));
        }
        // The pass captures this object and reads labels at each draw, so the BenchWorld must stay
        // in place while its world is stepped.
        pipeline->AddPass(RenderPassOrder::Ui, [this](RenderDevice& d) {
            for (size_t i = 0; i < labels.size(); ++i) {
                // Six labels to a row: label 7 falls in column 1, row 1, at (340, 100).
                d.DrawText(*labels[i], static_cast<float>(40 + (i % 6) * 300), static_cast<float>(40 + (i / 6) * 60));
            }
        });
        for (int i = 0; i < 5; ++i) Frame(); // every texture made before timing
    }

    // Lays out panels, labels and buttons at fixed places. The labels keep the grid of the bare
    // ones, with y negated because they hang from the top anchor: label 7 is at (340, -100).
    void BuildCanvas(const std::vector<const Sprite*>& pictures, int labelCount) {
        GameObject* canvas = ui::CreateCanvas(world, "MainCanvas", 0, 1);
        for (int i = 0; i < 6; ++i) {
            ui::CreatePanel(*canvas, "Panel", UiRect::Anchored({0, 1}, {20.0f + i * 310.0f, -20}, {290, 400}),
                            Color(0.1f, 0.1f, 0.2f, 0.7f));
        }
        for (int i = 0; i < labelCount; ++i) {
            ui::CreateText(*canvas, "Label", "label " + std::to_string(i) + " x 1234", 40,
                           UiRect::Anchored({0, 1}, {40.0f + (i % 6) * 300.0f, -40.0f - (i / 6) * 60.0f}, {280, 56}));
        }
        for (int i = 0; i < 10; ++i) {
            // The buttons stand 180 px apart and are 160 wide, so the tenth is placed at x 1660.
            // The modulo lets them reuse pictures if there are fewer than ten.
            ui::CreateButton(*canvas, "Button", pictures[i % pictures.size()], "",
                             UiRect::Anchored({0, 0}, {40.0f + i * 180.0f, 40}, {160, 160}));
        }
    }

    // Moves the sprites as the floor program does, then runs and draws one frame.
    void Frame() {
        for (size_t i = 0; i < sprites.size(); ++i) {
            const float size = static_cast<float>(96 + i % 40);
            // Each frame moves a sprite 7 px to the right, wrapping at the screen width: sprite 3
            // on frame 300 is at 2391 % 1920 = 471. Its top never changes.
            const float left = static_cast<float>((static_cast<long long>(i) * 97 + frame * 7) % kWidth);
            const float top = static_cast<float>((static_cast<long long>(i) * 53) % kHeight);
            // The position is worked out as a top-left corner in pixels, but the transform takes
            // the centre in world units. The 5.4 must match the camera's orthographicSize, or the
            // sprites land in the wrong place.
            const Vector2 centre = Camera::ScreenToWorld({left + size / 2, top + size / 2}, {0, 0}, 5.4f,
                                                         {static_cast<float>(kWidth), static_cast<float>(kHeight)});
            sprites[i]->transform().SetLocalPosition(centre);
        }
        // Counted after the positions are set, so the five warm-up frames use 0 to 4 and timing
        // starts at 5.
        ++frame;
        world.Step(HeadlessBackend::kFrameTime);
    }
};

// The first argument is the number of sprites, the second of labels. The world is built before the
// loop, so writing the art and warming up are not timed.
void BM_HeadlessFrame(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) bench.Frame();
    state.counters["draw_calls"] = bench.pipeline->device()->DrawCallsLastFrame();
}

} // namespace

// Takes the same arguments, but the labels are UI objects and the panels and buttons are added, so
// the gap to the plain case shows what the canvas costs.
void BM_HeadlessFrameWithUiCanvas(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    for (auto _ : state) bench.Frame();
    state.counters["draw_calls"] = bench.pipeline->device()->DrawCallsLastFrame();
}

BENCHMARK(BM_HeadlessFrameWithUiCanvas)->Args({300, 30})->Unit(benchmark::kMillisecond)->UseRealTime();
// The full frame, then sprites without labels, then labels over the background alone, so each
// share can be told apart. Real time is measured rather than the main thread's CPU time.
BENCHMARK(BM_HeadlessFrame)->Args({300, 30})->Args({300, 0})->Args({0, 30})->Unit(benchmark::kMillisecond)->UseRealTime();
