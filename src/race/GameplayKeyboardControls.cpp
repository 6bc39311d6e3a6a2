#include "race/GameplayKeyboardControls.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayManager.h"

namespace brivex {

void GameplayKeyboardControls::Update() {
    Input* input = world().Service<Input>();
    if (!input || !_manager) return;
    // The pause panel covers the on-screen controls; the keys wait behind it as well.
    const bool paused = _manager->_pausePanel && _manager->_pausePanel->activeInHierarchy();
    if (!paused) {
        if (input->GetKeyDown("Up") || input->GetKeyDown("W")) _manager->PlayerUp();
        if (input->GetKeyDown("Down") || input->GetKeyDown("S")) _manager->PlayerDown();
        if (input->GetKeyDown("Space")) Brake(true);
    }
    // A key let go while paused still lets the brake go.
    if (input->GetKeyUp("Space")) Brake(false);
}

void GameplayKeyboardControls::Brake(bool held) {
    if (_commands) {
        if (held) {
            _commands->HoldBrake(GameplayCommandsScheme::KEYBOARD_BRAKE);
        } else {
            _commands->ReleaseBrake(GameplayCommandsScheme::KEYBOARD_BRAKE);
        }
    } else if (held) {
        _manager->PlayerBrake();
    } else {
        _manager->PlayerStopBrake();
    }
}

void GameplayKeyboardControls::OnDisable() {
    if (_manager) Brake(false);
}

} // namespace brivex
