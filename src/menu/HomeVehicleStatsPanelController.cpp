/*
 * Shows one vehicle at a time in the stats panel and owns the loading and removal of its model.
 * LoadVehicle clears the previous model, fills in name, stars and grade pips at once, then starts
 * a routine that adds the model when its template arrives. The routine handle and the load handle
 * are kept as members so that ReleaseModel can end both, whether another vehicle is chosen or the
 * panel closes.
 */
#include "menu/HomeVehicleStatsPanelController.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "menu/HomeSelectVehicleButton.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
const HomeSelectVehicleButton::Placement kCarOnPanel{{0, 130, 0}, 70};
const HomeSelectVehicleButton::Placement kKartOnPanel{{0, 85, 0}, 75};
} // namespace

void HomeVehicleStatsPanelController::OnEnable() {
    // The panel is enabled at each opening; the flag keeps the close listener from being added
    // again.
    if (_isInitialized) return;
    _isInitialized = true;
    LoadTraductions();
    if (Button* close = _closePanelButton.Get()) close->onClick.AddListener(this, &HomeVehicleStatsPanelController::ClosePanel);
}

void HomeVehicleStatsPanelController::LoadTraductions() {
    if (Text* title = _trad_titleText.Get()) {
        title->SetText(GameSaveManager::LoadLocalizedString("menu.vehicles.stats.title", "prestazioni del veicolo"));
    }
    for (size_t k = 0; k < _trad_statTexts.size(); ++k) {
        if (Text* label = _trad_statTexts[k].Get()) {
            // The text keys count from 1 and the array from 0, so label 0 reads
            // "menu.vehicles.stats.1".
            label->SetText(GameSaveManager::LoadLocalizedString("menu.vehicles.stats." + std::to_string(k + 1), "stat"));
        }
    }
    if (Text* name = _vehicleNameText.Get(); name && !_vehicleCode.empty()) {
        name->SetText(HomeSelectVehicleButton::VehicleName(_vehicleCode));
    }
}

void HomeVehicleStatsPanelController::LoadVehicle(const std::string& vehicleCode) {
    // A panel opened again without closing shows only the new vehicle.
    ReleaseModel();
    _vehicleCode = vehicleCode;
    if (Text* name = _vehicleNameText.Get()) name->SetText(HomeSelectVehicleButton::VehicleName(vehicleCode));
    HomeSelectVehicleButton::ShowStars(_vehicleStarsPanel.Get(), vehicleCode);
    const auto pips = VehicleGrades::Parse(
        GameSaveManager::LoadValueFromFile(SaveKeys::VehicleGradeList.For(vehicleCode)));
    for (size_t k = 0; k < _statsPanels.size(); ++k) {
        GameObject* row = _statsPanels[k].Get();
        if (!row) continue;
        for (int i = 0; i < VehicleGrades::PIPS; ++i) {
            // Row k shows grade k: a grade of 5 lights pips 0 to 4 and turns 5 to 7 off, clearing
            // what the last vehicle left.
            if (Transform* pip = row->transform().GetChild(i)) pip->gameObject().SetActive(i < pips[k]);
        }
    }
    _modelRoutine = StartRoutine(LoadVehicleModel(vehicleCode));
}

Routine HomeVehicleStatsPanelController::LoadVehicleModel(std::string vehicleCode) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    // Held in the member for as long as the model is shown, and dropped in ReleaseModel.
    _vehicleLoadOp = loader->LoadAssetAsync<ObjectTemplate>(vehicleCode);
    co_await HomeSelectVehicleButton::ShowVehicleModel(_vehicleLoadOp, _vehicleModelPanel, vehicleCode, kCarOnPanel, kKartOnPanel);
}

void HomeVehicleStatsPanelController::ReleaseModel() {
    // The routine stops first, so a load still under way cannot add its model after the panel has
    // been emptied.
    StopRoutine(_modelRoutine);
    if (GameObject* panel = _vehicleModelPanel.Get()) {
        // Every child is destroyed, so the model panel must hold nothing but the model.
        for (Transform* child : panel->transform().children()) world().Destroy(&child->gameObject());
    }
    _vehicleLoadOp = {};
}

void HomeVehicleStatsPanelController::ClosePanel() {
    ReleaseModel();
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    gameObject().SetActive(false);
}

} // namespace brivex
