#pragma once
// Opens the link under a tap on its object's text in the player's browser; a tap elsewhere on the
// text does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class OpenHyperlinks : public Component {
public:
    Ref<Text> _text;
    void Awake() override;
};

} // namespace brivex
