#pragma once
// Desktop keys for every control scheme: Up or W one lane up, Down or S one lane down, Space held
// for the brake. They go through the same race controller handlers as the on-screen buttons, and
// rest while the pause panel is up.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameplayCommandsScheme;
class GameplayManager;

class GameplayKeyboardControls : public Component {
public:
    Ref<GameplayManager> _manager;          // set in the scene
    Ref<GameplayCommandsScheme> _commands;  // shares the brake with the pedals

    void Update() override;
    void OnDisable() override;

private:
    void Brake(bool held);
};

} // namespace brivex
