#pragma once
// A second academy autopilot, for checking that a level's challenges can all be met: it reads the
// level's layout, plans one line that takes every coin and star without touching a hazard (the
// layout check's collector line), and drives it row by row, leaving a lane only once the car has
// passed the row it lies in. It ignores the teacher. Switched by the same automation switch as the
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
    // How far past a row's x the car must be before it glides towards the next row's lane: far
    // enough that it meets nothing of the row it is leaving in the lane it enters.
    static constexpr float LEAVE_AFTER_ROW = 1.1f;

    // Scene references.
    Ref<GameplayPlayerController> _player;
    Ref<AcademyTLevelBase> _level;

    void Start() override;
    void FixedUpdate() override;

    // The planned lane per row; empty when the layout has no such line.
    const std::vector<int>& plannedLine() const { return _line; }

private:
    std::vector<int> _line;
    AutopilotSteering _steering;
};

} // namespace brivex
