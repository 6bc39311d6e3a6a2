#pragma once
// The lucky wheel panel "LuckyWheelPanel" of the home, inactive, shown in place of the home panel
// when a spin is due.
namespace brivex {

class GameObject;
class MenuController;

class MenuLuckyWheelPanelBuilder {
public:
    // Returns the panel's root object (its controller is on it).
    static GameObject* Build(GameObject& parent, MenuController& menu);
};

} // namespace brivex
