#pragma once
// The tutorial's driver, created by the home on a player's first visits ("player.tutorial.step"
// 0 or 2). It guides the player through the home and the first race; for now it only marks the
// home as being in the tutorial.
#include "platform/engine/Component.h"

namespace brivex {

class TutorialController : public Component {};

} // namespace brivex
