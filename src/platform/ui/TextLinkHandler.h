#pragma once
// Makes the links of the label on its object tappable: a click on a "<link="id">" span reports
// the id; a click elsewhere on the text does nothing.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class TextLinkHandler : public Component, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onLinkClicked;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace brivex
