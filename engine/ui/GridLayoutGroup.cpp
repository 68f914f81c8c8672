/*
 * Arranges children in a grid of equal cells and binds the grid's settings to authored data.
 * Arrange first settles the column and row counts, then trims them to the cells the children use,
 * aligns that block with StartOffset and writes each child's place through SetChildAlongAxis. The
 * setters only store a value and mark the canvas dirty; no child moves until Arrange runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::GridLayoutGroup, "GridLayoutGroup")

namespace engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Inherits<LayoutGroup>();
    // Bound to setters, as constraintCount is, so an authored count gets the same clamp; the enum
    // settings are bound straight to their members.
    t.Property("cellSize", &GridLayoutGroup::SetCellSize);
    t.Property("spacing", &GridLayoutGroup::SetSpacing);
    t.Field("startCorner", &GridLayoutGroup::startCorner_,
            {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    t.Field("startAxis", &GridLayoutGroup::startAxis_, {{"Horizontal", 0}, {"Vertical", 1}});
    t.Field("constraint", &GridLayoutGroup::constraint_,
            {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    t.Property("constraintCount", &GridLayoutGroup::SetConstraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    CanvasUpdate::MarkDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    CanvasUpdate::MarkDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    CanvasUpdate::MarkDirty();
}
void GridLayoutGroup::SetStartAxis(StartAxis a) {
    startAxis_ = a;
    CanvasUpdate::MarkDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    CanvasUpdate::MarkDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // Arrange divides by this count, so it must be at least one: 0 or -3 is stored as 1.
    constraintCount_ = std::max(1, n);
    CanvasUpdate::MarkDirty();
}

void GridLayoutGroup::Arrange(const Rect& rect, const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Rounds up for a >= 0 and b >= 1: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    // How many cells of the step fit in the padded length (at least one).
    auto fit = [](float length, float cell, float spacing) {
        float step = cell + spacing;
        // A step of zero or less cannot be divided by; the huge count means no limit, and the
        // clamps to n below cut it down.
        if (step <= 0) return 1 << 20;
        // The last cell has no gap after it, so one spacing is added to the length: 320 with cells
        // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
        // that fits exactly.
        return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
    };
    int columns = 1, rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            rows = ceilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = ceilDiv(n, rows);
            break;
        case Constraint::Flexible:
            columns = fit(rect.width - padding_.horizontal(), cellSize_.x, spacing_.x);
            rows = fit(rect.height - padding_.vertical(), cellSize_.y, spacing_.y);
            break;
    }
    const bool byRows = startAxis_ == StartAxis::Horizontal;
    const int perLine = byRows ? columns : rows;
    int usedX, usedY;
    if (byRows) {
        // Only used cells count for alignment: 5 children with 3 columns and room for 4 rows use 3
        // by 2.
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, ceilDiv(n, perLine));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, ceilDiv(n, perLine));
    }
    const float needX = static_cast<float>(usedX) * cellSize_.x + static_cast<float>(usedX - 1) * spacing_.x;
    const float needY = static_cast<float>(usedY) * cellSize_.y + static_cast<float>(usedY - 1) * spacing_.y;
    const float startX = StartOffset(0, needX, rect), startY = StartOffset(1, needY, rect);
    // The corner's number holds two choices: odd values start at the right, 2 and 3 at the bottom.
    const bool fromRight = static_cast<int>(startCorner_) % 2 == 1;
    const bool fromBottom = static_cast<int>(startCorner_) / 2 == 1;
    for (int i = 0; i < n; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Mirrors within the used block, so with usedX = 3 the first child goes to column 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
