#pragma once
// This frame's input: touch records, keys, mouse and typed text. Sources push raw events;
// beginFrame (run by the input system before any component updates) turns everything pushed
// since the last frame into the state every component reads during the frame.
//
// Rules worth knowing:
// - A finger that goes down and up within one frame shows as Began in that frame and Ended
//   in the next, so neither phase is lost; a key pressed and released within one frame
//   reads as pressed and released in that frame.
// - The mouse's left button acts as one finger (unless turned off for the editor).
// - Losing focus cancels every finger and lets go of every key and button, so nothing sticks
//   down while the game is in the background.
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static constexpr int kMaxFingers = 10;
    // Quick taps: the next touch begins within this time of the last tap's end...
    static constexpr float kMultiTapSeconds = 0.5f;
    // ...and within this share of the screen height of it; a tap moves less than that.
    static constexpr float kMultiTapDistance = 0.05f;

    static void push(const InputEvent& event);
    // dt: unscaled seconds since the last frame.
    static void beginFrame(float dt);

    static int touchCount();
    static const Touch& touch(int index);  // oldest finger first
    static const std::vector<Touch>& touches();

    // Held now, or pressed during this frame.
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool shiftHeld();
    static bool controlHeld();

    static bool getMouseButton(MouseButton button);
    static bool getMouseButtonDown(MouseButton button);
    static bool getMouseButtonUp(MouseButton button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();
    // UTF-8 text typed during this frame.
    static const std::string& inputString();

    // Focus, quit and resize events of this frame, in order (the input system hands them on).
    static const std::vector<InputEvent>& windowEvents();

    static void setMouseActsAsFinger(bool on);
    static void reset();
};

}  // namespace engine
