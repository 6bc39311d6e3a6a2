#pragma once
// Implemented by a UI component that wants to know when the pointer went down and up on this same object.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

} // namespace brivex
