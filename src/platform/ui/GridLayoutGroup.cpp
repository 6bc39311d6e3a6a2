/*
 * Places children in equal cells: GridShape settles the columns and rows, the block they form is
 * aligned as a whole, and each child's index then gives its cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    const RectTransform* self = gameObject().GetComponent<RectTransform>();
    const Rect r = self ? self->rect() : Rect{};
    auto fitting = [](float space, float cell, float gap) {
        // n cells have only n - 1 gaps, so one gap is added to the space: 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to
        // rounding.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / std::max(cell + gap, 0.001f))));
    };
    const int limit = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = limit;
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = limit;
        columns = (count + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        columns = fitting(r.width - padding.left - padding.right, cellSize.x, spacing.x);
        rows = (count + columns - 1) / columns;
    } else {
        rows = fitting(r.height - padding.top - padding.bottom, cellSize.y, spacing.y);
        columns = (count + rows - 1) / rows;
    }
    // Along the filling axis a short grid uses only the cells it fills.
    if (startAxis == Axis::Horizontal) {
        columns = std::min(columns, count);
    } else {
        rows = std::min(rows, count);
    }
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // Past this point the divisor used below, columns or rows, is at least 1.
    if (count == 0) return;
    int columns = 1, rows = 1;
    GridShape(count, columns, rows);
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 origin = AlignmentOffset(block);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Cells are counted from the upper left and then mirrored for the other corners. With 5
        // children in 3 columns along rows, child 4 gets column 1, row 1; from LowerRight that
        // becomes column 1, row 0.
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        const Vector2 topLeft{origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)};
        PlaceChild(*children[static_cast<size_t>(i)], topLeft, cellSize);
    }
}

} // namespace brivex
