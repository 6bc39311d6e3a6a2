#pragma once
// The shop section of the home: its panel "ShopSection" under the home canvas, inactive, with its
// controller wired to the home controller.
namespace brivex {

class Button;
class GameObject;
class HomeShopMenuController;
class MenuController;

class MenuShopSectionBuilder {
public:
    // Returns the section's root object (its controller is on it).
    static GameObject* Build(GameObject& parent, MenuController& menu);
    // The red "ShopBadge" on the home shop button, shown while a flash offer is on.
    static void BuildBadge(Button& shopButton, HomeShopMenuController& shop);
};

} // namespace brivex
