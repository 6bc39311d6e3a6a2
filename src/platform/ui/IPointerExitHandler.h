#pragma once
// Implemented by a UI component that wants to know when the pointer leaves this object (a finger: also when it is lifted).
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

} // namespace brivex
