#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"

enum class AnimatorIsPlayingOption { ExactOrdinal = 0, ExactOrdinalIgnoreCase = 1, ContainsOrdinal = 2,
                                     ContainsOrdinalIgnoreCase = 3 };

class ExtensionMethods {
public:
    // True when a clip the animation is playing has a name matching _name by _option.
    static bool IsPlaying(engine::Animation& _animator, std::string_view _name, AnimatorIsPlayingOption _option);

    // Local position first, then local rotation.
    static void SetLocalPositionAndRotation(engine::Transform& _input, const glm::vec3& _localPosition,
                                            const glm::quat& _localRotation) {
        _input.setLocalPosition(_localPosition);
        _input.setLocalRotation(_localRotation);
    }
};
