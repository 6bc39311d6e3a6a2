#pragma once
// Lays the active children out left to right, each at its own size, spaced evenly. With
// fitWidth the group's own rectangle grows and shrinks to hold them (a scroll view's content,
// as wide as the cards it shows), its left edge staying put.
#include "platform/ui/LayoutGroup.h"

namespace brivex {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool fitWidth = false;

    void ApplyLayout() override;

private:
    void FitWidth(float childrenWidth);
};

} // namespace brivex
