#pragma once
// Implemented by a UI component that wants to know when a press on this object has moved past the drag threshold.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

} // namespace brivex
