/*
 * Turns the UI's draw list into plain records, one for each graphic with something to see. Visible
 * takes the items in drawing order, so later records lie over earlier ones, and drops those that
 * are almost transparent, have too little area inside the screen and their clip, or are blank
 * labels. Rectangles and clips go from screen pixels to output pixels by one shared factor, which
 * is also handed to the text layout so that ink and box can be compared.
 */
#include "platform/ui/UiLayoutListing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawOrder.h"

namespace brivex {
namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* p = object.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

PixelRect Scaled(const PixelRect& r, float k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

bool HasArea(const PixelRect& r) { return r.w > 0.5f && r.h > 0.5f; }

// The union of the laid-out pieces that draw something, from the box's top-left.
PixelRect InkOf(const TextLayoutResult& layout, const PixelRect& box) {
    // Marks whether the bounds hold a first piece. Starting the union from the zeros instead would
    // stretch it to the box's corner. With no drawing piece the result is an empty rectangle at
    // that corner.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const TextPiece& p : layout.pieces) {
        // Also true for an empty piece, so neither spaces nor empty spans widen the ink.
        if (std::all_of(p.text.begin(), p.text.end(), [](char c) { return c == ' '; })) continue;
        if (!any) {
            x0 = p.x, y0 = p.y, x1 = p.x + p.width, y1 = p.y + p.height;
            any = true;
            continue;
        }
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + p.width), y1 = std::max(y1, p.y + p.height);
    }
    return {box.x + x0, box.y + y0, x1 - x0, y1 - y0};
}

} // namespace

std::vector<ListedUiObject> UiLayoutListing::Visible(World& world) {
    const Vector2 screen = Canvas::ScreenSizeOf(world);
    RenderPipeline* pipeline = world.Service<RenderPipeline>();
    RenderDevice* device = pipeline ? pipeline->device() : nullptr;
    // A device 1080 wide over a 540 wide screen gives 2; without a device the listing stays in
    // screen pixels.
    const float k = device && screen.x > 0 ? static_cast<float>(device->width()) / screen.x : 1;
    const PixelRect screenRect{0, 0, screen.x * k, screen.y * k};
    std::vector<ListedUiObject> out;
    for (const UiDrawItem& item : UiDrawOrder::Collect(world)) {
        Graphic& g = *item.graphic;
        const float alpha = g.DrawColor(item.alpha).a;
        if (alpha <= 0.01f || !g.isActiveAndEnabled()) continue;
        ListedUiObject o;
        o.rect = Scaled(g.rectTransform().ScreenRect(), k);
        if (item.clip) o.clip = Scaled(*item.clip, k);
        // Only the test uses the cut rectangle; o.rect keeps its full size, even where the clip or
        // screen edge hides part of it.
        const PixelRect seen = UiDrawOrder::Intersect(o.clip ? UiDrawOrder::Intersect(*o.clip, screenRect) : screenRect, o.rect);
        if (!HasArea(seen)) continue;
        o.path = PathOf(g.gameObject());
        o.alpha = alpha;
        o.rotation = g.transform().rotation();
        if (const Canvas* canvas = g.rectTransform().rootCanvas()) {
            const float canvasScale = std::abs(canvas->transform().lossyScale().x);
            // Dividing by the root canvas's scale leaves the object's own: 0.4 overall under a
            // canvas at 0.5 gives 0.8. A canvas scale of 0 keeps the default 1.
            if (canvasScale > 0) o.scale = std::abs(g.transform().lossyScale().x) / canvasScale;
        }
        o.tapTarget = g.raycastTarget && item.blocksRaycasts;
        if (auto* text = dynamic_cast<Text*>(&g)) {
            o.kind = "text";
            o.text = text->VisibleText();
            // Leaves before the layout is requested, so a blank label never causes one to be built
            // here.
            if (o.text.find_first_not_of(" \n") == std::string::npos) continue;
            const TextLayoutResult& layout = text->CurrentLayout(device, k);
            o.textPx = layout.pixelSize;
            o.ink = InkOf(layout, o.rect);
        } else {
            o.kind = dynamic_cast<Image*>(&g) ? "image" : "graphic";
        }
        out.push_back(std::move(o));
    }
    return out;
}

} // namespace brivex
