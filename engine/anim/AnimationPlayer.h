#pragma once
// Plays clips by name and blends them into poses for a set of target nodes. Knows nothing
// of scene objects: the Animation component binds node paths to its transforms and applies
// the poses; tests drive a player on its own.
//
// Play stops every other clip; cross-fade blends the weights over a fade time and stops the
// clips it faded out; queued clips start when everything playing has ended (a cross-faded
// queue entry starts that much before the end). A clip keeps its time when played again
// while playing: rewind it to restart. Poses with total weight under 1 keep the rest of the
// node's own current value, so a clip fading in from nothing does not pop.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"

namespace engine {

class AnimationPlayer {
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    // `owner` names the player in log lines.
    explicit AnimationPlayer(std::string owner = "Animation") : owner_(std::move(owner)) {}
    void setOwner(std::string owner) { owner_ = std::move(owner); }

    // A clip with the name of one already held replaces it.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    size_t clipCount() const { return states_.size(); }
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    AnimationState& stateAt(size_t index) { return states_[index]; }
    const AnimationState& stateAt(size_t index) const { return states_[index]; }
    const std::shared_ptr<const AnimationClip>& clipAt(size_t index) const { return states_[index].clip_; }

    // False (and a warning, once per name) for a clip this player does not hold.
    bool play(std::string_view name);
    bool crossFade(std::string_view name, float fadeLength = kDefaultFadeLength);
    bool playQueued(std::string_view name);
    bool crossFadeQueued(std::string_view name, float fadeLength = kDefaultFadeLength);
    void stop();  // every clip, and the queue
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Something will change the pose at the next evaluate (a clip plays, or one just ended
    // and its last pose is still due).
    bool posing() const;

    // Advances clocks, fades and the queue by dt seconds.
    void update(float dt);

    // Resolves every clip's node paths to target indices (negative: not animated here).
    void bind(size_t targetCount, const std::function<int(std::string_view path)>& resolve);
    // Room for a later bind to that many targets, so binding in play allocates nothing.
    void reserveBinding(size_t targetCount);
    size_t targetCount() const { return targetCount_; }
    // `poses` (one per target) comes in holding each node's current pose and leaves holding the
    // blended one; a channel no playing clip animates is left with its has-flag false.
    void evaluate(std::span<AnimationClip::Pose> poses);
    // The pose of one clip alone at `time` seconds, whatever is playing.
    bool sample(std::string_view name, float time, std::span<AnimationClip::Pose> poses);

    // Float curves, bound and blended as the nodes are: `resolve` gives a curve's slot
    // (negative: not driven here); `values` comes in with each slot's current value and
    // leaves with the blend, a slot no playing clip drives left as it was.
    void bindFloats(size_t slotCount, const std::function<int(const AnimationClip::FloatCurve& curve)>& resolve);
    void evaluateFloats(std::span<float> values);
    bool sampleFloats(std::string_view name, float time, std::span<float> values);

private:
    struct Queued {
        size_t state;
        float fadeLength;  // 0: plain play
    };
    int find(std::string_view name) const;
    int findOrWarn(std::string_view name);
    void stopState(AnimationState& s);
    void startQueued();
    void accumulate(const AnimationState& s, float time, float weight);
    void accumulateFloats(const AnimationState& s, float time, float weight);

    std::string owner_;
    std::vector<AnimationState> states_;
    std::vector<std::vector<int>> targets_;  // per state, per node curve
    std::vector<Queued> queue_;
    std::vector<std::string> warned_;
    size_t targetCount_ = 0;
    // Blend scratch, one entry per target; sized by bind so frames allocate nothing.
    struct Sum {
        glm::vec3 position{0.0f};
        glm::vec4 rotation{0.0f};
        glm::vec3 scale{0.0f};
        float wPosition = 0, wRotation = 0, wScale = 0;
    };
    std::vector<Sum> sums_;
    std::vector<std::vector<int>> floatTargets_;  // per state, per float curve
    std::vector<glm::vec2> floatSums_;            // per slot: weighted sum, weight
    std::span<AnimationClip::Pose> current_;
};

}  // namespace engine
