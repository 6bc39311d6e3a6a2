#pragma once
// Where a nine-sliced picture's borders land on screen, the same for every render device.
#include "platform/render/RenderDevice.h"
#include "platform/render/Sprite.h"

namespace brivex {

struct SliceBorders {
    float left, top, right, bottom;

    // The sprite's borders at `scale` in output pixels; borders that do not fit the destination
    // shrink together, so the middle never turns inside out.
    static SliceBorders OnScreen(const Sprite& sprite, float scale, const PixelRect& dest) {
        SliceBorders b{sprite.border[0] * scale, sprite.border[1] * scale, sprite.border[2] * scale,
                       sprite.border[3] * scale};
        if (b.left + b.right > dest.w) {
            const float k = dest.w / (b.left + b.right);
            b.left *= k;
            b.right *= k;
        }
        if (b.top + b.bottom > dest.h) {
            const float k = dest.h / (b.top + b.bottom);
            b.top *= k;
            b.bottom *= k;
        }
        return b;
    }
};

} // namespace brivex
