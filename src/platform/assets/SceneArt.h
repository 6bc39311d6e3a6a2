#pragma once
// Sprites for scene and template builders, looked up at once by address (and name within a set),
// as a scene editor holds its references. A missing sprite gives null and one warning, and the
// object is simply drawn without it.
#include <string>

namespace brivex {

struct Sprite;

const Sprite* SceneSprite(const std::string& address, const std::string& name = "");

} // namespace brivex
