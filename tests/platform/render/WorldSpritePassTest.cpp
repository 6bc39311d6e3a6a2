/*
 * Runs the world sprite pass over a small world and checks the draw calls it makes, with no real
 * graphics behind them. Each test builds objects through the fixture, calls Draw with the world
 * and a recording device, then reads back names or placements. Expected positions rest on a view
 * of 1920 × 1080 at 100 px per unit, with world (0, 0) at pixel (960, 540) until the camera moves.
 * Records pile up from draw to draw, so a test that draws again must clear them or allow for them.
 */
#include "platform/render/WorldSpritePass.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

using namespace brivex;

namespace {

// Notes what is drawn, in order.
class RecordingDevice : public RenderDevice {
public:
    std::vector<std::string> drawn;
    std::vector<SpriteDraw> draws;
    int width() const override { return 1920; }
    int height() const override { return 1080; }
    void Clear(Color) override {}
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override {
        // A draw adds to both lists, so an index means the same draw in each until a test clears
        // one list alone.
        drawn.push_back(sprite.name);
        draws.push_back(draw);
    }
    void DrawSliced(const Sprite&, PixelRect, float, Color) override {}
    void FillRect(PixelRect, Color) override {}
    std::unique_ptr<TextTexture> MakeText(const std::string&, int, FontStyle, Color) override { return nullptr; }
    void DrawText(const TextTexture&, float, float, float) override {}
    void SetClip(const PixelRect*) override {}
    void Present() override {}
    bool SavePNG(const std::string&) override { return false; }
};

Sprite MakeSprite(const char* name, Vector2 sizePx, Vector2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    s.address = s.name = name;
    s.sizePx = sizePx;
    s.pivot = pivot;
    return s;
}

class WorldSpritePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetService(std::make_unique<Screen>())->SetSize(1920, 1080);
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5.4f; // 100 px per unit
    }
    SpriteRenderer* Add(const Sprite& sprite, int order, Vector3 at = {}) {
        // The renderer is given the sprite's address, so the sprite must outlive the draws.
        auto* r = world.CreateObject(sprite.name)->AddComponent<SpriteRenderer>(&sprite);
        r->sortingOrder = order;
        r->transform().SetLocalPosition(at);
        return r;
    }
    World world;
    Camera* camera = nullptr;
    RecordingDevice device;
    Sprite a = MakeSprite("a", {100, 100}), b = MakeSprite("b", {100, 100}), c = MakeSprite("c", {100, 100});
};

// c and b tie at order 2 and c was created first, so the result is a (0), c, b.
TEST_F(WorldSpritePassTest, DrawsBySortingOrderThenCreationAndSkipsWhatIsHidden) {
    Add(c, 2);
    Add(a, 0);
    Add(b, 2);
    Add(b, -1)->color.a = 0;               // invisible
    GameObject* parent = world.CreateObject("Hidden");
    Add(a, 9)->transform().SetParent(&parent->transform());
    parent->SetActive(false);               // an inactive parent hides its children
    Add(c, 5)->sprite = nullptr;            // no sprite yet
    WorldSpritePass::Draw(world, device);
    EXPECT_EQ(device.drawn, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(WorldSpritePassTest, NothingWithoutAMainCamera) {
    Add(a, 0);
    camera->SetEnabled(false);
    WorldSpritePass::Draw(world, device);
    EXPECT_TRUE(device.drawn.empty());
}

TEST_F(WorldSpritePassTest, PlacementFollowsPivotScaleAndParents) {
    const Sprite car = MakeSprite("car", {240, 120}, {0.5f, 0.0f});
    GameObject* body = world.CreateObject("Body");
    body->transform().SetLocalPosition({2, 1, 0});
    body->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* r = Add(car, 0);
    r->transform().SetParent(&body->transform(), false);
    r->transform().SetLocalPosition({2, 0, 0}); // 1 world unit right of the body at half scale
    // The pivot is at x = 2 + 0.5 × 2 = 3 in the world, 2 units right of this camera, hence 200 px
    // right of the middle.
    camera->transform().SetLocalPosition({1, 0, -10});
    WorldSpritePass::Draw(world, device);
    ASSERT_EQ(device.draws.size(), 1u);
    const SpriteDraw& d = device.draws[0];
    // Pivot (world 3, 1) lands at 960 + 200, 540 - 100; the car is 120 × 60 px with its pivot at
    // the middle of its bottom edge.
    EXPECT_NEAR(d.dest.x, 1160 - 60, 1e-3);
    EXPECT_NEAR(d.dest.y, 440 - 60, 1e-3);
    EXPECT_NEAR(d.dest.w, 120, 1e-3);
    EXPECT_NEAR(d.dest.h, 60, 1e-3);
    // Measured from the landing rectangle's top-left corner with y down: 0.5 × 120 = 60 across,
    // and a pivot on the bottom edge lies the full 60 px down.
    EXPECT_NEAR(d.pivotPx.x, 60, 1e-3);
    EXPECT_NEAR(d.pivotPx.y, 60, 1e-3);

    // A negative x scale mirrors it, as flipX does.
    body->transform().SetLocalScale({-0.5f, 0.5f, 1});
    device.draws.clear();
    WorldSpritePass::Draw(world, device);
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_TRUE(device.draws[0].flipX);
}

// The pole's far end decides. The view reaches 9.6 units to the left; at 60° the end is near x =
// -11 - 3.46 = -14.46, at -60° near -7.54, about 2 units inside. A check on the pivot alone would
// drop the last case.
TEST_F(WorldSpritePassTest, CullingKeepsWhatReachesTheScreenEvenWhenTurned) {
    const Sprite pole = MakeSprite("pole", {20, 400}, {0.5f, 0.0f}); // 4 units tall, standing on its pivot
    auto* r = Add(pole, 0, {-11, 0, 0}); // pivot 1.4 units left of the screen's left edge
    WorldSpritePass::Draw(world, device);
    EXPECT_TRUE(device.drawn.empty());
    r->transform().SetLocalRotation(60); // leans left, still off screen
    WorldSpritePass::Draw(world, device);
    EXPECT_TRUE(device.drawn.empty());
    r->transform().SetLocalRotation(-60); // leans right, into view
    WorldSpritePass::Draw(world, device);
    // The first two draws left the list empty, so this one entry comes from the third.
    EXPECT_EQ(device.drawn.size(), 1u);
}

} // namespace
