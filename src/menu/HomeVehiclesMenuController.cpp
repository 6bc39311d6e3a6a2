/*
 * Builds the row of vehicle cards, opens it on the vehicle in use and passes selections on to the
 * menu. VehicleCodes fixes the order, and the same index means the same vehicle in the code list,
 * in _selectVehiclesButtons and among the panel's children. LoadVehicles must have made the cards
 * before scrolling or revealing has anything to work on. Each time the section is enabled it
 * scrolls first and then starts the reveal, which begins at the vehicle in use and spreads
 * outwards.
 */
#include "menu/HomeVehiclesMenuController.h"

#include <algorithm>
#include <cstdlib>

#include "core/PlayerState.h"
#include "menu/HomeSelectVehicleButton.h"
#include "menu/HomeVehicleStatsPanelController.h"
#include "menu/MenuController.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/TallScreenZoom.h"

namespace brivex {

const std::vector<std::string>& HomeVehiclesMenuController::VehicleCodes() {
    // Karts 5 and 4 in that order: kart 5 is the cheaper one.
    static const std::vector<std::string> codes{
        "player_brivex_car_skin_1", "player_brivex_car_skin_2", "player_brivex_car_skin_3", "player_brivex_car_skin_4",
        "player_brivex_car_skin_5", "player_brivex_car_skin_6", "player_brivex_car_skin_7", "player_brivex_car_skin_8",
        "player_go_kart_skin_1",    "player_go_kart_skin_2",    "player_go_kart_skin_3",    "player_go_kart_skin_5",
        "player_go_kart_skin_4"};
    return codes;
}

void HomeVehiclesMenuController::OnEnable() {
    // The selection is noted once in the life of the section, ahead of the base OnEnable, and not
    // again at later showings.
    if (!_setUp) {
        _setUp = true;
        NoteSelectionAtSetUp();
    }
    HomeSectionController::OnEnable();
    ScrollToVehicleInUse();
    StartRoutine(PlayVehiclesAnim());
}

int HomeVehiclesMenuController::IndexInUse() const {
    const std::string inUse = PlayerState::InUse(Collection());
    const auto& codes = VehicleCodes();
    const auto it = std::find(codes.begin(), codes.end(), inUse);
    // The list order counts, not the number in the code: "player_go_kart_skin_5" is at 11 and
    // "player_go_kart_skin_4" at 12.
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

void HomeVehiclesMenuController::ScrollToVehicleInUse() {
    ScrollRect* scroll = _vehiclesScroll.Get();
    GameObject* panel = _vehiclesSelectionButtonsPanel.Get();
    const int index = IndexInUse();
    // With no vehicle in use, or before the cards exist, the scroll position is left alone.
    if (!scroll || !panel || index < 0 || index >= panel->transform().childCount()) return;
    const auto* row = panel->GetComponent<HorizontalLayoutGroup>();
    const auto* card = panel->transform().GetChild(index)->gameObject().GetComponent<RectTransform>();
    if (!row || !card) return;
    // The view is sized for the screen before it is measured.
    if (Transform* holder = scroll->transform().parent()) {
        if (auto* zoom = holder->gameObject().GetComponent<TallScreenZoom>()) zoom->Apply();
    }
    const float width = card->rect().width;
    // Centre of the card measured from the left edge of the row. With padding 20, width 200,
    // spacing 10 and index 3 it is 20 + 3 * 210 + 100 = 750. This relies on all cards being as
    // wide as the one measured.
    scroll->CentreOn(row->padding.left + static_cast<float>(index) * (width + row->spacing) + width / 2);
}

HomeSelectVehicleButton* HomeVehiclesMenuController::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(_selectVehiclesButtons.size())) return nullptr;
    return _selectVehiclesButtons[static_cast<size_t>(index)].Get();
}

