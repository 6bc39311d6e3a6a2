#include "academy/AcademyCollectorAutopilot.h"

#include "academy/AcademyLayoutCheck.h"
#include "academy/AcademyTLevelBase.h"
#include "platform/engine/GameObject.h"
#include "race/GameplayPlayerController.h"

namespace brivex {

void AcademyCollectorAutopilot::Start() {
    if (!_player || !_level) return;
    const AcademyLayoutCheck check(_level->Rows());
    _line = check.CollectorLine(_player->currentLane());
    for (size_t r = 1; r < _line.size(); ++r) {
        const int from = _line[r - 1], to = _line[r];
        if (from == to) continue;
        const int row = static_cast<int>(r) - 1;
        const bool hazardBeside = AcademyLayoutCheck::IsHazard(check.Cell(row, to));
        _moves.push_back({AcademyLayoutCheck::RowX(row) + (hazardBeside ? LEAVE_AFTER_HAZARD : LEAVE_EARLY), to});
    }
    _targetLane = _line.empty() ? -1 : _line.front();
}

void AcademyCollectorAutopilot::FixedUpdate() {
    if (!_player || _line.empty() || !_steering.TakesTheWheel(*_player)) return;
    const float x = _player->transform().position().x;
    while (_nextMove < _moves.size() && _moves[_nextMove].x <= x) _targetLane = _moves[_nextMove++].lane;
    const int current = _player->currentLane();
    if (_targetLane == current || _player->isOilActive()) return;
    AutopilotSteering::ChangeLaneTo(*_player, AutopilotSteering::NextLaneTowards(current, _targetLane));
}

} // namespace brivex
