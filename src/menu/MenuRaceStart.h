#pragma once
// How a menu button starts a race: the button sound, the fade to black, then the race scene in
// the chosen mode. A second tap while the screen fades starts nothing more, and Back does nothing
// from the tap to the race.
#include <functional>
#include <string>

#include "core/GameManagerScript.h"

namespace brivex {

class MenuRaceStart {
public:
    // Plays "MenuButtonSFX" and fades the screen to black, then runs `then` (at once when the scene
    // has no fade).
    static void FadeThen(std::function<void()> then);
    static void LoadRace(GameManagerScript::GameMode mode, const std::string& scene);
};

} // namespace brivex
