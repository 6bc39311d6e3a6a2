#include "platform/Backend.h"

#include <utility>

#include "platform/render/Screen.h"

namespace brivex {

void Backend::ApplySafeArea(Screen& screen, const std::optional<SafeAreaInsets>& insets) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (!insets) {
        screen.safeArea = {0, 0, w, h};
        return;
    }
    // Insets that would take more than half a side (a window made smaller than they were meant
    // for) are scaled down to half of it, so the panels always have room.
    const auto fit = [](float before, float after, float side) {
        const float total = before + after;
        const float k = total > side / 2 ? side / 2 / total : 1.0f;
        return std::pair{before * k, after * k};
    };
    const auto [left, right] = fit(static_cast<float>(insets->left), static_cast<float>(insets->right), w);
    const auto [bottom, top] = fit(static_cast<float>(insets->bottom), static_cast<float>(insets->top), h);
    // The safe area's origin is the bottom-left corner, so the bottom inset is its y.
    screen.safeArea = {left, bottom, w - left - right, h - bottom - top};
}

} // namespace brivex
