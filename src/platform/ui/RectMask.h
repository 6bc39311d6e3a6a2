#pragma once
// Clips everything below its object to the object's rectangle, in drawing and in taps (the
// viewport of a scroll view).
#include "platform/engine/Component.h"

namespace brivex {

class RectMask : public Component {};

} // namespace brivex
