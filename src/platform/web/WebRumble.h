#pragma once
// The phone's vibration through the page (where the browser offers it; elsewhere nothing).
#include "platform/Vibration.h"

namespace brivex {

class WebRumble : public VibrationDevice {
public:
    void Rumble(float strength, int milliseconds) override;
};

} // namespace brivex
