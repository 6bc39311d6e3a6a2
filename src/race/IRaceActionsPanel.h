#pragma once
// The two timed badges of a race (shield and turbo), driven by the race controller on behalf of
// the vehicle. Codes other than "shield" and "turbo" are ignored by the panel.
#include <string>

namespace brivex {

class IRaceActionsPanel {
public:
    virtual ~IRaceActionsPanel() = default;
    virtual void ShowActionPanel(const std::string& actionCode, const std::string& text, float duration) = 0;
    virtual void InterruptActionPanel(const std::string& actionCode) = 0;
};

} // namespace brivex
