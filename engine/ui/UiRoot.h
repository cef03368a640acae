#pragma once
// Scales a canvas as if the screen were a fixed number of pixels high (the manual height),
// whatever its real height: one unit of the canvas is Screen::height / manualHeight pixels.
// Put it on the canvas's object; it takes over the canvas's scaling while enabled.
#include "engine/core/Component.h"

namespace engine::ui {

class UiRoot : public ComponentT<UiRoot> {
public:
    int manualHeight() const { return manualHeight_; }
    // At least 1.
    void setManualHeight(int pixels);
    // The height in canvas units the screen shows (the manual height).
    int activeHeight() const { return manualHeight_; }
    // Canvas units per screen pixel.
    float pixelSizeAdjustment() const;
    // Applies the scale to the canvas now (also done every frame).
    void apply();

protected:
    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void update() override { apply(); }

private:
    int manualHeight_ = 960;
};

}  // namespace engine::ui
