#pragma once
// A counter that moves whenever something a canvas draws may look different: a graphic's
// geometry, colour or tint, a rect's size or place, a group's alpha, a mask, what is shown.
// The batcher keeps last frame's batches while it stands still and no drawn transform moved
// (tweens and effects that move a Transform directly are seen through its world version).
#include <cstdint>

namespace engine::ui {

class UiDrawVersion {
public:
    static uint64_t current() { return counter_; }
    static void bump() { ++counter_; }

private:
    static inline uint64_t counter_ = 1;
};

}  // namespace engine::ui
