/*
 * Builds the home's vehicles section in four steps: the common frame, the controller on its root,
 * the collection widgets that fill that controller, and last the wiring to the title, back button
 * and home controller.
 */
#include "scenes/MenuVehiclesSectionBuilder.h"

#include "menu/HomeVehiclesMenuController.h"
#include "platform/engine/GameObject.h"
#include "scenes/CollectionTemplates.h"
#include "scenes/MenuSectionFrame.h"

namespace brivex {

GameObject* MenuVehiclesSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "VehiclesSection");
    auto* section = frame.root->AddComponent<HomeVehiclesMenuController>();
    CollectionTemplates::BuildVehiclesSection(*frame.root, *section);
    WireMenuSection(*section, frame, menu, "menu.vehicles.title", "collezione veicoli");
    return frame.root;
}

} // namespace brivex
