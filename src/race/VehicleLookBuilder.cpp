/*
 * Assembles a dressed vehicle over several frames. Build loads and instantiates the vehicle
 * template, then loads the pilot sprites and puts them into child slots found by their index. The
 * helmet's effect loads in a routine of its own, so Build can end before it appears.
 */
#include "race/VehicleLookBuilder.h"

#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"

namespace brivex {

Routine VehicleLookBuilder::Build(Component* owner, VehicleLook look) {
    const std::string bodyType = KnownCodes::Load(SaveKeys::PilotBodyType.For(look.pilotCode), CatalogueCode::BodyType);
    const std::string pilotBodyCode = look.modelType + "_pilot_body_" + bodyType;
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;

    // Leaving at any check from here to the instantiation skips the assignment of _body, which is
    // how the owner learns of the failure.
    auto vehicleHandle = LoadTemplate(*loader, look.vehicleCode);
    co_await WaitForAsset(vehicleHandle);
    if (!vehicleHandle.First()) co_return;
    GameObject* body = vehicleHandle.First()->Instantiate(owner->world(), &owner->transform());
    if (!body) co_return;
    // The owner may already have children; index 0 puts the body before them.
    body->transform().SetSiblingIndex(0);
    if (look.collidersOff) {
        std::vector<Collider2D*> colliders;
        body->GetComponentsInChildren<Collider2D>(colliders, true);
        for (Collider2D* c : colliders) c->SetEnabled(false);
    }
    // Set before the sprites are loaded, so body() can be non-null while the pilot is still
    // undressed. Wait for Build to end before relying on the look.
    _body = body;
    _animator = body->GetComponent<Animator>();

    auto pilots = loader->LoadAssetsAsync<Sprite>("gameplay_pilots");
    _spriteHandles.push_back(pilots);
    co_await WaitForAsset(pilots);
    // A slot that is null or has no sprite renderer is passed over, so a template without it still
    // builds.
    auto setSprite = [&pilots](Transform* t, const std::string& name) {
        if (!t) return;
        if (auto* r = t->gameObject().GetComponent<SpriteRenderer>()) r->sprite = pilots.Find(name);
    };
    Transform& b = body->transform();
    Transform* helmetSlot = nullptr;
    // The kart nests its slots: child 1 is the pilot's body and that child's first child is the
    // helmet. Other models have the helmet itself as child 1 and get no pilot body sprite.
    // Reordering a template's children breaks this.
    if (look.modelType == "m2") {
        b.SetLocalScale(0.44f);
        Transform* pilotSlot = b.GetChild(1);
        setSprite(pilotSlot, pilotBodyCode);
        helmetSlot = pilotSlot ? pilotSlot->GetChild(0) : nullptr;
    } else {
        b.SetLocalScale(0.47f);
        if (look.liftCar) b.SetLocalPosition({0, 0.127f, 0});
        helmetSlot = b.GetChild(1);
    }
    setSprite(helmetSlot, look.helmetCode);
    if (helmetSlot && SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetHasEffect.For(look.helmetCode)))) {
        owner->StartRoutine(LoadHelmetFX(owner, look.helmetCode, &helmetSlot->gameObject()));
    }
}

// The code is taken by value because the routine goes on after Build, and the look it came from,
// are gone.
Routine VehicleLookBuilder::LoadHelmetFX(Component* owner, std::string helmetCode, GameObject* helmetObject) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = LoadTemplate(*loader, "G_HelmetEffect_" + helmetCode);
    co_await WaitForAsset(handle);
    if (handle.First() && helmetObject && !helmetObject->isDestroyed()) {
        handle.First()->Instantiate(owner->world(), &helmetObject->transform());
    }
}

AssetHandle<ObjectTemplate> VehicleLookBuilder::LoadTemplate(AssetLoader& loader, const std::string& address) {
    auto handle = loader.LoadAssetAsync<ObjectTemplate>(address);
    _templateHandles.push_back(handle);
    return handle;
}

} // namespace brivex
