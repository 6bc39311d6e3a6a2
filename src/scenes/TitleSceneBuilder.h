#pragma once
// The "Title" scene: the game's name over its art. The first scene until the intro exists.
namespace brivex {

class World;

class TitleSceneBuilder {
public:
    // Registers the scene.
    static void Register(World& world);
    static void Build(World& world);
};

} // namespace brivex
