/*
 * UpdateCellSize works out the cell size, the constraint and the container's size, and runs before
 * the base grid handles either layout pass or a change of dimensions. Its order matters: the
 * container is first fitted to its parent, then measured to size the cells, and last grown to the
 * children present.
 */
#include "game/ui/FlexibleGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::ui::RectTransform;

namespace {
// A count of 0 set on a template would divide the container by zero and hand the grid an
// infinite cell: such a count shares the container as one cell.
int atLeastOne(int count) { return std::max(count, 1); }
}  // namespace

void FlexibleGridLayoutGroup::UpdateCellSize() {
    RectTransform& rt = rectTransform();
    const float preferredW = preferredWidth();
    const float preferredH = preferredHeight();

    if (RectTransform* parent = rt.parentRectTransform()) {
        if (fitInsideParentHorizontal) rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, parent->rect().size.x);
        if (fitInsideParentVertical) rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, parent->rect().size.y);
    }
    setLayoutInputForAxis(preferredW, preferredW, -1, 0);
    setLayoutInputForAxis(preferredH, preferredH, -1, 1);

    const glm::vec2 size = rt.rect().size;
    const glm::vec2 gap = spacing();
    const int columns = atLeastOne(columnCount), rows = atLeastOne(rowCount);
    // Gaps lie only between cells: a width of 340 with 20 of padding in all, gaps of 10 and 3
    // columns gives (340 - 20 - 20) / 3 = 100.
    xCalculated = columnType == AxisType::CustomSize
                      ? customWidth
                      : (size.x - padding_.horizontal() - gap.x * float(columns - 1)) / float(columns);
    yCalculated = rowType == AxisType::CustomSize
                      ? customHeight
                      : (size.y - padding_.vertical() - gap.y * float(rows - 1)) / float(rows);
    // Needs both sizes worked out first. If both axes match each other, the width takes the height
    // here and the next line changes nothing, so the row count decides.
    if (columnType == AxisType::MatchAspect) xCalculated = yCalculated;
    if (rowType == AxisType::MatchAspect) yCalculated = xCalculated;

    // A custom width leaves the number of columns open, so the rows are fixed instead.
    if (columnType == AxisType::CustomSize) {
        setConstraint(Constraint::FixedRowCount);
        setConstraintCount(rows);
    } else {
        setConstraint(Constraint::FixedColumnCount);
        setConstraintCount(columns);
    }
    setCellSize({xCalculated, yCalculated});

    // Only one axis can grow to its content: the one the constraint leaves free.
    auto activeChildren = [&] {
        int n = 0;
        engine::Transform& t = transform();
        for (size_t i = 0; i < t.childCount(); ++i) n += t.child(i)->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    // 3 cells of 100 with gaps of 10 and 20 of padding span 340; no cells span the padding alone.
    auto span = [](int cells, float cell, float gapSize, float pad) {
        return float(cells) * cell + (cells > 0 ? float(cells - 1) * gapSize : 0.0f) + pad;
    };
    const int k = std::max(constraintCount(), 1);
    if (fitContentHorizontally && constraint() != Constraint::FixedColumnCount) {
        // Rounds up: 7 active children in 3 rows need (7 + 2) / 3 = 3 columns.
        int c = (activeChildren() + k - 1) / k;
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, span(c, xCalculated, gap.x, padding_.horizontal()));
    } else if (fitContentVertically && constraint() != Constraint::FixedRowCount) {
        int r = (activeChildren() + k - 1) / k;
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, span(r, yCalculated, gap.y, padding_.vertical()));
    }
}

void FlexibleGridLayoutGroup::setLayoutHorizontal() {
    UpdateCellSize();
    GridLayoutGroup::setLayoutHorizontal();
}

void FlexibleGridLayoutGroup::setLayoutVertical() {
    UpdateCellSize();
    GridLayoutGroup::setLayoutVertical();
}

void FlexibleGridLayoutGroup::onRectTransformDimensionsChange() {
    UpdateCellSize();
    GridLayoutGroup::onRectTransformDimensionsChange();
}

void FlexibleGridLayoutGroup::onEnable() {
    GridLayoutGroup::onEnable();
    // A list switched on shows its cells sized at once, not a frame later.
    setLayoutHorizontal();
    setLayoutVertical();
}
