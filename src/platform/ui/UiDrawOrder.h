#pragma once
// The order the UI is drawn in, which is also the order taps see it from the top: canvases by
// sorting order (a nested canvas with overrideSorting counts as its own canvas), and within a
// canvas the hierarchy depth-first, later siblings over earlier ones. Inactive objects and
// disabled graphics are left out; canvas groups and masks give each graphic its alpha, whether it
// may take taps, and its clip.
#include <optional>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace brivex {

class GameObject;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;          // product of the canvas groups above
    bool blocksRaycasts = true;
    std::optional<PixelRect> clip; // screen pixels, top-left origin
};

class UiDrawOrder {
public:
    // Lays the canvases out first, so rectangles are current.
    static std::vector<UiDrawItem> Collect(const World& world);
    // The topmost object that takes taps at a screen point (pixels, y up), or null: the last
    // drawn graphic there that is a raycast target, not under a group that lets taps through,
    // and inside its clip.
    static GameObject* TopmostAt(const World& world, Vector2 screenYUp);
    // Intersection of two screen rectangles (empty when they do not meet).
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
};

} // namespace brivex
