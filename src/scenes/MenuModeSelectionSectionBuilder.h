#pragma once
// The mode selection section of the home: "ModeSelectionSection" with the academy button
// "SelectModeButton1" and the endless button "SelectModeButton2", each opening its section.
namespace brivex {

class GameObject;
class MenuController;

class MenuModeSelectionSectionBuilder {
public:
    // Returns the section's root object (its controller is on it). The two sections it opens are
    // wired by the home scene once they exist.
    static GameObject* Build(GameObject& parent, MenuController& menu);
};

} // namespace brivex
