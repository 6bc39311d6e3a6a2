#pragma once
// Shows a world-sprite model (a vehicle template: body, wheels, pilot and helmet renderers) inside
// a canvas: the sprite renderers under this object are drawn here, in canvas space, instead of by
// the world pass. A child's position and scale are canvas units; a sprite is as many canvas units
// as it is world units, times its scale (a 5.4-unit car body at scale 60 is 324 units wide).
#include <vector>

#include "platform/ui/Graphic.h"

namespace brivex {

class SpriteRenderer;

class UiSpriteModel : public Graphic {
public:
    void Awake() override;
    void Draw(const UiDrawContext& context) override;
    bool IsRaycastHit(Vector2 /*screenYUp*/) const override { return false; }

    // The renderers drawn, in drawing order (sorting order, then creation), for tests.
    std::vector<SpriteRenderer*> Renderers();
};

} // namespace brivex
