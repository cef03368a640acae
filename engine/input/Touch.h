#pragma once
// One finger in one frame, as the game's touch code reads it. Positions are screen pixels
// with the origin at the bottom left (y grows upwards); the mouse acts as one finger.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 rawPosition{0};
    glm::vec2 deltaPosition{0};  // since this finger's last record
    float deltaTime = 0;         // seconds since this finger's position last changed
    int tapCount = 1;            // quick successive taps at about the same place
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1;
    float maximumPossiblePressure = 1;
    float radius = 0;
    float radiusVariance = 0;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
};

}  // namespace engine
