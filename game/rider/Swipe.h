#pragma once
// One touch seen by the default swipe recogniser, from its press to its swipe. Points are
// screen pixels with z 0.
#include <glm/vec3.hpp>

class Swipe {
public:
    // Up: towards the top of the screen (screen y grows upwards); Right: towards the right
    // edge. The numbers are compared by saved tutorial steps: never renumber.
    enum class SwipeDirection : int { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

    // World units at a depth of 2 in front of the main camera, so the swipe length a finger
    // needs is the same share of the screen on every screen size.
    static constexpr float minSwipeDistance = 0.1f;

    glm::vec3 swipeStart{0.0f};
    glm::vec3 swipeEnd{0.0f};
    float swipeStartTime = 0.0f;  // engine time
    float swipeEndTime = 0.0f;
    int fingerId = 0;  // the finger that pressed; other fingers' records are not this swipe's
};
