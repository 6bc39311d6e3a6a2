#pragma once
// The collection screens as a scene editor would have made them: the vehicles section's button
// template and its stats panel, the pilots carousel with its thirteen buttons, the helmet panel
// with its six slots, and the helmet flames of the helmet panel ("CHP_HelmetEffect_h20").
// The helmet panel is the template "HomeChangeHelmetPanel" (its object is "HelmetPanel": six
// slots, the page buttons and line, "CloseButton"); the home makes one when the helmet button is
// pressed and the panel destroys itself when closed.
#include <string>

namespace brivex {

class GameObject;
class HomePilotsMenuController;
class HomeVehiclesMenuController;
class MenuController;
class TemplateRegistry;
class Transform;
class World;

class CollectionTemplates {
public:
    static constexpr const char* VEHICLE_BUTTON = "HomeSelectVehicleButton";
    static constexpr const char* HELMET_EFFECT = "CHP_HelmetEffect_h20";
    static constexpr const char* HELMET_PANEL = "HomeChangeHelmetPanel";

    static void Register(TemplateRegistry& registry);
    // The home's vehicles and pilots sections: a titled section frame under parent, its content,
    // and its controller wired to the home.
    static GameObject* BuildVehiclesSection(GameObject& parent, MenuController& menu);
    static GameObject* BuildPilotsSection(GameObject& parent, MenuController& menu);
    // The helmet panel, full screen under the parent ("HelmetPanel").
    static GameObject* BuildHelmetPanel(World& world, Transform* parent);
};

} // namespace brivex
