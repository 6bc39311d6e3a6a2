/*
 * Shows the bank's boxes on a ring around a fractional position_, where 2.5 is halfway between
 * boxes 2 and 3. A drag moves position_ directly, while a step sets target_ and a fling leaves
 * velocity_ for Update to play out; with neither, Update settles on the nearest box. After a move,
 * Layout places the boxes and NoteCentered reports a new centred one. boxes_ holds pointers taken
 * from the bank, so Refresh must run again when its content changes.
 */
#include "platform/ui/CircularList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/ICircularListBank.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

float CircularList::WrappedOffset(float index, float pos, int n) {
    if (n <= 0) return 0;
    const float size = static_cast<float>(n);
    // The result is the shorter way round, above -n/2 and up to n/2. With n 5, index 0 and pos 4,
    // fmod gives -4 and adding 5 gives 1: box 0 follows box 4.
    float d = std::fmod(index - pos, size);
    if (d > size / 2) d -= size;
    if (d <= -size / 2) d += size;
    return d;
}

void CircularList::SetBank(ICircularListBank* bank) {
    bank_ = bank;
    Refresh();
}

void CircularList::Refresh() {
    boxes_.clear();
    const int n = bank_ ? bank_->GetListLength() : 0;
    for (int i = 0; i < n; ++i) {
        Transform* box = bank_->GetListContent(i);
        // A null entry is left out, so the boxes after it move down one index.
        if (!box) continue;
        if (box->parent() != &transform()) box->SetParent(&transform(), false);
        if (!box->gameObject().GetComponent<RectTransform>()) box->gameObject().AddComponent<RectTransform>();
        boxes_.push_back(box);
    }
    // Fits the old position into a list that may have shrunk: 7 with 5 boxes becomes 2, and a
    // negative position becomes 0.
    if (!boxes_.empty()) position_ = std::fmod(std::max(0.0f, position_), static_cast<float>(boxes_.size()));
    Layout();
    NoteCentered();
}

int CircularList::centeredIndex() const {
    const int n = count();
    if (n == 0) return -1;
    // Rounding can reach n: position 4.6 of 5 boxes rounds to 5, which wraps to box 0.
    const int i = static_cast<int>(std::lround(position_)) % n;
    return i < 0 ? i + n : i;
}

void CircularList::ResetCenteredBox(int centeredId) {
    const int n = count();
    if (n == 0) return;
    centeredId %= n;
    // Ids outside the list wrap, so -1 with 5 boxes means box 4.
    position_ = static_cast<float>(centeredId < 0 ? centeredId + n : centeredId);
    velocity_ = 0;
    dragging_ = false;
    hasTarget_ = false;
    Layout();
    NoteCentered();
}

void CircularList::StepBoxes(int boxes) {
    if (count() == 0 || dragging_ || boxes == 0) return;
    // Steps taken while one is under way add up from where it is heading.
    const float from = hasTarget_ ? target_ : std::round(position_);
    // The target is left unwrapped, so a step on from box 4 of 5 heads for 5 and moves one box
    // forward instead of running back to 0.
    target_ = from + static_cast<float>(boxes);
    hasTarget_ = true;
    velocity_ = 0;
}

void CircularList::ReadArrowKeys() {
    const Input* input = world().Service<Input>();
    if (!input) return;
    StepBoxes((input->GetKeyDown("Right") ? 1 : 0) - (input->GetKeyDown("Left") ? 1 : 0));
}

void CircularList::OnScroll(PointerEventData& data) {
    // Sideways scrolling takes precedence; a negative y steps forward. Only the sign counts, so
    // one event is one step.
    const float notches = data.scrollDelta.x != 0 ? data.scrollDelta.x : -data.scrollDelta.y;
    StepBoxes(notches > 0 ? 1 : notches < 0 ? -1 : 0);
}

void CircularList::SettleTowards(float target, float dt) {
    // The exponential makes the motion independent of the frame rate: two steps of half the time
    // cover as much as one whole step.
    position_ += (target - position_) * (1 - std::exp(-snapSpeed * dt));
    // The approach alone only gets ever closer; landing exactly on the target lets Update's
    // equality test end the step.
    if (std::abs(target - position_) < 0.001f) position_ = target;
}

