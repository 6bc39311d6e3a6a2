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
    // Where the car runs slow for a crossing: braking before it, winning its speed back after.
    std::vector<std::pair<float, float>> slow;
    for (size_t r = 1; r + 1 < _line.size(); ++r) {
        if (!check.IsBrakedCrossing(static_cast<int>(r), _line[r - 1], _line[r + 1])) continue;
        const float x = AcademyLayoutCheck::RowX(static_cast<int>(r));
        slow.emplace_back(x - BRAKE_BEFORE, x + BRAKE_OFF_AFTER + BRAKE_BEFORE);
    }
    auto isSlowAt = [&](float x) { return std::any_of(slow.begin(), slow.end(), [x](const auto& s) { return x >= s.first && x <= s.second; }); };
    for (size_t r = 1; r < _line.size(); ++r) {
        const int from = _line[r - 1], to = _line[r];
        if (from == to) continue;
        const int row = static_cast<int>(r);
        if (r + 1 < _line.size() && check.IsBrakedCrossing(row, from, _line[r + 1])) {
            const float x = AcademyLayoutCheck::RowX(row);
            _moves.push_back({x - BRAKE_BEFORE, -1, 1});
            _moves.push_back({x + _crossAt, _line[r + 1]});
            _moves.push_back({x + BRAKE_OFF_AFTER, -1, 0});
            ++r; // the way to the edge lane is the crossing's own
            continue;
        }
        // A slow car glides into the new lane while its tail still passes the row two before:
        // it leaves once clear of that row's item.
        const float early = AcademyLayoutCheck::RowX(row - 1) + LEAVE_EARLY;
        const float clear = AcademyLayoutCheck::RowX(row - 2) + CLEAR_OF_A_HAZARD;
        _moves.push_back({isSlowAt(early) ? std::max(early, clear) : early, to});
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
        if (move.brake >= 0 && _brakeForCrossings) _player->SetBraking(move.brake == 1);
    }
    const int current = _player->currentLane();
    if (_targetLane == current || _player->isOilActive()) return;
    AutopilotSteering::ChangeLaneTo(*_player, AutopilotSteering::NextLaneTowards(current, _targetLane));
}

} // namespace brivex
