#include "academy/AcademyCollectorAutopilot.h"

#include <algorithm>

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
        const int row = static_cast<int>(r);
        if (r + 1 < _line.size() && _line[r + 1] == from && check.IsBrakedVisit(row, from, to)) {
            const float x = AcademyLayoutCheck::RowX(row);
            _moves.push_back({x - BRAKE_BEFORE, -1, 1});
            _moves.push_back({x + _dartOut, to});
            _moves.push_back({x + _dartBack, from});
            _moves.push_back({x + BRAKE_OFF_AFTER, -1, 0});
            ++r; // the way back is the visit's own
            continue;
        }
        _moves.push_back({AcademyLayoutCheck::RowX(row - 1) + LEAVE_EARLY, to});
    }
    std::stable_sort(_moves.begin(), _moves.end(), [](const Move& a, const Move& b) { return a.x < b.x; });
    _targetLane = _line.empty() ? -1 : _line.front();
}

void AcademyCollectorAutopilot::FixedUpdate() {
    if (!_player || _line.empty() || !_steering.TakesTheWheel(*_player)) return;
    const float x = _player->transform().position().x;
    while (_nextMove < _moves.size() && _moves[_nextMove].x <= x) {
        const Move& move = _moves[_nextMove++];
        if (move.lane >= 0) _targetLane = move.lane;
        if (move.brake >= 0 && _brakeForVisits) _player->SetBraking(move.brake == 1);
    }
    const int current = _player->currentLane();
    if (_targetLane == current || _player->isOilActive()) return;
    AutopilotSteering::ChangeLaneTo(*_player, AutopilotSteering::NextLaneTowards(current, _targetLane));
}

} // namespace brivex
