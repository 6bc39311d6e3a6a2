/*
 * Writes text to a label that is looked up on this object only while the reference is empty, so
 * one set in the scene wins.
 */
#include "race/RaceUiText.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace brivex {

void RaceUiText::Awake() { Label(); }

Text* RaceUiText::Label() {
    if (!_text) _text = gameObject().GetComponent<Text>();
    return _text.Get();
}

void RaceUiText::SetText(const std::string& text) {
    if (Text* label = Label()) label->SetText(text);
}

} // namespace brivex
