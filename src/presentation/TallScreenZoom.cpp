/*
 * Works out a zoom from the parent's rectangle, then sets scale, anchors, pivot, position and size
 * so that the scaled block covers that rectangle. Apply runs on each update and can be repeated
 * freely, since it compares before it writes.
 */
#include "presentation/TallScreenZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

float TallScreenZoom::ZoomFor(float parentWidth, float parentHeight) const {
    if (designHeight <= 0) return 1;
    // With a design height of 1080 and a limit of 1.3, a parent 1440 high asks for 1.33 and gets
    // 1.3. A design width of 1600 in a parent 1920 wide lowers that to 1.2.
    float zoom = std::min(parentHeight / designHeight, maxZoom);
    if (designWidth > 0) zoom = std::min(zoom, parentWidth / designWidth);
    // The floor of 1 means a parent smaller than the design never shrinks the block.
    return std::max(1.0f, zoom);
}

void TallScreenZoom::Apply() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    const Transform* parent = transform().parent();
    const auto* band = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rt || !band) return;
    const Rect area = band->rect();
    const float zoom = ZoomFor(area.width, area.height);
    // Dividing by the zoom cancels the scale: 1440 high at 1.2 becomes 1200 units, drawn 1440 high
    // again.
    const Vector2 size{area.width / zoom, area.height / zoom};
    // Written only when they change, so a screen at rest stays at rest.
    if (std::abs(transform().localScale().x - zoom) > 1e-4f) transform().SetLocalScale(zoom);
    // Both anchors have to meet in one point for the size delta below to be the block's full size.
    if (!(rt->anchorMin() == Vector2{0.5f, 0.5f}) || !(rt->anchorMax() == Vector2{0.5f, 0.5f})) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
    }
    if (!(rt->anchoredPosition() == Vector2{0, 0})) rt->SetAnchoredPosition({0, 0});
    const Vector2 now = rt->sizeDelta();
    if (std::abs(now.x - size.x) > 0.01f || std::abs(now.y - size.y) > 0.01f) rt->SetSizeDelta(size);
}

} // namespace brivex
