#pragma once
// A grid whose cells are sized to fit the container instead of being fixed: per axis, a
// number of columns or rows shares the container, a custom size is kept, or the other
// axis's size is taken so the cells stay square. It can also stretch the container to its
// parent, or grow it to its cells so a scroll view around it scrolls over exactly the cells
// present. The base grid still places the children; this only decides the cell size, the
// constraint and the container's size before each placement.
#include "engine/ui/GridLayoutGroup.h"

class FlexibleGridLayoutGroup : public engine::ui::GridLayoutGroup {
public:
    enum class AxisType { FixedCount = 0, CustomSize = 1, MatchAspect = 2 };

    FlexibleGridLayoutGroup() = default;
    FlexibleGridLayoutGroup(const FlexibleGridLayoutGroup&) = default;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<FlexibleGridLayoutGroup>(*this);
    }

    AxisType columnType = AxisType::FixedCount;
    AxisType rowType = AxisType::FixedCount;
    int columnCount = 1;
    int rowCount = 1;
    float customHeight = 100.0f;
    float customWidth = 100.0f;
    float xCalculated = 0.0f;  // the cell width of the last pass
    float yCalculated = 0.0f;  // the cell height of the last pass
    bool fitInsideParentHorizontal = false;
    bool fitInsideParentVertical = false;
    bool fitContentHorizontally = false;
    bool fitContentVertically = false;

    void UpdateCellSize();

    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    void onRectTransformDimensionsChange() override;

protected:
    void onEnable() override;
};
