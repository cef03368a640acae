#include "game/foundation/DrawingSettings.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

void DrawingSettings::DetectDimensions(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        // A zero factor would turn every swipe threshold into zero; keep the reference.
        engine::Log::warning("DrawingSettings: screen size " + std::to_string(screenWidth) + " x " +
                             std::to_string(screenHeight) + " is not usable; keeping scale 1");
        _WidthMultiplier = _HeightMultiplier = _ScaleMultiplier = 1.0f;
        return;
    }
    _WidthMultiplier = float(screenWidth) / TargetWidth;
    _HeightMultiplier = float(screenHeight) / TargetHeight;
    _ScaleMultiplier = _WidthMultiplier < _HeightMultiplier ? _WidthMultiplier : _HeightMultiplier;
}

void DrawingSettings::Reset() {
    _ScaleMultiplier = _WidthMultiplier = _HeightMultiplier = 1.0f;
    s_ScaleType = KTScaleType::Height;
}

void DrawingSettings::DetectDimensions() { DetectDimensions(engine::Screen::width(), engine::Screen::height()); }
