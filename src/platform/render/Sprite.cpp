/*
 * Turns an anchor's fractions into a world-unit offset from the pivot; an unknown name gives zero.
 */
#include "platform/render/Sprite.h"

namespace brivex {

Vector2 Sprite::AnchorLocal(const std::string& anchor) const {
    auto it = anchors.find(anchor);
    const Vector2 f = it == anchors.end() ? pivot : it->second;
    const Vector2 size = WorldSize();
    return {(f.x - pivot.x) * size.x, (f.y - pivot.y) * size.y};
}

} // namespace brivex
