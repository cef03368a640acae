#pragma once
// A keyframe clip: position, rotation and scale keys on nodes named by their path below the
// animated object ("" is the object itself, "Body/Wheel" a grandchild). Keys are joined
// linearly (rotations by the shortest arc). Immutable once shared between players.
//
// Template JSON:
//   { "name": "Bounce", "wrapMode": "Loop", "length": 1.0,        (length: optional, else the last key)
//     "curves": [ { "path": "Body",
//                   "position": [[0, 0,0,0], [0.5, 0,1,0]],       ([time, x, y, z])
//                   "rotation": [[0, 0,0,0], [1, 0,90,0]],        ([time, Euler degrees])
//                   "scale":    [[0, 1,1,1]],
//                   "floats":   { "Glow.alpha": [[0, 0], [1, 1]] } } ] }   ([time, value])
// A float curve drives a component's float by its registered name (AnimatedProperty).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/anim/WrapMode.h"
#include "engine/core/Result.h"

namespace engine {

class AnimationClip {
public:
    struct Vec3Key {
        float time;
        glm::vec3 value;
    };
    struct QuatKey {
        float time;
        glm::quat value;
    };
    struct NodeCurves {
        std::string path;
        std::vector<Vec3Key> position;
        std::vector<QuatKey> rotation;
        std::vector<Vec3Key> scale;
    };
    struct FloatKey {
        float time;
        float value;
    };
    struct FloatCurve {
        std::string path;
        std::string property;  // "Component.field"
        std::vector<FloatKey> keys;
    };
    // One node's local pose; `has*` says which channels the clip animates.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool hasPosition = false, hasRotation = false, hasScale = false;
    };

    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    // Seconds; the last key's time unless set.
    float length() const { return length_ >= 0.0f ? length_ : keysLength_; }
    void setLength(float seconds) { length_ = seconds; }

    // Keys may come in any order; they are kept sorted by time.
    void addPositionKey(std::string_view path, float time, const glm::vec3& value);
    void addRotationKey(std::string_view path, float time, const glm::quat& value);
    void addScaleKey(std::string_view path, float time, const glm::vec3& value);
    const std::vector<NodeCurves>& nodes() const { return nodes_; }
    void addFloatKey(std::string_view path, std::string_view property, float time, float value);
    const std::vector<FloatCurve>& floatCurves() const { return floats_; }

    // The node's pose at `time` seconds into the clip (clamped to the keys).
    static void sample(const NodeCurves& curves, float time, Pose& pose);
    static float sample(const FloatCurve& curve, float time);

    // Errors name the clip and the field.
    static Result<std::shared_ptr<const AnimationClip>> fromJson(const nlohmann::json& json);
    static std::optional<WrapMode> wrapModeFromName(std::string_view name);

private:
    NodeCurves& node(std::string_view path);
    void noteKey(float time);

    std::string name_;
    WrapMode wrapMode_;
    float length_ = -1.0f;
    float keysLength_ = 0.0f;
    std::vector<NodeCurves> nodes_;
    std::vector<FloatCurve> floats_;
};

}  // namespace engine
