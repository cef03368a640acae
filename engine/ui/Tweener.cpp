/*
 * Drives a tween from start to end: play() rewinds the state and enables the component, update()
 * uses up the delay and then advances the raw factor, and finish() disables it and runs the
 * callbacks. sample() eases the raw factor before onUpdate() sees it, so subclasses get an already
 * shaped value.
 */
#include "engine/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine::ui {

// Copies the settings only: the clone starts at factor 0, without the onFinished listeners or
// waiting callbacks.
Tweener::Tweener(const Tweener& other)
    : Component(other),
      method_(other.method_),
      duration_(other.duration_),
      delay_(other.delay_),
      ignoreTimeScale_(other.ignoreTimeScale_) {}

float Tweener::ease(Method method, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (method) {
        case Method::Linear: return t;
        case Method::EaseIn: return 1.0f - std::sin(0.5f * pi * (1.0f - t));
        case Method::EaseOut: return std::sin(0.5f * pi * t);
        case Method::EaseInOut: return t - std::sin(2.0f * pi * t) / (2.0f * pi);
    }
    return t;
}

void Tweener::sample(float factor, bool finished) { onUpdate(ease(method_, factor), finished); }

void Tweener::play() {
    factor_ = 0.0f;
    delayLeft_ = delay_;
    finished_ = false;
    setEnabled(true);
    if (duration_ <= 0.0f && delay_ <= 0.0f) {
        factor_ = 1.0f;
        sample(1.0f, true);
        finish();
    }
}

void Tweener::update() {
    if (finished_) return;
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time beyond the delay counts as movement: 0.01 s left and a 0.03 s frame give 0.02 s of
        // tweening.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    factor_ = duration_ > 0.0f ? factor_ + dt / duration_ : 1.0f;
    if (factor_ >= 1.0f) {
        factor_ = 1.0f;
        sample(1.0f, true);
        finish();
    } else {
        sample(factor_, false);
    }
}

void Tweener::finish() {
    finished_ = true;
    // Disabled before the callbacks run, so that one calling play() leaves the tween enabled.
    setEnabled(false);
    onFinished.invoke();
    // Callbacks may start this tween again and queue new ones: those wait for the new end.
    std::vector<std::function<void()>> run;
    run.swap(once_);
    for (auto& cb : run) cb();
}

void Tweener::whenFinished(std::function<void()> callback) {
    if (!callback) return;
    if (finished_ || !enabled()) callback();
    else once_.push_back(std::move(callback));
}

}  // namespace engine::ui
