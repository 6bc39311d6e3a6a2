#pragma once
// A button that also reports pointer down, up, enter and exit: the brake pedal is held with it,
// and a finger sliding off the pedal lets the brake go.
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class PointerUpDownEventButton : public Button {
public:
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<> onPointerEnter;
    UiEvent<> onPointerExit;
    UiEvent<>& onDown() { return onPointerDown; }
    UiEvent<>& onUp() { return onPointerUp; }
    UiEvent<>& onEnter() { return onPointerEnter; }
    UiEvent<>& onExit() { return onPointerExit; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
};

} // namespace brivex
