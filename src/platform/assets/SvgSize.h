#pragma once
// The size of an SVG drawing in SVG px, read from the root element's width and height (or its
// viewBox when those are missing), without rasterising it.
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace brivex {

class SvgSize {
public:
    // The size, or nullopt with the reason in *error.
    static std::optional<Vector2> FromText(const std::string& svgText, std::string* error);
    static std::optional<Vector2> FromFile(const std::string& path, std::string* error);
};

} // namespace brivex
