/*
 * Places the children in a row in two passes. The first totals their widths and finds the tallest,
 * the second hands out a running x. The group's own width is fitted between the two, so alignment
 * is worked out against the fitted rectangle.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void HorizontalLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        // An empty group shrinks to its padding; returning here also keeps size() - 1 below from
        // wrapping around.
        if (fitWidth) FitWidth(0);
        return;
    }
    std::vector<Vector2> sizes;
    Vector2 block{0, 0};
    for (RectTransform* child : children) {
        const Rect r = child->rect();
        sizes.push_back({r.width, r.height});
        block.x += r.width;
        block.y = std::max(block.y, r.height);
    }
    block.x += spacing * static_cast<float>(children.size() - 1);
    if (fitWidth) FitWidth(block.x);
    const Vector2 origin = AlignmentOffset(block);
    float x = origin.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const float y = origin.y + (block.y - sizes[i].y) * AnchorFractionY(childAlignment);
        PlaceChild(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

void HorizontalLayoutGroup::FitWidth(float childrenWidth) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const float wanted = padding.left + childrenWidth + padding.right;
    const float now = rt->rect().width;
    if (std::abs(wanted - now) < 0.01f) return;
    // Grow to the right: the pivot's share of the change moves it along.
    const Vector2 at = rt->anchoredPosition();
    // With pivot x 0.5 and 40 units of growth, the pivot has to move 20 to the right.
    rt->SetSizeDelta({rt->sizeDelta().x + wanted - now, rt->sizeDelta().y});
    rt->SetAnchoredPosition({at.x + (wanted - now) * rt->pivot().x, at.y});
}

} // namespace brivex
