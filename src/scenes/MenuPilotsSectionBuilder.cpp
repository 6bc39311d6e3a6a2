/*
 * Builds the pilots section of the home: frame and controller first, then the collection's
 * content, then the link to the home controller.
 */
#include "scenes/MenuPilotsSectionBuilder.h"

#include "menu/HomePilotsMenuController.h"
#include "platform/engine/GameObject.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/MenuSectionFrame.h"

namespace brivex {

GameObject* MenuPilotsSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "PilotsSection");
    auto* section = frame.root->AddComponent<HomePilotsMenuController>();
    // Takes the frame's root, not its content object.
    CollectionTemplates::BuildPilotsSection(*frame.root, *section);
    WireMenuSection(*section, frame, menu, "menu.pilots.title", "collezione piloti");
    return frame.root;
}

} // namespace brivex
