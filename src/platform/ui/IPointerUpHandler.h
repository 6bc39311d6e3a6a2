#pragma once
// Implemented by a UI component that wants to know when the pointer that went down on this object is lifted (wherever it is).
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

} // namespace brivex
