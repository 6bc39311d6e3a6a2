#pragma once
// The helmet panel's template "HomeChangeHelmetPanel": a modal window over the home with its
// title and close button "CloseHelmetPanelButton"; the home makes one when the helmet button is
// pressed and the panel destroys itself when closed.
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
