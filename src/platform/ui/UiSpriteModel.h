#pragma once
// Shows world-sprite models (a vehicle template, say) inside a canvas: every sprite renderer under
// this object is drawn by the canvas, in sorting order, at its transform, where one world unit is
// one canvas unit times the scale set on the model (a model scaled 90 draws 100 SVG px as 90
// canvas units). The world pass then leaves those renderers alone. Takes no taps itself.
#include <vector>

#include "platform/ui/Graphic.h"

namespace brivex {

class SpriteRenderer;

class UiSpriteModel : public Graphic {
public:
    UiSpriteModel() { raycastTarget = false; }
    void Update() override;
    void Draw(const UiDrawContext& context) override;
    bool IsRaycastHit(Vector2) const override { return false; }

private:
    // The active renderers under this object, claimed from the world pass, in drawing order.
    const std::vector<SpriteRenderer*>& Collect();
    std::vector<SpriteRenderer*> renderers_;
};

} // namespace brivex
