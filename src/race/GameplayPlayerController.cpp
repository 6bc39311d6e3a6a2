/*
 * Moves the race forward by pushing the camera, and turns input and item hits into changes of
 * speed, lane, fuel and effects. The Activate and GoTo methods mostly set flags and targets;
 * FixedUpdate() reads them each step and does the moving. Timed states live in routines, each
 * clearing its own flag when its wait is over, so whoever cuts a state short must also stop its
 * routine. OnGameStarted() must run before anything drives, since it loads the statistics and
 * starts the fuel ticks. A race ends through StopPlayer() or StopPlayerForVictory(), and both lead
 * to Decelerate(), which asks for the end panel.
 */
#include "race/GameplayPlayerController.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InterpolatedMotion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"
#include "race/GameplayItemBase.h"
#include "race/GameplayManager.h"
#include "race/VehicleFlatTyres.h"
#include "race/VehicleWheelSpin.h"

namespace brivex {
namespace {

constexpr const char* kActionFallback = "action_code";

// The multiplier as the invariant text the localization keys use ("1.4", "1.45", "1.5").
std::string InvariantNumber(float value) {
    // Six significant digits, as printf's %g writes them (the C locale's "." always).
    char buffer[32];
    // Rounding to six digits hides float noise: 1.4f is 1.39999998 as a double but prints as
    // "1.4", so it matches its key.
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
    return buffer;
}

MusicManager* Audio() { return MusicManager::Instance(); }

} // namespace

void GameplayPlayerController::Awake() {
    // The camera and the vehicle move in the fixed step; drawn between steps, the road scrolls
    // evenly on any screen rate.
    if (Camera* camera = Camera::main()) {
        _mainCamera = &camera->transform();
        InterpolatedMotion::On(camera->gameObject());
    }
    InterpolatedMotion::On(gameObject());
    // The vehicle code comes first because the key of the saved model is built from it.
    _vehicleCode = KnownCodes::Load(SaveKeys::VehicleInUse, CatalogueCode::Vehicle);
    _vehicleModelType = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(_vehicleCode));
    _currentLane = std::clamp(_startLane, 0, TOP_LANE);
    // The glide target starts at the authored position, so the vehicle stays put until its first
    // lane change.
    _finalLerpPos = transform().localPosition();
    StartRoutine(LoadPlayerVehicle());
}

void GameplayPlayerController::Start() {
    if (auto* race = GameplayManager::Instance()) race->SubscribeForOnGameStarted(WhileAlive(this, &GameplayPlayerController::OnGameStarted));
}

GameObject* GameplayPlayerController::body() const { return _look.body(); }

Transform& GameplayPlayerController::EffectParent() {
    GameObject* b = body();
    return b ? b->transform() : transform();
}

namespace {
void DestroyEffect(Ref<GameObject>& effect) {
    if (GameObject* e = effect.Get()) World::Current().Destroy(e);
    effect.Reset();
}
} // namespace

GameObject* GameplayPlayerController::wheelsGroup() const {
    // The wheels are found by position: they must stay the first child of the body.
    return ui::Child(body(), 0);
}

Routine GameplayPlayerController::LoadPlayerVehicle() {
    VehicleLook look;
    look.vehicleCode = _vehicleCode;
    look.modelType = _vehicleModelType;
    look.pilotCode = KnownCodes::Load(SaveKeys::PilotInUse, CatalogueCode::Pilot);
    look.helmetCode = KnownCodes::Load(SaveKeys::HelmetInUse, CatalogueCode::Helmet);
    co_await _look.Build(this, std::move(look));
    // Without a body the animator stays unset; the code that plays animations checks for that, so
    // the race can still be driven.
    if (!_look.body()) co_return;
    _vehicleAnimator = _look.animator();

    const bool academy = GameplayManager::Instance() &&
                         GameplayManager::Instance()->GetGameMode() == GameManagerScript::GameMode::Academy;
    AssetLoader* loader = AssetLoader::Current();
    if (academy && loader) {
        auto aura = _look.LoadTemplate(*loader, "vehicle_aura");
        co_await WaitForAsset(aura);
        if (aura.First() && body()) {
            GameObject* auraObject = aura.First()->Instantiate(world(), &body()->transform());
            if (auraObject && _vehicleModelType == "m2") auraObject->transform().SetLocalPosition({0.37f, -0.38f, 0});
        }
    }
}

