#pragma once
// Implemented by a UI component that wants to know when the pointer goes down on this object.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

} // namespace brivex
