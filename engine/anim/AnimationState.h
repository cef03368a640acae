#pragma once
// The playback of one clip inside a player: its clock, speed, blend weight and wrap mode.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}

    const std::string& name() const { return clip_->name(); }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    // Seconds since the clip began; keeps counting past the end on a looping clip.
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    float normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
    void setNormalizedTime(float t) { time_ = t * length(); }

    // 1 plays at authored pace, 0 holds the pose, negative plays backwards.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float weight() const { return weight_; }
    void setWeight(float weight) { weight_ = weight; }

    // The mode in force: the state's own when set, else the clip's; Default plays Once.
    WrapMode wrapMode() const;
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    bool enabled() const { return enabled_; }

private:
    friend class AnimationPlayer;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    float fadeRate_ = 0.0f;     // weight per second; 0 when not fading
    float sampleTime_ = 0.0f;   // where in the clip this frame's pose is taken
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
    bool finalFrame_ = false;   // stopped this frame: its last pose is still applied once
};

}  // namespace engine
