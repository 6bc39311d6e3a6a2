#pragma once
// The academy lose panel ("AcademyLosePanel"), shown by the race controller when the tank runs dry
// or a spike strip ends the race: nothing is saved; it carries one of six pieces of advice, drawn
// when the panel first wakes.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class AcademyLosePanelController : public Component {
public:
    static constexpr int ADVICE_COUNT = 6;

    // Scene references.
    Ref<Text> _titleText;
    Ref<Text> _adviceText;
    Ref<Text> _backText;
    Ref<Text> _retryText;

    void Awake() override;

    int adviceNumber() const { return _adviceNumber; }

private:
    int _adviceNumber = 1;
};

} // namespace brivex
