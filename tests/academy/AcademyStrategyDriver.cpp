/*
 * Steers the player's car through an academy level by one of several simple strategies.
 * FixedUpdate asks the strategy for a wanted lane, then requests a lane change through
 * AutopilotSteering, passing on the lane that NextLaneTowards gives. Copying the teacher keeps
 * state between steps, a clock and a queue of turns, while the greedy and dodging choices are
 * worked out afresh from the live items.
 */
#include "academy/AcademyStrategyDriver.h"

#include <cmath>

#include "academy/GameplayAcademyTeacherController.h"
#include "academy/GameplayItemAcademyStar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayPlayerController.h"

namespace brivex::test {
namespace {

constexpr float NOSE = 1.15f;        // half the car's length
constexpr float GREEDY_SIGHT = 14.f; // how far ahead a coin chaser looks
constexpr float DODGE_SIGHT = 7.f;   // how far ahead a dodger looks in its own lane

} // namespace

int AcademyStrategyDriver::CopiedLane(float dt) {
    _clock += dt;
    const int lane = _teacher->currentLane();
    // The first call takes the teacher's lane at once, so the reaction delay applies only to later
    // turns.
    if (_lastTeacherLane < 0) _lastTeacherLane = _copiedLane = lane;
    if (lane != _lastTeacherLane) {
        _teacherTurns.push_back({_clock, lane});
        _lastTeacherLane = lane;
    }
    // A turn seen at 2.0 with a reaction of 1.0 is copied once the clock reaches 3.0. If several
    // are due in one step, the latest wins.
    while (!_teacherTurns.empty() && _teacherTurns.front().at + _reactionSeconds <= _clock) {
        _copiedLane = _teacherTurns.front().lane;
        _teacherTurns.pop_front();
    }
    return _copiedLane;
}

bool AcademyStrategyDriver::HazardAhead(int lane, float from, float to) const {
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        if (&item->world() != &world() || item->used() || !GameplayItemBase::IsHazard(item->itemCode())) continue;
        const Vector3 p = item->transform().position();
        if (AutopilotSteering::ItemLaneAt(p.y) == lane && p.x > from && p.x < to) return true;
    }
    return false;
}

// Stays in the current lane when no coin or star lies within sight.
int AcademyStrategyDriver::GreedyLane() const {
    const float x = _player->transform().position().x;
    float nearest = 1e9f;
    int lane = _player->currentLane();
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        if (&item->world() != &world() || item->used()) continue;
        if (item->itemCode() != "items_coin" && !dynamic_cast<GameplayItemAcademyStar*>(item)) continue;
        const Vector3 p = item->transform().position();
        if (p.x < x || p.x > x + GREEDY_SIGHT || p.x >= nearest) continue;
        nearest = p.x;
        lane = AutopilotSteering::ItemLaneAt(p.y);
    }
    return lane;
}

int AcademyStrategyDriver::DodgeLane() const {
    const int current = _player->currentLane();
    const float x = _player->transform().position().x;
    if (!HazardAhead(current, x - NOSE, x + NOSE + DODGE_SIGHT)) return current;
    // Tries the side towards the middle lane first: from lane 1 it tries 2, then 0. With both
    // sides blocked the car stays put.
    for (int side : {current < 2 ? 1 : -1, current < 2 ? -1 : 1}) {
        const int lane = current + side;
        if (lane >= 0 && lane <= 4 && !HazardAhead(lane, x - NOSE, x + NOSE + DODGE_SIGHT)) return lane;
    }
    return current;
}

void AcademyStrategyDriver::FixedUpdate() {
    if (!_player || !_teacher || _kind == Kind::NoInput || !_steering.TakesTheWheel(*_player)) return;
    const int current = _player->currentLane();
    // CopiedLane must run before the returns below, or its clock would stop while oil is active.
    const int wanted = _kind == Kind::CopyTheTeacher ? CopiedLane(Time::fixedDeltaTime())
                       : _kind == Kind::GreedyCoins  ? GreedyLane()
                                                     : DodgeLane();
    if (wanted == current || _player->isOilActive()) return;
    // A target two or more lanes away waits for the car to settle; a neighbouring lane doesn't.
    if (std::abs(wanted - current) > 1 && !AutopilotSteering::Settled(*_player, 0.25f)) return;
    AutopilotSteering::ChangeLaneTo(*_player, AutopilotSteering::NextLaneTowards(current, wanted));
}

} // namespace brivex::test
