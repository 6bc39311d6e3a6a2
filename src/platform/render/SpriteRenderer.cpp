/*
 * Keeps a per-world list of enabled sprite renderers and works out their world boxes. OnEnable
 * adds to the list and OnDisable erases from it, so CollectActive only has to walk it and leave
 * out renderers without a sprite.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace brivex {
namespace {
unsigned long long g_nextRendererSerial = 0;
// The world's enabled renderers, kept rather than found by walking the scene so a frame with
// hundreds of sprites costs no search.
struct EnabledRenderers {
    std::vector<SpriteRenderer*> list;
};
} // namespace

SpriteRenderer::SpriteRenderer() : serial_(g_nextRendererSerial++) {}

void SpriteRenderer::OnEnable() { world().Shared<EnabledRenderers>().list.push_back(this); }

void SpriteRenderer::OnDisable() {
    if (auto* enabled = world().FindShared<EnabledRenderers>()) std::erase(enabled->list, this);
}

// Appends to out without clearing it, so a caller reusing a buffer must empty it first.
void SpriteRenderer::CollectActive(const World& world, std::vector<SpriteRenderer*>& out) {
    const auto* enabled = world.FindShared<EnabledRenderers>();
    if (!enabled) return;
    for (SpriteRenderer* r : enabled->list) {
        if (r->sprite) out.push_back(r);
    }
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Vector3 pos = transform().position();
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = sprite->WorldSize();
    const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    // A mirrored sprite with negative x scale is mirrored twice, which cancels out. When flipped,
    // a pivot of 0.25 on a width of 4 puts the left edge 3 units from the position, not 1.
    const bool flip = flipX != (scale.x < 0);
    const float px = flip ? 1 - sprite->pivot.x : sprite->pivot.x;
    const float py = scale.y < 0 ? 1 - sprite->pivot.y : sprite->pivot.y;
    return {pos.x - px * w, pos.y - py * h, w, h};
}

} // namespace brivex
