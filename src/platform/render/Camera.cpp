/*
 * Maps between world units and output pixels for an orthographic view, and finds the current
 * world's main camera. Cameras join a list shared by their world when enabled and leave it when
 * disabled, and main() searches that list. The member mappings pass the object's position and the
 * Screen's size to the static ones, which hold the arithmetic.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"

namespace brivex {
namespace {
// Enabled cameras in the order they were enabled, so "the first" is well defined.
struct EnabledCameras {
    std::vector<Camera*> list;
};
} // namespace

void Camera::OnEnable() { world().Shared<EnabledCameras>().list.push_back(this); }

void Camera::OnDisable() {
    if (auto* enabled = world().FindShared<EnabledCameras>()) std::erase(enabled->list, this);
}

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    const auto* enabled = World::Current().FindShared<EnabledCameras>();
    if (!enabled) return nullptr;
    for (Camera* c : enabled->list) {
        // The first match in enabling order wins, by tag or by name alike: a tagged camera does
        // not outrank an earlier one named "Main Camera".
        if (c->taggedMain || c->gameObject().name() == "Main Camera") return c;
    }
    return nullptr;
}

Vector2 Camera::ScreenSize() const {
    if (const Screen* screen = world().Service<Screen>()) {
        return {static_cast<float>(screen->width), static_cast<float>(screen->height)};
    }
    // Without a Screen service the mappings work as if the output were 1280×720.
    return {1280, 720};
}

float Camera::aspect() const {
    const Vector2 size = ScreenSize();
    return size.y > 0 ? size.x / size.y : 1;
}

float Camera::pixelsPerUnit() const { return ScreenSize().y / (2 * orthographicSize); }

Vector2 Camera::WorldToScreen(Vector2 world, Vector2 cameraPos, float orthographicSize, Vector2 screenSize) {
    // At 1920×1080 and size 5 this is 1080 / 10 = 108 pixels per unit, so a point 2 right of and 1
    // above the camera lands at (960 + 216, 540 - 108) = (1176, 432). The y term is subtracted
    // because screen y runs down.
    const float ppu = screenSize.y / (2 * orthographicSize);
    return {screenSize.x / 2 + (world.x - cameraPos.x) * ppu, screenSize.y / 2 - (world.y - cameraPos.y) * ppu};
}

Vector2 Camera::ScreenToWorld(Vector2 screen, Vector2 cameraPos, float orthographicSize, Vector2 screenSize) {
    const float ppu = screenSize.y / (2 * orthographicSize);
    return {cameraPos.x + (screen.x - screenSize.x / 2) / ppu, cameraPos.y - (screen.y - screenSize.y / 2) / ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreen(world.xy(), transform().position().xy(), orthographicSize, ScreenSize());
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ScreenToWorld(screen, transform().position().xy(), orthographicSize, ScreenSize());
}

Rect Camera::ViewRect() const {
    const float h = 2 * orthographicSize;
    const float w = h * aspect();
    const Vector2 c = transform().position().xy();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

} // namespace brivex
