#pragma once
// Implemented by a UI component that wants to know when the pointer comes over this object (a finger: also when it touches down here).
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

} // namespace brivex
