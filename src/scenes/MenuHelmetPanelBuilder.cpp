#include "scenes/MenuHelmetPanelBuilder.h"

#include "menu/HomeChangeHelmetPanelController.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/UiKit.h"

namespace brivex {

void MenuHelmetPanelBuilder::Register(TemplateRegistry& registry) {
    registry.Register(ADDRESS, {}, [](World& w, Transform* p) { return Build(w, p); });
}

GameObject* MenuHelmetPanelBuilder::Build(World& world, Transform* parent) {
    GameObject* root = parent ? ui::CreateRect(parent->gameObject(), ADDRESS, UiRect::Fill()) : world.CreateObject(ADDRESS);
    root->SetActive(false);
    ui::CreatePanel(*root, "Background", UiRect::Fill(-400), kit::kDim);
    Text* title = nullptr;
    GameObject* window = kit::CreateWindow(*root, "Window", {1400, 820}, {0, -40}, &title);
    Button* close = kit::CreateIconButton(*window, "CloseHelmetPanelButton", "ui_button_close",
                                          UiRect::Anchored({1, 1}, {40, 40}, {130, 130}));
    auto* controller = root->AddComponent<HomeChangeHelmetPanelController>();
    controller->_closeButton = close;
    controller->_trad_titleText = title;
    root->SetActive(true);
    return root;
}

} // namespace brivex
