#pragma once
// A second academy autopilot, for checking that a level's challenges can all be met: it reads the
// level's layout, plans one line that takes every coin and star without touching a hazard (the
// layout check's collector line), and drives it row by row. A move to the next row's lane starts
// as soon as the car has met what lies in its own lane. For a braked visit (a star between two
// hazards one row apart) it brakes well before, darts into the lane and back around the star's
// row, and lets go of the brake after it. It ignores the teacher. Switched by the same automation switch as the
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
    // Where, from a row's x, the car starts for the next row's lane: just after it has met its
    // own lane's item of that row.
    static constexpr float LEAVE_EARLY = -1.0f;
    // A braked visit, from the x of the visited row: the brake goes on far enough before for the
    // car to reach its floor, the glide out starts and turns back around the row, the brake goes
    // off once past the hazard after it.
    static constexpr float BRAKE_BEFORE = 28.0f;
    static constexpr float DART_OUT = -0.63f;
    static constexpr float DART_BACK = 0.0f;
    static constexpr float BRAKE_OFF_AFTER = 3.0f;

    // Scene references.
    Ref<GameplayPlayerController> _player;
    Ref<AcademyTLevelBase> _level;
    // Off, it darts through a braked visit at full speed (to show that the brake is needed).
    bool _brakeForVisits = true;
    // Where the dart out and back start, from the visited row's x (a sweep of these shows that no
    // timing takes the star cleanly at speed).
    float _dartOut = DART_OUT;
    float _dartBack = DART_BACK;

    void Start() override;
    void FixedUpdate() override;

    // The planned lane per row; empty when the layout has no such line.
    const std::vector<int>& plannedLine() const { return _line; }

private:
    struct Move {
        float x;       // the car's x where it acts
        int lane;      // the lane to go for from there, or -1 to keep it
        int brake = -1; // 1 brake, 0 let go, -1 leave the brake as it is
    };
    std::vector<int> _line;
    std::vector<Move> _moves;
    size_t _nextMove = 0;
    int _targetLane = -1;
    AutopilotSteering _steering;
};

} // namespace brivex
