#include "platform/ui/UiSpriteModel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace brivex {

void UiSpriteModel::Awake() {
    Graphic::Awake();
    raycastTarget = false;
}

std::vector<SpriteRenderer*> UiSpriteModel::Renderers() {
    std::vector<SpriteRenderer*> found;
    gameObject().GetComponentsInChildren<SpriteRenderer>(found);
    std::stable_sort(found.begin(), found.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
    });
    return found;
}

void UiSpriteModel::Draw(const UiDrawContext& context) {
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0) return;
    const float k = context.pixelScale;
    for (SpriteRenderer* renderer : Renderers()) {
        // Kept off so the world pass leaves it to this canvas; a model shows while its object is
        // active, as a UI image does.
        if (renderer->enabled()) renderer->SetEnabled(false);
        if (!renderer->sprite) continue;
        const Sprite& sprite = *renderer->sprite;
        const Transform& t = renderer->transform();
        const Vector3 pos = t.position();
        const Vector3 scale = t.lossyScale();
        float rotation = t.rotation();
        bool flip = renderer->flipX != (scale.x < 0);
        if (scale.y < 0) {
            flip = !flip;
            rotation += 180;
        }
        const Vector2 size = sprite.WorldSize();
        const float w = size.x * std::fabs(scale.x) * k, h = size.y * std::fabs(scale.y) * k;
        if (w <= 0 || h <= 0) continue;
        const float px = (flip ? 1 - sprite.pivot.x : sprite.pivot.x) * w;
        const float py = (1 - sprite.pivot.y) * h;
        SpriteDraw draw;
        draw.dest = {pos.x * k - px, (context.screenHeight - pos.y) * k - py, w, h};
        draw.pivotPx = {px, py};
        draw.rotationDeg = -rotation;
        draw.flipX = flip;
        const Color c = renderer->color;
        draw.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        draw.fillHorizontal = 1;
        context.device.DrawSprite(sprite, draw);
    }
}

} // namespace brivex
