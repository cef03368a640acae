#pragma once
// Children in one row or one column: spacing between them, optional control of their sizes
// (from their preferred sizes) and optional expansion into the free space.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { setProperty(spacing_, s); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandWidth(bool on) { setProperty(forceExpand_[0], on); }
    void setChildForceExpandHeight(bool on) { setProperty(forceExpand_[1], on); }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlWidth(bool on) { setProperty(control_[0], on); }
    void setChildControlHeight(bool on) { setProperty(control_[1], on); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);

private:
    void childSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {false, false};
};

}  // namespace engine::ui
