#pragma once
// An on/off switch (music, sounds, vibration...): each click of its button flips it, shows the
// graphic of its state and reports the new state. Setting it from code can stay silent, so a
// screen can show a stored option without writing it back.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class Toggle : public Component {
public:
    Ref<GameObject> onGraphic;  // shown while on (may be null)
    Ref<GameObject> offGraphic; // shown while off (may be null)
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void Flip() { SetIsOn(!isOn_); }

    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    bool isOn_ = false;
};

} // namespace brivex
