#include "scenes/MenuLuckyWheelPanelBuilder.h"

#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {

GameObject* MenuLuckyWheelPanelBuilder::Build(GameObject& parent, MenuController& menu) {
    GameObject* root = kit::CreateModal(parent, "LuckyWheelPanel");
    Image* wheel = ui::CreateImage(*root, "Wheel", SceneSprite("ui_wheel"), UiRect::Centered({760, 760}, {0, -20}));
    wheel->preserveAspect = true;
    Button* close = kit::CreateIconButton(*root, "CloseLuckyWheelButton", "ui_button_close",
                                          UiRect::Anchored({1, 1}, {-40, -40}, {130, 130}));
    auto* controller = root->AddComponent<HomeLuckyWheelPanelController>();
    controller->_menuController = &menu;
    controller->_closeButton = close;
    return root;
}

} // namespace brivex
