/*
 * Fills one vehicle card and supplies the vehicle-specific parts that HomeCollectionButton calls
 * for using, buying and showing an item. SetButton ties the card to its section and vehicle code,
 * and later clicks and language changes read that code back through code(). Selection, shop and
 * reload requests go to the section controller, and do nothing once it is gone. The static helpers
 * for name, stars and model placement hold no card state, so the stats panel uses them too, with
 * its own placements.
 */
#include "menu/HomeSelectVehicleButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "menu/HomeVehiclesMenuController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex {
namespace {
constexpr int kStars = 5;
const HomeSelectVehicleButton::Placement kCarOnButton{{0, -40, 0}, 60};
const HomeSelectVehicleButton::Placement kKartOnButton{{0, -70, 0}, 60};
} // namespace

const HomeCollectionButton::Keys& HomeSelectVehicleButton::keys() const {
    // Built on the first call and shared by every card, so the returned reference stays valid.
    static const Keys k{SaveKeys::VehicleCost, SaveKeys::VehicleOnlyInShop, "menu.vehicles.unlockText.",
                        "alerts.buyVehicle",        "Confermi l'acquisto del veicolo?", PlayerState::Collection::Vehicles};
    return k;
}

std::string HomeSelectVehicleButton::VehicleName(const std::string& vehicleCode) {
    return GameSaveManager::LoadLocalizedString("vehicles.names." + vehicleCode, "vehicle_name");
}

void HomeSelectVehicleButton::ShowStars(GameObject* starsPanel, const std::string& vehicleCode) {
    if (!starsPanel) return;
    const int stars = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleStars.For(vehicleCode));
    for (int i = 0; i < kStars; ++i) {
        // With 3 stars, children 0 to 2 are shown and 3 and 4 hidden; a value above five shows all
        // five. Both states are written, so a reused panel keeps nothing from the previous
        // vehicle.
        if (Transform* star = starsPanel->transform().GetChild(i)) star->gameObject().SetActive(i < stars);
    }
}

// The arguments are taken by value because the coroutine outlives the call, and a reference could
// dangle after the wait.
Routine HomeSelectVehicleButton::ShowVehicleModel(AssetHandle<ObjectTemplate> load, Ref<GameObject> panel,
                                                  std::string vehicleCode, Placement car, Placement kart) {
    co_await WaitForAsset(load);
    // Resolved only after the wait, since the panel may be destroyed while the template loads.
    GameObject* parent = panel.Get();
    if (!parent || !load.First()) co_return;
    if (GameObject* model = load.First()->Instantiate(parent->world(), &parent->transform())) {
        PlaceVehicleModel(*model, vehicleCode, car, kart);
    }
}

void HomeSelectVehicleButton::PlaceVehicleModel(GameObject& model, const std::string& vehicleCode, Placement car, Placement kart) {
    const std::string kind = GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(vehicleCode));
    // Any other kind keeps the position and scale of its template.
    if (kind == "m1" || kind == "m2") {
        const Placement& at = kind == "m1" ? car : kart;
        model.transform().SetLocalPosition(at.position);
        model.transform().SetLocalScale(at.scale);
    }
    // The model stands still: the wheels do not turn.
    if (Transform* wheels = model.transform().GetChild(0)) {
        // The first child is taken as the parent of the wheels, and only its direct children are
        // searched for an Animator.
        for (Transform* wheel : wheels->children()) {
            if (auto* animator = wheel->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
        }
    }
}

void HomeSelectVehicleButton::SetButton(HomeVehiclesMenuController* controller, const std::string& vehicleCode) {
    _controller = controller;
    // The section calls SetButton again on each reload; the flag keeps one click from opening the
    // panel several times.
    if (!_statsListening) {
        _statsListening = true;
        if (Button* stats = _showStatsButton.Get()) stats->onClick.AddListener(this, &HomeSelectVehicleButton::ShowStatsPanel);
    }
    if (Text* name = _nameText.Get()) name->SetText(VehicleName(vehicleCode));
    ShowStars(_starsPanel.Get(), vehicleCode);
    SetCode(vehicleCode);
    if (Button* stats = _showStatsButton.Get()) stats->gameObject().SetName("VehicleStatsButton_" + vehicleCode);
}

void HomeSelectVehicleButton::LoadTraductions() {
    HomeCollectionButton::LoadTraductions();
    // Before SetButton has given a code there is no name to look up, so the text is left as it is.
    if (Text* name = _nameText.Get(); name && !code().empty()) name->SetText(VehicleName(code()));
    if (Text* info = _trad_vehicleInfoText.Get()) {
        info->SetText(GameSaveManager::LoadLocalizedString("home.vehicles.info", "info <br> veicolo"));
    }
}

void HomeSelectVehicleButton::ShowStatsPanel() {
    if (HomeVehiclesMenuController* section = _controller.Get()) section->ShowVehicleStatsPanel(code());
}

bool HomeSelectVehicleButton::GrantPurchase() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // False means that nothing was unlocked or saved.
    if (!manager) return false;
    manager->SaveUnlockedVehicle(code(), true);
    return true;
}

void HomeSelectVehicleButton::TellSelected() {
    if (HomeVehiclesMenuController* section = _controller.Get()) section->SelectPlayerVehicle(code());
}

void HomeSelectVehicleButton::GoToShop() {
    if (HomeVehiclesMenuController* section = _controller.Get()) section->GoToShop();
}

void HomeSelectVehicleButton::ReloadHome() {
    if (HomeVehiclesMenuController* section = _controller.Get()) section->ReloadHomePlayerPanel();
}

void HomeSelectVehicleButton::PlaceModel(GameObject& model) const {
    PlaceVehicleModel(model, code(), kCarOnButton, kKartOnButton);
}

} // namespace brivex
