/*
 * Measures all children first, because aligning the row needs its full size, then places them from
 * left to right.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace brivex {

void HorizontalLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    Vector2 block{0, 0};
    for (RectTransform* child : children) {
        const Rect r = child->rect();
        sizes.push_back({r.width, r.height});
        block.x += r.width;
        block.y = std::max(block.y, r.height);
    }
    // The early return for no children keeps size() - 1 from wrapping. Widths 50, 80 and 30 with
    // spacing 10 make 180, at offsets 0, 60 and 150.
    block.x += spacing * static_cast<float>(children.size() - 1);
    const Vector2 origin = AlignmentOffset(block);
    float x = origin.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const float y = origin.y + (block.y - sizes[i].y) * AnchorFractionY(childAlignment);
        PlaceChild(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

} // namespace brivex
