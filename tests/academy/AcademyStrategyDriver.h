#pragma once
// Ways a person drives an academy level, for the strategy table: copying the teacher's lane a
// moment after it turns (as a person reacts), chasing the nearest coin or star whatever lies in
// the way, dodging only what lies ahead in the own lane, or not touching the controls at all.
// (Following the teacher exactly and collecting everything are the game's own autopilots.)
#include <deque>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/AutopilotSteering.h"

namespace brivex {

class GameplayAcademyTeacherController;
class GameplayPlayerController;

namespace test {

class AcademyStrategyDriver : public Component {
public:
    enum class Kind { CopyTheTeacher, GreedyCoins, DodgeOnly, NoInput };

    Kind _kind = Kind::NoInput;
    float _reactionSeconds = 1.0f; // CopyTheTeacher: how long after the teacher's turn the car follows
    Ref<GameplayPlayerController> _player;
    Ref<GameplayAcademyTeacherController> _teacher;

    void FixedUpdate() override;

private:
    int CopiedLane(float dt);
    int GreedyLane() const;
    int DodgeLane() const;
    bool HazardAhead(int lane, float from, float to) const;

    struct Seen {
        float at;
        int lane;
    };
    std::deque<Seen> _teacherTurns;
    int _lastTeacherLane = -1;
    int _copiedLane = -1;
    float _clock = 0;
    AutopilotSteering _steering;
};

} // namespace test
} // namespace brivex
