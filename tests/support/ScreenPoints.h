#pragma once
// Where a test taps a UI object: the centre of its rectangle on screen ({-1, -1} when it has none).
#include "platform/engine/GameObject.h"
#include "platform/ui/UiQuery.h"

namespace brivex::test {

inline Vector2 CentreOf(const GameObject& object) {
    const auto rect = ui::ScreenRectOf(object);
    return rect ? Vector2{rect->x + rect->w / 2, rect->y + rect->h / 2} : Vector2{-1, -1};
}

} // namespace brivex::test
