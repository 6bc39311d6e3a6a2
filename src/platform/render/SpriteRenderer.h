#pragma once
// Draws a sprite at its object's transform in the world pass: tinted, ordered by sortingOrder
// (then by creation), mirrored with flipX. Off while the component is disabled, the object
// inactive or the sprite missing.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Tintable.h"
#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

namespace brivex {

class World;

class SpriteRenderer : public Component, public Tintable {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    SpriteRenderer();
    explicit SpriteRenderer(const Sprite* s) : SpriteRenderer() { sprite = s; }

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    // Set by a canvas model (UiSpriteModel) that draws this renderer in its canvas instead.
    bool drawnOnCanvas = false;

    // Creation order, the tie-break between equal sorting orders.
    unsigned long long serial() const { return serial_; }
    // The world-space box of the drawn sprite (rotation ignored): for culling and for taps.
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // The renderers of that world that are enabled on active objects, in no particular order.
    static void CollectActive(const World& world, std::vector<SpriteRenderer*>& out);

private:
    unsigned long long serial_;
};

} // namespace brivex
