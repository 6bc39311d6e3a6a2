/*
 * Polls Escape each frame and turns it into one of the manager's pause calls, chosen from which
 * panels are on screen. No pause flag is kept here, so the panels' own visibility is the only
 * state.
 */
#include "race/GameplayPauseKey.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "race/GameplayManager.h"

namespace brivex {
namespace {
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
} // namespace

bool GameplayPauseKey::IsPaused() const { return _manager && Shown(_manager->_pausePanel.Get()); }

// An open continue offer refuses the pause even if the pause button is still visible.
bool GameplayPauseKey::CanPause() const {
    if (!_manager || IsPaused() || _manager->endScreenShown()) return false;
    if (Shown(_manager->_continuePanel.Get())) return false;
    return Shown(_manager->_pauseButton.Get());
}

void GameplayPauseKey::Update() {
    Input* input = world().Service<Input>();
    if (!input || !_manager || !input->GetKeyDown("Escape")) return;
    if (!IsPaused()) {
        if (CanPause()) _manager->ShowPausePanel();
    } else if (Shown(_manager->_pauseConfirmView.Get())) {
        _manager->CancelQuitPausedGame();
    } else {
        _manager->ResumePausedGame();
    }
}

} // namespace brivex
