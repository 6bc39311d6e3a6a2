#pragma once
// The autopilot of an academy race: it follows the teacher, as the lesson asks. Each time the
// teacher changes lane the autopilot notes where on the road that happened and moves the player's
// car to the same lane when the car reaches that spot, waiting a moment if the lane beside it is
// not clear. A coin or star just beside the teacher's line is fetched when the lane it lies in is
// clear up to it and the teacher does not turn before it. Switched by the same automation switch
// as the race's autopilot.
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/AutopilotSteering.h"

namespace brivex {

class GameplayAcademyTeacherController;
class GameplayPlayerController;

class AcademyAutopilot : public Component {
public:
    static constexpr float SPOT_AHEAD_OF_TEACHER = 1.55f; // the teacher turns as its nose meets a mark
    static constexpr float TURN_BEFORE_SPOT = 1.2f;       // the car starts its glide just before the mark's row
    static constexpr float DETOUR_LOOK_AHEAD = 4.0f;      // how far before its nose the car looks for a coin or star

    // Scene references.
    Ref<GameplayPlayerController> _player;
    Ref<GameplayAcademyTeacherController> _teacher;
    // Off, it follows the teacher exactly, as the lesson asks, and fetches nothing beside the line.
    bool _fetchBesideTheLine = true;

    void FixedUpdate() override;

    int targetLane() const { return _targetLane; }

private:
    struct Turn {
        float x;  // where the car should start for the lane
        int lane; // the teacher's lane from there on
    };
    void NoteTeacherTurns();
    void Steer();
    bool LaneClear(int lane) const;
    bool HazardBetween(int lane, float fromX, float toX) const;
    int DetourLane(int baseLane) const;

    std::deque<Turn> _turns;
    int _lastTeacherLane = -1;
    int _targetLane = -1;
    AutopilotSteering _steering;
};

} // namespace brivex
