#pragma once
// Base of the UI tweens: a factor running from 0 to 1 over a duration, shaped by an easing
// curve and handed to onUpdate each frame. A tweener is a component on the object it moves;
// starting a tween of a kind the object already has restarts that one from the object's
// current value, so a slide interrupted by another carries on from where it stands.
//
// UI tweens run on unscaled time by default: menus keep moving while the game is paused.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Tweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

    // The eased factor for a raw factor t in [0, 1] (clamped).
    static float ease(Method method, float t);

    Method method() const { return method_; }
    void setMethod(Method m) { method_ = m; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // Seconds to wait after starting before moving.
    float delay() const { return delay_; }
    void setDelay(float seconds) { delay_ = seconds; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }

    // The raw factor, 0 at the start and 1 at the end.
    float tweenFactor() const { return factor_; }
    bool isPlaying() const { return enabled() && !finished_; }

    // Applies the eased factor now (the tween's state doesn't change).
    void sample(float factor, bool finished);
    // Starts from the beginning with the current from/to values; a duration of 0 or less
    // jumps to the end at once, finishing the tween.
    void play();

    // Raised each time the tween reaches its end.
    UiEvent<> onFinished;
    // Runs once when the tween next reaches its end, then is forgotten; runs at once when
    // the tween has already ended (a zero-duration tween ends inside its begin call, before
    // the caller could add this).
    void whenFinished(std::function<void()> callback);

protected:
    Tweener() = default;
    Tweener(const Tweener& other);
    // factor: eased, 0..1; finished: this is the last step.
    virtual void onUpdate(float factor, bool finished) = 0;
    void update() override;

    // The object's tweener of type T, added when it has none, set to run for duration.
    template <typename T>
    static T* obtain(GameObject& object, float duration) {
        T* t = object.getComponent<T>();
        if (!t) t = object.addComponent<T>();
        t->setDuration(duration);
        return t;
    }

private:
    void finish();

    Method method_ = Method::Linear;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    bool ignoreTimeScale_ = true;
    float factor_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool finished_ = false;
    std::vector<std::function<void()>> once_;
};

}  // namespace engine::ui
