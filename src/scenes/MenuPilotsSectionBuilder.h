#pragma once
// The pilots collection section of the home: its panel "PilotsSection" under the home canvas, inactive, with its
// controller wired to the home controller.
namespace brivex {

class GameObject;
class MenuController;

class MenuPilotsSectionBuilder {
public:
    // Returns the section's root object (its controller is on it).
    static GameObject* Build(GameObject& parent, MenuController& menu);
};

} // namespace brivex
