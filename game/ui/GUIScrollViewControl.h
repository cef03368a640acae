#pragma once
// A vertical scroll view of the old immediate-mode screens, moved by touch: a drag moves it
// at once and lets it coast, slowing by 40 a second, when the finger lifts. The drag counts
// only on the statistics screen, the one screen that had a list (GameState MenuStatistics).
#include <glm/vec2.hpp>

#include "game/ui/GUIControl.h"

namespace engine {
struct Touch;
}
class InputManager;

class GUIScrollViewControl : public GUIControl {
public:
    static constexpr float kMaxScrollStep = 50.0f;
    static constexpr float kTouchFactor = 1.5f;
    static constexpr float kDeadZone = 1.0f;
    static constexpr float kSlowing = 40.0f;  // per second

    // Listens to InputManager::Instance's touches from here on (none without one).
    GUIScrollViewControl(engine::ui::Rect designRect, KTScaleType scaleType, engine::ui::Rect viewRect,
                         glm::vec2 anchor = {0, 0});
    ~GUIScrollViewControl() override;

    engine::ui::Rect ViewRect;  // the scrolled content's rectangle
    glm::vec2 ScrollPosition{0.0f, 0.0f};
    bool Touching = false;
    float ScrollVelocity = 0.0f;

    void OnTouchBegin(const engine::Touch& touch);
    void OnTouchMoved(const engine::Touch& touch);
    void OnTouchEnded(const engine::Touch& touch);

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor) override;
    void OnDraw(const engine::ui::Rect& parentRect) override;

private:
    InputManager* m_Input = nullptr;
    int m_BeginToken = 0, m_MovedToken = 0, m_EndedToken = 0;
};