void CircularList::Layout() {
    const int n = count();
    std::vector<std::pair<float, Transform*>> byDistance;
    for (int i = 0; i < n; ++i) {
        Transform* box = boxes_[static_cast<size_t>(i)];
        const float d = WrappedOffset(static_cast<float>(i), position_, n);
        auto* rt = box->gameObject().GetComponent<RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(boxSpacing * d);
        // With sideScale 0.8 and minScale 0.5, a box one step away is drawn at 0.8, two away at
        // 0.6 and four away at 0.5.
        const float scale = std::max(minScale, 1 - (1 - sideScale) * std::abs(d));
        box->SetLocalScale({scale, scale, 1});
        box->gameObject().SetActive(visibleRange < 0 || std::abs(d) <= visibleRange);
        byDistance.push_back({std::abs(d), box});
    }
    // The centred box is drawn last, over its neighbours, and takes the taps where they overlap.
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [d, box] : byDistance) box->SetAsLastSibling();
}

void CircularList::NoteCentered() {
    const int now = centeredIndex();
    // Without this test every frame of a movement would invoke the event again for the same box.
    if (now == lastCentered_) return;
    lastCentered_ = now;
    if (now >= 0) onCenteredChanged.Invoke(now);
}

float CircularList::AlongSpacing(Vector2 screenDelta) const {
    const float length = boxSpacing.Length();
    if (length <= 0) return 0;
    const float scale = std::abs(transform().lossyScale().x);
    const Vector2 units = scale > 0 ? screenDelta / scale : screenDelta;
    // The projection on the spacing's direction, in the list's own units: with spacing (200, 0), a
    // move of (-100, 30) gives -100, which OnDrag turns into half a box forward.
    return (units.x * boxSpacing.x + units.y * boxSpacing.y) / length;
}

void CircularList::OnBeginDrag(PointerEventData& /*data*/) {
    dragging_ = true;
    velocity_ = 0;
    hasTarget_ = false;
}

void CircularList::OnDrag(PointerEventData& data) {
    if (!dragging_ || count() == 0) return;
    // Dragging the boxes left brings the next ones in from the right.
    const float boxes = -AlongSpacing(data.delta) / boxSpacing.Length();
    position_ += boxes;
    if (boxes != 0) lastMoveTime_ = world().time().unscaledTime;
    const float dt = world().time().unscaledDeltaTime;
    // Averaging with the earlier speed keeps one uneven frame from deciding the fling.
    if (dt > 0) velocity_ = Lerp(velocity_, boxes / dt, 0.5f);
    Layout();
    NoteCentered();
}

void CircularList::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
    // A finger that came to rest before lifting does not fling.
    if (world().time().unscaledTime - lastMoveTime_ > 0.05) velocity_ = 0;
}

void CircularList::Update() {
    const int n = count();
    if (arrowKeys && n > 0) ReadArrowKeys();
    if (dragging_ || n == 0 || isSettled()) return;
    const float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    if (hasTarget_) {
        SettleTowards(target_, dt);
        if (position_ == target_) hasTarget_ = false;
    } else if (std::abs(velocity_) > 0.5f) {
        position_ += velocity_ * dt;
        // decelerationRate is the share of speed left after one second: at 0.1, a speed of 10
        // falls to 1.
        velocity_ *= std::pow(decelerationRate, dt);
    } else {
        velocity_ = 0;
        SettleTowards(std::round(position_), dt);
    }
    // Wrapping keeps the position within one turn; a step under way wraps with it.
    const float wrapped = std::fmod(position_, static_cast<float>(n));
    // With 5 boxes, position 5.2 heading for 6 becomes 0.2 heading for 1; the same shift on both
    // keeps the distance left to go.
    const float shift = (wrapped < 0 ? wrapped + static_cast<float>(n) : wrapped) - position_;
    position_ += shift;
    target_ += shift;
    Layout();
    NoteCentered();
}

} // namespace brivex
