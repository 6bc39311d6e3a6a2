#pragma once
// Desktop keys for every control scheme: Up or W one lane up, Down or S one lane down, Space held
// for the brake. They go through the same race controller handlers as the on-screen buttons, and
// rest while the pause panel is up.
#include "platform/engine/Component.h"

namespace brivex {

class GameplayCommandsScheme;
class GameplayManager;

class GameplayKeyboardControls : public Component {
public:
    GameplayManager* _manager = nullptr;          // set in the scene
    GameplayCommandsScheme* _commands = nullptr;  // shares the brake with the pedals

    void Update() override;
    void OnDisable() override;

private:
    void Brake(bool held);
};

} // namespace brivex
