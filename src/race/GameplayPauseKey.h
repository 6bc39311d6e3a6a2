#pragma once
// Escape on a desktop keyboard: pauses the race as the pause button would, resumes it, or steps
// back from the quit question. Only when the pause button itself could be pressed: from the end of
// the start lights, not over the continue offer or an end panel. (Losing focus pauses the race
// through the race controller.)
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameplayManager;

class GameplayPauseKey : public Component {
public:
    Ref<GameplayManager> _manager; // set in the scene

    void Update() override;
    bool CanPause() const;
    bool IsPaused() const;
};

} // namespace brivex
