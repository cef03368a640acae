/*
 * Drives an object's nodes and component floats from the clips held by its player. Clips are first
 * reduced to a list of distinct paths and float slots, then binding resolves these to nodes, and
 * each frame reads the current values, lets the player evaluate over them and writes the result
 * back. Two flags steer this: pathsStale_ asks for new lists after a clip is added, and bound_
 * asks for a new node lookup. Both are acted on lazily, at the next pose.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

// The clips are shared with the source, while the player's states are made anew. Paths, nodes and
// float slots are left empty and the flags at their defaults, so the copy resolves its own nodes
// and never points into the source's hierarchy.
Animation::Animation(const Animation& other)
    : ComponentT<Animation>(other), defaultClip_(other.defaultClip_), playAutomatically_(other.playAutomatically_) {
    for (size_t i = 0; i < other.player_.clipCount(); ++i) player_.addClip(other.player_.clipAt(i));
}

// A new clip may name nodes or floats not yet listed, so both the lists and the binding are out of
// date until the next pose.
void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    player_.addClip(std::move(clip));
    bound_ = false;
    pathsStale_ = true;
}

void Animation::awake() {
    player_.setOwner(gameObject().name());
    // A pooled copy wakes when the pool is filled and first binds in play: its room is made now.
    if (pathsStale_) rebuildPaths();
    // These match the sizes bindNodes() assigns later, so those assigns fit in the room made here.
    nodes_.reserve(paths_.size());
    poses_.reserve(paths_.size());
    floatValues_.reserve(floatSlots_.size());
    player_.reserveBinding(paths_.size());
}

// Collects each path once, in the order first met: clips using "Hip", "Arm" and then "Arm", "Leg"
// give Hip, Arm, Leg. The index into paths_ is also the index into nodes_, poses_ and
// missingWarned_, so these must be resized together. Warnings already given are forgotten here.
void Animation::rebuildPaths() {
    paths_.clear();
    for (size_t i = 0; i < player_.clipCount(); ++i)
        for (const auto& n : player_.stateAt(i).clip().nodes())
            if (std::find(paths_.begin(), paths_.end(), n.path) == paths_.end()) paths_.push_back(n.path);
    missingWarned_.assign(paths_.size(), false);
    floatSlots_.clear();
    for (size_t i = 0; i < player_.clipCount(); ++i)
        for (const auto& c : player_.stateAt(i).clip().floatCurves()) {
            // A slot is identified by path and property together, so one node can have several
            // driven floats. The finder may be null for an unregistered name; the later steps
            // check for that.
            bool known = false;
            for (const FloatSlot& f : floatSlots_) known = known || (f.path == c.path && f.property == c.property);
            if (!known) floatSlots_.push_back({c.path, c.property, AnimatedProperty::find(c.property)});
        }
    pathsStale_ = false;
}

void Animation::onEnable() {
    bound_ = false;  // children may have come or gone while it was off
    AnimationSystem::get().add(*this);
    if (playAutomatically_ && !defaultClip_.empty()) player_.play(defaultClip_);
}

void Animation::onDisable() { AnimationSystem::get().remove(*this); }

void Animation::bindNodes() {
    // Paths change only with the clips; the nodes are looked up again on every enable, which a
    // pooled object does often, so that part allocates nothing.
    if (pathsStale_) rebuildPaths();
    nodes_.assign(paths_.size(), nullptr);
    for (size_t i = 0; i < paths_.size(); ++i) {
        // An empty path means the animated object itself.
        nodes_[i] = paths_[i].empty() ? &transform() : transform().find(paths_[i]);
        if (!nodes_[i] && !missingWarned_[i]) {
            missingWarned_[i] = true;  // once: a pooled object rebinds each time it comes back
            Log::warning("Animation: '" + gameObject().name() + "' has no node '" + paths_[i] +
                         "' for its clips to move");
        }
    }
    poses_.assign(paths_.size(), AnimationClip::Pose{});
    // Tells the player which pose index a path has, or -1 when its node was not found. With paths
    // Hip, Arm, Leg and no Arm node, Leg still maps to 2.
    player_.bind(paths_.size(), [&](std::string_view path) {
        auto it = std::find(paths_.begin(), paths_.end(), path);
        const size_t i = static_cast<size_t>(it - paths_.begin());
        return it == paths_.end() || !nodes_[i] ? -1 : static_cast<int>(i);
    });
    for (FloatSlot& f : floatSlots_) {
        f.node = f.path.empty() ? &transform() : transform().find(f.path);
        if ((!f.node || !f.find || !f.find(f.node->gameObject())) && !f.warned) {
            f.warned = true;
            Log::warning("Animation: '" + gameObject().name() + "' has no " + f.property + " on '" + f.path +
                         "' for its clips to drive");
        }
    }
    floatValues_.assign(floatSlots_.size(), 0.0f);
    // Slots are matched by the same path and property pair. A slot whose node exists but lacks the
    // component keeps its index; reading then gives 0 and writing skips it.
    player_.bindFloats(floatSlots_.size(), [&](const AnimationClip::FloatCurve& c) {
        for (size_t i = 0; i < floatSlots_.size(); ++i)
            if (floatSlots_[i].path == c.path && floatSlots_[i].property == c.property) return floatSlots_[i].node ? int(i) : -1;
        return -1;
    });
    bound_ = true;
}

// Every slot gets a value, 0 where nothing can be read, so floatValues_ stays in step with
// floatSlots_.
void Animation::readFloats() {
    for (size_t i = 0; i < floatSlots_.size(); ++i) {
        const FloatSlot& f = floatSlots_[i];
        const float* value = f.node && f.find ? f.find(f.node->gameObject()) : nullptr;
        floatValues_[i] = value ? *value : 0.0f;
    }
}

void Animation::writeFloats() {
    for (size_t i = 0; i < floatSlots_.size(); ++i) {
        const FloatSlot& f = floatSlots_[i];
        if (float* value = f.node && f.find ? f.find(f.node->gameObject()) : nullptr) *value = floatValues_[i];
    }
}

// Drops the binding if the node is in use. nodes_ keeps the old pointer until the next
// bindNodes(), so anything that uses nodes_ must check bound_ first, as apply() and sample() do.
void Animation::forgetNode(const Transform* node) {
    if (std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end()) bound_ = false;
    for (FloatSlot& f : floatSlots_)
        if (f.node == node) {
            f.node = nullptr;
            bound_ = false;
        }
}

// Clip time moves on first, so the pose written belongs to the end of this step. When the player
// is not posing, the nodes are left as other code set them.
void Animation::advance(float dt) {
    player_.update(dt);
    if (player_.posing()) apply();
}

void Animation::apply() {
    if (!bound_) bindNodes();
    // The current local values go in before evaluation, so the player works from where each node
    // stands now.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        AnimationClip::Pose& p = poses_[i];
        if (const Transform* t = nodes_[i]) {
            p.position = t->localPosition();
            p.rotation = t->localRotation();
            p.scale = t->localScale();
        }
    }
    player_.evaluate(poses_);
    // Only real changes are written: an untouched transform keeps its world version, so
    // collision and drawing caches stay valid under a held pose.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Transform* t = nodes_[i];
        if (!t) continue;
        const AnimationClip::Pose& p = poses_[i];
        if (p.hasPosition && p.position != t->localPosition()) t->setLocalPosition(p.position);
        if (p.hasRotation && p.rotation != t->localRotation()) t->setLocalRotation(p.rotation);
        if (p.hasScale && p.scale != t->localScale()) t->setLocalScale(p.scale);
    }
    if (floatSlots_.empty()) return;
    readFloats();
    player_.evaluateFloats(floatValues_);
    writeFloats();
}

// Poses straight from one named clip, without advancing the player. Each pose is refilled from its
// node first, and if the player reports failure the method returns before any node or float is
// written. Unlike apply(), it writes without comparing with the old value.
bool Animation::sample(std::string_view name, float time) {
    if (!bound_) bindNodes();
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (const Transform* t = nodes_[i]) poses_[i] = {t->localPosition(), t->localRotation(), t->localScale()};
    if (!player_.sample(name, time, poses_)) return false;
    readFloats();
    player_.sampleFloats(name, time, floatValues_);
    writeFloats();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Transform* t = nodes_[i];
        if (!t) continue;
        if (poses_[i].hasPosition) t->setLocalPosition(poses_[i].position);
        if (poses_[i].hasRotation) t->setLocalRotation(poses_[i].rotation);
        if (poses_[i].hasScale) t->setLocalScale(poses_[i].scale);
    }
    return true;
}

namespace {

// Everything is parsed and checked before the component is added, so a failed load leaves the
// object without a half-filled Animation.
Status loadAnimation(GameObject& o, const nlohmann::json& j) {
    TemplateFields f(j);
    f.only({"clip", "playAutomatically", "clips"});
    std::string defaultClip;
    bool autoPlay = true;
    f.text("clip", defaultClip);
    f.boolean("playAutomatically", autoPlay);
    if (!f.status) return f.status;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (auto it = j.find("clips"); it != j.end()) {
        if (!it->is_array()) return Status::failure("field 'clips' must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            auto clip = AnimationClip::fromJson((*it)[i]);
            // The index points to the faulty entry, as in "clips[2]: " followed by the clip's own
            // error.
            if (!clip) return Status::failure("clips[" + std::to_string(i) + "]: " + clip.error());
            clips.push_back(*clip);
        }
    }
    // A default name that matches no clip is refused at load. An empty name passes, and onEnable()
    // then starts nothing.
    if (!defaultClip.empty()) {
        bool held = false;
        for (const auto& c : clips) held = held || c->name() == defaultClip;
        if (!held) return Status::failure("field 'clip': no clip named '" + defaultClip + "' in 'clips'");
    }
    auto* a = o.addComponent<Animation>();
    // The pointers are moved out here, so the name check above has to come first.
    for (auto& c : clips) a->addClip(std::move(c));
    a->setClip(defaultClip);
    a->setPlayAutomatically(autoPlay);
    return success();
}

}  // namespace

void Animation::registerTemplateTypes() { TemplateRegistry::registerComponent("Animation", loadAnimation); }

}  // namespace engine
