#pragma once
// Opens the link under a tap on its object's text in the player's browser; a tap elsewhere on the
// text does nothing.
#include "platform/engine/Component.h"

namespace brivex {

class Text;

class OpenHyperlinks : public Component {
public:
    Text* _text = nullptr;
    void Awake() override;
};

} // namespace brivex
