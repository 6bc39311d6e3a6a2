#include "scenes/MenuFreeCoinsButtonBuilder.h"

#include "menu/HomeFreeCoinsButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {

HomeFreeCoinsButton* MenuFreeCoinsButtonBuilder::Build(GameObject& parent, const UiRect& rect) {
    Button* button = kit::CreateKitButton(parent, "FreeCoinsButton", kit::ButtonStyle::Accent, "", rect, 40);
    Image* icon = ui::CreateImage(button->gameObject(), "Icon", SceneSprite("ui_icon_video"), UiRect::Anchored({0, 0.5f}, {18, 4}, {90, 90}));
    icon->raycastTarget = false;
    if (Text* label = kit::LabelOf(button)) ui::Place(label->gameObject(), {{0, 0}, {1, 1}, {50, 4}, {-130, -30}, {0.5f, 0.5f}});
    auto* controller = button->gameObject().AddComponent<HomeFreeCoinsButton>();
    controller->_freeCoinsButton = button;
    controller->_trad_buttonText = kit::LabelOf(button);
    return controller;
}

} // namespace brivex
