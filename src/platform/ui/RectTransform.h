#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle: anchors (fractions of the
// parent), a pivot (fraction of its own rectangle), an anchored position (pivot relative to the
// anchor point) and a size delta (size beyond what the anchors span). Units are canvas units
// (1920×1080 reference pixels, scaled by the canvas). The object's Transform local position is
// the pivot in the parent's space; writing it directly moves the anchored position with it.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class Canvas;

class RectTransform : public Component {
public:
    void Awake() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vector2 v);
    // Edges relative to the anchors: lower-left and upper-right corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size the rectangle ends up with, whatever the anchors span.
    void SetSize(Vector2 size);

    // The rectangle in its own space, relative to the pivot (so x = -pivot.x * width).
    Rect rect() const;
    // The corners in screen pixels, y up: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Bounding box of the corners in output pixels, origin top-left, y down.
    PixelRect ScreenRect() const;
    // A point in screen pixels (y up) in this rectangle's own space.
    Vector2 ScreenToLocal(Vector2 screenYUp) const;
    bool ContainsScreenPoint(Vector2 screenYUp) const;

    // The root canvas this rectangle is laid out in, or null when it is under none.
    Canvas* rootCanvas() const;
    // Moves the pivot so the anchored position holds against the parent's current rectangle
    // (after a resize or a reparent). The canvas calls it top-down each frame.
    void SyncToParent();

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 lastReference_{};
    bool placed_ = false; // positioned against its parent already (before it first woke)
};

} // namespace brivex
