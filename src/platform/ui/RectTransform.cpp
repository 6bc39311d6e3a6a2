/*
 * Computes a rectangle's size on demand from its parent's, recursing upwards until a root canvas
 * supplies its own size. Position is stored differently: the Transform holds the pivot's place,
 * and lastReference_ holds the anchor point it was last measured from. The anchored position is
 * the difference of the two, so code that changes the anchor point must move the Transform and
 * update lastReference_ together. SetAnchoredPosition and SyncToParent do this.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace brivex {

void RectTransform::Awake() {
    // Whatever local position the object has now is where it is meant to be, unless it was placed
    // against its parent while it slept (built inactive): then the next layout moves it with the
    // parent's rectangle, which may have changed since (the canvas fitted to the screen).
    if (!placed_) lastReference_ = AnchorReference(ParentRect());
}

// A root canvas, or an object whose parent has no RectTransform, gets an empty rectangle. Its
// anchor point is then (0, 0), and its anchored position equals its local position.
Rect RectTransform::ParentRect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return {0, 0, 0, 0};
    }
    if (Transform* parent = transform().parent()) {
        if (auto* prt = parent->gameObject().GetComponent<RectTransform>()) return prt->rect();
    }
    return {0, 0, 0, 0};
}

// The point in the parent's space that the anchored position counts from: the pivot's fraction of
// the way between the two anchors. With a parent rectangle of x = -200 and width 400, anchors 0
// and 1 and a pivot of 0.5 give x = 0, while both anchors at 1 give x = 200.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
    const Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    const Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        size = canvas->canvasSize();
    } else {
        const Rect p = ParentRect();
        // A parent 400 wide with anchors at 0.25 and 0.75 and a size delta of 20 gives 200 + 20 =
        // 220.
        size = {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - lastReference_; }

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Tells Awake to keep the reference recorded here rather than take a fresh one.
    placed_ = true;
    lastReference_ = AnchorReference(ParentRect());
    const Vector3 p = transform().localPosition();
    transform().SetLocalPosition({lastReference_.x + v.x, lastReference_.y + v.y, p.z});
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

// Keeps the anchored position and size delta, so the rectangle itself moves with its anchors and
// changes size when their span does.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 a = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(a);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before the size delta changes, because the opposite edge must stay put. With edges at 0
    // and 100 and a centred pivot, moving the lower one to 20 gives size 80 and position 20 + 40 =
    // 60, so the upper edge is still 60 + 40 = 100.
    const Vector2 max = offsetMax();
    sizeDelta_ = max - v;
    SetAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    sizeDelta_ = v - min;
    SetAnchoredPosition({min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetSize(Vector2 size) {
    const Rect p = ParentRect();
    // Subtracts what the anchors already span: 300 wanted across a full 400 parent stores -100.
    // The pivot is not moved, so the rectangle grows or shrinks around it.
    sizeDelta_ = {size.x - p.width * (anchorMax_.x - anchorMin_.x), size.y - p.height * (anchorMax_.y - anchorMin_.y)};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y + r.height}), t.TransformPoint({r.x + r.width, r.y})};
}

PixelRect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const Canvas* canvas = rootCanvas();
    const float screenH = canvas ? canvas->screenSize().y : 0;
    // Flips y: corners between y = 100 and 150 on a screen 1080 high give a top of 930 and a
    // height of 50.
    return {minX, screenH - maxY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenYUp) const { return transform().InverseTransformPoint(screenYUp); }

bool RectTransform::ContainsScreenPoint(Vector2 screenYUp) const { return rect().Contains(ScreenToLocal(screenYUp)); }

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent()) {
        // Overwritten on the way up, so the canvas nearest the top of the hierarchy wins over
        // nested ones.
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    }
    return found && found->isRootCanvas() ? found : nullptr;
}

void RectTransform::SyncToParent() {
    const Vector2 reference = AnchorReference(ParentRect());
    if (reference == lastReference_) return;
    const Vector3 p = transform().localPosition();
    // Shifts by the change in reference alone, so a local position written directly since the last
    // call survives as part of the anchored position.
    transform().SetLocalPosition({p.x + reference.x - lastReference_.x, p.y + reference.y - lastReference_.y, p.z});
    lastReference_ = reference;
}

} // namespace brivex
