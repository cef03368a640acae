#pragma once
// The game's touch input: turns the frame's touch records into swipes in four directions,
// taps and double taps, and the raw begin, move and end of a touch. One in the game scene.
//
// Two recognisers; useSwipeMethod1 picks one each frame:
// - false (default): SwipeController, the whole displacement in world units; swipes, taps
//   and double taps;
// - true: the tracked finger's per-frame movement summed in pixels against MinXSwipeDelta
//   and MinYSwipeDelta, swipes queued and raised in order; begin, move and end events and
//   double taps from the platform's tap count; never taps.
// Only the first touch record of a frame counts; a touch that the UI took is no gesture.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "game/rider/GestureEvent.h"
#include "game/rider/Swipe.h"
#include "game/rider/SwipeController.h"

class InputManager;

using TouchBeginEventHandler = GestureEvent<InputManager&, const engine::Touch&>::Handler;
using TouchMovedEventHandler = GestureEvent<InputManager&, const engine::Touch&>::Handler;
using TouchEndedEventHandler = GestureEvent<InputManager&, const engine::Touch&>::Handler;
using TouchTapEventHandler = GestureEvent<InputManager&, const engine::Touch&>::Handler;
using TouchDoubleTapEventHandler = GestureEvent<InputManager&, const engine::Touch&>::Handler;
using TouchSwipeEventHandler = GestureEvent<InputManager&, Swipe::SwipeDirection>::Handler;

class InputManager : public engine::ComponentT<InputManager> {
public:
    using TouchEvent = GestureEvent<InputManager&, const engine::Touch&>;
    using SwipeEvent = GestureEvent<InputManager&, Swipe::SwipeDirection>;

    static constexpr float DefaultXSwipeDelta = 30.0f;  // pixels at the 960-pixel reference height
    static constexpr float DefaultYSwipeDelta = 20.0f;
    static constexpr float kDoubleTapRepeatSeconds = 0.5f;

    static inline InputManager* Instance = nullptr;

    TouchEvent TouchBegin, TouchMoved, TouchEnded, TouchTap, TouchDoubleTap;
    SwipeEvent TouchSwipe;  // never raised with None

    float MinXSwipeDelta = 20.0f;  // pixels; scaled down at start on screens under 960 tall
    float MinYSwipeDelta = 20.0f;
    SwipeController swipeController;
    bool useSwipeMethod1 = false;

    InputManager();
    InputManager(const InputManager& other);

    // Oldest queued swipe of the pixel recogniser, or None.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    // Whether the pixel recogniser saw a double tap since the last ask.
    bool HasDoubleTapped();
    void ResetTracking();
    // The pixel recogniser's classification of an accumulated movement.
    Swipe::SwipeDirection DetectSwipe(const glm::vec2& swipePositionData) const;

    // Each raises its event with this component as the sender.
    virtual void OnTouchBegin(const engine::Touch& touch) { TouchBegin.Raise(*this, touch); }
    virtual void OnTouchMoved(const engine::Touch& touch) { TouchMoved.Raise(*this, touch); }
    virtual void OnTouchEnded(const engine::Touch& touch) { TouchEnded.Raise(*this, touch); }
    virtual void OnTouchSwipe(Swipe::SwipeDirection direction) { TouchSwipe.Raise(*this, direction); }
    virtual void OnTouchTap(const engine::Touch& touch) { TouchTap.Raise(*this, touch); }
    virtual void OnTouchDoubleTap(const engine::Touch& touch) { TouchDoubleTap.Raise(*this, touch); }

    const glm::vec2& PositionTrack() const { return m_PositionTrack; }
    bool Tracking() const { return m_Tracking; }

    static void Reset() { Instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void UpdateSwipeMethod1();

    std::vector<Swipe::SwipeDirection> m_SwipeQueue;  // oldest first
    glm::vec2 m_PositionTrack{0.0f};
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0.0f;
    int m_FirstTouchIndex = 0;
};
