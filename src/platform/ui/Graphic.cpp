/*
 * Gives every graphic its RectTransform, its final colour and the step from its own y-up space to
 * y-down output pixels.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Adds the component when it is missing, so it also works before Awake.
RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

bool Graphic::IsRaycastHit(Vector2 screenYUp) const { return rectTransform().ContainsScreenPoint(screenYUp); }

// The pivot is measured from the top-left of dest. With scale 1, pixelScale 2, screenHeight 1000,
// pivot (200, 300) and local (-50, -20, 100, 40), dest is (300, 1360, 200, 80) and pivotPx (100,
// 40).
SpriteDraw Graphic::Placement(const UiDrawContext& context, const Rect& local) const {
    const Transform& t = transform();
    const Vector2 pivot = t.TransformPoint({0, 0});
    const Vector3 s = t.lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y), k = context.pixelScale;
    SpriteDraw draw;
    draw.dest = {(pivot.x + local.x * sx) * k, (context.screenHeight - (pivot.y + (local.y + local.height) * sy)) * k,
                 local.width * sx * k, local.height * sy * k};
    draw.pivotPx = {-local.x * sx * k, (local.y + local.height) * sy * k};
    draw.rotationDeg = -t.rotation();
    draw.flipX = s.x < 0;
    return draw;
}

} // namespace brivex
