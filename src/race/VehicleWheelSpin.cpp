/*
 * Turns a wheel by the main camera's change in x over the wheel's radius: at radius 0.27, a move
 * of 0.27 takes about 57.3 degrees off its rotation.
 */
#include "race/VehicleWheelSpin.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace brivex {

void VehicleWheelSpin::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const float x = camera->transform().position().x;
    if (_hasLast && radius > 0) {
        const float degrees = (x - _lastCameraX) / radius * 57.29578f;
        transform().SetLocalRotation(std::fmod(transform().localRotation() - degrees, 360.0f));
    }
    _lastCameraX = x;
    _hasLast = true;
}

} // namespace brivex
