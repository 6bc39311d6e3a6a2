#pragma once
// The swipe area of the fifth control scheme: a drag that is more vertical than horizontal moves
// the vehicle one lane up or down when the finger is lifted. Nothing happens while dragging.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace brivex {

class GameplayPlayerController;

class GameplayControlsSwipeDetector : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<GameplayPlayerController> _player; // set in the scene

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // +1 one lane up, -1 one lane down, 0 nothing, for a drag from press to release (y up).
    static int LaneChangeFor(Vector2 drag);
};

} // namespace brivex
