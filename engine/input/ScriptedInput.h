#pragma once
// An input source driven by code: tests and the autoplay queue events for a given frame
// ahead ("finger 1 down here in 2 frames, then drag over 5 frames") and every pump hands on
// the events due in that frame. Frames count pumps from this source's creation or clear().
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    void pump() override;

    // Everything below schedules for `inFrames` pumps from now (0: the next pump).
    void at(int inFrames, InputEvent event);
    void fingerDown(int64_t finger, glm::vec2 position, int inFrames = 0);
    void fingerMove(int64_t finger, glm::vec2 position, int inFrames = 0);
    void fingerUp(int64_t finger, glm::vec2 position, int inFrames = 0);
    // Down at `from` in frame `inFrames`, then evenly moved to `to` over `moveFrames` frames,
    // lifted in the frame after the last move. Returns the frame offset of the lift.
    int drag(int64_t finger, glm::vec2 from, glm::vec2 to, int moveFrames, int inFrames = 0);
    void keyDown(KeyCode key, int inFrames = 0);
    void keyUp(KeyCode key, int inFrames = 0);
    // Press and release in the same frame.
    void keyTap(KeyCode key, int inFrames = 0);
    void text(std::string utf8, int inFrames = 0);

    bool idle() const { return pending_.empty(); }
    void clear();

private:
    struct Pending {
        uint64_t frame;
        uint64_t sequence;  // events of one frame keep the order they were scheduled in
        InputEvent event;
    };
    std::vector<Pending> pending_;
    uint64_t frame_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace engine
