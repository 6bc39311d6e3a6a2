#pragma once
// Questions the automation driver and tests ask of the UI: where an object is on screen, what is
// on top at a point, what a label shows.
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

class GameObject;
class World;

namespace ui {

// The screen rectangle of a UI object (origin top-left, y down, the render device's pixels),
// after laying out its canvas; none when the object has no rectangle or is not under a canvas.
std::optional<PixelRect> ScreenRectOf(const GameObject& object);
// The topmost object that would take a tap at a screen point (top-left origin), or null.
GameObject* RaycastTopmost(World& world, Vector2 screenPx);
// The text a label on the object (or the first label below it) shows, without markup.
std::optional<std::string> VisibleTextOf(GameObject& object);

} // namespace ui
} // namespace brivex
