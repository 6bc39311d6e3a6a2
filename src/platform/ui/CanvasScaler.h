#pragma once
// Scales a root canvas with the screen: the layout is authored at a reference resolution
// (1920×1080) and the canvas grows or shrinks to the screen, matching its width (0), its height
// (1) or a blend of both in log space.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;
    // Keeps the whole reference rectangle on screen whatever the shape: the smaller of the width
    // and height scales (the canvas grows the other way). Overrides matchWidthOrHeight.
    bool expand = false;

    // Screen pixels per canvas unit.
    float ScaleFactorFor(Vector2 screen) const;

private:
    mutable Vector2 cachedScreen_{-1, -1};
    mutable Vector2 cachedReference_{};
    mutable float cachedMatch_ = -1;
    mutable bool cachedExpand_ = false;
    mutable float cachedScale_ = 1;
};

} // namespace brivex
