#pragma once
// A track button of the tracks menu ("Map1Button"...): the track's card with its picture, name
// ribbon, lap record, and the three views (the first challenges, the master challenge with its
// reward helmet, the locked cover), HomeSelectMapButton's card size before its scale.
#include <string>

#include "platform/engine/Math.h"

namespace brivex {

class GameObject;
class HomeSelectMapButton;

class MenuTrackCardBuilder {
public:
    // mapNumber from 1; the card's top-left corner at `topLeft` in the parent (anchored top-left).
    static HomeSelectMapButton* Build(GameObject& parent, int mapNumber, Vector2 topLeft, float scale);
};

} // namespace brivex
