#pragma once
// Every scene and object template of the game, registered with the world and the template
// registry.
namespace brivex {

class World;
class TemplateRegistry;

void RegisterGameScenes(World& world, TemplateRegistry& templates);

} // namespace brivex
