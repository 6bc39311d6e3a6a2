#pragma once
// Drives the player's vehicle like a careful player, for automation runs and soak tests: it looks
// ahead at the items in every lane, keeps away from oil, road blocks and spike strips it can see,
// goes for coins and fuel (fuel first when the tank runs low), changes one lane at a time and
// brakes when a hazard is too close to dodge. Switched by the automation command "autopilot on|off"
// (AutopilotSwitch), which holds across scene loads.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/AutopilotSteering.h"

namespace brivex {

class GameplayPlayerController;

class RaceAutopilot : public Component {
public:
    static constexpr int LANES = 5;
    static constexpr float LOOK_AHEAD = 26;

    Ref<GameplayPlayerController> _player; // set in the scene; else the vehicle of this object

    void Awake() override;
    void FixedUpdate() override;

    int targetLane() const { return _targetLane; }

private:
    struct LaneView {
        float hazardDistance = 1e9f; // to the nearest hazard ahead (from the vehicle's front)
        float value = 0;             // coins, fuel and bonuses worth going for
    };
    void Look(std::array<LaneView, LANES>& lanes) const;
    bool LaneSafe(const std::array<LaneView, LANES>& lanes, int lane, float margin) const;
    bool PathClear(const std::array<LaneView, LANES>& lanes, int from, int to, float speed) const;
    // forced: a hazard is upon the vehicle's lane, so even turning back is allowed.
    int ChooseTarget(const std::array<LaneView, LANES>& lanes, bool forced) const;
    bool TurnsBack(int current, int lane) const;
    float EffectiveSpeed() const;

    int _targetLane = 2;
    int _lastChangeDirection = 0; // +1 up, -1 down, 0 none yet
    float _sinceChange = 0;       // seconds of race since the last lane change
    AutopilotSteering _steering;
};

} // namespace brivex
