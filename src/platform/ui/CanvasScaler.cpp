/*
 * Works out the scale for a screen and keeps the last result. The cache compares every input, so a
 * changed public field takes effect on the next call.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace brivex {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (screen == cachedScreen_ && referenceResolution == cachedReference_ && matchWidthOrHeight == cachedMatch_ &&
        expand == cachedExpand_) {
        return cachedScale_;
    }
    cachedScreen_ = screen;
    cachedReference_ = referenceResolution;
    cachedMatch_ = matchWidthOrHeight;
    cachedExpand_ = expand;
    // The ratios must be positive for the logarithms and the division.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        cachedScale_ = 1;
        return cachedScale_;
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    if (expand) {
        cachedScale_ = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
        return cachedScale_;
    }
    // A 3840×1080 screen against 1920×1080 has logs 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    cachedScale_ = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
    return cachedScale_;
}

} // namespace brivex
