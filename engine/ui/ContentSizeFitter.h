#pragma once
// Sizes its own rect to what its layout sources ask for (a list container grown to its rows,
// a label to its text), keeping the anchors.
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class ContentSizeFitter : public ComponentT<ContentSizeFitter>, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void setHorizontalFit(FitMode m) { setFit(0, m); }
    void setVerticalFit(FitMode m) { setFit(1, m); }

    // Read the sizes the last layout pass computed; LayoutRebuilder::rebuild computes them.
    void setLayoutHorizontal() override { fitAxis(0); }
    void setLayoutVertical() override { fitAxis(1); }
    bool isSelfController() const override { return true; }

protected:
    void onEnable() override { LayoutRebuilder::markForRebuild(*this); }
    void onDisable() override { LayoutRebuilder::markForRebuild(*this); }

private:
    void setFit(int axis, FitMode m) {
        if (fit_[axis] == m) return;
        fit_[axis] = m;
        LayoutRebuilder::markForRebuild(*this);
    }
    void fitAxis(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
