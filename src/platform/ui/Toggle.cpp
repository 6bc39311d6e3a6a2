/*
 * Stores the state, shows its graphic and only then notifies, so listeners read the new value; an
 * unchanged value reports nothing.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"

namespace brivex {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (onGraphic) onGraphic->SetActive(isOn_);
    if (offGraphic) offGraphic->SetActive(!isOn_);
}

} // namespace brivex
