#pragma once
// A second academy autopilot, for checking that a level's challenges can all be met: it reads the
// level's layout, plans one line that takes every coin and star without touching a hazard (the
// layout check's collector line), and drives it row by row. A move to the next row's lane starts
// as soon as the car has met what lies in its own lane. For a braked crossing (a star between two
// hazards one row apart, crossed over two lanes to the road's edge) it brakes well before, glides
// across around the star's row, and lets go of the brake after it. It ignores the teacher. Switched by the same automation switch as the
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
    // A braked crossing, from the x of the star's row: the brake goes on far enough before for the
    // car to reach its floor, the glide across starts just before the row, the brake goes off
    // once past the hazards after it.
    static constexpr float BRAKE_BEFORE = 28.0f;
    static constexpr float CROSS_AT = -0.45f;
    static constexpr float BRAKE_OFF_AFTER = 3.0f;
    // How far past an item's x the car's tail is clear of it (half a block and half a car).
    static constexpr float CLEAR_OF_A_HAZARD = 1.7f;

    // Scene references.
    Ref<GameplayPlayerController> _player;
    Ref<AcademyTLevelBase> _level;
    // Off, it crosses at full speed (to show that the brake is needed).
    bool _brakeForCrossings = true;
    // Where the glide across starts, from the star's row's x (a sweep of these shows that no
    // timing takes the star cleanly at speed).
    float _crossAt = CROSS_AT;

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
