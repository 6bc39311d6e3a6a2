/*
 * Gathers the children to place, finds where a block of them starts and sets each child's
 * rectangle, working in offsets from the top-left with y down that PlaceChild turns into y-up
 * anchored positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf() && !keepCellsOfHiddenChildren) continue;
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The corner becomes the pivot's place relative to the parent's top-left: corner (10, 20),
    // size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

Vector2 LayoutGroup::AlignmentOffset(Vector2 blockSize) const {
    const RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!self) return {padding.left, padding.top};
    const Rect r = self->rect();
    // Free space is negative when the block is larger than the padded area, so a fraction above 0
    // then moves it back over the padding.
    const float freeX = r.width - padding.left - padding.right - blockSize.x;
    const float freeY = r.height - padding.top - padding.bottom - blockSize.y;
    return {padding.left + freeX * AnchorFractionX(childAlignment), padding.top + freeY * AnchorFractionY(childAlignment)};
}

} // namespace brivex
