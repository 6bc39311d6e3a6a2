#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace brivex {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (screen == cachedScreen_ && referenceResolution == cachedReference_ && matchWidthOrHeight == cachedMatch_) {
        return cachedScale_;
    }
    cachedScreen_ = screen;
    cachedReference_ = referenceResolution;
    cachedMatch_ = matchWidthOrHeight;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        cachedScale_ = 1;
        return cachedScale_;
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    cachedScale_ = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
    return cachedScale_;
}

} // namespace brivex
