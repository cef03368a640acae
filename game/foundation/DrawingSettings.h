#pragma once
// Screen scale factors against the 640 x 960 portrait reference the UI and the touch
// thresholds are authored at.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

enum class KTScaleType { Width = 0, Height = 1, Both = 2, NoScale = 3 };

class DrawingSettings {
public:
    static constexpr float TargetWidth = 640.0f;
    static constexpr float TargetHeight = 960.0f;
    static constexpr float _FadeTextureAlpha = 0.65f;

    static float ScaleMultiplier() { return _ScaleMultiplier; }
    static float WidthMultiplier() { return _WidthMultiplier; }
    static float HeightMultiplier() { return _HeightMultiplier; }
    static KTScaleType ScaleType() { return s_ScaleType; }
    static void SetScaleType(KTScaleType type) { s_ScaleType = type; }
    static bool IsSD() { return false; }

    // Scale factors for a screen of the given size in pixels; ScaleMultiplier is the
    // smaller of the two. A size of 0 or less (no window yet) keeps the factors at 1.
    static void DetectDimensions(int screenWidth, int screenHeight);
    // The same for the engine's screen.
    static void DetectDimensions();

    // The colour of the fade texture's one pixel: black at _FadeTextureAlpha.
    static glm::vec4 FadeTextureColour() { return glm::vec4(0.0f, 0.0f, 0.0f, _FadeTextureAlpha); }
    // A 1 x 1 texture of that colour, made on first use.
    static const std::shared_ptr<engine::Texture>& FadeTexture();

    static void Reset();

private:
    static inline float _ScaleMultiplier = 1.0f;
    static inline float _WidthMultiplier = 1.0f;
    static inline float _HeightMultiplier = 1.0f;
    static inline KTScaleType s_ScaleType = KTScaleType::Height;
    static inline std::shared_ptr<engine::Texture> _FadeTexture;
};
