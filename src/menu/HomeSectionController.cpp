/*
 * Keeps a section's place on the panel stack in step with its visibility: enabling pushes its back
 * action and disabling removes it. The back button and the stack both end in the virtual
 * BackToHome, so a section that overrides it changes both routes.
 */
#include "menu/HomeSectionController.h"

#include "core/GameSaveManager.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/PanelStack.h"

namespace brivex {

void HomeSectionController::SetMenuController(MenuController* menuController) { _menuController = menuController; }

void HomeSectionController::Awake() {
    if (Button* back = _backButton.Get()) back->onClick.AddListener(this, &HomeSectionController::BackToHome);
}

void HomeSectionController::OnEnable() {
    if (PanelStack* stack = PanelStack::Of(world())) stack->Push(&gameObject(), [this] { BackToHome(); });
    // The section's own set-up runs the first time it is shown.
    if (_isInitialized) return;
    _isInitialized = true;
    // This virtual call fills a derived section's own texts too; later showings skip it, so a
    // language change has to call LoadTraductions itself.
    LoadTraductions();
}

void HomeSectionController::OnDisable() {
    if (PanelStack* stack = PanelStack::Of(world())) stack->Remove(&gameObject());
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
