#pragma once
// One pointer (a finger, or the mouse acting as one) as the UI routes it. Positions are
// screen pixels, origin bottom-left, y up (the same as touch records and canvas world space).
#include <glm/vec2.hpp>

namespace engine::ui {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};
    PointerPhase phase = PointerPhase::Down;
    int button = 0;  // 0 primary (finger, left mouse button)
};

struct PointerEventData {
    int pointerId = 0;
    int button = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};          // since the previous event of this pointer
    glm::vec2 pressPosition{0};  // where it went down
    bool dragging = false;
};

}  // namespace engine::ui
