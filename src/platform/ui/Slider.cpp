/*
 * Keeps one value and derives the fill and handle positions from it as a fraction of the track.
 * Presses and drags become a fraction in SetFromPointer and end in SetValue, which limits the
 * value, redraws and reports a change. A press on the handle only records handleOffset_, which
 * later drags subtract.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

float Slider::Clamped(float v) const {
    // std::clamp needs its bounds in order, so they are sorted here; minValue may be the larger,
    // which reverses the slider.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Also works reversed: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored result, so with whole numbers a drag from 3 to 3.2 reports nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->SetAnchors({0, 0}, {t, 1});
        // No size beyond the anchors, so the fill spans exactly from the left edge to t; the
        // handle keeps its own size delta.
        fillRect->SetSizeDelta({0, 0});
        fillRect->SetAnchoredPosition({0, 0});
    }
    if (handleRect) {
        handleRect->SetAnchors({t, 0}, {t, 1});
        handleRect->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vector2 screenYUp) {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    // Subtracting r.x measures from the left edge whatever the pivot: on a centred track 200 wide,
    // local x = 50 gives 150 / 200 = 0.75.
    const float t = Clamp01((rt->ScreenToLocal(screenYUp).x - r.x) / r.width - handleOffset_);
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!interactable || !CanvasGroup::AllowsInteraction(gameObject())) return;
    handleOffset_ = 0;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (handleRect && rt && handleRect->ContainsScreenPoint(data.position) && rt->rect().width > 0) {
        // Taken by the handle: it keeps its place under the finger instead of jumping.
        const Rect r = rt->rect();
        // Pressing at 0.53 with the value at 0.5 stores 0.03, so dragging to 0.63 sets 0.6.
        handleOffset_ = (rt->ScreenToLocal(data.position).x - r.x) / r.width - normalizedValue();
        return;
    }
    SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!interactable || !CanvasGroup::AllowsInteraction(gameObject())) return;
    SetFromPointer(data.position);
}

} // namespace brivex
