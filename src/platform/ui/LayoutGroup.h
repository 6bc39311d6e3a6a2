#pragma once
// Base of the layout groups: positions the active children of its object inside the object's
// rectangle (minus padding). The canvas runs it during layout, before the children's own layout.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

namespace brivex {

class RectTransform;

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    UiPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Hidden children keep their cells, so a row revealed one child at a time does not shift.
    bool keepCellsOfHiddenChildren = false;

    virtual void ApplyLayout() = 0;

protected:
    // Active children (or all, when hidden ones keep their cells) that have a rectangle, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child with its top-left corner at (x, y) measured from the top-left of this
    // object's rectangle (x right, y down), with the given size.
    void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const;
    // Offset that aligns a block of the given size inside the padded area by childAlignment.
    Vector2 AlignmentOffset(Vector2 blockSize) const;
};

} // namespace brivex
