/*
 * Binds the shared row-or-column code to a row, with axis 0 running along the children and axis 1
 * across them.
 */
#pragma once
// Children side by side, left to right.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }

    // Has to run before the other three passes: the base call rebuilds the child list that they
    // all reuse.
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }
};

}  // namespace engine::ui
