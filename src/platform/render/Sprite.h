#pragma once
// A picture from the game's SVG art, as the manifest describes it. The renderer rasterises it at
// the size the screen needs and caches the result.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/UniqueSerial.h"

namespace brivex {

struct Sprite {
    std::string address;           // what code loads ("map_Map1", "items_coin")
    std::string name;              // name within the address (defaults to the address)
    std::string file;              // absolute path of the SVG
    std::vector<std::string> labels;
    Vector2 sizePx;                // SVG size: 100 px per world unit, or UI canvas pixels
    Vector2 pivot{0.5f, 0.5f};     // fraction from left and from bottom
    float border[4] = {0, 0, 0, 0}; // 9-slice: left, top, right, bottom (SVG px)
    std::map<std::string, Vector2> anchors; // fractions from left and from bottom
    float pixelsPerUnit = 100;
    UniqueSerial serial;           // what texture caches key on: a later sprite may reuse this address

    Vector2 WorldSize() const { return sizePx / pixelsPerUnit; }
    bool IsSliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    // An anchor in local units relative to the pivot (for placing wheels, pilot, helmet).
    Vector2 AnchorLocal(const std::string& anchor) const;
};

} // namespace brivex
