#pragma once
// How a scene builder places a UI object: anchors, pivot, position and size in one value, with
// shorthands for the usual cases.
#include "platform/engine/Math.h"

namespace brivex {

struct UiRect {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Stretched over the parent, inset on every side.
    static UiRect Fill(float inset = 0) { return {{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}}; }
    // A fixed size at an offset from the parent's centre.
    static UiRect Centered(Vector2 size, Vector2 position = {0, 0}) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size, {0.5f, 0.5f}};
    }
    // A fixed size pinned to a point of the parent (0..1 each way), its own pivot at that point:
    // Anchored({1, 1}, {-20, -20}, size) sits 20 units in from the top-right corner.
    static UiRect Anchored(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, position, size, anchor}; }
};

} // namespace brivex
