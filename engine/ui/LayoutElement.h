/*
 * Keeps optional layout sizes for one object and asks for a new layout whenever they change. All
 * setters go through set, which ignores an equal value and otherwise stores it and marks the
 * object for rebuild. The getters hand the raw numbers to whatever reads it as a LayoutSource,
 * negative ones included.
 */
#pragma once
// Overrides the sizes a layout group reads for this object, or takes it out of the layout.
#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class LayoutElement : public ComponentT<LayoutElement>, public LayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on) { set(ignoreLayout_, on); }
    // Negative: not set.
    void setMinWidth(float v) { set(minWidth_, v); }
    void setMinHeight(float v) { set(minHeight_, v); }
    void setPreferredWidth(float v) { set(preferredWidth_, v); }
    void setPreferredHeight(float v) { set(preferredHeight_, v); }
    void setFlexibleWidth(float v) { set(flexibleWidth_, v); }
    void setFlexibleHeight(float v) { set(flexibleHeight_, v); }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return 1; }

protected:
    // Switching the component on or off changes which sizes count without touching a field, so set
    // wouldn't notice it.
    void onEnable() override { LayoutRebuilder::markForRebuild(*this); }
    void onDisable() override { LayoutRebuilder::markForRebuild(*this); }

private:
    template <typename T>
    void set(T& field, T value) {
        // Writing the same value repeatedly, say 50 over 50 each frame, costs no rebuild.
        if (field == value) return;
        field = value;
        LayoutRebuilder::markForRebuild(*this);
    }

    bool ignoreLayout_ = false;
    // Starts as not set; zero is a real value and would ask for a size of 0.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
