#include "scenes/MenuMapsSectionBuilder.h"

#include "menu/HomeMapsMenuController.h"
#include "platform/engine/GameObject.h"
#include "scenes/MenuSectionFrame.h"

namespace brivex {

GameObject* MenuMapsSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "MapsSection");
    auto* section = frame.root->AddComponent<HomeMapsMenuController>();
    WireMenuSection(*section, frame, menu, "menu.maps.title", "selezione pista");
    return frame.root;
}

} // namespace brivex
