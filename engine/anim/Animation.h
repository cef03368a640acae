#pragma once
// Keyframe animation of an object and its named child nodes, clips addressed by name. The
// frame's poses are applied after the updates and routines, before the late updates, so
// cameras following an animated object see this frame's pose.
//
// Template JSON:
//   { "type": "Animation", "clip": "Idle", "playAutomatically": true,
//     "clips": [ { "name": "Idle", "wrapMode": "Loop", "curves": [ ... ] } ] }
// (clip format: AnimationClip.h). The default clip plays whenever the component is enabled
// when playAutomatically is set. Float curves drive the named float of a component on their
// node, blended as the transforms are.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

class Animation : public ComponentT<Animation> {
public:
    Animation() = default;
    // A copy has the clips and settings; nothing of it is playing yet.
    Animation(const Animation& other);

    void addClip(std::shared_ptr<const AnimationClip> clip);
    size_t clipCount() const { return player_.clipCount(); }
    AnimationState* state(std::string_view name) { return player_.state(name); }
    AnimationState& stateAt(size_t index) { return player_.stateAt(index); }

    const std::string& clip() const { return defaultClip_; }
    void setClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool play) { playAutomatically_ = play; }

    bool play() { return play(defaultClip_); }
    bool play(std::string_view name) { return player_.play(name); }
    bool crossFade(std::string_view name, float fadeLength = AnimationPlayer::kDefaultFadeLength) {
        return player_.crossFade(name, fadeLength);
    }
    bool playQueued(std::string_view name) { return player_.playQueued(name); }
    bool crossFadeQueued(std::string_view name, float fadeLength = AnimationPlayer::kDefaultFadeLength) {
        return player_.crossFadeQueued(name, fadeLength);
    }
    void stop() { player_.stop(); }
    void stop(std::string_view name) { player_.stop(name); }
    void rewind() { player_.rewind(); }
    void rewind(std::string_view name) { player_.rewind(name); }
    bool isPlaying() const { return player_.isPlaying(); }
    bool isPlaying(std::string_view name) const { return player_.isPlaying(name); }

    // Poses the nodes at `time` seconds into the clip now, playing or not.
    bool sample(std::string_view name, float time);

    static void registerTemplateTypes();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;
    void bindNodes();
    void rebuildPaths();
    void advance(float dt);
    void apply();
    void forgetNode(const Transform* node);

    // One float a clip drives: a component's float on a node, looked up on each use, so a
    // component that goes away is simply no longer driven.
    struct FloatSlot {
        std::string path, property;
        AnimatedProperty::Find find = nullptr;
        Transform* node = nullptr;
        bool warned = false;
    };
    void readFloats();
    void writeFloats();

    AnimationPlayer player_;
    std::vector<FloatSlot> floatSlots_;
    std::vector<float> floatValues_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    bool bound_ = false;
    bool pathsStale_ = true;
    std::vector<std::string> paths_;
    std::vector<Transform*> nodes_;
    std::vector<bool> missingWarned_;
    std::vector<AnimationClip::Pose> poses_;
    size_t listIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