// Besides loading the statistics this refills the tank and resets the speed to the minimum, so
// each start, a continue included, begins fresh.
void GameplayPlayerController::LoadPlayerStats() {
    _stats = VehicleDrivingStats::Load(_vehicleCode);
    _changeLaneSpeed = CHANGE_LANE_SPEED;
    _shieldImmunityDuration = SHIELD_DURATION;
    _movementSpeed = _stats.minSpeed;
    _currentFuel = _stats.fuelCapacity;
}

void GameplayPlayerController::OnGameStarted() {
    if (auto* audio = Audio()) audio->PlayVehicleEffect("GameplayVehicleMoveSFX", 0.3f, true);
    _isPlaying = true;
    _endGameDeceleration = false;
    _ranOutOfFuel = false;
    // A halt still running would keep draining the new speed and then bring up the end panel in
    // the middle of the race.
    if (_decelerateRoutine.IsRunning()) StopRoutine(_decelerateRoutine);
    if (_vehicleAnimator) {
        _vehicleAnimator->SetEnabled(true);
        _vehicleAnimator->Play("PlayerIdleAnim_" + _vehicleModelType);
    }
    SetWheelsAnimated(true); // they were stopped when the vehicle halted before a continue
    GameplayItemBase::HoldAllStill(false);
    // Two fuel routines at once would burn the tank twice as fast.
    if (_decreaseFuelRoutine.IsRunning()) StopRoutine(_decreaseFuelRoutine);
    LoadPlayerStats();
    SetFuelBar();
    _decreaseFuelRoutine = StartRoutine(DecreaseFuelStock());
}

void GameplayPlayerController::FixedUpdate() {
    const float dt = Time::deltaTime();
    if (_isPlaying) {
        float step = _movementSpeed * dt;
        // Turbo stretches the step, not _movementSpeed, so nothing has to be undone when it ends.
        // At speed 20 and a step of 0.02 s, a multiplier of 1.5 turns 0.4 units into 0.6.
        if (_isTurboActive) step *= _turboSpeedMultiplier;
        if (_isOilActive) {
            // A skid comes before braking and acceleration in this chain, so the speed holds at
            // OIL_SPEED and the road passes at 16 / 3, about 5.3 units a second.
            step /= 3;
        } else if (_isBrakeActive) {
            if (_movementSpeed > _stats.minSpeedBrake) _movementSpeed -= dt * _stats.acceleration * 8;
        } else if (_movementSpeed < _stats.minSpeed) {
            // Below the minimum, after braking or a skid for instance, speed returns at twice the
            // normal rate.
            _movementSpeed += dt * _stats.acceleration * 2;
        } else if (_movementSpeed < _stats.maxSpeed) {
            _movementSpeed += dt * _stats.acceleration;
        }
        if (_mainCamera) _mainCamera->SetLocalPosition(_mainCamera->localPosition() + Vector3{step, 0, 0});

        // Each step closes a fixed share of the remaining gap: at lane speed 11 and a step of 0.02
        // s that is 22%, quick at first and then easing in. The clamp to 1 keeps a long step from
        // overshooting the lane.
        const float f = std::clamp(_changeLaneSpeed * dt, 0.0f, 1.0f);
        const Vector3 p = transform().localPosition();
        transform().SetLocalPosition(p + (_finalLerpPos - p) * f);
        const Vector3 s = transform().localScale();
        const float target = LANES_PLAYER_SCALE[static_cast<size_t>(_currentLane)];
        transform().SetLocalScale(Vector3{s.x + (target - s.x) * f, s.y + (target - s.y) * f, 0});
    }
    // Coasting and playing are never both set, so the camera moves once per step. Here it rolls on
    // at the speed Decelerate() is lowering, without turbo or lane glide.
    if (_endGameDeceleration && _mainCamera) {
        _mainCamera->SetLocalPosition(_mainCamera->localPosition() + Vector3{_movementSpeed * dt, 0, 0});
    }
}

void GameplayPlayerController::Update() {
    if (_isPlaying) {
        if (auto* audio = Audio()) {
            const float range = _stats.maxSpeed - _stats.minSpeedBrake;
            audio->SetVehicleSound(range > 0 ? (_movementSpeed - _stats.minSpeedBrake) / range : 0, _isTurboActive, _isBrakeActive);
        }
    }
    // A one-shot state (blink, skid) hands the body back to its idle bob.
    if (_isPlaying && _vehicleAnimator && _vehicleAnimator->enabled() && !_vehicleAnimator->isPlaying()) {
        _vehicleAnimator->Play("PlayerIdleAnim_" + _vehicleModelType);
    }
}

