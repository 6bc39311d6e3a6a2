#include "academy/AcademyCollectorAutopilot.h"

#include <algorithm>
#include <cmath>

#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyTLevelBase.h"
#include "platform/engine/GameObject.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void AcademyCollectorAutopilot::Start() {
    if (!_player || !_level) return;
    _line = AcademyLayoutCheck(_level->Rows()).CollectorLine(_player->currentLane());
}

void AcademyCollectorAutopilot::FixedUpdate() {
    if (!_player || _line.empty() || !_steering.TakesTheWheel(*_player)) return;
    const float x = _player->transform().position().x;
    const float rowsPassed = (x - AcademyLayoutCheck::FIRST_ROW_X - LEAVE_AFTER_ROW) / AcademyLayoutCheck::ROW_SPACING;
    const int row = std::clamp(static_cast<int>(std::floor(rowsPassed)) + 1, 0, static_cast<int>(_line.size()) - 1);
    const int wanted = _line[static_cast<size_t>(row)];
    const int current = _player->currentLane();
    if (wanted == current || _player->isOilActive()) return;
    AutopilotSteering::ChangeLaneTo(*_player, AutopilotSteering::NextLaneTowards(current, wanted));
}

} // namespace brivex
