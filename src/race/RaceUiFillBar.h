#pragma once
// The fuel gauge's liquid: a nine-sliced bar on this object, anchored at its left end, whose width
// follows the fraction. It is never narrower than its two rounded ends while any fuel is left, and
// hides when the tank is empty.
#include "platform/engine/Component.h"
#include "race/IRaceFillBar.h"

namespace brivex {

class RaceUiFillBar : public Component, public IRaceFillBar {
public:
    float _fullWidth = 440; // canvas units at fraction 1
    float _minWidth = 40;   // the sum of the bar's end caps

    void SetFill(float fraction) override;
    float fill() const { return _fill; }

private:
    float _fill = 1;
};

} // namespace brivex
