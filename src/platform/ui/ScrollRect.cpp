/*
 * Turns drags, wheel notches and leftover speed into content positions held inside the range from
 * Limits. A drag records where pointer and content began; OnDrag places the content from those and
 * smooths a velocity, OnEndDrag keeps or drops it, and Update spends it. The wheel and the
 * positioning calls clear the velocity, since Update would otherwise carry the content on from its
 * new place.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace brivex {
namespace {
constexpr double kRestSeconds = 0.05;
} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::LocalPointer(Vector2 screenYUp) const {
    const RectTransform* view = View();
    return view ? view->ScreenToLocal(screenYUp) : screenYUp;
}

// Works out the range for the content's pivot in the viewport's space, then converts it to
// anchored positions. For a view from -200 to 200 and content 1000 wide with its pivot at the left
// edge, x runs from -800 (right edges meet) to -200 (left edges meet).
void ScrollRect::Limits(Vector2& min, Vector2& max) const {
    const RectTransform* view = View();
    const Rect v = view ? view->rect() : Rect{};
    const Rect c = content->rect();
    // The content sits in the viewport's space (it is the viewport's child).
    const Vector2 offset = content->transform().localPosition().xy() - content->anchoredPosition();
    auto axis = [](float viewLo, float viewSize, float contentLo, float contentSize, float& lo, float& hi) {
        hi = viewLo - contentLo;                       // content's low edge on the view's low edge
        // The min keeps lo from passing hi: content smaller than the view gets a single position,
        // against the left or top edge.
        lo = std::min(hi, viewLo + viewSize - contentLo - contentSize); // high edges meet
    };
    axis(v.x, v.width, c.x, c.width, min.x, max.x);
    // Vertically the content hangs from the top: its top edge on the view's top edge.
    float lo = 0, hi = 0;
    // Flipping y lets the same helper measure from the top; swapping and negating the results
    // below turns the range back to y up.
    axis(-(v.y + v.height), v.height, -(c.y + c.height), c.height, lo, hi);
    min.y = -hi;
    max.y = -lo;
    min = min - offset;
    max = max - offset;
}

Vector2 ScrollRect::MoveContentTo(Vector2 anchored) {
    Vector2 min, max;
    Limits(min, max);
    const Vector2 now = content->anchoredPosition();
    // An axis that is switched off keeps its position. std::clamp needs min not above max, which
    // Limits ensures.
    Vector2 target{horizontal ? std::clamp(anchored.x, min.x, max.x) : now.x,
                   vertical ? std::clamp(anchored.y, min.y, max.y) : now.y};
    content->SetAnchoredPosition(target);
    return target;
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0;
    Vector2 min, max;
    Limits(min, max);
    if (max.x - min.x <= 0.001f) return 0;
    // Moving the content left shows more of its right side, so the scale runs backwards from max:
    // with limits -800 to -200, position -350 gives 150 / 600 = 0.25.
    return Clamp01((max.x - content->anchoredPosition().x) / (max.x - min.x));
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    if (!content) return;
    Vector2 min, max;
    Limits(min, max);
    const Vector2 now = content->anchoredPosition();
    content->SetAnchoredPosition({Lerp(max.x, min.x, Clamp01(t)), now.y});
    velocity_ = {0, 0};
}

void ScrollRect::CentreOn(float contentX) {
    const RectTransform* view = View();
    if (!content || !view) return;
    const Rect v = view->rect();
    const Rect c = content->rect();
    // The content sits in the viewport's space (it is the viewport's child).
    const float pointNow = content->transform().localPosition().x + c.x + contentX;
    const Vector2 at = content->anchoredPosition();
    // With the view's middle at 0 and the content's left edge at -200, point 500 sits at 300, so
    // the content moves by -300.
    MoveContentTo({at.x + (v.x + v.width / 2 - pointNow), at.y});
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {0, 0};
    pointerStart_ = LocalPointer(data.position);
    contentStart_ = lastContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag, not step by step, so after a pull past an end the
    // content meets the finger at the same spot again. The viewport's space is used because it
    // stays put while the content moves.
    const Vector2 moved = LocalPointer(data.position) - pointerStart_;
    const Vector2 at = MoveContentTo(contentStart_ + moved);
    const float dt = world().time().unscaledDeltaTime;
    if (dt > 0) {
        const Vector2 v = (at - lastContent_) / dt;
        // Averages the new speed with the old to even out jitter: from rest, two steps at 800 give
        // 400, then 600.
        velocity_ = {Lerp(velocity_.x, v.x, 0.5f), Lerp(velocity_.y, v.y, 0.5f)};
    }
    // Uses the clamped position, so pushing against an end counts as resting.
    if (!(at == lastContent_)) lastMoveTime_ = world().time().unscaledTime;
    lastContent_ = at;
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
    // A finger that came to rest before lifting does not fling.
    if (!inertia || world().time().unscaledTime - lastMoveTime_ > kRestSeconds) velocity_ = {0, 0};
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || dragging_ || !isActiveAndEnabled()) return;
    Vector2 notches = data.scrollDelta;
    // A sideways-only view takes the usual up/down wheel as left/right.
    if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
    velocity_ = {0, 0};
    // One notch down on a sideways view becomes {1, 0} and moves the content 160 units left at the
    // default sensitivity.
    MoveContentTo(content->anchoredPosition() + Vector2{-notches.x, -notches.y} * scrollSensitivity);
}

void ScrollRect::Update() {
    if (dragging_ || !content) return;
    if (velocity_.x == 0 && velocity_.y == 0) {
        // Content that shrank (an offer gone) or a view that grew never shows a gap at either end.
        Vector2 min, max;
        Limits(min, max);
        const Vector2 now = content->anchoredPosition();
        const bool outX = horizontal && (now.x < min.x - 0.01f || now.x > max.x + 0.01f);
        const bool outY = vertical && (now.y < min.y - 0.01f || now.y > max.y + 0.01f);
        if (outX || outY) lastContent_ = MoveContentTo(now);
        return;
    }
    const float dt = world().time().unscaledDeltaTime;
    const Vector2 wanted = content->anchoredPosition() + velocity_ * dt;
    const Vector2 at = MoveContentTo(wanted);
    // Raising to the power of dt makes the slowdown independent of frame rate: at 0.135, a speed
    // of 1000 is 135 after one second, however many frames that took.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    // An axis stops when the clamp cut its move short or its speed falls below 1 unit per second.
    // The exact zero is what lets the resting branch above take over.
    if (std::abs(at.x - wanted.x) > 0.01f || std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(at.y - wanted.y) > 0.01f || std::abs(velocity_.y) < 1) velocity_.y = 0;
}

} // namespace brivex
