#pragma once
// The academy lose panel ("AcademyLosePanel"), shown by the race controller when the tank runs dry
// or a spike strip ends the race: nothing is saved. Its advice, set when the panel first wakes,
// names what ended the race and, where a vehicle would have helped, the cheapest one the player
// can race with today (AcademyLoseAdvice).
#include "academy/AcademyLoseAdvice.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class AcademyLosePanelController : public Component {
public:
    // Scene references.
    Ref<Text> _titleText;
    Ref<Text> _adviceText;
    Ref<Text> _backText;
    Ref<Text> _retryText;

    void Awake() override;

    AcademyLoseAdvice::Cause cause() const { return _cause; }

private:
    AcademyLoseAdvice::Cause _cause = AcademyLoseAdvice::Cause::EmptyTank;
};

} // namespace brivex
