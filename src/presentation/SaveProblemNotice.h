#pragma once
// Tells the player, once per session, that their progress cannot be saved and why (a full disk,
// a read-only or missing data folder), as soon as a screen with a canvas is up to show it. The
// game keeps playing and the store keeps trying at every sync. Lives on a surviving object.
#include <string>

#include "platform/engine/Component.h"

namespace brivex {

class SaveProblemNotice : public Component {
public:
    void Update() override;
    bool shown() const { return _shown; }
    // "your progress cannot be saved: <reason>" in the current language.
    static std::string NoticeText(const std::string& reason);

private:
    bool _shown = false;
};

} // namespace brivex
