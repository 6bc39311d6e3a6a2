#pragma once
// The scene's root UI canvas, "MainCanvas": every scene has one, and the panels made while it
// runs go under it. Reached through here rather than found by name at every call: the world keeps
// a reference to it and looks again only once the scene that held it is gone.
namespace brivex {

class GameObject;
class World;

class MainCanvas {
public:
    static constexpr const char* NAME = "MainCanvas";
    // The current scene's canvas, or null while the scene has none.
    static GameObject* Of(World& world);
};

} // namespace brivex
