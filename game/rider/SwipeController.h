#pragma once
// The default swipe recogniser: measures a finger's whole movement from its press, in world
// units at a depth of 2 in front of the main camera, and gives one swipe per touch as soon
// as the finger has moved far enough; a touch that lifts without moving that far is a tap,
// and a tap ending within doubleTapTime of the previous one is also a double tap.
#include <limits>
#include <optional>

#include "game/rider/Swipe.h"

class InputManager;

class SwipeController {
public:
    static constexpr float doubleTapTime = 0.3f;  // seconds between two tap ends
    static constexpr float kMeasureDepth = 2.0f;  // world units in front of the camera
    // The run camera's field of view, for measuring when a scene has no main camera.
    static constexpr float kFallbackFieldOfView = 45.0f;

    std::optional<Swipe> currentSwipe;  // the touch in progress; empty once it has swiped
    // Engine time of the last tap. No tap yet reads as long ago, so the first tap of the
    // game is never a double tap, however early it comes.
    float tapTime = -std::numeric_limits<float>::infinity();

    // One frame: raises taps and double taps through `input`, returns a swipe or None.
    Swipe::SwipeDirection HandleControls(InputManager& input);

    // World distance between two screen points at kMeasureDepth.
    static float WorldDistance(const glm::vec3& screenA, const glm::vec3& screenB);
};
