#pragma once
// Builds a vehicle's look: the vehicle template as the owner's first child (the body), the pilot's
// body and helmet sprites in the slots the model keeps for them, and the helmet's effect when the
// helmet has one. The player's vehicle and the academy teacher dress the same way; they differ
// only in where the look comes from and in the options below. The builder keeps every asset
// handle it takes, also those its owner loads through it; they go back with the builder's owner.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace brivex {

class AssetLoader;
class Component;
class GameObject;
struct ObjectTemplate;

struct VehicleLook {
    std::string vehicleCode; // the vehicle template's address
    std::string modelType;   // "m1" car, "m2" kart
    std::string pilotCode;   // its body type picks the pilot body sprite
    std::string helmetCode;
    bool liftCar = true;       // a car body sits 0.127 up on the player's line; the teacher's does not
    bool collidersOff = false; // the teacher meets only its spots: the template's colliders stay off
};

class VehicleLookBuilder {
public:
    // A routine of `owner`, which also runs the helmet effect's load. When it ends, body() is the
    // dressed body, or null when the loader or the vehicle template is missing.
    Routine Build(Component* owner, VehicleLook look);
    // Loads a template whose handle the builder keeps as long as it lives.
    AssetHandle<ObjectTemplate> LoadTemplate(AssetLoader& loader, const std::string& address);

    GameObject* body() const { return _body.Get(); }
    Animator* animator() const { return _animator.Get(); }

private:
    Routine LoadHelmetFX(Component* owner, std::string helmetCode, GameObject* helmetObject);

    Ref<GameObject> _body;
    Ref<Animator> _animator;
    std::vector<AssetHandle<ObjectTemplate>> _templateHandles;
    std::vector<AssetHandle<Sprite>> _spriteHandles;
};

} // namespace brivex
