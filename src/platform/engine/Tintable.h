#pragma once
// Anything drawn with a colour and alpha (sprites, UI graphics), so animations and fades can tint
// it without knowing what it is.
#include "platform/engine/Math.h"

namespace brivex {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace brivex
