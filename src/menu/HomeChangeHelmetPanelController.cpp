#include "menu/HomeChangeHelmetPanelController.h"

#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {

void HomeChangeHelmetPanelController::Awake() {
    if (Text* title = _trad_titleText.Get()) {
        title->SetText(GameSaveManager::LoadLocalizedString("home.helmetSelection.title", "selezione casco"));
    }
    if (Button* close = _closeButton.Get()) close->onClick.AddListener([this] { ClosePanel(); });
}

void HomeChangeHelmetPanelController::SetMenuController(MenuController* menuController, const std::string& helmetsInfo) {
    _menuController = menuController;
    _helmetsInfo = helmetsInfo;
}

void HomeChangeHelmetPanelController::ClosePanel() {
    if (auto* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    world().Destroy(&gameObject());
}

} // namespace brivex
