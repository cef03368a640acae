/*
 * Builds keyframe curves in code or from JSON and reads values off them at a given time. Every key
 * goes through the add functions, which find or create the curve, insert the key in time order and
 * raise the length taken from the keys. fromJson checks each field before using it and calls the
 * same add functions, and its first error returns and drops the half-built clip. Sampling changes
 * nothing in the curves and relies on that sorted order and on key lists that are not empty.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

// Creates an empty entry on first use, so keys for one path gather in one place even when several
// JSON entries name it. The reference points into nodes_ and can dangle after a later push_back,
// so use it before the next call.
AnimationClip::NodeCurves& AnimationClip::node(std::string_view path) {
    for (NodeCurves& n : nodes_)
        if (n.path == path) return n;
    nodes_.push_back(NodeCurves{std::string(path), {}, {}, {}});
    return nodes_.back();
}

void AnimationClip::noteKey(float time) { keysLength_ = std::max(keysLength_, time); }

namespace {
template <typename Key, typename Value>
void insertKey(std::vector<Key>& keys, float time, const Value& value) {
    // upper_bound puts a key after any others with the same time, so equal times keep their
    // insertion order and form a jump: with keys at 0, 1, 1 and 2, sampling just below 1 nears the
    // second key's value and sampling at 1 gives the third's.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, value});
}

// Index of the last key at or before `time`, with the blend factor to the next one.
template <typename Key>
size_t locate(const std::vector<Key>& keys, float time, float& f) {
    // keys must not be empty, since front() is read at once. Times outside the keys hold the end
    // value, and f is 0 there, which keeps callers from reading keys[i + 1], an element that does
    // not exist after the last key.
    if (time <= keys.front().time) {
        f = 0.0f;
        return 0;
    }
    if (time >= keys.back().time) {
        f = 0.0f;
        return keys.size() - 1;
    }
    // Past both checks the time lies between the first and last key, so next is neither begin nor
    // end. With keys at 0, 0.5 and 2 and time 1.25, next is index 2, i is 1, span is 1.5 and f is
    // 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    f = span > 0.0f ? (time - keys[i].time) / span : 0.0f;
    return i;
}

glm::vec3 sampleVec3(const std::vector<AnimationClip::Vec3Key>& keys, float time) {
    float f;
    size_t i = locate(keys, time, f);
    return f > 0.0f ? glm::mix(keys[i].value, keys[i + 1].value, f) : keys[i].value;
}
}  // namespace

void AnimationClip::addPositionKey(std::string_view path, float time, const glm::vec3& value) {
    insertKey(node(path).position, time, value);
    noteKey(time);
}

void AnimationClip::addRotationKey(std::string_view path, float time, const glm::quat& value) {
    // slerp in sample expects unit quaternions, so the key is normalised once here rather than at
    // each read.
    insertKey(node(path).rotation, time, glm::normalize(value));
    noteKey(time);
}

void AnimationClip::addScaleKey(std::string_view path, float time, const glm::vec3& value) {
    insertKey(node(path).scale, time, value);
    noteKey(time);
}

void AnimationClip::addFloatKey(std::string_view path, std::string_view property, float time, float value) {
    FloatCurve* curve = nullptr;
    // A curve is identified by path and property together. It is created and given its first key
    // in the same call, so the float sample can call locate without testing for an empty list.
    for (FloatCurve& f : floats_)
        if (f.path == path && f.property == property) curve = &f;
    if (!curve) curve = &floats_.emplace_back(FloatCurve{std::string(path), std::string(property), {}});
    insertKey(curve->keys, time, value);
    noteKey(time);
}

float AnimationClip::sample(const FloatCurve& c, float time) {
    float f;
    const size_t i = locate(c.keys, time, f);
    return f > 0.0f ? c.keys[i].value + (c.keys[i + 1].value - c.keys[i].value) * f : c.keys[i].value;
}

void AnimationClip::sample(const NodeCurves& c, float time, Pose& pose) {
    // Only channels with keys are written; the others leave their old value in pose, so a caller
    // reusing one Pose must look at the has-flags first.
    pose.hasPosition = !c.position.empty();
    pose.hasRotation = !c.rotation.empty();
    pose.hasScale = !c.scale.empty();
    if (pose.hasPosition) pose.position = sampleVec3(c.position, time);
    if (pose.hasScale) pose.scale = sampleVec3(c.scale, time);
    if (pose.hasRotation) {
        float f;
        size_t i = locate(c.rotation, time, f);
        pose.rotation = f > 0.0f ? glm::slerp(c.rotation[i].value, c.rotation[i + 1].value, f) : c.rotation[i].value;
    }
}

std::optional<WrapMode> AnimationClip::wrapModeFromName(std::string_view name) {
    if (name == "Default") return WrapMode::Default;
    if (name == "Once") return WrapMode::Once;
    if (name == "Clamp") return WrapMode::Clamp;
    if (name == "Loop") return WrapMode::Loop;
    if (name == "PingPong") return WrapMode::PingPong;
    if (name == "ClampForever") return WrapMode::ClampForever;
    return std::nullopt;
}

Result<std::shared_ptr<const AnimationClip>> AnimationClip::fromJson(const nlohmann::json& j) {
    using R = Result<std::shared_ptr<const AnimationClip>>;
    if (!j.is_object()) return R::failure("a clip must be a JSON object");
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
        return R::failure("a clip needs a 'name'");
    const std::string name = nameIt->get<std::string>();
    const std::string where = "clip '" + name + "': ";
    for (const auto& [key, value] : j.items())
        if (key != "name" && key != "wrapMode" && key != "length" && key != "curves")
            return R::failure(where + "unknown field '" + key + "'");

    auto clip = std::make_shared<AnimationClip>(name);
    if (auto it = j.find("wrapMode"); it != j.end()) {
        std::optional<WrapMode> mode = it->is_string() ? wrapModeFromName(it->get<std::string>()) : std::nullopt;
        if (!mode)
            return R::failure(where + "field 'wrapMode' must be Default, Once, Clamp, Loop, PingPong or ClampForever");
        clip->setWrapMode(*mode);
    }
    if (auto it = j.find("length"); it != j.end()) {
        // Negating >= refuses NaN, which fails that comparison, along with negative values. An
        // explicit 0 counts as set, because length() falls back to the last key only while length_
        // is negative.
        if (!it->is_number() || !(it->get<float>() >= 0.0f) || !std::isfinite(it->get<float>()))
            return R::failure(where + "field 'length' must be a number of seconds, 0 or more");
        clip->setLength(it->get<float>());
    }
    auto curvesIt = j.find("curves");
    // Curves are optional: such a clip is valid, holds no nodes and has length 0 unless 'length'
    // was given.
    if (curvesIt == j.end()) return R(std::shared_ptr<const AnimationClip>(std::move(clip)));
    if (!curvesIt->is_array()) return R::failure(where + "field 'curves' must be a list");
    for (size_t ci = 0; ci < curvesIt->size(); ++ci) {
        const auto& c = (*curvesIt)[ci];
        const std::string cw = where + "curves[" + std::to_string(ci) + "]: ";
        if (!c.is_object()) return R::failure(cw + "must be a JSON object");
        std::string path;
        if (auto p = c.find("path"); p != c.end()) {
            if (!p->is_string()) return R::failure(cw + "field 'path' must be text");
            path = p->get<std::string>();
        }
        for (const auto& [key, value] : c.items())
            if (key != "path" && key != "position" && key != "rotation" && key != "scale" && key != "floats")
                return R::failure(cw + "unknown field '" + key + "'");
        for (const char* channel : {"position", "rotation", "scale"}) {
            auto keys = c.find(channel);
            if (keys == c.end()) continue;
            if (!keys->is_array()) return R::failure(cw + "field '" + channel + "' must be a list of keys");
            for (size_t ki = 0; ki < keys->size(); ++ki) {
                const auto& k = (*keys)[ki];
                bool ok = k.is_array() && k.size() == 4;
                for (size_t n = 0; ok && n < 4; ++n) ok = k[n].is_number() && std::isfinite(k[n].get<float>());
                if (!ok || k[0].get<float>() < 0.0f)
                    return R::failure(cw + "field '" + channel + "' key " + std::to_string(ki) +
                                      " must be [time, x, y, z] numbers with time 0 or more");
                const float t = k[0].get<float>();
                const glm::vec3 v(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
                // The first letter of the channel picks the add function and scale takes whatever
                // is left, so a new channel name in the list above needs its own branch here.
                if (channel[0] == 'p') clip->addPositionKey(path, t, v);
                else if (channel[0] == 'r') clip->addRotationKey(path, t, Transform::eulerToQuat(v));
                else clip->addScaleKey(path, t, v);
            }
        }
        if (auto floats = c.find("floats"); floats != c.end()) {
            if (!floats->is_object()) return R::failure(cw + "field 'floats' must map property names to lists of keys");
            for (const auto& [property, keys] : floats->items()) {
                if (!AnimatedProperty::find(property))
                    return R::failure(cw + "field 'floats': no component float '" + property +
                                      "' can be animated (known: " + AnimatedProperty::names() + ")");
                // An empty list is refused here, while an empty position, rotation or scale list
                // passes and adds nothing.
                bool ok = keys.is_array() && !keys.empty();
                for (size_t ki = 0; ok && ki < keys.size(); ++ki) {
                    const auto& k = keys[ki];
                    ok = k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number() &&
                         std::isfinite(k[0].get<float>()) && std::isfinite(k[1].get<float>()) && k[0].get<float>() >= 0.0f;
                }
                if (!ok)
                    return R::failure(cw + "field 'floats' '" + property +
                                      "' must be a list of [time, value] numbers with time 0 or more");
                for (const auto& k : keys) clip->addFloatKey(path, property, k[0].get<float>(), k[1].get<float>());
            }
        }
    }
    return R(std::shared_ptr<const AnimationClip>(std::move(clip)));
}

}  // namespace engine
