#pragma once
// Implemented by a UI component that wants to know when the dragging pointer was lifted.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace brivex
