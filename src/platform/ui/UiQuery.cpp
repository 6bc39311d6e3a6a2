/*
 * Answers where a UI object lies, what would take a tap at a point, and which text shows. Both
 * position queries start from Canvas::ScreenSizeOf, one to scale a rectangle and the other to flip
 * a point.
 */
#include "platform/ui/UiQuery.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawOrder.h"

namespace brivex::ui {

std::optional<PixelRect> ScreenRectOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    Canvas* canvas = rt->rootCanvas();
    if (!canvas) return std::nullopt;
    canvas->UpdateLayout();
    PixelRect r = rt->ScreenRect();
    // Screen pixels to the device's output pixels.
    const World& world = object.world();
    const Vector2 screen = Canvas::ScreenSizeOf(world);
    if (const auto* pipeline = world.Service<RenderPipeline>(); pipeline && pipeline->device() && screen.x > 0) {
        // A device 1920 wide over a screen 960 wide gives k = 2, used on both axes. Without a
        // device the rectangle stays in screen pixels.
        const float k = static_cast<float>(pipeline->device()->width()) / screen.x;
        r = {r.x * k, r.y * k, r.w * k, r.h * k};
    }
    return r;
}

GameObject* RaycastTopmost(World& world, Vector2 screenPx) {
    const Vector2 screen = Canvas::ScreenSizeOf(world);
    // Flips y: on a screen 1080 high, y = 100 becomes 980.
    return UiDrawOrder::TopmostAt(world, {screenPx.x, screen.y - screenPx.y});
}

std::optional<std::string> VisibleTextOf(GameObject& object) {
    Text* text = object.GetComponent<Text>();
    if (!text) text = object.GetComponentInChildren<Text>();
    if (!text) return std::nullopt;
    return text->VisibleText();
}

} // namespace brivex::ui
