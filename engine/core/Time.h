#pragma once
// The frame clock. The engine sets it at the start of each frame; everything reads it here.
#include <cstdint>

namespace engine {

class Time {
public:
    // A long stall (a debugger, a slow load) is cut to this, so a run can't leap a third of the
    // street in one frame.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Wall-clock seconds since the process started, whatever frames were run.
    static double realtimeSinceStartup();
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static uint64_t frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool inFrame() { return inFrame_; }

    static void reset();

private:
    friend class Engine;
    static void beginFrame(float rawDt);

    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
    static inline bool inFrame_ = false;
};

}  // namespace engine