// Sets only the target; FixedUpdate() does the glide. The lane indexes the tables unchecked, so
// callers must pass 0 to TOP_LANE.
void GameplayPlayerController::MoveToLane(int lane) {
    _currentLane = lane;
    _finalLerpPos = {LANES_PLAYER_X[static_cast<size_t>(lane)], LANES_PLAYER_Y[static_cast<size_t>(lane)],
                     transform().localPosition().z};
}

void GameplayPlayerController::GoToUpperLane() {
    if (!_isPlaying || _isOilActive || _currentLane >= TOP_LANE) return;
    MoveToLane(_currentLane + 1);
    // One change may take the speed a little under the minimum; the next ones then cost nothing
    // until it has recovered.
    if (_movementSpeed > _stats.minSpeed) _movementSpeed -= _stats.changeLaneSpeedLoss;
}

void GameplayPlayerController::GoToLowerLane() {
    if (!_isPlaying || _isOilActive || _currentLane <= 0) return;
    MoveToLane(_currentLane - 1);
    if (_movementSpeed > _stats.minSpeed) _movementSpeed -= _stats.changeLaneSpeedLoss;
}

void GameplayPlayerController::ShowAction(const std::string& key) {
    if (GameplayManager::Instance()) {
        GameplayManager::Instance()->ShowTextActionPanel(GameSaveManager::LoadLocalizedString(key, kActionFallback));
    }
}

void GameplayPlayerController::SetFuelBar() {
    if (GameplayManager::Instance() && _stats.fuelCapacity > 0) {
        // The casts matter: 30 / 60 in whole numbers would be 0, not 0.5.
        GameplayManager::Instance()->SetFuelBar(static_cast<float>(_currentFuel) / static_cast<float>(_stats.fuelCapacity));
    }
}

// Burns two units a second, so a tank of 60 lasts 30 seconds without pickups or road blocks. The
// level is tested after each tick, so fuel collected during the wait counts.
Routine GameplayPlayerController::DecreaseFuelStock() {
    while (_currentFuel > 0) {
        co_await WaitForFixedSeconds(1);
        _currentFuel -= 2;
        SetFuelBar();
    }
    // When the continue offer follows, its title tells of the empty tank: one message, not two.
    const GameplayManager* race = GameplayManager::Instance();
    if (!race || !race->OffersContinue()) ShowAction("gameplay.actions.emptyFuel");
    // Set before StopPlayer(), so it already holds when that calls EndGame().
    _ranOutOfFuel = true;
    StopPlayer();
}

void GameplayPlayerController::ActivateFuelEffect() {
    if (!_isPlaying) return;
    ShowAction("gameplay.actions.fuel");
    // The top clamp wastes any surplus: with a capacity of 100, 95 plus 20 gives 100.
    _currentFuel = std::clamp(_currentFuel + _stats.fuelRecoverValue, 0, _stats.fuelCapacity);
    SetFuelBar();
}

void GameplayPlayerController::ActivateOilEffect() {
    // Oil met during a skid is ignored; a second OilSkid() would save the already halved lane
    // speed and later restore that as the normal one.
    if (!_isPlaying || _isOilActive) return;
    if (_isImmunityActive) {
        ++_contacts.shieldSaves;
        return;
    }
    ++_contacts.skids;
    _movementSpeed = OIL_SPEED;
    ShowAction("gameplay.actions.oil");
    int lane;
    // The outer lanes have one neighbour, so the skid goes there; from the others a draw picks the
    // side.
    if (_currentLane == TOP_LANE) {
        lane = TOP_LANE - 1;
    } else if (_currentLane == 0) {
        lane = 1;
    } else {
        lane = world().random().Range(1, 3) == 1 ? _currentLane + 1 : _currentLane - 1;
    }
    // Going straight to MoveToLane() avoids the speed loss of a steered lane change.
    MoveToLane(lane);
    if (auto* audio = Audio()) {
        audio->PlayEffect("GameplayOilSFX", 0.6f);
        audio->PlayEffect("GameplayOilP2SFX", 0.6f);
    }
    // The skid must be playing before PlayBlinkAnim(), which then leaves the body alone and blinks
    // just the wheels.
    if (_vehicleAnimator) _vehicleAnimator->Play("PlayerSkidAnim");
    PlayBlinkAnim();
    _oilRoutine = StartRoutine(OilSkid());
}

