#pragma once
// The player's vehicle in both race modes. It sits at a fixed place on the screen (a child of the
// main camera), drives the camera forward at its speed, glides between the five lanes, burns fuel,
// applies the item effects and coasts to a halt when the race is over. Its look is built from the
// chosen vehicle, pilot and helmet; its driving statistics from the vehicle's star levels.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "race/VehicleDrivingStats.h"
#include "race/VehicleLookBuilder.h"

namespace brivex {

class Animator;
class GameObject;
struct ObjectTemplate;

// What the road did to the vehicle in this race, counted where each effect acts (oil and shields
// remove themselves in the step they are touched, so the items cannot tell afterwards).
struct VehicleContacts {
    int skids = 0;         // oil skids started
    int blockHits = 0;     // road blocks that took fuel
    int blockFuelLost = 0; // the fuel they took
    int spikeHits = 0;     // spike strips that ended the race
    int shieldSaves = 0;   // oil, blocks or spikes met under a shield
    int turboRides = 0;    // blocks or spikes ridden over on a turbo

    int Hurts() const { return skids + blockHits + spikeHits; }
};

class GameplayPlayerController : public Component {
public:
    static constexpr std::array<float, 5> LANES_PLAYER_X{-7.5f, -7.4f, -7.3f, -7.2f, -7.1f};
    static constexpr std::array<float, 5> LANES_PLAYER_Y{-3.17f, -1.93f, -0.69f, 0.55f, 1.79f};
    static constexpr std::array<float, 5> LANES_PLAYER_SCALE{1.0f, 0.98f, 0.96f, 0.94f, 0.92f};
    static constexpr int TOP_LANE = 4;
    static constexpr float OIL_SPEED = 16;
    static constexpr float CHANGE_LANE_SPEED = 11;
    static constexpr float SHIELD_DURATION = 8;

    // Scene references, set when the scene is authored.
    const ObjectTemplate* _shieldEffectTemplate = nullptr;
    std::array<const ObjectTemplate*, 5> _turboEffectTemplates{};
    int _startLane = 2; // must agree with where the scene places the vehicle

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void OnGameStarted();
    void GoToUpperLane();
    void GoToLowerLane();
    void SetBraking(bool brake) { _isBrakeActive = brake; }
    void ActivateFuelEffect();
    void ActivateOilEffect();
    void ActivateTurboEffect(int turboIndex, float turboSpeed, float turboTime);
    void ActivateRoadBlockEffect();
    void ActivateImmunityEffect();
    void ActivateDeathEffect();
    void StopPlayerForVictory();
    void LoadPlayerStats();

    // Read-only state for the race screen, the autopilot and tests.
    int currentLane() const { return _currentLane; }
    bool isPlaying() const { return _isPlaying; }
    bool isCoasting() const { return _endGameDeceleration; }
    bool isBraking() const { return _isBrakeActive; }
    bool isTurboActive() const { return _isTurboActive; }
    bool isOilActive() const { return _isOilActive; }
    bool isImmunityActive() const { return _isImmunityActive; }
    bool isVictory() const { return _isVictory; }
    // The race ended because the tank ran dry (not on a spike strip).
    bool ranOutOfFuel() const { return _ranOutOfFuel; }
    const VehicleContacts& contacts() const { return _contacts; }
    float movementSpeed() const { return _movementSpeed; }
    float minSpeed() const { return _stats.minSpeed; }
    float maxSpeed() const { return _stats.maxSpeed; }
    float minSpeedBrake() const { return _stats.minSpeedBrake; }
    float acceleration() const { return _stats.acceleration; }
    float changeLaneSpeedLoss() const { return _stats.changeLaneSpeedLoss; }
    float changeLaneSpeed() const { return _changeLaneSpeed; }
    float oilRecoveryTime() const { return _stats.oilRecoveryTime; }
    float turboSpeedMultiplier() const { return _turboSpeedMultiplier; }
    int fuelCapacity() const { return _stats.fuelCapacity; }
    int currentFuel() const { return _currentFuel; }
    int fuelRecoverValue() const { return _stats.fuelRecoverValue; }
    int roadBlockFuelLoss() const { return _stats.roadBlockFuelLoss; }
    float roadBlockSpeedLoss() const { return _stats.roadBlockSpeedLoss; }
    const std::string& vehicleCode() const { return _vehicleCode; }
    GameObject* turboEffect() const { return _turboEffect.Get(); }
    const std::string& vehicleModelType() const { return _vehicleModelType; }
    Vector3 finalLerpPos() const { return _finalLerpPos; }
    GameObject* body() const;
    // Where the turbo flame and the shield bubble go: the body, or the player itself when the
    // vehicle has no body (a missing template). Never another effect.
    Transform& EffectParent();
    GameObject* wheelsGroup() const;

private:
    void MoveToLane(int lane);
    void ShowAction(const std::string& key);
    void SetFuelBar();
    void PlayBlinkAnim();
    void SetWheelsAnimated(bool animated);
    void EndTurboNow();
    void StopPlayer();
    Routine LoadPlayerVehicle();
    // The fuel ticks, the effects and the halt wait on the fixed-step clock, as the vehicle moves
    // in fixed steps: each ends at the same step of the race at any refresh rate.
    Routine DecreaseFuelStock();
    Routine OilSkid();
    Routine TurboEffect();
    Routine ImmunityEffect();
    Routine Decelerate();

    Ref<Transform> _mainCamera;
    int _currentLane = 2;
    Vector3 _finalLerpPos{};
    bool _isPlaying = false;
    bool _isVictory = false;
    bool _ranOutOfFuel = false;
    VehicleContacts _contacts;
    bool _endGameDeceleration = false;
    bool _isBrakeActive = false;
    bool _isTurboActive = false;
    bool _isOilActive = false;
    bool _isImmunityActive = false;
    float _movementSpeed = 0;
    VehicleDrivingStats _stats;
    float _changeLaneSpeed = CHANGE_LANE_SPEED;
    float _turboSpeedMultiplier = 1;
    float _turboTimeBoost = 0;
    int _turboIndex = 0;
    int _currentFuel = 0;
    float _shieldImmunityDuration = SHIELD_DURATION;
    std::string _vehicleCode;
    std::string _vehicleModelType;
    RoutineHandle _decreaseFuelRoutine;
    RoutineHandle _turboEffectRoutine;
    RoutineHandle _immunityEffectRoutine;
    RoutineHandle _oilRoutine;
    RoutineHandle _decelerateRoutine;
    Ref<GameObject> _turboEffect;
    Ref<GameObject> _shieldEffect;
    Ref<Animator> _vehicleAnimator;
    VehicleLookBuilder _look;
};

} // namespace brivex
