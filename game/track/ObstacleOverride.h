#pragma once
// On an obstacle model: the crash animation and the sounds the rider should use when it
// runs into this model. The defaults are the template's; each obstacle built on the model
// sets the current values from its definition, falling back to the defaults where the
// definition says DEFAULT. The rider's front probe reads animationToPlay and hitSoundToPlay.
#include "engine/core/Component.h"
#include "game/track/HXObstacleDefinition.h"

class ObstacleOverride : public engine::ComponentT<ObstacleOverride> {
public:
    HXObstacleDefinition::AnimationType animationToPlay = HXObstacleDefinition::AnimationType::DEFAULT;
    HXObstacleDefinition::AnimationType DefaultAnimationToPlay = HXObstacleDefinition::AnimationType::DEFAULT;
    HXObstacleDefinition::HitSound hitSoundToPlay = HXObstacleDefinition::HitSound::DEFAULT;
    HXObstacleDefinition::HitSound DefaultHitSoundToPlay = HXObstacleDefinition::HitSound::DEFAULT;
    HXObstacleDefinition::IdleSound idleSoundToPlay = HXObstacleDefinition::IdleSound::DEFAULT;
    HXObstacleDefinition::IdleSound DefaultIdleSoundToPlay = HXObstacleDefinition::IdleSound::DEFAULT;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }
};
