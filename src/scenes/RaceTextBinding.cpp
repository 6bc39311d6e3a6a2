/*
 * Attaches a RaceUiText to the label's own object and returns it as an IRaceText, a new one per
 * call.
 */
#include "scenes/RaceTextBinding.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "race/RaceUiText.h"

namespace brivex::race_ui {

IRaceText* Bind(Text* text) {
    if (!text) return nullptr;
    auto* bound = text->gameObject().AddComponent<RaceUiText>();
    bound->_text = text;
    return bound;
}

} // namespace brivex::race_ui
