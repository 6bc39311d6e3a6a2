/*
 * Passes the click's position to the Text on the same object and raises onLinkClicked when a link
 * is there.
 */
#include "platform/ui/TextLinkHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace brivex {

void TextLinkHandler::OnPointerClick(PointerEventData& data) {
    Text* text = gameObject().GetComponent<Text>();
    if (!text) return;
    if (const auto link = text->LinkAt(data.position)) onLinkClicked.Invoke(*link);
}

} // namespace brivex
