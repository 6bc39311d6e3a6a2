#pragma once
// The helmet panel's template "HomeChangeHelmetPanel" (its object is "HelmetPanel": six slots,
// the page buttons and line, "CloseButton"); the home makes one when the helmet button is pressed
// and the panel destroys itself when closed.
#include <string>

namespace brivex {

class GameObject;
class TemplateRegistry;
class Transform;
class World;

class MenuHelmetPanelBuilder {
public:
    static constexpr const char* ADDRESS = "HomeChangeHelmetPanel";
    static void Register(TemplateRegistry& registry);
    static GameObject* Build(World& world, Transform* parent);
};

} // namespace brivex
