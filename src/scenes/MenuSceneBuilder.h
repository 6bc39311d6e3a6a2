#pragma once
// The home scene "Menu": the camera with the home backdrop and the player panel where the pilot
// and vehicle stand; canvas "MainCanvas" with the home panel (player panel, section buttons,
// helmet, options and free-coins buttons), the six sections, the lucky wheel panel, the options,
// commands and credits overlays; and the MenuController wired to all of them.
namespace brivex {

class MenuController;
class TemplateRegistry;
class World;

class MenuSceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Menu";
    static void RegisterTemplates(TemplateRegistry& registry);
    static void Register(World& world);
    static MenuController* Build(World& world);
};

} // namespace brivex
