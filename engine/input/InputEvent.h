#pragma once
// A raw event as a source delivers it (SDL, a test script, the autoplay). Input turns the
// events of one frame into that frame's touch records and key states.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Type {
        FingerDown, FingerMove, FingerUp, FingerCancel,
        KeyDown, KeyUp,
        MouseButtonDown, MouseButtonUp, MouseMove, MouseWheel,
        Text,
        FocusGained, FocusLost,
        Quit,
        Resize,
    };
    Type type = Type::Quit;
    // Fingers: the source's own id for the contact (SDL finger id, or any number a script
    // picks); Input maps it to a small fingerId.
    int64_t source = 0;
    glm::vec2 position{0};  // pixels, origin bottom left; wheel: the scroll amount; resize: size
    KeyCode key = KeyCode::None;
    MouseButton button = MouseButton::Left;
    float pressure = 1;
    std::string text;
};

}  // namespace engine
