/*
 * Polls the input each frame and turns lost focus or Escape into calls on the race manager,
 * reading the pause state from which panels are visible instead of keeping its own flag.
 */
#include "race/GameplayAutoPause.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
} // namespace

bool GameplayAutoPause::IsPaused() const { return _manager && Shown(_manager->_pausePanel); }

bool GameplayAutoPause::CanPause() const {
    if (!_manager || IsPaused() || _manager->endScreenShown()) return false;
    if (Shown(_manager->_continuePanel)) return false;
    return Shown(_manager->_pauseButton);
}

void GameplayAutoPause::Update() {
    Input* input = world().Service<Input>();
    if (!input || !_manager) return;
    if (input->FocusLost() && CanPause()) _manager->ShowPausePanel();
    if (input->GetKeyDown("Escape")) ToggleWithEscape();
}

void GameplayAutoPause::ToggleWithEscape() {
    if (!IsPaused()) {
        if (CanPause()) _manager->ShowPausePanel();
        return;
    }
    // The confirmation lies within the paused state, so Escape first cancels it; only without it
    // does Escape resume the race.
    if (Shown(_manager->_pauseConfirmView)) {
        _manager->CancelQuitPausedGame();
    } else {
        _manager->ResumePausedGame();
    }
}

} // namespace brivex
