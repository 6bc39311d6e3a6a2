#include "menu/HomeLuckyWheelPanelController.h"

#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace brivex {

void HomeLuckyWheelPanelController::Awake() {
    if (Button* close = _closeButton.Get()) close->onClick.AddListener([this] { ClosePanel(); });
}

void HomeLuckyWheelPanelController::ClosePanel() {
    if (MenuController* menu = _menuController.Get()) {
        menu->ReloadHome();
        menu->BackToHome();
    }
    gameObject().SetActive(false);
}

} // namespace brivex
