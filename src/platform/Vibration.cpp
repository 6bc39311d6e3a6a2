/*
 * Counts each request before looking for a device, so the count also works where nothing can
 * rumble.
 */
#include "platform/Vibration.h"

namespace brivex {

Vibration& Vibration::Of(World& world) {
    if (auto* existing = world.Service<Vibration>()) return *existing;
    return *world.SetService(std::make_unique<Vibration>());
}

void Vibration::Vibrate() {
    ++count_;
    if (device_) device_->Rumble(kStrength, kMilliseconds);
}

} // namespace brivex
