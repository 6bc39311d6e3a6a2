#pragma once
// The race screen of "Gameplay", built over the world side: the canvas "MainCanvas" (its camera
// sized by CameraSizeScaler), a safe-area panel holding the controls, the heads-up bar ("FuelBar"
// in its gauge, "LapsText", "TimeText", "CoinsText", "PauseButton"), the short message, the shield
// and turbo badges, the new-lap alert, the start lights, the continue offer ("ContinuePanel"), the
// end panel ("EndGamePanel") and the pause panel ("PausePanel"); the keys. Everything is wired
// into the race controller as the editor would (the black fade is the world side's).
namespace brivex {

class World;
struct GameplayWorld;

class GameplayScreenBuilder {
public:
    static void Build(World& world, GameplayWorld& race);
    // The info panel and page templates the race opens.
    static void RegisterTemplates(class TemplateRegistry& registry);
};

} // namespace brivex
