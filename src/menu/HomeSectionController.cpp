#include "menu/HomeSectionController.h"

#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex {

void HomeSectionController::SetMenuController(MenuController* menuController) { _menuController = menuController; }

void HomeSectionController::Awake() {
    if (Button* back = _backButton.Get()) back->onClick.AddListener([this] { BackToHome(); });
}

void HomeSectionController::OnEnable() {
    // The section's own set-up runs the first time it is shown.
    if (_isInitialized) return;
    _isInitialized = true;
    LoadTraductions();
}

void HomeSectionController::LoadTraductions() {
    if (Text* title = _trad_titleText.Get(); title && !_titleKey.empty()) {
        title->SetText(GameSaveManager::LoadLocalizedString(_titleKey, _titleFallback));
    }
}

void HomeSectionController::BackToHome() {
    if (MenuController* menu = _menuController.Get()) menu->BackToHome();
    gameObject().SetActive(false);
}

} // namespace brivex
