#pragma once
// The teacher: a second car that drives ahead of the player in the same moving frame and shows
// the way. It only glides between lanes, steered one lane at a time by the change-lane spots of
// the layout; it never touches the race items.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "race/GameplayPlayerController.h"
#include "race/VehicleLookBuilder.h"

namespace brivex {

class Animator;
class GameObject;

class GameplayAcademyTeacherController : public Component {
public:
    // The player's lane heights and sizes; only x differs, 15.5 units ahead of the player.
    static constexpr std::array<float, 5> LANES_PLAYER_X{8.0f, 8.1f, 8.2f, 8.3f, 8.4f};
    static constexpr std::array<float, 5> LANES_PLAYER_Y = GameplayPlayerController::LANES_PLAYER_Y;
    static constexpr std::array<float, 5> LANES_PLAYER_SCALE = GameplayPlayerController::LANES_PLAYER_SCALE;
    static constexpr int START_LANE = 0;
    static constexpr float CHANGE_LANE_SPEED = 11;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void OnGameStarted();
    void GoToUpperLane();
    void GoToLowerLane();

    int currentLane() const { return _currentLane; }
    bool isPlaying() const { return _isPlaying; }
    Vector3 finalLerpPos() const { return _finalLerpPos; }
    const std::string& vehicleModelType() const { return _vehicleModelType; }
    bool lookLoaded() const { return _lookLoaded; }

private:
    Routine LoadPlayerVehicle();
    void SetTarget();

    Ref<Animator> _vehicleAnimator;
    Vector3 _finalLerpPos{};
    int _currentLane = START_LANE;
    bool _isPlaying = false;
    bool _lookLoaded = false;
    std::string _vehicleModelType = "m1";
    float _changeLaneSpeed = CHANGE_LANE_SPEED;
    VehicleLookBuilder _look;
};

} // namespace brivex
