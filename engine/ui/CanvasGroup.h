#pragma once
// Fades and locks a whole panel: its alpha multiplies every graphic below it, and it can make
// the panel's controls ignore pointers (a screen sliding out) or let hits pass through it.
#include "engine/core/Component.h"
#include "engine/ui/UiDrawVersion.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class CanvasGroup : public ComponentT<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) {
        a = a < 0 ? 0 : (a > 1 ? 1 : a);
        if (a == alpha_) return;
        alpha_ = a;
        UiDrawVersion::bump();
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

protected:
    void onEnable() override { UiDrawVersion::bump(); }
    void onDisable() override { UiDrawVersion::bump(); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
