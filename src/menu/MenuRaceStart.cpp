/*
 * Takes a menu tap to a race in two stages: FadeThen covers the screen and runs a callback, and
 * LoadRace, suited to being called from it, picks the mode and loads the scene.
 */
#include "menu/MenuRaceStart.h"

#include "platform/Log.h"
#include "platform/engine/World.h"
#include "presentation/PanelStack.h"
#include "presentation/MusicManager.h"
#include "presentation/ScreenFadeFx.h"

namespace brivex {

void MenuRaceStart::FadeThen(std::function<void()> then) {
    if (auto* music = MusicManager::Instance()) music->PlayEffect("MenuButtonSFX", 0.6f);
    // The race is on its way: Back must not close the section under the fade.
    if (World::HasCurrent()) {
        if (PanelStack* stack = PanelStack::Of(World::Current())) stack->HoldBackForSceneChange();
    }
    if (auto* fade = ScreenFadeFx::Instance()) {
        // The callback can run after this call has returned, so whatever it captures must still be
        // alive then.
        fade->StartFadeInFx(std::move(then), false);
    } else {
        then();
    }
}

void MenuRaceStart::LoadRace(GameManagerScript::GameMode mode, const std::string& scene) {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) {
        Log::Error("no game manager: the race scene " + scene + " cannot be loaded");
        return;
    }
    // The mode is set first so that it is already in place when the load begins.
    manager->SetGameMode(mode);
    manager->LoadScene(scene);
}

} // namespace brivex
