#pragma once
// A button of the old immediate-mode screens. Switched on, it grows in from nothing with a
// bounce; a pulsing one breathes between 85 % and full size instead. A click calls its
// function; the mouse over it sets GUIControl::IsMouseOverLink.
#include <functional>
#include <string>

#include "game/ui/GUIControl.h"
#include "game/ui/GUIStyle.h"

using GUIButtonFunction = std::function<void()>;

class GUIButtonControl : public GUIControl {
public:
    static constexpr float kPulseRate = 0.3f;     // scale per second
    static constexpr float kPulseLow = 0.85f;
    static constexpr float kBounceGain = 0.4f;    // velocity added each update
    static constexpr float kBounceReturn = -0.5f; // velocity kept, reversed, at full size

    GUIButtonControl(engine::ui::Rect designRect, KTScaleType scaleType, std::string text, GUIStyle style,
                     GUIButtonFunction onClick, glm::vec2 anchor = {0, 0});

    GUIStyle Style;
    std::string Text;
    GUIButtonFunction OnClick;
    bool Animated = true;
    float CurrentScale = 1.0f;
    float BounceVelocity = 1.0f;
    bool Pulsing = false;
    int PulseDirection = 1;

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor) override;
    void OnDraw(const engine::ui::Rect& parentRect) override;

    // The rectangle drawn: the draw rectangle scaled by CurrentScale about its centre.
    engine::ui::Rect ScaledRect() const;

protected:
    void OnActivated() override;
};
