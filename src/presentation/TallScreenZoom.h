#pragma once
// Lets a block laid out for a 16:9 screen use a taller one (4:3, 3:2): the block fills its
// parent's rectangle, and where the parent is taller than `designHeight` (canvas units) it is drawn
// larger, up to `maxZoom` and, when `designWidth` is set, no wider than the parent holds; it still
// spans the parent (its own size in units shrinks by the same factor) and is centred in it. At
// 16:9 and wider it is left at its size.
#include "platform/engine/Component.h"

namespace brivex {

class TallScreenZoom : public Component {
public:
    float designHeight = 1080;
    float designWidth = 0; // 0: the block scrolls or wraps, any width holds it
    float maxZoom = 1.3f;

    void OnEnable() override { Apply(); }
    // A resized window fits again.
    void Update() override { Apply(); }
    void Apply();
    // The zoom for a parent rectangle of that size.
    float ZoomFor(float parentWidth, float parentHeight) const;
};

} // namespace brivex