Routine GameplayPlayerController::OilSkid() {
    // Kept to be put back after the skid: the sideways slide runs at half rate, 5.5 instead of 11.
    const float changeLaneSpeed = _changeLaneSpeed;
    _isOilActive = true;
    _changeLaneSpeed /= 2;
    if (_isTurboActive) EndTurboNow();
    co_await WaitForFixedSeconds(_stats.oilRecoveryTime);
    _isOilActive = false;
    _changeLaneSpeed = changeLaneSpeed;
}

void GameplayPlayerController::EndTurboNow() {
    _isTurboActive = false;
    DestroyEffect(_turboEffect);
    // Left running, the old wait would later switch off a turbo picked up in the meantime.
    if (_turboEffectRoutine.IsRunning()) StopRoutine(_turboEffectRoutine);
    if (auto* race = GameplayManager::Instance()) race->InterruptActionPanel("turbo");
}

void GameplayPlayerController::ActivateTurboEffect(int turboIndex, float turboSpeed, float turboTime) {
    if (!_isPlaying) return;
    ShowAction("gameplay.actions.turbo");
    if (_movementSpeed < _stats.minSpeed) _movementSpeed = _stats.minSpeed;
    // A turbo on top of a turbo adds 0.05 to the running multiplier, up to 1.6, and ignores
    // turboSpeed: 1.4 becomes 1.45. The time starts again and is not added up.
    if (_isTurboActive) {
        _turboSpeedMultiplier = std::clamp(_turboSpeedMultiplier + 0.05f, 0.0f, 1.6f);
        _turboTimeBoost = turboTime;
        DestroyEffect(_turboEffect);
        if (_turboEffectRoutine.IsRunning()) StopRoutine(_turboEffectRoutine);
    } else {
        _turboSpeedMultiplier = turboSpeed;
        _turboTimeBoost = turboTime;
    }
    // Keeps the index within the five effect templates. TurboEffect() reads it and
    // _turboTimeBoost, so both are set before it starts.
    _turboIndex = std::clamp(turboIndex, 0, 4);
    _turboEffectRoutine = StartRoutine(TurboEffect());
    if (GameplayManager::Instance()) {
        // The key carries the multiplier, such as "gameplay.actions.turbo.1.45".
        const std::string text = GameSaveManager::LoadLocalizedString(
            "gameplay.actions.turbo." + InvariantNumber(_turboSpeedMultiplier), "extreme speed");
        GameplayManager::Instance()->ShowActionPanel("turbo", text, turboTime);
    }
}

Routine GameplayPlayerController::TurboEffect() {
    _isTurboActive = true;
    if (const ObjectTemplate* t = _turboEffectTemplates[static_cast<size_t>(_turboIndex)]) {
        _turboEffect = t->Instantiate(world(), &EffectParent());
    }
    co_await WaitForFixedSeconds(_turboTimeBoost);
    _isTurboActive = false;
    DestroyEffect(_turboEffect);
}

void GameplayPlayerController::ActivateRoadBlockEffect() {
    if (_isImmunityActive || _isTurboActive) {
        // With both active, the shield gets the credit.
        ++(_isImmunityActive ? _contacts.shieldSaves : _contacts.turboRides);
        return;
    }
    ++_contacts.blockHits;
    _contacts.blockFuelLost += _stats.roadBlockFuelLoss;
    // The loss stops at the minimum speed, but a hit never speeds up a vehicle that is already
    // slower (braking or coasting).
    _movementSpeed = std::min(_movementSpeed, std::clamp(_movementSpeed - _stats.roadBlockSpeedLoss, _stats.minSpeed, _stats.maxSpeed));
    // A block met while coasting still counts and costs fuel; just its message is held back.
    if (_isPlaying) ShowAction("gameplay.actions.block");
    PlayBlinkAnim();
    // An emptied tank does not stop the race here: DecreaseFuelStock() notices after its next
    // tick, so a fuel pickup before then can still save the run.
    _currentFuel -= _stats.roadBlockFuelLoss;
    SetFuelBar();
}

void GameplayPlayerController::ActivateImmunityEffect() {
    // A second shield replaces the first: the old bubble goes and the full eight seconds start
    // again.
    if (_isImmunityActive || _immunityEffectRoutine.IsRunning()) {
        DestroyEffect(_shieldEffect);
        StopRoutine(_immunityEffectRoutine);
    }
    _immunityEffectRoutine = StartRoutine(ImmunityEffect());
    const std::string text = GameSaveManager::LoadLocalizedString("gameplay.actions.shield", kActionFallback);
    if (GameplayManager::Instance()) {
        GameplayManager::Instance()->ShowTextActionPanel(text);
        GameplayManager::Instance()->ShowActionPanel("shield", text, _shieldImmunityDuration);
    }
}

