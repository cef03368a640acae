/*
 * Turns touch events into the vertical offset of an ImGui child window. The touch handlers set the
 * velocity and move the offset, the update limits the offset and runs the coasting, and the draw
 * pass gives it to ImGui and reads the window's scroll back. Each update has to come before its
 * draw, which uses the DrawRect computed there.
 */
#include "game/ui/GUIScrollViewControl.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

#include "engine/input/Touch.h"
#include "game/profile/GameData.h"
#include "game/rider/InputManager.h"

using engine::ui::Rect;

GUIScrollViewControl::GUIScrollViewControl(Rect designRect, KTScaleType scaleType, Rect viewRect, glm::vec2 anchor)
    : GUIControl(designRect, scaleType, anchor), ViewRect(viewRect) {
    m_Input = InputManager::Instance;
    if (!m_Input) return;
    m_BeginToken = m_Input->TouchBegin.Add([this](InputManager&, const engine::Touch& t) { OnTouchBegin(t); });
    m_MovedToken = m_Input->TouchMoved.Add([this](InputManager&, const engine::Touch& t) { OnTouchMoved(t); });
    m_EndedToken = m_Input->TouchEnded.Add([this](InputManager&, const engine::Touch& t) { OnTouchEnded(t); });
}

GUIScrollViewControl::~GUIScrollViewControl() {
    // The input may have gone with its scene before the screen that held this view.
    if (!m_Input || InputManager::Instance != m_Input) return;
    // The listeners capture this view, so they have to go before it does. The stored pointer is
    // only used once it matches the current instance.
    m_Input->TouchBegin.Remove(m_BeginToken);
    m_Input->TouchMoved.Remove(m_MovedToken);
    m_Input->TouchEnded.Remove(m_EndedToken);
}

void GUIScrollViewControl::OnTouchBegin(const engine::Touch&) {
    Touching = true;
    ScrollVelocity = 0.0f;
}

void GUIScrollViewControl::OnTouchMoved(const engine::Touch& touch) {
    if (GameData::GameState != GameState::MenuStatistics) return;
    Touching = true;
    // The finger's movement per game frame; a record with no time of its own counts as is.
    const float perFrame = touch.deltaTime > 0.0f ? GameData::deltaTime / touch.deltaTime : 1.0f;
    // A move of 20 over half a game frame counts as 40, times 1.5 is 60, and is held to 50.
    ScrollVelocity = std::clamp(touch.deltaPosition.y * perFrame * kTouchFactor, -kMaxScrollStep, kMaxScrollStep);
    ScrollPosition.y += ScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(const engine::Touch&) {
    if (GameData::GameState != GameState::MenuStatistics) return;
    Touching = false;
}

void GUIScrollViewControl::OnUpdate(const Rect& parentRect, glm::vec2 anchor) {
    DrawRect = Place(ControlRect, parentRect, anchor);
    ScrollPosition.x = 0.0f;
    const float limit = ViewRect.size.y - DrawRect.size.y;
    // Content shorter than the view makes the limit negative; raising it to 0 keeps the clamp's
    // bounds in order. NaN needs its own test because a clamp lets it through.
    ScrollPosition.y = std::isnan(ScrollPosition.y) ? 0.0f : std::clamp(ScrollPosition.y, 0.0f, std::max(limit, 0.0f));
    if (std::abs(ScrollVelocity) <= kDeadZone) ScrollVelocity = 0.0f;
    if (!Touching && ScrollVelocity != 0.0f) {
        // At 60 frames a second this takes about 0.67 off per frame, so a velocity of 10 drops
        // below the dead zone and stops after 14 frames.
        const float slow = kSlowing * GameData::deltaTime;
        if (ScrollVelocity > 0.0f) {
            ScrollVelocity -= slow;
            if (ScrollVelocity < kDeadZone) ScrollVelocity = 0.0f;
        } else {
            ScrollVelocity += slow;
            if (ScrollVelocity > -kDeadZone) ScrollVelocity = 0.0f;
        }
        ScrollPosition.y += ScrollVelocity;
    }
    UpdateChildren(DrawRect);
}

void GUIScrollViewControl::OnDraw(const Rect& parentRect) {
    (void)parentRect;
    ImGui::SetCursorScreenPos({DrawRect.min.x + DrawOffset.x, DrawRect.min.y + DrawOffset.y});
    // Every view names its child window "scroll"; the pointer keeps their ImGui ids apart.
    ImGui::PushID(this);
    ImGui::BeginChild("scroll", {DrawRect.size.x, DrawRect.size.y}, false, ImGuiWindowFlags_NoScrollbar);
    ImGui::SetScrollY(ScrollPosition.y);
    // What it holds is laid out in the content's rectangle; the GUI places it by the scroll.
    ImGui::Dummy({ViewRect.size.x, ViewRect.size.y});
    // Put back after the children, so that later drawing is not shifted by this view's scroll.
    const glm::vec2 saved = DrawOffset;
    DrawOffset = saved + glm::vec2(0.0f, -ImGui::GetScrollY());
    DrawChildren(ViewRect);
    DrawOffset = saved;
    ScrollPosition.y = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::PopID();
}
