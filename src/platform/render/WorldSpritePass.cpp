/*
 * Turns a world's sprite renderers into device draw calls as the main camera sees them. Install
 * hooks Draw into the pipeline and supplies the clear colour. On each run Draw collects the
 * renderers, sorts them and passes each visible candidate to MakeDraw, which computes its screen
 * placement or rejects it.
 */
#include "platform/render/WorldSpritePass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteRenderer.h"

namespace brivex {

void WorldSpritePass::Install(RenderPipeline& pipeline, World& world) {
    // Both callbacks keep this pointer, so the world must outlive their use by the pipeline.
    World* w = &world;
    pipeline.AddPass(RenderPassOrder::World, [w](RenderDevice& device) { Draw(*w, device); });
    pipeline.clearColorSource = [w, &pipeline] {
        // The main camera counts only while this world is the current one; otherwise the
        // pipeline's own clearColor is used.
        const Camera* camera = World::HasCurrent() && w == &World::Current() ? Camera::main() : nullptr;
        return camera ? camera->backgroundColor : pipeline.clearColor;
    };
}

// The renderer must have a sprite, as it is dereferenced unchecked. On false, out is left
// untouched.
bool WorldSpritePass::MakeDraw(const SpriteRenderer& renderer, Vector2 cameraPos, float orthographicSize,
                               Vector2 screenSize, SpriteDraw& out) {
    const Sprite& sprite = *renderer.sprite;
    const Transform& t = renderer.transform();
    const Vector3 pos = t.position();
    const Vector3 scale = t.lossyScale();
    float rotation = t.rotation();
    bool flip = renderer.flipX != (scale.x < 0);
    if (scale.y < 0) {
        // Upside down is a half turn of the mirror image.
        flip = !flip;
        rotation += 180;
    }
    // The orthographic size is half the view's height in world units: a size of 5 on a
    // 720-pixel-high screen gives 72 pixels per unit.
    const float ppu = screenSize.y / (2 * orthographicSize);
    const Vector2 size = sprite.WorldSize();
    const float w = size.x * std::fabs(scale.x) * ppu;
    const float h = size.y * std::fabs(scale.y) * ppu;
    if (w <= 0 || h <= 0) return false;
    const Vector2 centre = Camera::WorldToScreen(pos.xy(), cameraPos, orthographicSize, screenSize);
    const float px = (flip ? 1 - sprite.pivot.x : sprite.pivot.x) * w;
    // The pivot is measured from the bottom but the screen from the top, so 0.25 of a 100-pixel
    // height lies 75 pixels down. A negative y scale needs no case here, as the half turn above
    // covers it.
    const float py = (1 - sprite.pivot.y) * h;

    // The screen box of the turned rectangle, so nothing that shows is skipped.
    float left = -px, right = w - px, top = -py, bottom = h - py;
    if (rotation != 0) {
        const float rad = -rotation * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const float xs[4] = {-px, w - px, -px, w - px};
        const float ys[4] = {-py, -py, h - py, h - py};
        left = right = xs[0] * cs - ys[0] * sn;
        top = bottom = xs[0] * sn + ys[0] * cs;
        for (int i = 1; i < 4; ++i) {
            const float x = xs[i] * cs - ys[i] * sn, y = xs[i] * sn + ys[i] * cs;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The box is relative to the pivot's screen position, so centre is added before comparing; a
    // box just touching an edge is kept.
    if (centre.x + right < 0 || centre.x + left > screenSize.x || centre.y + bottom < 0 ||
        centre.y + top > screenSize.y) {
        return false;
    }
    out.dest = {centre.x - px, centre.y - py, w, h};
    out.pivotPx = {px, py};
    out.rotationDeg = -rotation; // the world turns counter-clockwise, the screen clockwise
    out.color = renderer.color;
    out.flipX = flip;
    out.fillHorizontal = 1;
    return true;
}

void WorldSpritePass::Draw(World& world, RenderDevice& device) {
    const Camera* camera = Camera::main();
    if (!camera || &camera->world() != &world) return;
    // Kept between calls to reuse its capacity, and cleared first because CollectActive appends.
    static thread_local std::vector<SpriteRenderer*> renderers;
    renderers.clear();
    SpriteRenderer::CollectActive(world, renderers);
    std::sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
    });
    const Vector2 cameraPos = camera->transform().position().xy();
    const Vector2 screenSize{static_cast<float>(device.width()), static_cast<float>(device.height())};
    SpriteDraw draw;
    for (const SpriteRenderer* r : renderers) {
        if (r->color.a <= 0 || r->drawnOnCanvas) continue;
        if (MakeDraw(*r, cameraPos, camera->orthographicSize, screenSize, draw)) device.DrawSprite(*r->sprite, draw);
    }
}

} // namespace brivex
