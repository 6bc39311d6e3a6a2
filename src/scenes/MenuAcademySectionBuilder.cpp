#include "scenes/MenuAcademySectionBuilder.h"

#include "menu/HomeAcademyMenuController.h"
#include "platform/engine/GameObject.h"
#include "scenes/MenuSectionFrame.h"

namespace brivex {

GameObject* MenuAcademySectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "AcademySection");
    auto* section = frame.root->AddComponent<HomeAcademyMenuController>();
    WireMenuSection(*section, frame, menu, "home.academy.title", "modalità accademia");
    return frame.root;
}

} // namespace brivex
