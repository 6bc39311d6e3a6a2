#pragma once
// A circular scrolling list (the pilots carousel): the bank's objects become boxes laid out in a
// ring around the centre of this rectangle, one boxSpacing apart, the centred box biggest and on
// top; the list wraps around (after the last comes the first). Dragging turns it, with inertia,
// and it always comes to rest with a box centred. Boxes farther than visibleRange from the centre
// are hidden, so their contents load when they come into view.
#include <cmath>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class ICircularListBank;

class CircularList : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    Vector2 boxSpacing{420, 0};  // canvas units from one box to the next
    float sideScale = 0.8f;      // scale of the boxes next to the centre
    float minScale = 0.5f;
    float visibleRange = 2.5f;   // boxes; < 0 shows all
    float decelerationRate = 0.05f;
    float snapSpeed = 12;        // how fast it settles on the nearest box (1/s)
    // On desktop the Left/Right keys turn the list a box at a time while it is on screen (the
    // mouse wheel over it always does).
    bool arrowKeys = false;
    UiEvent<int> onCenteredChanged;

    // Takes the bank's objects as this list's boxes (they are moved under this object).
    void SetBank(ICircularListBank* bank);
    // Re-reads the bank (its length or objects changed).
    void Refresh();
    // Turns the list at once so the box of a content index is centred.
    void ResetCenteredBox(int centeredId);
    // Turns the list smoothly by whole boxes (positive brings the next boxes in from the right).
    void StepBoxes(int boxes);
    // The content index of the box at the centre (or nearest to it).
    int centeredIndex() const;
    int count() const { return static_cast<int>(boxes_.size()); }
    // Scroll position in boxes (the index at the centre, fractional while moving).
    float position() const { return position_; }
    bool isSettled() const {
        return !dragging_ && velocity_ == 0 && !hasTarget_ && position_ == std::round(position_);
    }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Wheel down (or right) moves on to the next box, as on a web page.
    void OnScroll(PointerEventData& data) override;
    void Update() override;

    // Distance in boxes from the centre of box index at scroll position pos, in (-n/2, n/2].
    static float WrappedOffset(float index, float pos, int n);

private:
    void Layout();
    void ReadArrowKeys();
    // Moves the position a frame's worth towards target (snapping or stepping).
    void SettleTowards(float target, float dt);
    void NoteCentered();
    // Canvas units a drag moved along the list's direction.
    float AlongSpacing(Vector2 screenDelta) const;

    ICircularListBank* bank_ = nullptr;
    std::vector<Transform*> boxes_;
    float position_ = 0;
    float velocity_ = 0; // boxes per second
    float target_ = 0;   // where a step is heading, unwrapped
    bool hasTarget_ = false;
    bool dragging_ = false;
    int lastCentered_ = -1;
    double lastMoveTime_ = 0;
};

} // namespace brivex
