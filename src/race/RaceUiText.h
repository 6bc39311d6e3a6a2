#pragma once
// A race screen text (counter, label, alert) shown by a UI label on the same object.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/IRaceText.h"

namespace brivex {

class Text;

class RaceUiText : public Component, public IRaceText {
public:
    Ref<Text> _text; // the label; the one on this object when not set

    void Awake() override;
    void SetText(const std::string& text) override;

private:
    Text* Label();
};

} // namespace brivex
