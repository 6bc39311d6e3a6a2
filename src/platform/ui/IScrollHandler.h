#pragma once
// Implemented by a UI component that wants the mouse wheel turned over it.
#include "platform/ui/PointerEventData.h"

namespace brivex {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

} // namespace brivex
