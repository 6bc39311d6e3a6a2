#pragma once
// Stretches its UI panel over the screen's safe area (what notches and rounded corners leave).
#include "platform/engine/Component.h"

namespace brivex {

class ScreenSafeAreaController : public Component {
public:
    void Awake() override { ApplyTotalSafeArea(); }
    // A resized window (or a turned phone) fits again.
    void Update() override;
    void ApplyTotalSafeArea();

private:
    int _screenVersion = -1;
};

} // namespace brivex
