#pragma once
// The collection screens as a scene editor would have made them: the vehicles section's button
// template and its stats panel, the pilots carousel with its thirteen buttons, the helmet panel
// with its six slots, and the helmet flames of the helmet panel ("CHP_HelmetEffect_h20").
#include <string>

namespace brivex {

class GameObject;
class HomePilotsMenuController;
class HomeVehiclesMenuController;
class TemplateRegistry;
class Transform;
class World;

class CollectionTemplates {
public:
    static constexpr const char* VEHICLE_BUTTON = "HomeSelectVehicleButton";
    static constexpr const char* HELMET_EFFECT = "CHP_HelmetEffect_h20";

    static void Register(TemplateRegistry& registry);
    // Fills a section's root (a titled panel) with its content and wires the section.
    static void BuildVehiclesSection(GameObject& root, HomeVehiclesMenuController& section);
    static void BuildPilotsSection(GameObject& root, HomePilotsMenuController& section);
    // The helmet panel, full screen under the parent ("HelmetPanel").
    static GameObject* BuildHelmetPanel(World& world, Transform* parent);
};

} // namespace brivex
