#pragma once
// The super boost: a helicopter flies in, the rider hangs from it for the carry time over a
// stretch of boost track, then it lets go and flies off ahead. This component owns the
// helicopter model, the three timers and the hand-over of the rider's state; the rider's
// motion under it is the movement companion's.
//
// Timeline from the first step with GameData::IsSuperBoosting: fly-in 1.5 s; hand-over
// (BoostHelicopterStart); carry 7 s, the track ahead rebuilt (after the tutorial), 10 s more;
// release (Running), the boost tiles stop 1.5 s later; the helicopter flies off until the
// run ends. The timers count run time and end with the run (RunTimer).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/track/PlayerState.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class PlayerAnimation;

class BoostHelicopter : public engine::ComponentT<BoostHelicopter> {
public:
    static constexpr glm::vec3 ParkedPosition{0.0f, 1000.0f, 0.0f};  // far above the track
    static constexpr float FlyInSeconds = 1.5f;
    static constexpr float CarrySeconds = 7.0f;
    static constexpr float CarryRestSeconds = 10.0f;
    static constexpr float TilesAfterReleaseSeconds = 1.5f;

    engine::GameObject* HelicopterTemplate = nullptr;  // set in the scene; may be none
    engine::Animation* helicopterAnim = nullptr;
    engine::GameObject* Helicopter = nullptr;
    glm::vec3 HelicopterOffset{0.0f};
    engine::Transform* HelicopterTransform = nullptr;
    glm::vec3 distanceBack{0.0f, 5.0f, -10.0f};
    glm::vec3 endPoint{0.0f, 4.0f, 20.0f};
    bool canStartHelicopter = false;
    bool startedFlyIn = false;
    bool started = false;
    bool startedAnim = false;
    bool stopHelicopter = false;
    bool stopped = false;
    engine::AudioSource* heliSound = nullptr;

    // At every run start: park the helicopter and clear every flag.
    void OnStart();
    // On every movement sub-step while the super boost is on, with the rider's world
    // position and the sub-step's time. `playerAnim` may be none.
    void OnUpdate(const glm::vec3& playerPos, float dt, PlayerState& playerState, PlayerAnimation* playerAnim);

    engine::Routine FlyIn();
    engine::Routine HelicopterStop();
    engine::Routine StopHeliTiles();

protected:
    void start() override;

private:
    void Park();
};
