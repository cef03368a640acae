#pragma once
// One obstacle of a tile: its kind, the nodes it stands on or walks along, when it starts
// moving, and the crash animation and sounds it asks for. Shared, read-only, by every
// obstacle built from the tile.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "game/track/HXObstacleType.h"
#include "game/track/LevelEnumName.h"
#include "game/track/WrapMode.h"

class HXObstacleDefinition {
public:
    // The rider's crash animation on hitting this obstacle; DEFAULT keeps the model's own.
    enum class AnimationType : int {
        HIT_LARGE = 0,
        HIT_MOVING = 1,
        HIT_DUCK = 2,
        HIT_JUMP = 3,
        DEFAULT = 4,
        HIT_BANANA = 5,
        SWIM = 6,
    };
    enum class HitSound : int {
        DEFAULT = 0,
        HIT_BUS = 1,
        HIT_WOOD = 2,
        HIT_SIGN = 3,
    };
    enum class IdleSound : int {
        DEFAULT = 0,
        BUS_STATIONARY = 1,
        BUS_MOVING = 2,
    };

    HXObstacleType Type = HXObstacleType::BUS;
    std::vector<glm::vec3> PositionNodes;  // offsets from the cell origin; node 0 is where it stands
    std::vector<glm::vec3> RotationNodes;  // Euler angles, degrees
    WrapMode NodeWrapMode = WrapMode::Once;
    float MovementSpeed = 0.0f;               // units per second along the nodes
    float RotationSpeed = 1.0f;
    float MovementActivationDistance = 0.0f;  // starts moving when the rider is this close (z)
    float RotationActivationDistance = 0.0f;  // starts turning when the rider is this close (z)
    std::vector<glm::vec3> CoinLocations;     // coins riding on the obstacle, offsets from the cell origin
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

inline constexpr std::array<LevelEnumName<HXObstacleDefinition::AnimationType>, 7> kObstacleAnimationTypeNames{{
    {"HIT_LARGE", HXObstacleDefinition::AnimationType::HIT_LARGE},
    {"HIT_MOVING", HXObstacleDefinition::AnimationType::HIT_MOVING},
    {"HIT_DUCK", HXObstacleDefinition::AnimationType::HIT_DUCK},
    {"HIT_JUMP", HXObstacleDefinition::AnimationType::HIT_JUMP},
    {"DEFAULT", HXObstacleDefinition::AnimationType::DEFAULT},
    {"HIT_BANANA", HXObstacleDefinition::AnimationType::HIT_BANANA},
    {"SWIM", HXObstacleDefinition::AnimationType::SWIM},
}};

inline constexpr std::array<LevelEnumName<HXObstacleDefinition::HitSound>, 4> kObstacleHitSoundNames{{
    {"DEFAULT", HXObstacleDefinition::HitSound::DEFAULT},
    {"HIT_BUS", HXObstacleDefinition::HitSound::HIT_BUS},
    {"HIT_WOOD", HXObstacleDefinition::HitSound::HIT_WOOD},
    {"HIT_SIGN", HXObstacleDefinition::HitSound::HIT_SIGN},
}};

inline constexpr std::array<LevelEnumName<HXObstacleDefinition::IdleSound>, 3> kObstacleIdleSoundNames{{
    {"DEFAULT", HXObstacleDefinition::IdleSound::DEFAULT},
    {"BUS_STATIONARY", HXObstacleDefinition::IdleSound::BUS_STATIONARY},
    {"BUS_MOVING", HXObstacleDefinition::IdleSound::BUS_MOVING},
}};
