#pragma once
// A button with pointer-down and pointer-up events of its own, after the usual button behaviour.
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class CustomEventsButton : public Button {
public:
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;
    UiEvent<>& onDown() { return onPointerDown; }
    UiEvent<>& onUp() { return onPointerUp; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
};

} // namespace brivex
