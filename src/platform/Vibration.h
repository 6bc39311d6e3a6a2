#pragma once
// The device's vibration, held by the world. Every call is counted; where the backend has set a
// rumble device (the SDL backend, when the machine has one) it also gives a short rumble.
// Headless runs and tests never rumble.
#include <memory>

#include "platform/engine/World.h"

namespace brivex {

class VibrationDevice {
public:
    virtual ~VibrationDevice() = default;
    virtual void Rumble(float strength, int milliseconds) = 0;
};

class Vibration : public WorldService {
public:
    static constexpr float kStrength = 0.6f;
    static constexpr int kMilliseconds = 120;

    // The world's vibration, made on first use.
    static Vibration& Of(World& world);
    void Vibrate();
    int count() const { return count_; }
    void SetDevice(std::unique_ptr<VibrationDevice> device) { device_ = std::move(device); }

private:
    int count_ = 0;
    std::unique_ptr<VibrationDevice> device_;
};

} // namespace brivex
