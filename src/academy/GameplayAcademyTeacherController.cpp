#include "academy/GameplayAcademyTeacherController.h"

#include <algorithm>

#include "academy/GameplayItemTeacherChangeLaneSpot.h"
#include "core/GameSaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {

std::string Load(const std::string& key, const char* fallback) {
    return GameSaveManager::LoadValueFromFile(key, std::string(fallback));
}

Vector3 Lerp(Vector3 a, Vector3 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f}; }

} // namespace

void GameplayAcademyTeacherController::Awake() {
    _finalLerpPos = transform().localPosition();
    _changeLaneSpeed = CHANGE_LANE_SPEED;
    StartRoutine(LoadPlayerVehicle());
}

void GameplayAcademyTeacherController::Start() {
    if (!GameplayManager::instance) return;
    GameplayManager::instance->SubscribeForOnGameStarted([this, alive = _alive] {
        if (*alive) OnGameStarted();
    });
}

void GameplayAcademyTeacherController::OnDestroy() {
    *_alive = false;
    if (!World::HasCurrent()) return;
    if (auto* loader = World::Current().Service<AssetLoader>()) {
        for (const auto& h : _templateHandles) loader->Release(h);
        for (const auto& h : _spriteHandles) loader->Release(h);
    }
}

Routine GameplayAcademyTeacherController::LoadPlayerVehicle() {
    const std::string level = Load("player.academy.level", "1.1");
    const std::string track = level.substr(0, level.find('.'));
    const std::string pilot = Load("data.academy.pilot." + track, "pilot_model_2");
    const std::string bodyType = Load("data.pilots.bodyType." + pilot, "t1");
    const std::string vehicle = Load("data.academy.vehicle." + track, "player_brivex_car_skin_1");
    _vehicleModelType = Load("data.vehicles.model." + vehicle, "m1");
    const std::string pilotBody = _vehicleModelType + "_pilot_body_" + bodyType;
    const std::string helmet = Load("data.academy.pilot.helmet." + track, "h1");
    AssetLoader* loader = world().Service<AssetLoader>();
    if (!loader) co_return;

    auto vehicleHandle = loader->LoadAssetAsync<ObjectTemplate>(vehicle);
    _templateHandles.push_back(vehicleHandle);
    co_await WaitForAsset(vehicleHandle);
    if (!vehicleHandle.First()) co_return;
    GameObject* body = vehicleHandle.First()->Instantiate(world(), &transform());
    if (!body) co_return;
    body->transform().SetSiblingIndex(0);
    // The teacher meets only its spots: whatever collider the car template brings stays off.
    std::vector<Collider2D*> colliders;
    body->GetComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders) c->SetEnabled(false);
    _vehicleAnimator = body->GetComponent<Animator>();

    auto pilots = loader->LoadAssetsAsync<Sprite>("gameplay_pilots");
    _spriteHandles.push_back(pilots);
    co_await WaitForAsset(pilots);
    auto setSprite = [&pilots](Transform* t, const std::string& name) {
        if (!t) return;
        if (auto* r = t->gameObject().GetComponent<SpriteRenderer>()) r->sprite = pilots.Find(name);
    };
    Transform& b = body->transform();
    Transform* helmetSlot = nullptr;
    if (_vehicleModelType == "m2") {
        b.SetLocalScale(0.44f);
        Transform* pilotSlot = b.GetChild(1);
        setSprite(pilotSlot, pilotBody);
        helmetSlot = pilotSlot ? pilotSlot->GetChild(0) : nullptr;
    } else {
        b.SetLocalScale(0.47f);
        helmetSlot = b.GetChild(1);
    }
    setSprite(helmetSlot, helmet);
    if (helmetSlot && Load("data.helmets.fx." + helmet, "N") == "Y") {
        StartRoutine(LoadHelmetFX(helmet, &helmetSlot->gameObject()));
    }

    auto marker = loader->LoadAssetAsync<ObjectTemplate>("master_pointer_" + _vehicleModelType);
    _templateHandles.push_back(marker);
    co_await WaitForAsset(marker);
    if (marker.First() && !body->isDestroyed()) marker.First()->Instantiate(world(), &body->transform());
    _lookLoaded = true;
}

Routine GameplayAcademyTeacherController::LoadHelmetFX(std::string pilotHelmetCode, GameObject* helmetPanel) {
    AssetLoader* loader = world().Service<AssetLoader>();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>("G_HelmetEffect_" + pilotHelmetCode);
    _templateHandles.push_back(handle);
    co_await WaitForAsset(handle);
    if (handle.First() && helmetPanel && !helmetPanel->isDestroyed()) {
        handle.First()->Instantiate(world(), &helmetPanel->transform());
    }
}

void GameplayAcademyTeacherController::OnGameStarted() {
    _isPlaying = true;
    if (_vehicleAnimator) {
        _vehicleAnimator->SetEnabled(true);
        _vehicleAnimator->Play("PlayerIdleAnim_" + _vehicleModelType);
    }
}

void GameplayAcademyTeacherController::SetTarget() {
    const size_t lane = static_cast<size_t>(_currentLane);
    _finalLerpPos = {LANES_PLAYER_X[lane], LANES_PLAYER_Y[lane], transform().localPosition().z};
}

void GameplayAcademyTeacherController::GoToUpperLane() {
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
    auto* spot = other.gameObject().GetComponentInParent<GameplayItemTeacherChangeLaneSpot>();
    if (!spot) return;
    if (spot->GetDirection() == GameplayItemTeacherChangeLaneSpot::UP) {
        GoToUpperLane();
    } else {
        GoToLowerLane();
    }
}

void GameplayAcademyTeacherController::Update() {
    if (!_isPlaying) return;
    const float f = std::clamp(_changeLaneSpeed * Time::deltaTime(), 0.0f, 1.0f);
    Transform& t = transform();
    t.SetLocalPosition(Lerp(t.localPosition(), _finalLerpPos, f));
    const float target = LANES_PLAYER_SCALE[static_cast<size_t>(_currentLane)];
    const Vector3 s = t.localScale();
    t.SetLocalScale(Vector3{s.x + (target - s.x) * f, s.y + (target - s.y) * f, 0});
}

} // namespace brivex
