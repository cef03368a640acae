#pragma once
// Base of the layout groups: padding, child alignment, the list of children it lays out and
// the sizes it reports to its own parent. Subclasses compute the sizes and place children.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void setPadding(RectOffset p) { setProperty(padding_, p); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { setProperty(childAlignment_, a); }

    // Collects the children to lay out: active, with a rect, not ignoring layout.
    void calculateLayoutInputHorizontal() override;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // Called by the layout pass, before the horizontal placement, when the group's rect has
    // a different size than at the last pass (and at the first). The base does nothing: the
    // pass that follows lays the children out for the new size anyway.
    virtual void onRectTransformDimensionsChange() {}
    // The layout pass's check: calls onRectTransformDimensionsChange on a change of size.
    void noteDimensions();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void onEnable() override { LayoutRebuilder::markForRebuild(*this); }
    void onDisable() override { LayoutRebuilder::markForRebuild(*this); }
    // Sets a setting the layout depends on; a change lays the group out again.
    template <typename T>
    void setProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        LayoutRebuilder::markForRebuild(*this);
    }

    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Offset from the start edge (left or top) that aligns content of this size.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void setChildAlongAxis(RectTransform& child, int axis, float pos) const;
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    glm::vec2 totalMin_{0}, totalPreferred_{0}, totalFlexible_{0};
    glm::vec2 lastSize_{-1.0f};
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
