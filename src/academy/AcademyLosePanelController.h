#pragma once
// The academy lose panel ("AcademyLosePanel"), shown by the race controller when the tank runs dry
// or a spike strip ends the race: nothing is saved; it carries one of six pieces of advice, drawn
// when the panel first wakes. When the tank ran dry on a road that is longer than the car's tank
// can carry, the advice names instead a car with a bigger tank.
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
    bool advisesABiggerTank() const { return _biggerTank; }

private:
    int _adviceNumber = 1;
    bool _biggerTank = false;
};

} // namespace brivex
