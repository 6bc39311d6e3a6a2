/*
 * Hands the pilot codes to the buttons and passes a new choice on to the collection base and the
 * menu controller. The first OnEnable fills the codes and notes the current selection before the
 * base loads the texts; each show then centres the pilot in use.
 */
#include "menu/HomePilotsMenuController.h"

#include <algorithm>

#include "menu/HomeSelectPilotButton.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CircularList.h"

namespace brivex {

// Built once, on first use. Index 0 is "pilot_model_2", and the same index picks the button in
// LoadPilots and the box in CentreSelectedPilot, so the order matters.
const std::vector<std::string>& HomePilotsMenuController::PilotCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (int i = 2; i <= 14; ++i) list.push_back("pilot_model_" + std::to_string(i));
        return list;
    }();
    return codes;
}

void HomePilotsMenuController::OnEnable() {
    if (!_setUp) {
        _setUp = true;
        _allPilotsCodes = PilotCodes();
        NoteSelectionAtSetUp();
    }
    HomeSectionController::OnEnable();
    CentreSelectedPilot();
}

void HomePilotsMenuController::CentreSelectedPilot() {
    GameObject* scrollbar = world().Find(SCROLLBAR);
    CircularList* list = scrollbar ? scrollbar->GetComponent<CircularList>() : nullptr;
    if (!list) return;
    const auto& codes = PilotCodes();
    const auto at = std::find(codes.begin(), codes.end(), finalSelected());
    // "pilot_model_5" is at index 3 and centres box 3; a code not in the list centres the first
    // box.
    list->ResetCenteredBox(at == codes.end() ? 0 : static_cast<int>(at - codes.begin()));
}

void HomePilotsMenuController::LoadPilots() {
    // Lets this run before the first OnEnable has filled the codes.
    if (_allPilotsCodes.empty()) _allPilotsCodes = PilotCodes();
    for (size_t i = 0; i < _selectPilotButtons.size() && i < _allPilotsCodes.size(); ++i) {
        if (HomeSelectPilotButton* button = _selectPilotButtons[i].Get()) button->SetButton(this, _allPilotsCodes[i]);
    }
}

void HomePilotsMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    ReloadPlayerPanel();
    for (const auto& ref : _selectPilotButtons) {
        if (HomeSelectPilotButton* button = ref.Get()) button->LoadTraductions();
    }
}

void HomePilotsMenuController::SelectPlayerPilot(const std::string& pilotCode) {
    // The old choice is not looked up, so the mark comes off the whole row, the new pilot's button
    // included.
    for (const auto& ref : _selectPilotButtons) {
        if (HomeSelectPilotButton* button = ref.Get()) button->DeselectButton();
    }
    NoteSelected(pilotCode);
    if (MenuController* menu = _menuController.Get()) menu->SetSelectedPilot(pilotCode);
}

} // namespace brivex
