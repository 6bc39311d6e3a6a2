/*
 * Turns one slot of the registration into a vehicle card with a name, two looks and a still model
 * carrying the chosen pilot. The name and the press work at once, while the model arrives later
 * from a routine that waits for two assets. A press goes through the controller, which clears the
 * other cards, before this one is lit and its vehicle stored. The pilot must already be in the
 * save when the model is dressed.
 */
#include "intro/SelectVehicleButton.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "intro/IntroRegistrationController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSpriteModel.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {

void SetSprite(Transform* slot, const Sprite* sprite) {
    // A missing slot or sprite leaves the model as its template made it.
    if (!slot || !sprite) return;
    if (auto* renderer = slot->gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

// The chosen pilot, in the default helmet, at the wheel: a kart shows the pilot's body with the
// helmet on it, a car the helmet alone.
void DressModel(GameObject& model, const std::string& modelType, const AssetHandle<Sprite>& pilots) {
    const std::string pilot = GameSaveManager::LoadValueFromFile(SaveKeys::PilotInUse);
    const std::string bodyType = GameSaveManager::LoadValueFromFile(SaveKeys::PilotBodyType.For(pilot));
    // The driver hangs on the model's child 1. For "m2" that child is the body and its own child 0
    // the helmet; for other types child 1 takes the helmet directly.
    Transform* slot = model.transform().childCount() > 1 ? model.transform().GetChild(1) : nullptr;
    if (modelType == "m2") {
        SetSprite(slot, pilots.Find("m2_pilot_body_" + bodyType));
        slot = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    }
    SetSprite(slot, pilots.Find("h1"));
}

} // namespace

void SelectVehicleButton::SetButton(IntroRegistrationController* controller, const std::string& vehicleCode) {
    _controller = controller;
    _vehicleCode = vehicleCode;
    // The name follows the language picked for the registration.
    if (Transform* name = transform().Find("Looks/Name")) {
        if (auto* text = name->gameObject().GetComponent<Text>()) {
            text->SetText(GameSaveManager::LoadLocalizedString("vehicles.names." + vehicleCode, vehicleCode));
        }
    }
    // Added on each call, so a card must be set once; LoadVehicles keeps to this by skipping slots
    // that have the component.
    if (auto* button = gameObject().GetComponent<Button>()) button->onClick.AddListener(this, &SelectVehicleButton::SelectVehicle);
    StartRoutine(LoadVehicle(vehicleCode));
}

// The code is taken by value because the routine outlives the call that started it; a reference
// could point to a string already gone after the first wait.
Routine SelectVehicleButton::LoadVehicle(std::string vehicleCode) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    // Both loads are started before either is awaited, so they can overlap. The handles are
    // members and last as long as the card, not just the routine.
    _modelHandle = loader->LoadAssetAsync<ObjectTemplate>(vehicleCode);
    _pilotsHandle = loader->LoadAssetsAsync<Sprite>("gameplay_pilots");
    co_await WaitForAsset(_modelHandle);
    co_await WaitForAsset(_pilotsHandle);
    const ObjectTemplate* model = _modelHandle.First();
    if (!model) co_return;
    // Placed under the card itself, after the looks at child 0, so SetButtonSelected leaves it
    // alone and the controller can find it at child 1.
    GameObject* copy = model->Instantiate(world(), &transform());
    if (!copy) co_return;
    copy->AddComponent<UiSpriteModel>();
    const std::string modelType = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(vehicleCode));
    // Each type has its own place and scale on the card; another type keeps those of its template.
    if (modelType == "m1") {
        copy->transform().SetLocalPosition({0, 40, 0});
        copy->transform().SetLocalScale({90, 90, 90});
    } else if (modelType == "m2") {
        copy->transform().SetLocalPosition({-30, -24, 0});
        copy->transform().SetLocalScale({100, 100, 100});
    }
    // The model stands still on its card.
    if (copy->transform().childCount() > 0) {
        // Only the direct children of the model's first child are stopped.
        for (Transform* part : copy->transform().GetChild(0)->children()) {
            if (auto* animator = part->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
        }
    }
    DressModel(*copy, modelType, _pilotsHandle);
}

void SelectVehicleButton::SelectVehicle() {
    if (MusicManager::Instance()) MusicManager::Instance()->PlayEffect("MenuButtonSFX", 0.6f);
    // The controller resets each vehicle card, this one included, so the selected look must be set
    // after it.
    if (_controller.Get()) _controller->DeselectAllVehiclesAndActivateContinueButton();
    SetButtonSelected(true);
    PlayerState::StartCollection(PlayerState::Collection::Vehicles, _vehicleCode);
}

void SelectVehicleButton::SetButtonSelected(bool selected) {
    if (transform().childCount() == 0) return;
    Transform& looks = *transform().GetChild(0);
    // The two looks are swapped as a pair: selected hides child 0 and shows child 1. A card
    // without children has nothing to swap.
    if (looks.childCount() > 0) looks.GetChild(0)->gameObject().SetActive(!selected);
    if (looks.childCount() > 1) looks.GetChild(1)->gameObject().SetActive(selected);
}

} // namespace brivex
