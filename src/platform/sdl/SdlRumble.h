#pragma once
// The first haptic device of the machine, when it has one that can rumble.
#include <memory>

#include "platform/Vibration.h"

struct _SDL_Haptic;

namespace brivex {

class SdlRumble : public VibrationDevice {
public:
    // Null when the machine has no rumble.
    static std::unique_ptr<SdlRumble> Open();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Rumble(float strength, int milliseconds) override;

private:
    explicit SdlRumble(_SDL_Haptic* haptic) : haptic_(haptic) {}
    _SDL_Haptic* haptic_;
};

} // namespace brivex
