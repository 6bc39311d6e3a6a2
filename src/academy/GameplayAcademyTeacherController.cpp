/*
 * Moves the teacher's car towards a target point that changes when it touches a lane mark. A
 * contact changes the lane number, the lane tables turn that into a target, and the fixed step
 * closes part of the remaining gap in position and size. Separately, a routine started on waking
 * builds the car's look from the saved codes of the track. Lane changes and gliding both wait for
 * the race's start event, which sets the shared playing flag.
 */
#include "academy/GameplayAcademyTeacherController.h"

#include <algorithm>

#include "academy/GameplayItemTeacherChangeLaneSpot.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InterpolatedMotion.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

// Returns a for f = 0 and b for f = 1. It does not limit f itself: the caller clamps it, since a
// larger value would carry the result past b.
Vector3 Lerp(Vector3 a, Vector3 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f}; }

} // namespace

void GameplayAcademyTeacherController::Awake() {
    // It glides between lanes in the fixed step, as the player's car does: it meets its lane marks
    // at the same places on any screen rate, and is drawn between steps.
    InterpolatedMotion::On(gameObject());
    // The target begins at the car's own place. Left at its zero default, it would pull the car
    // towards the local origin from the first playing step until a lane change set a new one.
    _finalLerpPos = transform().localPosition();
    _changeLaneSpeed = CHANGE_LANE_SPEED;
    // The routine waits for assets, so the look may still be incomplete after Awake returns;
    // lookLoaded() tells when it is done.
    StartRoutine(LoadPlayerVehicle());
}

void GameplayAcademyTeacherController::Start() {
    // Without a race manager there is nothing to subscribe to, and the car stays still until
    // something else calls OnGameStarted.
    if (!GameplayManager::Instance()) return;
    GameplayManager::Instance()->SubscribeForOnGameStarted(WhileAlive(this, &GameplayAcademyTeacherController::OnGameStarted));
}

Routine GameplayAcademyTeacherController::LoadPlayerVehicle() {
    const std::string level = KnownCodes::Load(SaveKeys::AcademyLevelToDrive, CatalogueCode::AcademyLevel);
    // The teacher's pilot, vehicle and helmet are saved per track, so the level part is cut off:
    // "4.2" gives "4". A code without a dot is used whole, because substr then runs to the end.
    const std::string track = level.substr(0, level.find('.'));
    VehicleLook look;
    look.pilotCode = KnownCodes::Load(SaveKeys::AcademyTeacherPilot.For(track), CatalogueCode::Pilot);
    look.vehicleCode = KnownCodes::Load(SaveKeys::AcademyTeacherVehicle.For(track), CatalogueCode::Vehicle);
    // The model is looked up by vehicle code, so that code has to be loaded first. It is kept in a
    // member because the marker's asset name and the idle animation's name are built from it
    // later.
    _vehicleModelType = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(look.vehicleCode));
    look.modelType = _vehicleModelType;
    look.helmetCode = KnownCodes::Load(SaveKeys::AcademyTeacherHelmet.For(track), CatalogueCode::Helmet);
    look.liftCar = false;
    look.collidersOff = true;
    // The description is given away here; the lines below must read the model from
    // _vehicleModelType, not from look.
    co_await _look.Build(this, std::move(look));
    GameObject* body = _look.body();
    AssetLoader* loader = AssetLoader::Current();
    // Without a body or a loader the routine ends early and lookLoaded() stays false.
    if (!body || !loader) co_return;
    _vehicleAnimator = _look.animator();

    auto marker = _look.LoadTemplate(*loader, "master_pointer_" + _vehicleModelType);
    co_await WaitForAsset(marker);
    // The body can be destroyed during the wait, so it is checked again before the marker is hung
    // under it. A missing marker is skipped and the look still counts as loaded.
    if (marker.First() && !body->isDestroyed()) marker.First()->Instantiate(world(), &body->transform());
    _lookLoaded = true;
}

void GameplayAcademyTeacherController::OnGameStarted() {
    _isPlaying = true;
    if (_vehicleAnimator) {
        _vehicleAnimator->SetEnabled(true);
        _vehicleAnimator->Play("PlayerIdleAnim_" + _vehicleModelType);
    }
}

// Expects a lane from 0 to 4, which the two lane methods guarantee. Lane 2, for example, gives x =
// 8.2 and the third entry of the height table, while z keeps its present value.
void GameplayAcademyTeacherController::SetTarget() {
    const size_t lane = static_cast<size_t>(_currentLane);
    _finalLerpPos = {LANES_PLAYER_X[lane], LANES_PLAYER_Y[lane], transform().localPosition().z};
}

void GameplayAcademyTeacherController::GoToUpperLane() {
    // Lane 3 may still go up to 4, but 4 is the top and stays. Contacts before the start are
    // dropped rather than remembered.
    if (!_isPlaying || _currentLane > 3) return;
    ++_currentLane;
    SetTarget();
}

void GameplayAcademyTeacherController::GoToLowerLane() {
    if (!_isPlaying || _currentLane < 1) return;
    --_currentLane;
    SetTarget();
}

void GameplayAcademyTeacherController::OnTriggerEnter2D(Collider2D& other) {
    // The touched collider can sit on a child of the mark, so the script is searched for upwards.
    // Contacts with other objects find no script and change nothing.
    auto* spot = other.gameObject().GetComponentInParent<GameplayItemTeacherChangeLaneSpot>();
    if (!spot) return;
    // The direction is compared as text, and whatever is not "UP" counts as down, an unset
    // direction included.
    if (spot->GetDirection() == GameplayItemTeacherChangeLaneSpot::UP) {
        GoToUpperLane();
    } else {
        GoToLowerLane();
    }
}

void GameplayAcademyTeacherController::FixedUpdate() {
    if (!_isPlaying) return;
    // This is the share of the remaining gap closed in one step. At speed 11 a step of 0.02 s
    // gives 0.22, so after five steps 0.78^5, about 0.29 of the gap, is left: quick at first, then
    // soft. The clamp makes a step longer than 1/11 s land on the target instead of overshooting.
    const float f = std::clamp(_changeLaneSpeed * Time::deltaTime(), 0.0f, 1.0f);
    Transform& t = transform();
    t.SetLocalPosition(Lerp(t.localPosition(), _finalLerpPos, f));
    // Size follows the lane number directly and uses the same share as the position, so both
    // settle together. It therefore moves to the start lane's size even before a first lane change
    // has set a new target position.
    const float target = LANES_PLAYER_SCALE[static_cast<size_t>(_currentLane)];
    const Vector3 s = t.localScale();
    t.SetLocalScale(Vector3{s.x + (target - s.x) * f, s.y + (target - s.y) * f, 0});
}

} // namespace brivex
