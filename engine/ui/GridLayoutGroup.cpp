/*
 * Works out how many columns and rows the children need, reports the space they take, then lays
 * out equal cells. The horizontal input pass must come first, since it collects the children that
 * the other passes walk. The horizontal layout pass only sizes them; the vertical one places them
 * on both axes. A Flexible grid derives its rows from the rect's width, so that width must be
 * settled before the vertical input pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int count = int(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // The small subtraction keeps float error in an exact quotient from adding a column: 6
        // children in 3 rows give 2, 7 give 3.
        minColumns = preferredColumns = int(std::ceil(float(count) / float(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    }
    float pad = padding_.horizontal();
    // Each column brings one spacing, so the last is taken off: 3 columns of 100 with spacing 10
    // and padding 20 need 20 + 330 - 10 = 340.
    setLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int count = int(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(count) / float(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform().rect().size.x;
        // The extra spacing makes up for the last cell having none after it: width 340, padding
        // 20, spacing 10 and cells of 100 give 330 / 110 = 3 per row, where 320 / 110 would give
        // 2.
        int perRow = std::max(1, int(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        minRows = int(std::ceil(float(count) / float(perRow)));
    }
    float space = padding_.vertical() + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    int count = int(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and come with the vertical pass.
        for (RectTransform* child : rectChildren_) {
            child->setAnchors({0, 1}, {0, 1});
            child->setSizeDelta(cellSize_);
        }
        return;
    }
    glm::vec2 size = rectTransform().rect().size;
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A step of zero or less can't be divided by, so the count is left unbounded here and
        // clampCount cuts it to the number of children.
        cellsX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((size.x - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        cellsY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((size.y - padding_.vertical() + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y))));
    }
    // Relies on the order of Corner: the low bit means right and the high bit lower, so LowerRight
    // (3) gives 1 and 1.
    int cornerX = int(startCorner_) % 2, cornerY = int(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    // clamp(v, 1, hi) with hi never below 1, for an empty group too.
    auto clampCount = [](int v, int hi) { return std::clamp(v, 1, std::max(hi, 1)); };
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells in use, not those that would fit, so the block is aligned by its real
        // size: 2 children with room for 5 columns make it 2 wide.
        actualX = clampCount(cellsX, count);
        actualY = clampCount(cellsY, int(std::ceil(float(count) / float(perMainAxis))));
    } else {
        perMainAxis = cellsY;
        actualY = clampCount(cellsY, count);
        actualX = clampCount(cellsX, int(std::ceil(float(count) / float(perMainAxis))));
    }
    glm::vec2 required{float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                       float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y};
    glm::vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == StartAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors inside the used block, so filling starts at the far side: of 3 columns, 0
        // becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        setChildAlongAxis(*rectChildren_[size_t(i)], 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
        setChildAlongAxis(*rectChildren_[size_t(i)], 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
    }
}

}  // namespace engine::ui
