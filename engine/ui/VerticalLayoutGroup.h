/*
 * Passes true to the shared base class and forwards each layout pass to it with an axis number, 0
 * for horizontal and 1 for vertical.
 */
#pragma once
// Children stacked top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }

    void calculateLayoutInputHorizontal() override {
        // This base step runs only here, before axis 0 is calculated; the vertical pass does not
        // repeat it.
        LayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0);
    }
    void calculateLayoutInputVertical() override { calcAlongAxis(1); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }
};

}  // namespace engine::ui
