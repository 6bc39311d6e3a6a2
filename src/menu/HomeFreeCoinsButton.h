#pragma once
// The free-coins button of the home panel: a rewarded video for coins, with its cool-down.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class Text;

class HomeFreeCoinsButton : public Component {
public:
    Ref<Button> _freeCoinsButton; // set in the scene
    Ref<Text> _trad_buttonText;

    // The captions in the current language; the home calls it with its own texts.
    void LoadTraductions();
};

} // namespace brivex
