#pragma once
// The screen the game draws on: its size in pixels, the safe area (what notches and rounded
// corners leave), the target frame rate, fullscreen. Set by the backend, read by the game; the
// game sets whether the screen must stay on.
#include "platform/engine/Math.h"
#include "platform/engine/World.h"

namespace brivex {

class Screen : public WorldService {
public:
    int width = 1280;
    int height = 720;
    Rect safeArea{0, 0, 1280, 720}; // pixels, origin bottom-left
    int targetFrameRate = 60;
    bool fullscreen = false;
    bool keepOn = false;     // the game asks the screen not to dim or sleep (a race running)
    float pixelsPerPoint = 1; // screen pixels in a point of the device (a page's CSS pixel)

    void SetSize(int w, int h) {
        const bool wholeScreen = safeArea.x == 0 && safeArea.y == 0 && safeArea.width == static_cast<float>(width) &&
                                 safeArea.height == static_cast<float>(height);
        width = w;
        height = h;
        if (wholeScreen) safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        ++sizeVersion;
    }
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1; }
    int sizeVersion = 0; // grows on every resize, so layouts know to recompute

    static Screen& Get() { return *World::Current().Service<Screen>(); }
};

} // namespace brivex
