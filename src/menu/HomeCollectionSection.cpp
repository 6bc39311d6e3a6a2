/*
 * Refreshes a collection's player panel and carries its choice back to the home.
 * NoteSelectionAtSetUp must run before the first choice, since BackToHome compares the item in use
 * then with the last one noted.
 */
#include "menu/HomeCollectionSection.h"

#include <algorithm>

#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/ui/Text.h"
#include "presentation/PlayerPanel.h"

namespace brivex {

void HomeCollectionSection::ReloadPlayerPanel() {
    if (PlayerPanel* panel = _playerPanel.Get()) panel->Reload();
    if (Text* text = _ownedText.Get()) {
        // Damaged entries (empty, unknown or listed twice) count for nothing; the one in use counts.
        const auto owned = std::count_if(Codes().begin(), Codes().end(),
                                         [this](const std::string& code) { return PlayerState::Owns(Collection(), code); });
        // Three owned codes out of twelve end the text with "3/12".
        text->SetText(GameSaveManager::LoadLocalizedString("home.pilots.owned", "ottenuti   ") + std::to_string(owned) + "/" +
                      std::to_string(Codes().size()));
    }
}

void HomeCollectionSection::NoteSelectionAtSetUp() {
    _initialSelected = _finalSelected = PlayerState::InUse(Collection());
}

void HomeCollectionSection::BackToHome() {
    if (_initialSelected != _finalSelected) {
        // Moving the starting point forward means that leaving again without a new choice asks for
        // no second reload.
        _initialSelected = _finalSelected;
        if (MenuController* menu = _menuController.Get()) menu->ForceHomeReload();
    }
    HomeSectionController::BackToHome();
}

void HomeCollectionSection::GoToShop() {
    // Going back comes first, so a changed choice has its home reload requested before the shop
    // opens.
    BackToHome();
    if (MenuController* menu = _menuController.Get()) menu->OpenShopSection();
}

void HomeCollectionSection::ReloadHomePlayerPanel() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
}

} // namespace brivex
