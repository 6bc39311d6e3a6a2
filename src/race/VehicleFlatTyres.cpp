/*
 * Squashes the wheels group and adds one spark object per wheel when punctured, then polls the
 * player each frame until play resumes, when the saved scale and position come back and the sparks
 * are destroyed. The flat flag gates all of this: a second puncture is ignored, so the squashed
 * transform is not saved as the whole one.
 */
#include "race/VehicleFlatTyres.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "race/GameplayPlayerController.h"

namespace brivex {
namespace {

constexpr int kSparksOrder = 23; // over the wheels
constexpr float kSparksScale = 1.6f;

// The lowest point of the wheels, in the wheels group's own units.
float WheelsBottom(const GameObject& wheels) {
    float bottom = 0;
    bool any = false;
    for (Transform* wheel : wheels.transform().children()) {
        const auto* look = wheel->gameObject().GetComponent<SpriteRenderer>();
        const float radius = look && look->sprite ? look->sprite->WorldSize().y / 2 : 0;
        const float low = wheel->localPosition().y - radius;
        // The first wheel sets the value outright, otherwise the starting 0 would win whenever all
        // wheel bottoms lie above the group's origin.
        bottom = any ? std::min(bottom, low) : low;
        any = true;
    }
    return bottom;
}

AnimationClip SparksFlicker() {
    AnimationClip flicker{"FlatTyreSparksAnim", 0.12f, true, {}};
    // Width swings from 1.12 to 1.76 and back; first and last keys match so that the loop has no
    // jump.
    flicker.Track("", AnimProperty::ScaleX, {{0, kSparksScale * 0.7f}, {0.06f, kSparksScale * 1.1f}, {0.12f, kSparksScale * 0.7f}});
    flicker.Track("", AnimProperty::Alpha, {{0, 1}, {0.06f, 0.55f}, {0.12f, 1}});
    return flicker;
}

} // namespace

// The player must have stopped playing by the next Update, because Update takes a playing vehicle
// as one that goes on and repairs the tyres at once.
void VehicleFlatTyres::Puncture() {
    if (_flat) return;
    _flat = true;
    GameplayPlayerController* player = _player.Get();
    GameObject* wheels = player ? player->wheelsGroup() : nullptr;
    GameObject* body = player ? player->body() : nullptr;
    if (!wheels || !body) return;
    _wheels = wheels;
    Transform& group = wheels->transform();
    _wholeScale = group.localScale();
    _wholePosition = group.localPosition();
    const float bottom = WheelsBottom(*wheels);
    // Squashed about the road line: the bottoms stay where they were, the rims come down.
    group.SetLocalScale({_wholeScale.x, _wholeScale.y * SAG, _wholeScale.z});
    // Scaling alone would lift the bottoms, so the group moves down by the same amount. With
    // bottom -1, scale 1 and position 0, the squash brings the bottom to -0.7 and the shift of
    // -0.3 returns it to -1.
    group.SetLocalPosition({_wholePosition.x, _wholePosition.y + (1 - SAG) * bottom * _wholeScale.y, _wholePosition.z});
    for (Transform* wheel : group.children()) {
        const Vector3 hub = wheel->localPosition();
        // Sparks hang on the body, not on the squashed group, so the hub is converted with the
        // whole scale and position; this takes the group to be a direct child of the body.
        AddSparks(*body, {_wholePosition.x + hub.x * _wholeScale.x, _wholePosition.y + bottom * _wholeScale.y, 0});
    }
}

void VehicleFlatTyres::AddSparks(GameObject& body, Vector3 at) {
    if (!_sparksSprite) return;
    GameObject* sparks = world().CreateObject(SPARKS, &body.transform());
    sparks->transform().SetLocalPosition(at);
    sparks->transform().SetLocalScale(kSparksScale);
    auto* look = sparks->AddComponent<SpriteRenderer>();
    look->sprite = _sparksSprite;
    look->sortingOrder = kSparksOrder;
    auto* animator = sparks->AddComponent<Animator>();
    animator->AddState(SparksFlicker());
    animator->defaultState = "FlatTyreSparksAnim";
    animator->Play("FlatTyreSparksAnim");
    _sparks.push_back(sparks);
}

void VehicleFlatTyres::Update() {
    if (!_flat) return;
    const GameplayPlayerController* player = _player.Get();
    if (!player) return;
    if (player->isPlaying()) {
        Repair();
        return;
    }
    // The rims stop scraping once the vehicle stands still.
    if (player->movementSpeed() <= 0) {
        for (const Ref<GameObject>& sparks : _sparks) {
            // Only hidden here; the objects stay in the list until Repair destroys them.
            if (GameObject* s = sparks.Get(); s && s->activeSelf()) s->SetActive(false);
        }
    }
}

void VehicleFlatTyres::Repair() {
    _flat = false;
    // Empty when Puncture found no wheels or body; then there is no transform to restore.
    if (GameObject* wheels = _wheels.Get()) {
        wheels->transform().SetLocalScale(_wholeScale);
        wheels->transform().SetLocalPosition(_wholePosition);
    }
    _wheels.Reset();
    for (const Ref<GameObject>& sparks : _sparks) {
        if (GameObject* s = sparks.Get()) world().Destroy(s);
    }
    _sparks.clear();
}

} // namespace brivex
