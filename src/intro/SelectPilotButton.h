#pragma once
// One pilot of the registration's choice; its child 0 is the selection frame.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class IntroRegistrationController;

class SelectPilotButton : public Component {
public:
    void SetButton(IntroRegistrationController* controller, const std::string& pilotCode);
    void SelectPilot();
    void SetButtonSelected(bool selected);
    const std::string& pilotCode() const { return _pilotCode; }

private:
    Ref<IntroRegistrationController> _controller;
    std::string _pilotCode;
};

} // namespace brivex
