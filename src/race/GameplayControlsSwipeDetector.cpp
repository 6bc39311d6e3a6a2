/*
 * Turns the straight line from press to release into at most one lane change on the player's
 * controller; the path in between does not count.
 */
#include "race/GameplayControlsSwipeDetector.h"

#include <cmath>

#include "platform/ui/PointerEventData.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

int GameplayControlsSwipeDetector::LaneChangeFor(Vector2 drag) {
    // Ties give 0: (40, 40) does nothing, (30, -50) gives -1.
    if (std::fabs(drag.y) <= std::fabs(drag.x)) return 0;
    return drag.y > 0 ? 1 : -1;
}

void GameplayControlsSwipeDetector::OnBeginDrag(PointerEventData& /*data*/) {}

void GameplayControlsSwipeDetector::OnEndDrag(PointerEventData& data) {
    if (!_player) return;
    const int change = LaneChangeFor(data.position - data.pressPosition);
    if (change > 0) _player->GoToUpperLane();
    if (change < 0) _player->GoToLowerLane();
}

} // namespace brivex
