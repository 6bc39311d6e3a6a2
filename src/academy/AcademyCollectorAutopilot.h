#pragma once
// A second academy autopilot, for checking that a level's challenges can all be met: it reads the
// level's layout, plans one line that takes every coin and star without touching a hazard (the
// layout check's collector line), and drives it row by row. A move to the next row's lane starts
// early, as soon as the car has touched what lies in its own lane, unless a hazard sits beside it
// in the lane it enters; then it waits until the car is past that hazard. It ignores the teacher. Switched by the same automation switch as the
// other autopilots; a scene adds it in place of the teacher-following one.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/AutopilotSteering.h"

namespace brivex {

class AcademyTLevelBase;
class GameplayPlayerController;

class AcademyCollectorAutopilot : public Component {
public:
    // Where, from a row's x, the car starts for the next row's lane: past the hazard beside it,
    // or else just after it has met its own lane's item of that row.
    static constexpr float LEAVE_AFTER_HAZARD = 1.1f;
    static constexpr float LEAVE_EARLY = -1.0f;

    // Scene references.
    Ref<GameplayPlayerController> _player;
    Ref<AcademyTLevelBase> _level;

    void Start() override;
    void FixedUpdate() override;

    // The planned lane per row; empty when the layout has no such line.
    const std::vector<int>& plannedLine() const { return _line; }

private:
    struct Move {
        float x; // the car's x where it starts for the lane
        int lane;
    };
    std::vector<int> _line;
    std::vector<Move> _moves;
    size_t _nextMove = 0;
    int _targetLane = -1;
    AutopilotSteering _steering;
};

} // namespace brivex
