/*
 * Keeps events stamped with an absolute pump number and pushes the due ones into Input at each
 * pump. The helpers all schedule through at, which turns a frame offset into that number; drag and
 * keyTap are built from the simpler helpers.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void ScriptedInput::pump() {
    // The due events are put back in the order they were scheduled by their sequence numbers,
    // so a plain partition will do: a stable one takes a heap buffer on every pump.
    auto due = std::partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.frame <= frame_; });
    std::sort(pending_.begin(), due, [](const Pending& a, const Pending& b) { return a.sequence < b.sequence; });
    for (auto it = pending_.begin(); it != due; ++it) Input::push(it->event);
    pending_.erase(pending_.begin(), due);
    // Advanced after the push, so an offset of 0 given from now on means the next pump.
    ++frame_;
}

void ScriptedInput::at(int inFrames, InputEvent event) {
    // With frame_ at 7, an offset of 2 gives frame 9, which the third pump from now hands on.
    // Negative offsets count as 0.
    pending_.push_back({frame_ + uint64_t(std::max(inFrames, 0)), sequence_++, std::move(event)});
}

void ScriptedInput::fingerDown(int64_t finger, glm::vec2 position, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::FingerDown;
    e.source = finger;
    e.position = position;
    at(inFrames, e);
}

void ScriptedInput::fingerMove(int64_t finger, glm::vec2 position, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::FingerMove;
    e.source = finger;
    e.position = position;
    at(inFrames, e);
}

void ScriptedInput::fingerUp(int64_t finger, glm::vec2 position, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::FingerUp;
    e.source = finger;
    e.position = position;
    at(inFrames, e);
}

int ScriptedInput::drag(int64_t finger, glm::vec2 from, glm::vec2 to, int moveFrames, int inFrames) {
    // With moveFrames 4 and inFrames 2: down in 2, moves in 3 to 6, lift in 7, which is returned.
    // At least one move keeps the division below valid.
    moveFrames = std::max(moveFrames, 1);
    fingerDown(finger, from, inFrames);
    for (int i = 1; i <= moveFrames; ++i)
        fingerMove(finger, from + (to - from) * (float(i) / float(moveFrames)), inFrames + i);
    fingerUp(finger, to, inFrames + moveFrames + 1);
    return inFrames + moveFrames + 1;
}

void ScriptedInput::keyDown(KeyCode key, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    at(inFrames, e);
}

void ScriptedInput::keyUp(KeyCode key, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    at(inFrames, e);
}

void ScriptedInput::keyTap(KeyCode key, int inFrames) {
    // Scheduled first, so its lower sequence number puts it first; an up before its down would be
    // ignored and leave the key held.
    keyDown(key, inFrames);
    keyUp(key, inFrames);
}

void ScriptedInput::text(std::string utf8, int inFrames) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(utf8);
    at(inFrames, e);
}

void ScriptedInput::clear() {
    // sequence_ may run on, since only the order of its values counts.
    pending_.clear();
    frame_ = 0;
}

}  // namespace engine
