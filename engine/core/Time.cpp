/*
 * Advances game time and unscaled time side by side, one frame at a time, while
 * realtimeSinceStartup reads a steady clock that neither affects.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Time::beginFrame(float rawDt) {
    // A negative step becomes 0. A 2 s stall adds 1/3 s to unscaledTime_ and, at a timeScale_ of
    // 0.5, 1/6 s to time_.
    unscaledDeltaTime_ = std::clamp(rawDt, 0.0f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    targetFrameRate_ = 60;
    inFrame_ = false;
}

}  // namespace engine
