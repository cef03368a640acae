/*
 * Holds the grid's settings and routes the four layout passes into the shared cell code. The input
 * passes report the space needed, and both layout passes go through setCellsAlongAxis, which sizes
 * children for axis 0 and positions them for axis 1.
 */
#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner;
// the column or row count is free, or fixed by the constraint.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: setCellsAlongAxis takes the right and lower flags from the numeric value
    // by remainder and division by 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

    glm::vec2 cellSize() const { return cellSize_; }
    void setCellSize(glm::vec2 s) { setProperty(cellSize_, s); }
    glm::vec2 spacing() const { return spacing_; }
    void setSpacing(glm::vec2 s) { setProperty(spacing_, s); }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { setProperty(startCorner_, c); }
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis a) { setProperty(startAxis_, a); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { setProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void setConstraintCount(int n) { setProperty(constraintCount_, n < 1 ? 1 : n); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCellsAlongAxis(0); }
    void setLayoutVertical() override { setCellsAlongAxis(1); }

protected:
    void setCellsAlongAxis(int axis);

private:
    // Applied to each child in the layout; the children's own preferred sizes aren't consulted.
    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns under FixedColumnCount, rows under FixedRowCount, ignored when Flexible. It serves
    // as a divisor, so it must never reach zero.
    int constraintCount_ = 2;
};

}  // namespace engine::ui
