#pragma once
// Clips the maskable graphics below it to its rect (scroll lists, meters). Clipping is by
// rectangle, on the CPU, so it needs no stencil and nests by intersection; pointer hits
// outside the rect don't reach the clipped children either.
#include "engine/core/Component.h"
#include "engine/ui/UiDrawVersion.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class Mask : public ComponentT<Mask> {
public:
    // Whether the mask object's own graphic (its backdrop) is drawn.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) {
        if (on == showMaskGraphic_) return;
        showMaskGraphic_ = on;
        UiDrawVersion::bump();
    }

protected:
    void onEnable() override { UiDrawVersion::bump(); }
    void onDisable() override { UiDrawVersion::bump(); }

private:
    bool showMaskGraphic_ = true;
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
