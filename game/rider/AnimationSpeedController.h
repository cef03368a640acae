#pragma once
// One in the game scene: each frame it tells every registered AnimationSpeed what the game's
// speed is now, first matching case only: the pause, the end of a pause, a change of the
// rider's time multiplier, and the tutorial's slow-down while the tutorial is not done.
#include <vector>

#include "engine/core/Component.h"

class AnimationSpeed;

class AnimationSpeedController : public engine::ComponentT<AnimationSpeedController> {
public:
    static inline std::vector<AnimationSpeed*> AnimationPauseList;  // in registration order

    bool paused = false;
    float currentSpeed = 1.0f;

    static void Reset() { AnimationPauseList.clear(); }

protected:
    void update() override;
};
