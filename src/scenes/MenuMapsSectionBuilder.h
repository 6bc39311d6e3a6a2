#pragma once
// The tracks and quests section of the home: its panel "MapsSection" under the home canvas, inactive, with its
// controller wired to the home controller.
namespace brivex {

class GameObject;
class MenuController;

class MenuMapsSectionBuilder {
public:
    // Returns the section's root object (its controller is on it).
    static GameObject* Build(GameObject& parent, MenuController& menu);
};

} // namespace brivex
