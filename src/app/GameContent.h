#pragma once
// Plugs the game into the program: its scenes and templates, the launch work and the platform
// services every start needs, the persistent objects, and the automation driver.
namespace brivex {

class GameApp;

void InstallGameContent(GameApp& app);

} // namespace brivex
