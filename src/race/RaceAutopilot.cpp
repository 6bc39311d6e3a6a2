#include "race/RaceAutopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "race/AutopilotSteering.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {

constexpr float kVehicleHalfLength = 1.2f;
constexpr float kLaneSettled = 0.2f;      // how close to its lane the vehicle must be before the next change
constexpr float kLaneChangeTime = 0.35f;  // seconds a glide needs to clear a lane
// A hazard whose gap to the vehicle's front is below this is already behind it.
constexpr float kPassedGap = -2 * kVehicleHalfLength - 1.5f;
// A careful player keeps to the lane they chose: another lane must be worth this much more (about
// a near coin) before the plan changes, and a change is not undone within kTurnBackTime unless a
// hazard forces it.
constexpr float kCommitment = 2.0f;
constexpr float kTurnBackTime = 0.5f;

enum class ItemKind { Hazard, Good, Neutral };

ItemKind KindOf(const std::string& code) {
    if (GameplayItemBase::IsHazard(code)) return ItemKind::Hazard;
    if (code.empty()) return ItemKind::Neutral;
    return ItemKind::Good;
}

} // namespace

void RaceAutopilot::Awake() {
    if (!_player) _player = gameObject().GetComponent<GameplayPlayerController>();
    if (_player) _targetLane = _player->currentLane();
}

float RaceAutopilot::EffectiveSpeed() const {
    float speed = std::max(_player->movementSpeed(), _player->minSpeed());
    if (_player->isTurboActive()) speed *= _player->turboSpeedMultiplier();
    return speed;
}

void RaceAutopilot::Look(std::array<LaneView, LANES>& lanes) const {
    const float vehicleX = _player->transform().position().x;
    const bool lowFuel = _player->fuelCapacity() > 0 && _player->currentFuel() * 2 < _player->fuelCapacity();
    for (GameplayItemBase* item : GameplayItemBase::LiveItems()) {
        if (item->used() || &item->world() != &world()) continue;
        const Vector3 p = item->transform().position();
        const bool turbo = item->itemCode().rfind("items_turbo", 0) == 0;
        const float halfLength = turbo ? 1.5f : 0.6f;
        const float distance = p.x - halfLength - (vehicleX + kVehicleHalfLength); // gap to the vehicle's front
        if (p.x + halfLength < vehicleX - kVehicleHalfLength || distance > LOOK_AHEAD) continue;
        LaneView& lane = lanes[static_cast<size_t>(AutopilotSteering::ItemLaneAt(p.y))];
        const ItemKind kind = KindOf(item->itemCode());
        if (kind == ItemKind::Hazard) {
            lane.hazardDistance = std::min(lane.hazardDistance, distance);
        } else if (kind == ItemKind::Good) {
            float worth = 1;
            if (item->itemCode() == "items_fuel") worth = lowFuel ? 12 : 4;
            if (item->itemCode() == "items_shield") worth = 2;
            // Nearer things count more: plans change as the road unfolds.
            lane.value += worth * (1.2f - std::max(distance, 0.0f) / LOOK_AHEAD);
        }
    }
}

bool RaceAutopilot::LaneSafe(const std::array<LaneView, LANES>& lanes, int lane, float margin) const {
    if (lane < 0 || lane >= LANES) return false;
    const LaneView& view = lanes[static_cast<size_t>(lane)];
    // A hazard already alongside (negative gap) or within the glide's reach blocks the lane.
    return view.hazardDistance > margin || view.hazardDistance < kPassedGap;
}

// The way from one lane to another is clear lane by lane, each reached a glide later than the one before.
bool RaceAutopilot::PathClear(const std::array<LaneView, LANES>& lanes, int from, int to, float speed) const {
    if (from == to) return true;
    const int dir = to > from ? 1 : -1;
    int steps = 1;
    for (int lane = from + dir;; lane += dir, ++steps) {
        if (!LaneSafe(lanes, lane, speed * kLaneChangeTime * static_cast<float>(steps) + 1)) return false;
        if (lane == to) return true;
    }
}

// Towards the lane the last change left, too soon after it.
bool RaceAutopilot::TurnsBack(int current, int lane) const {
    return _sinceChange < kTurnBackTime && lane != current && (lane > current) != (_lastChangeDirection > 0) &&
           _lastChangeDirection != 0;
}

int RaceAutopilot::ChooseTarget(const std::array<LaneView, LANES>& lanes, bool forced) const {
    const int current = _player->currentLane();
    const float speed = EffectiveSpeed();
    const float danger = speed * 1.2f + 3;
    int best = current;
    float bestScore = -1e9f;
    for (int lane = 0; lane < LANES; ++lane) {
        if (!PathClear(lanes, current, lane, speed)) continue;
        const LaneView& view = lanes[static_cast<size_t>(lane)];
        float score = view.value - 0.4f * static_cast<float>(std::abs(lane - current));
        if (view.hazardDistance < danger && view.hazardDistance > kPassedGap) {
            score -= 100 * (1 - std::max(view.hazardDistance, 0.0f) / danger) + 20;
        } else if (view.hazardDistance < LOOK_AHEAD) {
            score -= 1.5f * (1 - view.hazardDistance / LOOK_AHEAD);
        }
        if (lane == 2) score += 0.05f; // the middle keeps both ways open
        if (lane == _targetLane) score += kCommitment;
        if (TurnsBack(current, lane) && !forced) continue;
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void RaceAutopilot::FixedUpdate() {
    if (!_player) return;
    if (!_steering.TakesTheWheel(*_player)) return;

    std::array<LaneView, LANES> lanes{};
    Look(lanes);
    const int current = _player->currentLane();
    const float speed = EffectiveSpeed();
    _sinceChange += Time::deltaTime();
    const bool threatened = !LaneSafe(lanes, current, speed * 0.9f + 2);
    _targetLane = ChooseTarget(lanes, threatened);

    const bool settled = AutopilotSteering::Settled(*_player, kLaneSettled);
    if (_targetLane != current && (settled || threatened) && !_player->isOilActive()) {
        const int next = AutopilotSteering::NextLaneTowards(current, _targetLane);
        if (LaneSafe(lanes, next, speed * kLaneChangeTime + 1)) {
            AutopilotSteering::ChangeLaneTo(*_player, next);
            if (_player->currentLane() != current) {
                _lastChangeDirection = next - current;
                _sinceChange = 0;
            }
        }
    }

    // Brake when the lane ahead is about to be blocked and there is no way out yet.
    const int lane = _player->currentLane();
    const bool escaping = lane != current;
    const bool brake = !escaping && !_player->isImmunityActive() && !LaneSafe(lanes, lane, speed * 0.9f + 2) &&
                       _targetLane == lane;
    _player->SetBraking(brake);
}

} // namespace brivex
