/*
 * Turns touch records into gesture events along one of two paths, chosen on each update. One path
 * hands the frame to swipeController and raises the direction it returns. The other sums the
 * finger's movement, classifies the sum with DetectSwipe, queues the result and drains the queue
 * through OnTouchSwipe before the update ends. Its sum and tracking flag carry over from frame to
 * frame until ResetTracking.
 */
#include "game/rider/InputManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/DrawingSettings.h"
#include "game/profile/GameData.h"

InputManager::InputManager() { m_SwipeQueue.reserve(8); }

// Subscribers, thresholds and the recogniser choice are copied, while the queue, movement sum and
// double-tap state start fresh, so no half-finished pixel gesture is carried over.
InputManager::InputManager(const InputManager& other)
    : engine::ComponentT<InputManager>(),
      TouchBegin(other.TouchBegin),
      TouchMoved(other.TouchMoved),
      TouchEnded(other.TouchEnded),
      TouchTap(other.TouchTap),
      TouchDoubleTap(other.TouchDoubleTap),
      TouchSwipe(other.TouchSwipe),
      MinXSwipeDelta(other.MinXSwipeDelta),
      MinYSwipeDelta(other.MinYSwipeDelta),
      swipeController(other.swipeController),
      useSwipeMethod1(other.useSwipeMethod1) {
    m_SwipeQueue.reserve(8);
}

void InputManager::awake() { Instance = this; }

void InputManager::onDestroy() {
    // Another instance may have registered itself since, and destroying this one must not clear
    // that pointer.
    if (Instance == this) Instance = nullptr;
}

void InputManager::start() {
    // The pixel thresholds are authored for the 960-pixel-tall reference; a smaller screen
    // gets proportionally shorter swipes, a taller one keeps them.
    if (engine::Screen::height() < static_cast<int>(DrawingSettings::TargetHeight)) {
        // Both products start from the constants, not from the current fields, so a repeated call
        // would not shrink the thresholds twice.
        MinXSwipeDelta = DefaultXSwipeDelta * DrawingSettings::HeightMultiplier();
        MinYSwipeDelta = DefaultYSwipeDelta * DrawingSettings::HeightMultiplier();
    }
}

void InputManager::update() {
    if (!useSwipeMethod1) {
        const Swipe::SwipeDirection d = swipeController.HandleControls(*this);
        if (d != Swipe::SwipeDirection::None) OnTouchSwipe(d);
        return;
    }
    UpdateSwipeMethod1();
}

void InputManager::UpdateSwipeMethod1() {
    // Counted down before the touches are looked at, so the pause also elapses in frames without
    // one.
    if (m_DoubleTapCountdown > 0.0f) m_DoubleTapCountdown -= GameData::deltaTime;
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) m_FirstTouchIndex = touches.front().fingerId;
    const engine::ui::EventSystem& ui = engine::ui::EventSystem::get();

    for (const engine::Touch& touch : touches) {
        if (touch.fingerId != m_FirstTouchIndex) continue;
        if (ui.isPointerTaken(touch.fingerId)) continue;
        // A tap count of 2 can persist over several frames of one touch; the countdown keeps that
        // from raising the event in each of them.
        if (m_DoubleTapCountdown <= 0.0f && touch.tapCount >= 2) {
            m_HasDoubleTapped = true;
            OnTouchDoubleTap(touch);
            m_DoubleTapCountdown = kDoubleTapRepeatSeconds;
        }
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                OnTouchBegin(touch);
                break;
            case engine::TouchPhase::Moved:
                OnTouchMoved(touch);
                if (m_Tracking) {
                    m_PositionTrack += touch.deltaPosition;
                    const Swipe::SwipeDirection d = DetectSwipe(m_PositionTrack);
                    if (d != Swipe::SwipeDirection::None) {
                        m_SwipeQueue.push_back(d);
                        // Ends detection for this touch, so it gives at most one swipe. With
                        // thresholds of 20, moves of 12 and then 10 pixels to the right sum to 22
                        // and queue Right on the second; later movement is not added until
                        // ResetTracking.
                        m_Tracking = false;
                    }
                }
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Cancelled:
                OnTouchEnded(touch);
                if (m_Tracking) {
                    const Swipe::SwipeDirection d = DetectSwipe(m_PositionTrack);
                    if (d != Swipe::SwipeDirection::None) m_SwipeQueue.push_back(d);
                }
                ResetTracking();
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
    while (!m_SwipeQueue.empty()) OnTouchSwipe(GetSwipeData());
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return Swipe::SwipeDirection::None;
    const Swipe::SwipeDirection d = m_SwipeQueue.front();
    // The entry is gone before its handlers run, so a handler may call ClearSwipeData without
    // upsetting the loop that drains the queue.
    m_SwipeQueue.erase(m_SwipeQueue.begin());
    return d;
}

bool InputManager::HasDoubleTapped() {
    const bool was = m_HasDoubleTapped;
    m_HasDoubleTapped = false;
    return was;
}

void InputManager::ResetTracking() {
    m_PositionTrack = glm::vec2(0.0f);
    m_Tracking = true;
}

Swipe::SwipeDirection InputManager::DetectSwipe(const glm::vec2& p) const {
    // Whole pixels, as the platform reports them.
    const int ax = static_cast<int>(std::fabs(p.x));
    const int ay = static_cast<int>(std::fabs(p.y));
    // Only the longer axis is judged, and a tie counts as vertical: with thresholds of 20, (25,
    // 25) gives Up. Fractions are already dropped and the comparison is strict, so 20.9 pixels
    // fail a threshold of 20 and 21 pass.
    if (ax > ay) {
        if (static_cast<float>(ax) > MinXSwipeDelta) return p.x > 0.0f ? Swipe::SwipeDirection::Right : Swipe::SwipeDirection::Left;
        return Swipe::SwipeDirection::None;
    }
    if (static_cast<float>(ay) > MinYSwipeDelta) return p.y > 0.0f ? Swipe::SwipeDirection::Up : Swipe::SwipeDirection::Down;
    return Swipe::SwipeDirection::None;
}
