/*
 * Keeps process-wide scale factors and a fade texture made on demand. The factors are 1 until
 * DetectDimensions has run with a usable size, and again after Reset.
 */
#include "game/foundation/DrawingSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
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
    // The smaller factor lets scaled content fit both ways: 1080 x 1920 gives 1.6875 and 2, so
    // 1.6875 is kept.
    _ScaleMultiplier = _WidthMultiplier < _HeightMultiplier ? _WidthMultiplier : _HeightMultiplier;
}

void DrawingSettings::Reset() {
    _ScaleMultiplier = _WidthMultiplier = _HeightMultiplier = 1.0f;
    s_ScaleType = KTScaleType::Height;
    // FadeTexture makes it again on the next call; whoever holds a shared_ptr copy keeps the old
    // texture.
    _FadeTexture.reset();
}

const std::shared_ptr<engine::Texture>& DrawingSettings::FadeTexture() {
    if (!_FadeTexture) {
        engine::Image pixel(1, 1);
        // 0.65 * 255 is 165.75, which rounds to an alpha byte of 166.
        pixel.set(0, 0, glm::u8vec4(0, 0, 0, uint8_t(std::lround(_FadeTextureAlpha * 255.0f))));
        _FadeTexture = engine::Texture::fromImage(std::move(pixel), "FadeTexture");
    }
    return _FadeTexture;
}

void DrawingSettings::DetectDimensions() { DetectDimensions(engine::Screen::width(), engine::Screen::height()); }
