#pragma once
// Plays a state of the object's Animator every time the object is shown, so a panel that was
// shrunk away by its hide state comes back whole (the start lights after a continue, each new-lap
// alert).
#include <string>

#include "platform/engine/Component.h"

namespace brivex {

class RacePanelShowState : public Component {
public:
    std::string _state; // set in the scene

    void OnEnable() override;
};

} // namespace brivex
