#pragma once
// Lays the active children out left to right, each at its own size, spaced evenly.
#include "platform/ui/LayoutGroup.h"

namespace brivex {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void ApplyLayout() override;
};

} // namespace brivex
