/*
 * Fills a reward panel with its line of text and either a still picture or a vehicle model, then
 * queues it on the panel stack. The model load can be asked for by ShowReward or by OnEnable,
 * since the panel may still be waiting its turn when it is filled. Whichever call first finds the
 * panel active starts it.
 */
#include "menu/HomeRewardPanelController.h"

#include "core/GameSaveManager.h"
#include "menu/HomeSelectVehicleButton.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {
const HomeSelectVehicleButton::Placement kCarOnReward{{0, -40, 0}, 95};
const HomeSelectVehicleButton::Placement kKartOnReward{{0, -70, 0}, 100};
} // namespace

void HomeRewardPanelController::Awake() {
    ui::SetText(_closeText.Get(), GameSaveManager::LoadLocalizedString("generic.continue", "continua"));
    ui::Listen(_closeButton, this, &HomeRewardPanelController::ClosePanel);
}

void HomeRewardPanelController::ShowReward(const std::string& kind, const std::string& code, const std::string& text) {
    ui::SetText(_rewardText.Get(), text);
    const bool vehicle = kind == "vehicle";
    ui::SetActive(_vehicleModelPanel.Get(), vehicle);
    if (Image* picture = _pictureImage.Get()) {
        picture->gameObject().SetActive(!vehicle);
        // A pilot's icon and a helmet's picture follow different naming: pilot "pilot_model_3"
        // gives "icon_pilot_model_3", while helmet "h4" gives "h4_menu".
        if (!vehicle) picture->sprite = SceneSprite(kind == "pilot" ? "icon_" + code : code + "_menu");
    }
    // An empty code marks a reward without a model, and LoadModelWhenShown then returns at once.
    _vehicleCode = vehicle ? code : std::string();
    if (PanelStack* stack = PanelStack::Of(world())) {
        stack->ShowInTurn(&gameObject(), WhileAlive(this, &HomeRewardPanelController::ClosePanel));
    }
    LoadModelWhenShown();
}

void HomeRewardPanelController::OnEnable() { LoadModelWhenShown(); }

void HomeRewardPanelController::LoadModelWhenShown() {
    // A panel waiting its turn is hidden, and a hidden panel's routines stop: the car comes when it shows.
    if (_vehicleCode.empty() || _vehicleLoadOp.valid() || !gameObject().activeInHierarchy()) return;
    if (AssetLoader* loader = AssetLoader::Current()) {
        // The handle is kept in the member, so a second call for the same panel finds it valid and
        // does not load the template twice.
        _vehicleLoadOp = loader->LoadAssetAsync<ObjectTemplate>(_vehicleCode);
        StartRoutine(HomeSelectVehicleButton::ShowVehicleModel(_vehicleLoadOp, _vehicleModelPanel, _vehicleCode, kCarOnReward,
                                                               kKartOnReward));
    }
}

void HomeRewardPanelController::ClosePanel() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    world().Destroy(&gameObject());
}

} // namespace brivex
