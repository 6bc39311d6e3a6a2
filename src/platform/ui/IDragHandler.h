#pragma once
// Implemented by a UI component that wants to know when the dragging pointer moved.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

} // namespace brivex
