#pragma once
// What the player sees of the UI, object by object, in drawing order: where each visible graphic
// is on screen, what it shows and at which text size. Automation writes it out so that tests can
// check a whole screen for text too small to read, text spilling out of its box and overlaps.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace brivex {

class World;

struct ListedUiObject {
    std::string path;              // names from the root object, "/" between
    std::string kind;              // "text", "image" or "graphic"
    PixelRect rect;                // output pixels, top-left origin
    std::optional<PixelRect> clip; // the scroll view it is cut to, if any
    float alpha = 1;               // as drawn: colour times the canvas groups above
    float rotation = 0;            // degrees
    float scale = 1;               // drawn size over the size it was made at (a carousel's side cards are smaller)
    bool tapTarget = false;        // takes taps (a raycast target not under a group that lets them through)
    // Texts only.
    std::string text;              // without markup
    int textPx = 0;                // the drawn size, output pixels
    PixelRect ink;                 // the laid-out lines, output pixels
};

class UiLayoutListing {
public:
    // Every graphic drawn now with some alpha and some area on screen (inside its clip).
    static std::vector<ListedUiObject> Visible(World& world);
};

} // namespace brivex
