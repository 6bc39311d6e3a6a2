#pragma once
// The objects that live for the whole run, made once at start: the game manager, the music
// manager with its three sources and clips, the notices manager and the sponsor-video overlay.
namespace brivex {

class World;

void BuildPersistentObjects(World& world);

} // namespace brivex
