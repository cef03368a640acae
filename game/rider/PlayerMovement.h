#pragma once
// The rider's motion companion, made afresh for every run and called once per movement step
// (at most 1/60 s): leans towards the target lane, sets the height of the ground or of the
// jump, pitches the bike to the slope under its wheels, launches off ramps, applies gravity,
// finds landings and the top of a flight, runs the slide down and starts the helicopter's
// lift. Heights are world y; the ground is found by rays against the track's colliders.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "game/track/PlayerState.h"

class GamePlayer;
class PlayerAnimation;

class PlayerMovement {
public:
    static constexpr float FrontOffset = 0.5f;  // wheel probes along z
    static constexpr float BackOffset = -0.1f;
    static constexpr float UpOffset = 0.4f;
    static constexpr float BikeRotSpeed = 15.0f;  // pitch rate
    static constexpr float InAirMod = 0.1f;       // pitch-rate factor in the air
    static constexpr float kGroundRayLength = 300.0f;
    static constexpr float kWheelProbeHeight = 0.6f;
    static constexpr float kInstaDropSpeed = -16.2f;  // keeps a landed rider on falling ground
    static constexpr float kInstaDropGrindSpeed = -43.2f;
    static constexpr float kRampLaunchSpeed = 5.0f;
    static constexpr float kMegaRampLaunchSpeed = 10.0f;
    static constexpr float kSlideDropSpeed = -10.0f;
    static constexpr float kHelicopterMod = 0.2f;

    bool wasOnRamp = false;
    bool fromJump = false;
    bool jumped = false;
    engine::RaycastHit groundRayCast;
    // The latest ground ray hit something. A miss leaves groundRayCast as it was and the
    // rider where it is: reading a miss as ground at height 0 would drop a rider over a gap
    // onto nothing, or snap it up from below.
    bool groundRayHit = false;
    engine::RaycastHit rampCheckRayCast;
    float playerJumpHeight = 0.0f;
    float playerJumpVelocity = 0.0f;  // units per second, up is positive
    float playerSlide = 0.0f;         // 1 at a slide's start, counting down
    float tilt = 0.0f;                // x offset from the cell's x
    float targetTilt = 0.0f;          // -1.5, 0 or +1.5
    float gliderTilt = 0.0f;
    float grindMod = 0.0f;  // a rail's sideways offset added to the target lane
    float gliderRot = 0.0f;
    float bikeRot = 0.0f;
    float rampDistanceToGround = 0.0f;
    float xRot = 0.0f;  // pitch, degrees
    float rotMod = 1.0f;
    glm::vec3 playerPosAtJump{0.0f};
    glm::vec3 backWheelHit{0.0f};
    glm::vec3 frontWheelHit{0.0f};
    std::vector<float> playerYChange;

    void UpdatePlayerMovement(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim);
    void OnSlide(PlayerAnimation& playerAnim);
    void OnJump() { playerYChange.clear(); }
    bool CheckDeathRocket(PlayerState& state, PlayerAnimation& playerAnim);
    void EndDeathRocket(PlayerAnimation& playerAnim);

    float GetXRot() const { return xRot; }

private:
    void UpdateLean(float dt, GamePlayer& gamePlayer);
    void UpdateJump(float dt, GamePlayer& gamePlayer, PlayerAnimation& playerAnim);
    void CheckHelicopter(GamePlayer& gamePlayer, PlayerAnimation& playerAnim);
    void UpdateSlide(float dt, GamePlayer& gamePlayer, PlayerAnimation& playerAnim);
    void AngleBike(float dt, PlayerState state, uint32_t layerMask, const glm::vec3& position);
    void CheckRampJump(PlayerAnimation& playerAnim, GamePlayer& gamePlayer, bool onRamp, float distanceToRamp);
    float GroundSpeed(GamePlayer& gamePlayer) const;
};
