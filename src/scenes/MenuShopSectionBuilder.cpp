#include "scenes/MenuShopSectionBuilder.h"

#include "menu/HomeShopMenuController.h"
#include "platform/engine/GameObject.h"
#include "scenes/MenuSectionFrame.h"

namespace brivex {

GameObject* MenuShopSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "ShopSection");
    auto* section = frame.root->AddComponent<HomeShopMenuController>();
    WireMenuSection(*section, frame, menu, "home.buttons.shop", "negozio");
    return frame.root;
}

} // namespace brivex
