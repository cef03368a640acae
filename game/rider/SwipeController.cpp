/*
 * Turns the first touch of a frame into a swipe or a tap. A press stores a record in currentSwipe,
 * later movement of the same finger updates its end point, and the record is dropped on a swipe,
 * on a lift or when the UI holds the finger. Swipes leave through the return value, taps through
 * the InputManager.
 */
#include "game/rider/SwipeController.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/rider/InputManager.h"

float SwipeController::WorldDistance(const glm::vec3& screenA, const glm::vec3& screenB) {
    if (engine::Camera* camera = engine::Camera::main()) {
        const glm::vec3 a = camera->screenToWorldPoint({screenA.x, screenA.y, kMeasureDepth});
        const glm::vec3 b = camera->screenToWorldPoint({screenB.x, screenB.y, kMeasureDepth});
        return glm::distance(a, b);
    }
    // What the run camera would measure: the screen's height spans this much at the depth.
    const float span = 2.0f * kMeasureDepth * std::tan(glm::radians(kFallbackFieldOfView) * 0.5f);
    // The guard avoids dividing by zero. At a height of 1000 pixels, span is about 1.657, so the
    // minimum swipe of 0.1 is about 60 pixels.
    const float height = static_cast<float>(engine::Screen::height() > 0 ? engine::Screen::height() : 1);
    return glm::distance(glm::vec2(screenA), glm::vec2(screenB)) * span / height;
}

Swipe::SwipeDirection SwipeController::HandleControls(InputManager& input) {
    using Dir = Swipe::SwipeDirection;
    if (engine::Input::touchCount() == 0) return Dir::None;
    const engine::Touch& touch = engine::Input::touch(0);
    // A press that began on a button or panel is the UI's, not a gesture.
    if (engine::ui::EventSystem::get().isPointerTaken(touch.fingerId)) {
        // Without the record, a later move or lift of this finger gives neither swipe nor tap.
        if (currentSwipe && currentSwipe->fingerId == touch.fingerId) currentSwipe.reset();
        return Dir::None;
    }
    const float now = engine::Time::time();
    const glm::vec3 position(touch.position.x, touch.position.y, 0.0f);

    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            Swipe swipe;
            swipe.swipeStart = position;
            swipe.swipeStartTime = now;
            swipe.fingerId = touch.fingerId;
            currentSwipe = swipe;
            return Dir::None;
        }
        case engine::TouchPhase::Stationary:
            return Dir::None;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            break;
    }
    // A finger that became the first one after another lifted is measured from nothing.
    if (!currentSwipe || currentSwipe->fingerId != touch.fingerId) return Dir::None;
    currentSwipe->swipeEndTime = now;
    currentSwipe->swipeEnd = position;

    const bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
    if (WorldDistance(currentSwipe->swipeStart, currentSwipe->swipeEnd) >= Swipe::minSwipeDistance) {
        const float dx = currentSwipe->swipeEnd.x - currentSwipe->swipeStart.x;
        const float dy = currentSwipe->swipeEnd.y - currentSwipe->swipeStart.y;
        // Emptying the record here, once dx and dy are copied out, makes the rest of this touch
        // count for nothing: no second swipe and no tap on lifting.
        currentSwipe.reset();
        // Equal lengths count as vertical: dx 50 and dy 50 give Up.
        if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? Dir::Right : Dir::Left;
        if (dy > 0.0f) return Dir::Up;
        if (dy < 0.0f) return Dir::Down;
        return Dir::None;
    }
    // A cancelled touch drops its record below but raises no tap.
    if (touch.phase == engine::TouchPhase::Ended) {
        input.OnTouchTap(touch);
        // Tested before tapTime moves on. Taps ending at 1.0, 1.2 and 1.4 raise a double tap on
        // both the second and the third.
        if (now < tapTime + doubleTapTime) input.OnTouchDoubleTap(touch);
        tapTime = now;
    }
    if (lifted) currentSwipe.reset();
    return Dir::None;
}
