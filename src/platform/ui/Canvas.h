#pragma once
// A UI canvas drawn over the screen. A root canvas covers the whole screen: its world space is
// screen pixels (origin bottom-left, y up), its rectangle is the screen in canvas units. Canvases
// draw in order of sortingOrder; a nested canvas with overrideSorting leaves its parent's order
// and draws (and takes taps) at its own, so a control can lift itself above an overlay.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

class World;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;
    void OnDestroy() override;

    // No canvas among its ancestors.
    bool isRootCanvas() const;
    // Pixels of the screen this canvas covers (the Screen service, else the render output).
    Vector2 screenSize() const;
    // Screen pixels per canvas unit, from the CanvasScaler on the root canvas (1 without one).
    float scaleFactor() const;
    // The root canvas's rectangle in canvas units.
    Vector2 canvasSize() const;

    // Places a root canvas over the screen and lays out its tree (anchors, layout groups).
    void UpdateLayout();

    // Pixels of the world's screen (the Screen service, else the render output, else 1920×1080).
    static Vector2 ScreenSizeOf(const World& world);

    // Every canvas of the world, in creation order.
    static std::vector<Canvas*> All(const World& world);
    static void UpdateAllLayouts(const World& world);
};

} // namespace brivex
