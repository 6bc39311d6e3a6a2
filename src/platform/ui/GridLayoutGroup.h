#pragma once
// Lays the active children out in a grid of equal cells, filled from a start corner along rows
// (or columns), with a fixed column or row count or as many columns as fit.
#include "platform/ui/LayoutGroup.h"

namespace brivex {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;

private:
    // Columns and rows the grid uses for count children.
    void GridShape(int count, int& columns, int& rows) const;
};

} // namespace brivex
