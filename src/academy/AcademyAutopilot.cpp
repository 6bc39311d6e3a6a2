/*
 * Drives the player's car along the teacher's path, one fixed update at a time. Each update first
 * queues a turn if the teacher's lane has changed, then, when the steering helper grants control,
 * uses up the turns the car has reached and asks for at most one lane change. Live items are read
 * afresh at each decision, so a refused move or a finished detour needs no stored state.
 */
#include "academy/AcademyAutopilot.h"

#include <cmath>

#include "academy/AcademyLayoutCheck.h"
#include "academy/GameplayAcademyTeacherController.h"
#include "academy/GameplayItemAcademyStar.h"
#include "platform/engine/GameObject.h"
#include "race/AutopilotSteering.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {

constexpr float VEHICLE_HALF_LENGTH = 1.15f;
constexpr float HAZARD_HALF_LENGTH = 0.6f;
constexpr float GLIDE_REACH = 1.5f;   // road the car covers while it leaves its lane
constexpr float LANE_SETTLED = 0.25f; // how close to its lane the car must be for a second change

} // namespace

void AcademyAutopilot::NoteTeacherTurns() {
    const int lane = _teacher->currentLane();
    // The first update only adopts the teacher's lane, so no turn is queued for it and the car
    // keeps its own lane until the teacher first changes.
    if (_lastTeacherLane < 0) _lastTeacherLane = lane;
    if (lane == _lastTeacherLane) return;
    _lastTeacherLane = lane;
    // With the teacher at x 100 the turn is queued at 100 + 1.55 - 1.2 = 100.35.
    _turns.push_back({_teacher->transform().position().x + SPOT_AHEAD_OF_TEACHER - TURN_BEFORE_SPOT, lane});
}

bool AcademyAutopilot::HazardBetween(int lane, float fromX, float toX) const {
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        if (item->used() || &item->world() != &world() || !AcademyLayoutCheck::IsHazard(item->itemCode())) continue;
        const Vector3 p = item->transform().position();
        const bool inLane = AutopilotSteering::ItemLaneAt(p.y) == lane;
        // An overlap test on the hazard's whole length: one at x 10 covers 9.4 to 10.6, and merely
        // touching an end of the range does not count.
        if (inLane && p.x + HAZARD_HALF_LENGTH > fromX && p.x - HAZARD_HALF_LENGTH < toX) return true;
    }
    return false;
}

bool AcademyAutopilot::LaneClear(int lane) const {
    if (lane < 0 || lane > 4) return false;
    const float x = _player->transform().position().x;
    // For a car at x 100 the lane must be free from 98.85 to 102.65.
    return !HazardBetween(lane, x - VEHICLE_HALF_LENGTH, x + VEHICLE_HALF_LENGTH + GLIDE_REACH);
}

int AcademyAutopilot::DetourLane(int baseLane) const {
    const float x = _player->transform().position().x;
    const float nose = x + VEHICLE_HALF_LENGTH;
    // With no turn queued the limit lies far beyond the road ahead, so it rules out no item.
    const float nextTurn = _turns.empty() ? 1e9f : _turns.front().x;
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        if (item->used() || &item->world() != &world()) continue;
        const bool collectible = item->itemCode() == "items_coin" || dynamic_cast<GameplayItemAcademyStar*>(item);
        if (!collectible) continue;
        const Vector3 p = item->transform().position();
        const int lane = AutopilotSteering::ItemLaneAt(p.y);
        if (std::abs(lane - baseLane) != 1 || p.x - HAZARD_HALF_LENGTH > nose + DETOUR_LOOK_AHEAD) continue;
        if (p.x + HAZARD_HALF_LENGTH < x - VEHICLE_HALF_LENGTH) continue; // passed
        // Out and back before the teacher turns, and nothing in the way until the car is past it.
        if (p.x + 2 * VEHICLE_HALF_LENGTH > nextTurn) continue;
        if (HazardBetween(lane, x - VEHICLE_HALF_LENGTH, p.x + 2 * VEHICLE_HALF_LENGTH)) continue;
        // The first item that fits wins, in the order of the live items, which need not be the
        // nearest.
        return lane;
    }
    return baseLane;
}

void AcademyAutopilot::Steer() {
    const float x = _player->transform().position().x;
    while (!_turns.empty() && _turns.front().x <= x) {
        // Two turns a row apart that bring the teacher back to the car's lane need no move.
        if (_turns.size() > 1 && _turns[1].x - _turns[0].x < 2.5f && _turns[1].lane == _player->currentLane()) {
            // Dropping the first turn lets the lines below take the second one early. With turns
            // at 50 to lane 3 and at 52 to lane 2, a car in lane 2 uses up both at 50 and stays.
            _turns.pop_front();
        }
        _targetLane = _turns.front().lane;
        _turns.pop_front();
    }
    if (_targetLane < 0) _targetLane = _player->currentLane();
    const int current = _player->currentLane();
    // The detour is worked out anew on each call, so once the item is used or passed this falls
    // back to the target lane and brings the car back.
    const int wanted = _fetchBesideTheLine && std::abs(current - _targetLane) <= 1 ? DetourLane(_targetLane) : _targetLane;
    if (wanted == current || _player->isOilActive()) return;
    const bool settled = AutopilotSteering::Settled(*_player, LANE_SETTLED);
    const int next = AutopilotSteering::NextLaneTowards(current, wanted);
    // A single-lane move may start during a glide, but a longer one waits until the car has
    // settled in its lane.
    if (!settled && std::abs(wanted - current) > 1) return;
    // The target stays set, so a blocked move is tried again on the next update.
    if (!LaneClear(next)) return;
    AutopilotSteering::ChangeLaneTo(*_player, next);
}

void AcademyAutopilot::FixedUpdate() {
    if (!_player || !_teacher) return;
    NoteTeacherTurns();
    if (_steering.TakesTheWheel(*_player)) Steer();
}

} // namespace brivex
