#include "scenes/MenuFreeCoinsButtonBuilder.h"

#include "menu/HomeFreeCoinsButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace brivex {

HomeFreeCoinsButton* MenuFreeCoinsButtonBuilder::Build(GameObject& parent, const UiRect& rect) {
    Button* button = kit::CreateIconKitButton(parent, "FreeCoinsButton", kit::ButtonStyle::Accent, "ui_icon_video", "", rect, 90, 40);
    auto* controller = button->gameObject().AddComponent<HomeFreeCoinsButton>();
    controller->_freeCoinsButton = button;
    controller->_trad_buttonText = kit::LabelOf(button);
    return controller;
}

} // namespace brivex
