#pragma once
// Pauses a race without the pause button: when the window loses focus or the app goes to the
// background, and on Escape (which also resumes, or steps back from the quit confirmation).
// Only when the pause button itself could be pressed: from the end of the start lights, not over
// the continue offer or an end panel.
#include "platform/engine/Component.h"

namespace brivex {

class GameplayManager;

class GameplayAutoPause : public Component {
public:
    GameplayManager* _manager = nullptr; // set in the scene

    void Update() override;
    bool CanPause() const;
    bool IsPaused() const;

private:
    void ToggleWithEscape();
};

} // namespace brivex
