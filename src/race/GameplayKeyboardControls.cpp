#include "race/GameplayKeyboardControls.h"

#include "platform/input/Input.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayManager.h"

namespace brivex {

void GameplayKeyboardControls::Update() {
    Input* input = world().Service<Input>();
    if (!input || !_manager) return;
    if (input->GetKeyDown("Up") || input->GetKeyDown("W")) _manager->PlayerUp();
    if (input->GetKeyDown("Down") || input->GetKeyDown("S")) _manager->PlayerDown();
    if (input->GetKeyDown("Space")) {
        if (_commands) {
            _commands->HoldBrake(GameplayCommandsScheme::KEYBOARD_BRAKE);
        } else {
            _manager->PlayerBrake();
        }
    }
    if (input->GetKeyUp("Space")) {
        if (_commands) {
            _commands->ReleaseBrake(GameplayCommandsScheme::KEYBOARD_BRAKE);
        } else {
            _manager->PlayerStopBrake();
        }
    }
}

void GameplayKeyboardControls::OnDisable() {
    if (_commands) _commands->ReleaseBrake(GameplayCommandsScheme::KEYBOARD_BRAKE);
}

} // namespace brivex
