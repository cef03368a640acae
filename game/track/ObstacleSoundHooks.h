#pragma once
// What an obstacle needs of the game's sound: whether effects are muted, and the idle loop
// for a kind of idle sound. The audio manager and the game's sound events set these when
// they come up; until then obstacles are unmuted and silent, which is what a scene without
// sound should do.
#include <functional>
#include <memory>

#include "game/track/HXObstacleDefinition.h"

namespace engine {
class AudioClip;
}

class ObstacleSoundHooks {
public:
    static inline std::function<bool()> SFXMuted;
    static inline std::function<std::shared_ptr<engine::AudioClip>(HXObstacleDefinition::IdleSound)> GetIdleSound;

    static bool EffectsMuted() { return SFXMuted && SFXMuted(); }
    static std::shared_ptr<engine::AudioClip> IdleSoundFor(HXObstacleDefinition::IdleSound kind) {
        return GetIdleSound ? GetIdleSound(kind) : nullptr;
    }
    static void Reset() {
        SFXMuted = nullptr;
        GetIdleSound = nullptr;
    }
};