void HomeVehiclesMenuController::LoadVehicles() {
    GameObject* panel = _vehiclesSelectionButtonsPanel.Get();
    // Without a panel or prefab the section stays uninitialized, so a later call can still make
    // the cards.
    if (!_isInitialized && panel && _selectVehiclesButtonPrefab) {
        for (size_t i = 0; i < VehicleCodes().size(); ++i) {
            GameObject* made = _selectVehiclesButtonPrefab->Instantiate(world(), &panel->transform());
            // A failed card still takes an empty slot; skipping it would shift every later button
            // onto the wrong vehicle code.
            _selectVehiclesButtons.emplace_back(made ? made->GetComponent<HomeSelectVehicleButton>() : nullptr);
        }
        _isInitialized = true;
    }
    // Runs on every call, so cards made earlier are refreshed too.
    for (size_t i = 0; i < _selectVehiclesButtons.size() && i < VehicleCodes().size(); ++i) {
        if (HomeSelectVehicleButton* button = _selectVehiclesButtons[i].Get()) button->SetButton(this, VehicleCodes()[i]);
    }
}

void HomeVehiclesMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    ReloadPlayerPanel();
    for (const auto& ref : _selectVehiclesButtons) {
        if (HomeSelectVehicleButton* button = ref.Get()) button->LoadTraductions();
    }
    if (HomeVehicleStatsPanelController* stats = _vehicleStatsPanelController.Get()) stats->LoadTraductions();
}

void HomeVehiclesMenuController::SelectPlayerVehicle(const std::string& vehicleCode) {
    for (const auto& ref : _selectVehiclesButtons) {
        // No card is excepted, the chosen one included, so no earlier mark survives before the new
        // selection is noted.
        if (HomeSelectVehicleButton* button = ref.Get()) button->DeselectButton();
    }
    NoteSelected(vehicleCode);
    if (MenuController* menu = _menuController.Get()) menu->SetSelectedVehicle(vehicleCode);
}

void HomeVehiclesMenuController::ShowVehicleStatsPanel(const std::string& vehicleCode) {
    HomeVehicleStatsPanelController* stats = _vehicleStatsPanelController.Get();
    if (!stats) return;
    // The panel is activated before LoadVehicle, which starts a routine on it.
    stats->gameObject().SetActive(true);
    stats->LoadVehicle(vehicleCode);
}

void HomeVehiclesMenuController::BackToHome() {
    // The stats panel covers the back button, so only Back (Escape) gets here while it is open:
    // it closes the panel and the section stays.
    HomeVehicleStatsPanelController* stats = _vehicleStatsPanelController.Get();
    if (stats && stats->gameObject().activeSelf()) {
        stats->ClosePanel();
        return;
    }
    HomeCollectionSection::BackToHome();
}

Routine HomeVehiclesMenuController::PlayVehiclesAnim() {
    GameObject* panel = _vehiclesSelectionButtonsPanel.Get();
    if (!panel) co_return;
    // The cards keep their places while they appear, nearest the vehicle in use first.
    std::vector<Ref<GameObject>> buttons;
    for (Transform* child : panel->transform().children()) {
        child->gameObject().SetActive(false);
        // Weak references are kept because a card may be destroyed during the waits; it is then
        // skipped, though its time step still passes.
        buttons.emplace_back(child->gameObject());
    }
    // With no vehicle in use the reveal starts from the first card.
    const int inUse = std::max(0, IndexInUse());
    std::vector<size_t> order(buttons.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts by distance from the vehicle in use; the stable sort puts the left card first on a
    // tie. For five cards with index 3 in use the order is 3, 2, 4, 1, 0.
    std::stable_sort(order.begin(), order.end(), [inUse](size_t a, size_t b) {
        return std::abs(static_cast<int>(a) - inUse) < std::abs(static_cast<int>(b) - inUse);
    });
    for (size_t i : order) {
        if (GameObject* button = buttons[i].Get()) button->SetActive(true);
        // Thirteen cards at 0.1 seconds each put the last one on screen about 1.2 seconds after
        // the first.
        co_await WaitForSeconds(REVEAL_STEP);
    }
}

} // namespace brivex
