#include "menu/HomeCollectionSection.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "menu/OwnedCodeList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brivex {

void HomeCollectionSection::ReloadPlayerPanel() {
    const int coins = GameSaveManager::LoadValueFromFile("player.currency.coins", 0);
    const int level = GameSaveManager::LoadValueFromFile("player.level", 1);
    const int exp = GameSaveManager::LoadValueFromFile("player.exp", 0);
    const int needed = GameSaveManager::LoadValueFromFile("data.level.expNeeded." + std::to_string(level), 100);
    if (Text* text = _playerCoinsText.Get()) text->SetText(GameManagerScript::NumericFormat(coins));
    if (Text* text = _playerLevelText.Get()) text->SetText(std::to_string(level));
    if (Image* bar = _playerExpImage.Get()) bar->fillAmount = needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0;
    if (Text* text = _ownedText.Get()) {
        // Damaged entries (empty, unknown or listed twice) count for nothing.
        const int owned = OwnedCodeList(GameSaveManager::LoadValueFromFile(OwnedKey(), std::string())).CountOf(Codes());
        text->SetText(GameSaveManager::LoadLocalizedString("home.pilots.owned", "ottenuti   ") + std::to_string(owned) + "/" +
                      std::to_string(Codes().size()));
    }
}

void HomeCollectionSection::NoteSelectionAtSetUp() {
    _initialSelected = _finalSelected = GameSaveManager::LoadValueFromFile(SelectedKey(), std::string(SelectedDefault()));
}

void HomeCollectionSection::BackToHome() {
    if (_initialSelected != _finalSelected) {
        _initialSelected = _finalSelected;
        if (MenuController* menu = _menuController.Get()) menu->ForceHomeReload();
    }
    HomeSectionController::BackToHome();
}

void HomeCollectionSection::GoToShop() {
    BackToHome();
    if (MenuController* menu = _menuController.Get()) menu->OpenShopSection();
}

void HomeCollectionSection::ReloadHomePlayerPanel() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
}

} // namespace brivex
