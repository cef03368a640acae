/*
 * Advances a set of clip states in time and weight, then blends the active ones into poses and
 * float slots. A clip's index ties together states_, targets_, floatTargets_ and the queue
 * entries, so the three lists grow together and a clip keeps its index. Play, cross-fade and queue
 * calls set flags, weights and fade rates; update moves these on and works out the sample times;
 * evaluate and evaluateFloats read them without changing them. Binding has to follow adding clips,
 * because a clip with empty target lists contributes nothing.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// A replaced clip keeps its index, so queued entries still refer to it, but it gets a new state
// and empty target lists and needs bind and bindFloats again. Adding can reallocate states_, so
// pointers from state() must not be held across this call.
void AnimationPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    int i = find(clip->name());
    if (i >= 0) {
        states_[static_cast<size_t>(i)] = AnimationState(std::move(clip));
        targets_[static_cast<size_t>(i)].clear();
        floatTargets_[static_cast<size_t>(i)].clear();
    } else {
        states_.emplace_back(std::move(clip));
        targets_.emplace_back();
        floatTargets_.emplace_back();
    }
}

int AnimationPlayer::find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name() == name) return static_cast<int>(i);
    return -1;
}

int AnimationPlayer::findOrWarn(std::string_view name) {
    int i = find(name);
    if (i < 0 && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::warning("Animation: '" + owner_ + "' has no clip named '" + std::string(name) + "'");
    }
    return i;
}

AnimationState* AnimationPlayer::state(std::string_view name) {
    int i = find(name);
    return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

const AnimationState* AnimationPlayer::state(std::string_view name) const {
    int i = find(name);
    return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

// Clears the time as well as the weight, so a clip played again starts from 0. sampleTime_ and
// finalFrame_ are left alone, which lets update stop a clip and still show its end pose.
void AnimationPlayer::stopState(AnimationState& s) {
    s.enabled_ = false;
    s.time_ = 0.0f;
    s.weight_ = 0.0f;
    s.fadeRate_ = 0.0f;
}

bool AnimationPlayer::play(std::string_view name) {
    int i = findOrWarn(name);
    if (i < 0) return false;
    for (size_t k = 0; k < states_.size(); ++k)
        if (k != static_cast<size_t>(i) && states_[k].enabled_) stopState(states_[k]);
    AnimationState& s = states_[static_cast<size_t>(i)];
    s.enabled_ = true;
    s.weight_ = 1.0f;
    s.fadeRate_ = 0.0f;
    s.sampleTime_ = std::clamp(s.time_, 0.0f, s.length());
    return true;
}

bool AnimationPlayer::crossFade(std::string_view name, float fadeLength) {
    if (!(fadeLength > 0.0f)) return play(name);
    int i = findOrWarn(name);
    if (i < 0) return false;
    for (size_t k = 0; k < states_.size(); ++k) {
        AnimationState& o = states_[k];
        if (k == static_cast<size_t>(i) || !o.enabled_) continue;
        // A clip at weight 0 would get a fade rate of 0, which update skips, and so would never be
        // stopped; it is stopped here instead. Otherwise the rate reaches 0 after fadeLength:
        // weight 0.6 over 0.3 s gives -2 per second.
        if (o.weight_ <= 0.0f) stopState(o);
        else o.fadeRate_ = -o.weight_ / fadeLength;
    }
    AnimationState& s = states_[static_cast<size_t>(i)];
    if (!s.enabled_) {
        s.enabled_ = true;
        s.weight_ = 0.0f;
        s.sampleTime_ = std::clamp(s.time_, 0.0f, s.length());
    }
    s.fadeRate_ = s.weight_ < 1.0f ? (1.0f - s.weight_) / fadeLength : 0.0f;
    return true;
}

bool AnimationPlayer::playQueued(std::string_view name) { return crossFadeQueued(name, 0.0f); }

bool AnimationPlayer::crossFadeQueued(std::string_view name, float fadeLength) {
    int i = findOrWarn(name);
    if (i < 0) return false;
    queue_.push_back(Queued{static_cast<size_t>(i), std::max(0.0f, fadeLength)});
    if (!isPlaying()) startQueued();
    return true;
}

void AnimationPlayer::stop() {
    for (AnimationState& s : states_) stopState(s);
    queue_.clear();
}

void AnimationPlayer::stop(std::string_view name) {
    // The queue is kept, unlike in stop() without a name, so a waiting entry can start at a later
    // update. An unknown name is ignored without a warning.
    if (AnimationState* s = state(name)) stopState(*s);
}

void AnimationPlayer::rewind() {
    // Only time_ changes; sampleTime_, which evaluate reads, follows at the next update.
    for (AnimationState& s : states_) s.time_ = 0.0f;
}

void AnimationPlayer::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->time_ = 0.0f;
}

bool AnimationPlayer::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled_;
}

bool AnimationPlayer::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled_) return true;
    return false;
}

bool AnimationPlayer::posing() const {
    // Keep this test the same as the one in evaluate and evaluateFloats. A clip at weight 0, such
    // as one just starting to fade in, does not count.
    for (const AnimationState& s : states_)
        if ((s.enabled_ || s.finalFrame_) && s.weight_ > 0.0f) return true;
    return false;
}

void AnimationPlayer::startQueued() {
    if (queue_.empty()) return;
    Queued next = queue_.front();
    queue_.erase(queue_.begin());
    const std::string& name = states_[next.state].name();
    if (next.fadeLength > 0.0f) crossFade(name, next.fadeLength);
    else play(name);
}

void AnimationPlayer::update(float dt) {
    for (AnimationState& s : states_) {
        s.finalFrame_ = false;
        if (!s.enabled_) continue;
        s.time_ += dt * s.speed_;
        const float len = s.length();
        switch (s.wrapMode()) {
        case WrapMode::Loop:
            // floor rounds down, so a negative time wraps into range too: with len 2, time 5 gives
            // 1 and time -0.5 gives 1.5. time_ itself is not wrapped.
            s.sampleTime_ = len > 0.0f ? s.time_ - std::floor(s.time_ / len) * len : 0.0f;
            break;
        case WrapMode::PingPong: {
            if (len > 0.0f) {
                // A full cycle runs there and back, 2 * len. With len 2, time 3 gives t = 3, past
                // the turn, and samples at 4 - 3 = 1.
                float t = s.time_ - std::floor(s.time_ / (2.0f * len)) * 2.0f * len;
                s.sampleTime_ = t <= len ? t : 2.0f * len - t;
            } else {
                s.sampleTime_ = 0.0f;
            }
            break;
        }
        case WrapMode::ClampForever: s.sampleTime_ = std::clamp(s.time_, 0.0f, len); break;
        default: {
            const bool ended = s.speed_ >= 0.0f ? s.time_ >= len : s.time_ <= 0.0f;
            s.sampleTime_ = std::clamp(s.time_, 0.0f, len);
            if (ended) {
                // The end pose is still applied this frame; then the clip is stopped and rewound.
                const float weight = s.weight_ + s.fadeRate_ * dt;
                // stopState clears the weight, so this frame's value is worked out first and put
                // back after; without it evaluate would skip the end pose. Weight 0.5, rate 2 and
                // dt 0.1 give 0.7.
                stopState(s);
                s.weight_ = std::clamp(weight, 0.0f, 1.0f);
                s.finalFrame_ = true;
                continue;
            }
        }
        }
        if (s.fadeRate_ != 0.0f) {
            s.weight_ += s.fadeRate_ * dt;
            if (s.fadeRate_ > 0.0f && s.weight_ >= 1.0f) {
                s.weight_ = 1.0f;
                s.fadeRate_ = 0.0f;
            } else if (s.fadeRate_ < 0.0f && s.weight_ <= 0.0f) {
                stopState(s);  // faded out: a cross-fade stops what it replaced
            }
        }
    }

    if (queue_.empty()) return;
    if (!isPlaying()) {
        startQueued();
        return;
    }
    // A cross-faded queue entry starts once everything still playing is within the fade of
    // its end; a looping clip never ends, so it holds the queue.
    const Queued& next = queue_.front();
    if (next.fadeLength <= 0.0f) return;
    for (const AnimationState& s : states_) {
        if (!s.enabled_) continue;
        const WrapMode m = s.wrapMode();
        // Compares the clip time left with the clip time the fade will cover: length 2, time 1.5,
        // speed 2 and fade 0.3 give 0.5 against 0.6, so the entry starts; at speed 1 it waits. A
        // clip in another mode, paused or running backward holds the entry until nothing is
        // playing.
        if (m != WrapMode::Once || s.speed_ <= 0.0f || s.length() - s.time_ > next.fadeLength * s.speed_) return;
    }
    startQueued();
}

void AnimationPlayer::bind(size_t targetCount, const std::function<int(std::string_view path)>& resolve) {
    targetCount_ = targetCount;
    sums_.assign(targetCount, Sum{});
    for (size_t i = 0; i < states_.size(); ++i) {
        const auto& nodes = states_[i].clip().nodes();
        targets_[i].resize(nodes.size());
        for (size_t n = 0; n < nodes.size(); ++n) {
            // Out-of-range answers become -1, so accumulate need only test the sign before
            // indexing sums_. With 3 targets, an answer of 5 is stored as -1.
            int t = resolve(nodes[n].path);
            targets_[i][n] = t >= 0 && static_cast<size_t>(t) < targetCount ? t : -1;
        }
    }
}

void AnimationPlayer::reserveBinding(size_t targetCount) {
    sums_.reserve(targetCount);
    for (size_t i = 0; i < states_.size(); ++i) {
        targets_[i].reserve(states_[i].clip().nodes().size());
        floatTargets_[i].reserve(states_[i].clip().floatCurves().size());
    }
}

void AnimationPlayer::bindFloats(size_t slotCount, const std::function<int(const AnimationClip::FloatCurve&)>& resolve) {
    floatSums_.assign(slotCount, glm::vec2(0.0f));
    for (size_t i = 0; i < states_.size(); ++i) {
        const auto& curves = states_[i].clip().floatCurves();
        floatTargets_[i].resize(curves.size());
        for (size_t c = 0; c < curves.size(); ++c) {
            const int t = resolve(curves[c]);
            floatTargets_[i][c] = t >= 0 && static_cast<size_t>(t) < slotCount ? t : -1;
        }
    }
}

void AnimationPlayer::accumulateFloats(const AnimationState& s, float time, float weight) {
    // The index comes from the address, so s must be an element of states_, not a copy.
    const size_t index = static_cast<size_t>(&s - states_.data());
    const auto& curves = s.clip().floatCurves();
    const auto& targets = floatTargets_[index];
    for (size_t c = 0; c < curves.size() && c < targets.size(); ++c) {
        if (targets[c] < 0) continue;
        glm::vec2& sum = floatSums_[static_cast<size_t>(targets[c])];
        sum += glm::vec2(AnimationClip::sample(curves[c], time) * weight, weight);
    }
}

void AnimationPlayer::evaluateFloats(std::span<float> values) {
    std::fill(floatSums_.begin(), floatSums_.end(), glm::vec2(0.0f));
    for (const AnimationState& s : states_)
        if ((s.enabled_ || s.finalFrame_) && s.weight_ > 0.0f) accumulateFloats(s, s.sampleTime_, s.weight_);
    for (size_t i = 0; i < values.size() && i < floatSums_.size(); ++i) {
        const glm::vec2 sum = floatSums_[i];
        if (sum.y <= 0.0f) continue;
        // x is the sum of value times weight, y the total weight. A curve value of 8 at weight
        // 0.25 over a current value of 4 gives 2 + 4 * 0.75 = 5. From weight 1 up the sum is
        // divided instead: 2 and 4, both at weight 1, give 3.
        values[i] = sum.y >= 1.0f ? sum.x / sum.y : sum.x + values[i] * (1.0f - sum.y);
    }
}

bool AnimationPlayer::sampleFloats(std::string_view name, float time, std::span<float> values) {
    const int i = findOrWarn(name);
    if (i < 0) return false;
    const AnimationState& s = states_[static_cast<size_t>(i)];
    std::fill(floatSums_.begin(), floatSums_.end(), glm::vec2(0.0f));
    // Weight 1 makes each weighted sample the curve's own value, so no division follows. Clocks
    // and weights are not touched.
    accumulateFloats(s, std::clamp(time, 0.0f, s.length()), 1.0f);
    for (size_t k = 0; k < values.size() && k < floatSums_.size(); ++k)
        if (floatSums_[k].y > 0.0f) values[k] = floatSums_[k].x;
    return true;
}

void AnimationPlayer::accumulate(const AnimationState& s, float time, float weight) {
    const size_t index = static_cast<size_t>(&s - states_.data());
    const auto& nodes = s.clip().nodes();
    const auto& targets = targets_[index];
    AnimationClip::Pose p;
    for (size_t n = 0; n < nodes.size() && n < targets.size(); ++n) {
        const int t = targets[n];
        if (t < 0) continue;
        AnimationClip::sample(nodes[n], time, p);
        Sum& sum = sums_[static_cast<size_t>(t)];
        if (p.hasPosition) {
            sum.position += p.position * weight;
            sum.wPosition += weight;
        }
        if (p.hasScale) {
            sum.scale += p.scale * weight;
            sum.wScale += weight;
        }
        if (p.hasRotation) {
            // Keep every contribution in the same hemisphere as the node's own rotation so the
            // weighted sum takes the short way round.
            glm::quat q = p.rotation;
            const glm::quat& ref = current_[static_cast<size_t>(t)].rotation;
            // q and -q are the same rotation, but summing opposite signs would cancel. ref is the
            // node's incoming rotation, as poses are written after all clips are accumulated. The
            // caller's poses must cover every bound target, since current_ is indexed without a
            // check.
            if (glm::dot(q, ref) < 0.0f) q = -q;
            sum.rotation += glm::vec4(q.x, q.y, q.z, q.w) * weight;
            sum.wRotation += weight;
        }
    }
}

void AnimationPlayer::evaluate(std::span<AnimationClip::Pose> poses) {
    const size_t n = std::min(poses.size(), sums_.size());
    std::fill(sums_.begin(), sums_.end(), Sum{});
    // Lent to accumulate for this call and cleared at the end, so the span does not outlive the
    // caller's poses.
    current_ = poses;
    for (const AnimationState& s : states_)
        if ((s.enabled_ || s.finalFrame_) && s.weight_ > 0.0f) accumulate(s, s.sampleTime_, s.weight_);
    for (size_t i = 0; i < n; ++i) {
        AnimationClip::Pose& pose = poses[i];
        const Sum& sum = sums_[i];
        pose.hasPosition = sum.wPosition > 0.0f;
        pose.hasRotation = sum.wRotation > 0.0f;
        pose.hasScale = sum.wScale > 0.0f;
        if (pose.hasPosition)
            pose.position = sum.wPosition >= 1.0f ? sum.position / sum.wPosition
                                                  : sum.position + pose.position * (1.0f - sum.wPosition);
        if (pose.hasScale)
            pose.scale = sum.wScale >= 1.0f ? sum.scale / sum.wScale : sum.scale + pose.scale * (1.0f - sum.wScale);
        if (pose.hasRotation) {
            // No division by weight is needed, as normalising removes the scale; below 1 the
            // node's own rotation fills the missing weight. glm::quat takes w first while the vec4
            // holds it last.
            glm::vec4 r = sum.rotation;
            if (sum.wRotation < 1.0f) {
                const glm::quat& c = pose.rotation;
                r += glm::vec4(c.x, c.y, c.z, c.w) * (1.0f - sum.wRotation);
            }
            const float len = glm::length(r);
            pose.rotation = len > 0.0f ? glm::quat(r.w / len, r.x / len, r.y / len, r.z / len) : pose.rotation;
        }
    }
    current_ = {};
}

bool AnimationPlayer::sample(std::string_view name, float time, std::span<AnimationClip::Pose> poses) {
    int i = findOrWarn(name);
    if (i < 0) return false;
    std::fill(sums_.begin(), sums_.end(), Sum{});
    current_ = poses;
    accumulate(states_[static_cast<size_t>(i)], std::clamp(time, 0.0f, states_[static_cast<size_t>(i)].length()), 1.0f);
    const size_t n = std::min(poses.size(), sums_.size());
    for (size_t k = 0; k < n; ++k) {
        const Sum& sum = sums_[k];
        AnimationClip::Pose& pose = poses[k];
        pose.hasPosition = sum.wPosition > 0.0f;
        pose.hasRotation = sum.wRotation > 0.0f;
        pose.hasScale = sum.wScale > 0.0f;
        // The sums hold one clip at weight 1, so position and scale need neither a division nor a
        // share of the node's own value.
        if (pose.hasPosition) pose.position = sum.position;
        if (pose.hasScale) pose.scale = sum.scale;
        if (pose.hasRotation) {
            const glm::vec4& r = sum.rotation;
            pose.rotation = glm::normalize(glm::quat(r.w, r.x, r.y, r.z));
        }
    }
    current_ = {};
    return true;
}

}  // namespace engine
