/*
 * Writes a constant scale, worked out from the real and the manual height, into the Canvas on the
 * same object.
 */
#include "engine/ui/UiRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void UiRoot::setManualHeight(int pixels) {
    manualHeight_ = pixels < 1 ? 1 : pixels;
    apply();
}

float UiRoot::pixelSizeAdjustment() const { return float(manualHeight_) / float(Screen::height()); }

void UiRoot::apply() {
    auto* canvas = gameObject().getComponent<Canvas>();
    if (!canvas) return;
    canvas->setScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    // The inverse of pixelSizeAdjustment(): a 1920-pixel screen with manual height 960 gives 2
    // here and 0.5 there.
    canvas->setConstantScale(float(Screen::height()) / float(manualHeight_));
}

}  // namespace engine::ui
