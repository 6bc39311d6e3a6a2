#include "platform/Backend.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace brivex {

void Backend::ApplySafeArea(Screen& screen, const std::optional<SafeAreaInsets>& insets) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (!insets) {
        screen.safeArea = {0, 0, w, h};
        return;
    }
    // The safe area's origin is the bottom-left corner, so the bottom inset is its y.
    const float x = std::min(static_cast<float>(insets->left), w);
    const float y = std::min(static_cast<float>(insets->bottom), h);
    screen.safeArea = {x, y, std::max(0.0f, w - x - static_cast<float>(insets->right)),
                       std::max(0.0f, h - y - static_cast<float>(insets->top))};
}

} // namespace brivex
