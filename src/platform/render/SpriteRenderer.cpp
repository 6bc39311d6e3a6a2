#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace brivex {
namespace {
unsigned long long g_nextSerial = 0;
// Every enabled renderer of every world; the world pass filters by its world. Kept here rather
// than found by walking the scene so a frame with hundreds of sprites costs no search.
std::vector<SpriteRenderer*>& Enabled() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
} // namespace

SpriteRenderer::SpriteRenderer() : serial_(g_nextSerial++) {}

void SpriteRenderer::OnEnable() { Enabled().push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(Enabled(), this); }

void SpriteRenderer::CollectActive(const World& world, std::vector<SpriteRenderer*>& out) {
    for (SpriteRenderer* r : Enabled()) {
        if (&r->world() == &world && r->sprite) out.push_back(r);
    }
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Vector3 pos = transform().position();
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = sprite->WorldSize();
    const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    const bool flip = flipX != (scale.x < 0);
    const float px = flip ? 1 - sprite->pivot.x : sprite->pivot.x;
    const float py = scale.y < 0 ? 1 - sprite->pivot.y : sprite->pivot.y;
    return {pos.x - px * w, pos.y - py * h, w, h};
}

} // namespace brivex
