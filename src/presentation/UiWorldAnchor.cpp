/*
 * Moves and scales the object to match a UI rectangle as the camera sees it. Without a target or a
 * camera it stays where it was.
 */
#include "presentation/UiWorldAnchor.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void UiWorldAnchor::Follow() {
    RectTransform* target = _target.Get();
    Camera* camera = Camera::main();
    if (!target || !camera) return;
    const Canvas* canvas = target->rootCanvas();
    const float pixelsPerCanvasUnit = canvas ? canvas->scaleFactor() : 1;
    const float pixelsPerWorldUnit = camera->pixelsPerUnit();
    if (pixelsPerCanvasUnit <= 0 || pixelsPerWorldUnit <= 0) return;
    const PixelRect r = target->ScreenRect();
    const Vector3 centre = camera->ScreenToWorldPoint({r.x + r.w / 2, r.y + r.h / 2});
    transform().SetLocalPosition({centre.x, centre.y, 0});
    // With 2 pixels per canvas unit and 100 per world unit the scale is 0.02, so 50 local units
    // cover 100 pixels.
    transform().SetLocalScale(pixelsPerCanvasUnit / pixelsPerWorldUnit);
}

} // namespace brivex
