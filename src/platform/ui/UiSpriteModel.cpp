#include "platform/ui/UiSpriteModel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldSpritePass.h"

namespace brivex {

const std::vector<SpriteRenderer*>& UiSpriteModel::Collect() {
    renderers_.clear();
    gameObject().GetComponentsInChildren<SpriteRenderer>(renderers_, true);
    for (SpriteRenderer* r : renderers_) r->drawnOnCanvas = true;
    std::erase_if(renderers_, [](const SpriteRenderer* r) { return !r->isActiveAndEnabled() || !r->sprite; });
    std::stable_sort(renderers_.begin(), renderers_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial() < b->serial();
    });
    return renderers_;
}

// Claims models created during the frame before the world pass can draw them out of place.
void UiSpriteModel::Update() { Collect(); }

void UiSpriteModel::Draw(const UiDrawContext& context) {
    const float k = context.pixelScale;
    const float screenW = static_cast<float>(context.device.width()) / k;
    const float screenH = context.screenHeight;
    // A camera over the canvas's own space: one screen pixel is k output pixels.
    const Vector2 cameraPos{screenW / 2, screenH / 2};
    const Vector2 output{screenW * k, screenH * k};
    SpriteDraw draw;
    for (const SpriteRenderer* r : Collect()) {
        if (!WorldSpritePass::MakeDraw(*r, cameraPos, screenH / 2, output, draw)) continue;
        const Color c = r->color;
        const Color tinted = DrawColor(context.alpha);
        draw.color = {c.r * tinted.r, c.g * tinted.g, c.b * tinted.b, c.a * tinted.a};
        if (draw.color.a > 0) context.device.DrawSprite(*r->sprite, draw);
    }
}

} // namespace brivex