Routine GameplayPlayerController::ImmunityEffect() {
    _isImmunityActive = true;
    // With no template the shield still protects, just without a bubble.
    if (_shieldEffectTemplate) _shieldEffect = _shieldEffectTemplate->Instantiate(world(), &EffectParent());
    co_await WaitForFixedSeconds(_shieldImmunityDuration);
    _isImmunityActive = false;
    DestroyEffect(_shieldEffect);
}

void GameplayPlayerController::ActivateDeathEffect() {
    if (!_isPlaying) return;
    if (_isImmunityActive || _isTurboActive) {
        ++(_isImmunityActive ? _contacts.shieldSaves : _contacts.turboRides);
        return;
    }
    ++_contacts.spikeHits;
    // The fuel routine must stop before the tank is zeroed, or it would find it empty, report a
    // dry tank and call StopPlayer() a second time.
    if (_decreaseFuelRoutine.IsRunning()) StopRoutine(_decreaseFuelRoutine);
    ShowAction("gameplay.actions.death");
    _currentFuel = 0;
    if (auto* race = GameplayManager::Instance()) race->SetFuelBar(0);
    StopPlayer();
    if (auto* tyres = gameObject().GetComponent<VehicleFlatTyres>()) tyres->Puncture();
}

void GameplayPlayerController::PlayBlinkAnim() {
    // A running skid flashes the body itself; the blink would cut its slide short.
    const bool skidding = _vehicleAnimator && _vehicleAnimator->isPlaying() && _vehicleAnimator->currentState() == "PlayerSkidAnim";
    if (_vehicleAnimator && !skidding) _vehicleAnimator->Play("PlayerBlinkAnim_" + _vehicleModelType);
    if (GameObject* wheels = wheelsGroup()) {
        for (Transform* wheel : wheels->transform().children()) {
            if (auto* a = wheel->gameObject().GetComponent<Animator>()) a->Play("WheelBlinkAnim");
        }
    }
}

// A wheel may turn by an Animator, a VehicleWheelSpin or both, so each is switched if present.
void GameplayPlayerController::SetWheelsAnimated(bool animated) {
    GameObject* wheels = wheelsGroup();
    if (!wheels) return;
    for (Transform* wheel : wheels->transform().children()) {
        if (auto* a = wheel->gameObject().GetComponent<Animator>()) a->SetEnabled(animated);
        if (auto* spin = wheel->gameObject().GetComponent<VehicleWheelSpin>()) spin->SetEnabled(animated);
    }
}

void GameplayPlayerController::StopPlayer() {
    _isPlaying = false;
    _endGameDeceleration = true;
    // The manager learns of the end at once, while the panel waits until Decelerate() has
    // finished.
    if (auto* race = GameplayManager::Instance()) race->EndGame();
    _decelerateRoutine = StartRoutine(Decelerate());
}

void GameplayPlayerController::StopPlayerForVictory() {
    // Otherwise the tank could run dry during the victory coast and start a second halt.
    if (_decreaseFuelRoutine.IsRunning()) StopRoutine(_decreaseFuelRoutine);
    _isPlaying = false;
    _isVictory = true;
    _endGameDeceleration = true;
    // A dry tank may already be coasting: the line still counts, with one halt and one end panel.
    if (_decelerateRoutine.IsRunning()) StopRoutine(_decelerateRoutine);
    _decelerateRoutine = StartRoutine(Decelerate());
}

Routine GameplayPlayerController::Decelerate() {
    while (_movementSpeed > 0) {
        co_await WaitForFixedSeconds(0.1f);
        // Takes off 1.5 every 0.1 s, so a speed of 30 needs 20 ticks, or 2 seconds. The clamp
        // lands exactly on 0, which ends the loop.
        _movementSpeed = std::clamp(_movementSpeed - 1.5f, 0.0f, 100.0f);
    }
    // Halted: the vehicle, its wheels and the road's items stand still under the panel to come.
    SetWheelsAnimated(false);
    if (_vehicleAnimator) _vehicleAnimator->SetEnabled(false);
    GameplayItemBase::HoldAllStill(true);
    co_await WaitForFixedSeconds(0.5f);
    if (auto* audio = Audio()) audio->StopVehicleEffects();
    // _isVictory is read only now, so crossing the line while already coasting still counts as a
    // win.
    if (auto* race = GameplayManager::Instance()) race->ShowEndGame(_isVictory);
}

} // namespace brivex
