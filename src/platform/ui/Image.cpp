/*
 * Draws the active sprite, or a colour rectangle without one, inside the area DrawnRect works out.
 * Draw and HidesScreen use the same sprite, area and placement, so the covering test judges what
 * would be drawn. A change to how one treats type, fill or alpha has to be matched in the other.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace brivex {

void Image::SetNativeSize() {
    if (const Sprite* s = activeSprite()) rectTransform().SetSize(s->sizePx);
}

Rect Image::DrawnRect() const {
    const Rect r = rectTransform().rect();
    const Sprite* s = activeSprite();
    // A zero or negative size keeps the full rectangle, which also avoids dividing by zero below.
    if (!preserveAspect || !s || s->sizePx.x <= 0 || s->sizePx.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = s->sizePx.x / s->sizePx.y;
    Rect out = r;
    // A rectangle wider in shape than the sprite keeps its height: 200×100 around a square sprite
    // becomes 100×100, moved in by 50.
    if (r.width / r.height > spriteAspect) {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) / 2;
    } else {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) / 2;
    }
    return out;
}

void Image::Draw(const UiDrawContext& context) {
    const Color c = DrawColor(context.alpha);
    if (c.a <= 0) return;
    const float fill = type == Type::Filled ? Clamp01(fillAmount) : 1.0f;
    if (fill <= 0) return;
    const Sprite* s = activeSprite();
    Rect local = DrawnRect();
    if (!s) {
        // FillRect takes no fill fraction, so the rectangle itself is cut short from the right.
        local.width *= fill;
        context.device.FillRect(Placement(context, local).dest, c);
        return;
    }
    SpriteDraw draw = Placement(context, local);
    if (type == Type::Sliced && s->IsSliced()) {
        const float borderScale = local.width > 0 ? draw.dest.w / local.width : 1;
        context.device.DrawSliced(*s, draw.dest, borderScale, c);
        return;
    }
    draw.color = c;
    draw.fillHorizontal = fill;
    context.device.DrawSprite(*s, draw);
}

bool Image::HidesScreen(const UiDrawContext& context) const {
    if (DrawColor(context.alpha).a < 1) return false;
    if (type == Type::Filled && fillAmount < 1) return false;
    const Sprite* s = activeSprite();
    // Sliced drawing answers no without asking the device whether the sprite is opaque.
    if (s && type == Type::Sliced && s->IsSliced()) return false;
    const SpriteDraw draw = Placement(context, DrawnRect());
    const PixelRect& d = draw.dest;
    const bool coversAll = d.x <= 0 && d.y <= 0 && d.x + d.w >= static_cast<float>(context.device.width()) &&
                           d.y + d.h >= static_cast<float>(context.device.height());
    if (!coversAll) return false;
    if (!s) return true; // a fill is drawn unturned
    return draw.rotationDeg == 0 && context.device.DrawsOpaque(*s, {d.w, d.h});
}

} // namespace brivex
