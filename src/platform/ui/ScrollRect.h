#pragma once
// A scroll view: dragging moves its content inside the viewport (horizontally unless told
// otherwise), with inertia after the finger lifts, clamped so the content never leaves a gap.
// The viewport clips (give it a RectMask; the factory does). The mouse wheel scrolls it too: on a
// view that only scrolls sideways, turning the wheel down moves on to the right.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"

namespace brivex {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // defaults to this object's rectangle
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed left after one second
    float scrollSensitivity = 160;   // canvas units per wheel notch

    // 0 = left edge of the content shown, 1 = right edge.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    // Moves the content so that its point `contentX` (units from its left edge) sits in the
    // middle of the viewport, as far as the content's ends allow; the view stops.
    void CentreOn(float contentX);
    Vector2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void Update() override;

private:
    RectTransform* View() const;
    // Pointer in the viewport's space.
    Vector2 LocalPointer(Vector2 screenYUp) const;
    // Moves the content to a position, clamped; returns the clamped position.
    Vector2 MoveContentTo(Vector2 anchored);
    // Range of content anchored x (and y) that keeps the viewport covered.
    void Limits(Vector2& min, Vector2& max) const;

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, velocity_;
    Vector2 lastContent_;
    double lastMoveTime_ = 0;
};

} // namespace brivex
