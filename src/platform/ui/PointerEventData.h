#pragma once
// What a UI handler learns about a pointer event. Positions are screen pixels with the origin at
// the bottom-left and y up, the space UI objects live in (a canvas's world space).
#include "platform/engine/Math.h"

namespace brivex {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // where the pointer is now
    Vector2 pressPosition; // where it went down
    Vector2 delta;         // moved since the previous event of this pointer
    Vector2 scrollDelta;   // wheel notches of a scroll event (y > 0 up, x > 0 right)
    GameObject* pointerPress = nullptr; // the object that took the press, if any
    GameObject* pointerEnter = nullptr; // the topmost object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

} // namespace brivex
