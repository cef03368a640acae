/*
 * Moves the rider sideways and up or down, pitches the bike and times the slide, once per frame.
 * The lean and the jump height are full offsets added to playerPos, not changes since the last
 * frame, so playerPos has to arrive without them. Within the jump step the ground ray comes first,
 * then the pitch, then the ramp check, and only then the velocity is applied. Clips are started
 * through PlayerAnimation, whose slide clip in turn decides when a slide may end.
 */
#include "game/rider/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/RiderHooks.h"
#include "game/track/stCell.h"

namespace {
// Clamping t keeps a long frame from overshooting: a t of 1.5 returns b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

bool Tagged(const engine::RaycastHit& hit, std::string_view tag) {
    return hit.gameObject != nullptr && hit.gameObject->compareTag(tag);
}

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);
}  // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim) {
    UpdateLean(dTime, gamePlayer);
    UpdateJump(dTime, gamePlayer, playerAnim);
    CheckHelicopter(gamePlayer, playerAnim);
    UpdateSlide(dTime, gamePlayer, playerAnim);
}

// ---------------------------------------------------------------------------------------
// lane lean

float PlayerMovement::GroundSpeed(GamePlayer&) const {
    return GameData::PlayerRunSpeed / NorvashRemoteConfig::MinSpeed();
}

void PlayerMovement::UpdateLean(float dt, GamePlayer& gamePlayer) {
    gliderRot = 0.0f;
    bikeRot = 0.0f;
    if (GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->cellType == enCellType::Half_Pipe_End)
        targetTilt = 0.0f;  // the half-pipe is left in the middle lane
    targetTilt = std::clamp(targetTilt, -GameConstants::TiltRange, GameConstants::TiltRange);
    // Added after the clamp, so a rail's offset may carry the rider beyond TiltRange.
    const float target = targetTilt + grindMod;

    // Faster riding, faster lane changes: 0.25 s for a lane at the start speed.
    const float step = GameConstants::TiltSpeed * dt * GroundSpeed(gamePlayer);
    // Taken before the step, so checkSides is cleared one frame after arrival. With a target of 1
    // and a step of 0.3 the tilt goes 0.3, 0.6, 0.9, 1; the last step assigns the target itself,
    // which makes this exact comparison work.
    const bool atTarget = tilt == target;
    if (std::fabs(target - tilt) <= step)
        tilt = target;
    else if (tilt < target)
        tilt += step;
    else
        tilt -= step;
    if (atTarget) gamePlayer.checkSides = false;
    gamePlayer.playerPos.x += tilt;
}

// ---------------------------------------------------------------------------------------
// jump, ground and landing

void PlayerMovement::UpdateJump(float dt, GamePlayer& gamePlayer, PlayerAnimation& playerAnim) {
    const glm::vec3 riderPosition =
        gamePlayer.playerTransform ? gamePlayer.playerTransform->position() : gamePlayer.playerPos;
    playerPosAtJump = riderPosition + glm::vec3(0.0f, GamePlayer::RayHeight, 0.0f);
    engine::RaycastHit hit;
    // With no ground in reach the height is held: velocity, pitch and ramp state are not updated
    // until the ray hits again.
    if (!engine::Physics::raycast(playerPosAtJump, kDown, hit, kGroundRayLength, GamePlayer::BreakableLayerMask)) {
        groundRayHit = false;
        gamePlayer.playerPos.y += playerJumpHeight;
        return;
    }
    groundRayHit = true;
    groundRayCast = hit;
    // The ray starts RayHeight above the rider, so h is the rider's own height over the surface. A
    // RayHeight of 0.5 and a hit at 0.9 would give 0.4.
    const float h = hit.distance - GamePlayer::RayHeight;
    PlayerState& state = gamePlayer.currentPlayerState;

    // Off a rail: back to riding, in the lane the rail had carried the rider to.
    if (!Tagged(hit, "Grind")) {
        if (state == PlayerState::Grinding && gamePlayer.IsOnGround()) {
            state = PlayerState::Running;
            grindMod = 0.0f;
        } else if (gamePlayer.IsOnGround()) {
            grindMod = 0.0f;
        }
    }

    // AngleBike must run first, since CheckRampJump reads the rampDistanceToGround it computes.
    // Both precede the height step, so a launch speed set there already lifts the rider this
    // frame.
    AngleBike(dt, state, GamePlayer::BreakableLayerMask, playerPosAtJump - glm::vec3(0.0f, GamePlayer::RayHeight, 0.0f));
    CheckRampJump(playerAnim, gamePlayer, Tagged(hit, "Ramp") || Tagged(hit, "MegaRamp"), GamePlayer::RayHeight);

    auto landingSpeed = [&] {
        if (!gamePlayer.ShouldInstaDrop()) return 0.0f;
        return state == PlayerState::Grinding ? kInstaDropGrindSpeed : kInstaDropSpeed;
    };
    float& v = playerJumpVelocity;
    float& H = playerJumpHeight;
    // Requiring v at or below zero keeps a jump that has just begun from being cancelled while the
    // rider is still on the ground.
    if ((h <= 0.0f || gamePlayer.IsOnGround()) && v <= 0.0f) {
        v = landingSpeed();
        H = hit.point.y;
        gamePlayer.OnJumpLanded(hit.transform, hit);
    } else {
        // The two modifiers scale climb and gravity alike, so they act as a faster clock: a factor
        // of 2 reaches about the same height in half the time.
        H += v * dt * GameConstants::JumpSpeedMod * GameData::HelicopterMod;
        if (h < -0.1f || H < hit.point.y) {
            H = hit.point.y;
            // A rider still rising keeps the upward speed when lifted onto the surface.
            if (v <= 0.0f) v = landingSpeed();
            gamePlayer.OnJumpLanded(hit.transform, hit);
        } else {
            const bool held = state == PlayerState::Flying || state == PlayerState::DeathRocket ||
                              state == PlayerState::BoostHelicopter || state == PlayerState::BoostHelicopterStart;
            // Held states skip gravity once the climb is over and so stay level; while v is
            // positive they slow down like an ordinary jump.
            if (!(held && v <= 0.0f)) {
                const float before = v;
                v += dt * GameConstants::PlayerJumpGravity * GameConstants::JumpSpeedMod * GameData::HelicopterMod;
                // True only on the frame where the climb turns, so the mission counts once per
                // launch. Zero speed in the Flying state then keeps the rider at that height.
                if (before > 0.0f && v <= 0.0f && (state == PlayerState::MegaRamp || state == PlayerState::Flying)) {
                    Mission::AddProgressToMissions(Mission::Type::GoOverMegaRamp, 1.0f);
                    state = PlayerState::Flying;
                    v = 0.0f;
                    gamePlayer.StartStopFlying();
                }
            }
        }
    }
    gamePlayer.playerPos.y += H;
    playerAnim.JumpDrop(v, state == PlayerState::Dead, h);
    if (h > 1.0f) gamePlayer.canJumpLand = true;
}

// ---------------------------------------------------------------------------------------
// bike pitch

void PlayerMovement::AngleBike(float dt, PlayerState state, uint32_t layerMask, const glm::vec3& position) {
    rampDistanceToGround = 0.0f;
    engine::RaycastHit hit;
    // A probe that misses adds nothing to the distance and leaves its wheel's earlier hit point in
    // use.
    if (engine::Physics::raycast(position + glm::vec3(0.0f, kWheelProbeHeight, FrontOffset), kDown, hit, kGroundRayLength,
                                 layerMask)) {
        rampCheckRayCast = hit;
        frontWheelHit = hit.point;
        rampDistanceToGround += hit.distance - UpOffset;
    }
    if (engine::Physics::raycast(position + glm::vec3(0.0f, kWheelProbeHeight, BackOffset), kDown, hit, kGroundRayLength,
                                 layerMask)) {
        rampCheckRayCast = hit;
        backWheelHit = hit.point;
        rampDistanceToGround += hit.distance - UpOffset;
    }
    // With a positive UpOffset, equal wheel heights give 90 and a pitch of 0; a front wheel higher
    // by UpOffset gives 45 and a pitch of -45.
    const float slope = glm::degrees(std::atan2(UpOffset, frontWheelHit.y - backWheelHit.y));  // 90 on the level
    const float targetPitch = state == PlayerState::Flying ? 0.0f : slope - 90.0f;
    rotMod = Lerp(rotMod, 1.0f, 5.0f * dt);
    // Comes after the easing, so an airborne frame uses InAirMod itself and the return to 1 begins
    // only near the ground.
    if (rampDistanceToGround > 1.0f) rotMod = InAirMod;
    xRot = Lerp(xRot, targetPitch, BikeRotSpeed * rotMod * dt);
}

// ---------------------------------------------------------------------------------------
// ramp launch

void PlayerMovement::CheckRampJump(PlayerAnimation& playerAnim, GamePlayer& gamePlayer, bool onRamp, float distanceToRamp) {
    PlayerState& state = gamePlayer.currentPlayerState;
    if (state == PlayerState::Grinding) fromJump = true;
    // The launch needs both wheel probes to report more than 1 in total. jumped lets it happen
    // once per take-off and is released when the condition ends; fromJump blocks it for this one
    // call.
    if (!(distanceToRamp < 1.0f) || !(rampDistanceToGround > 1.0f) || fromJump) {
        jumped = false;
    } else if (!jumped) {
        jumped = true;
        if (state == PlayerState::MegaRamp) {
            playerJumpVelocity = kMegaRampLaunchSpeed;
            GameAudioController::PlayMegaRampStart();
            state = PlayerState::Flying;
            GameAudioController::PlayMegaRamp();
            if (RiderHooks::OpenGlider)
                RiderHooks::OpenGlider();  // a test's stand-in for the glider
            else
                gamePlayer.startRoutine(gamePlayer.OpenGlider());
        } else if (wasOnRamp) {
            playerJumpVelocity = kRampLaunchSpeed;
            playerAnim.RampJump();
            gamePlayer.ResetTime();
        }
    }
    // Kept for the next call: an ordinary launch happens as the ground ray leaves the ramp, when
    // only the previous frame still knows of it.
    wasOnRamp = onRamp;
    fromJump = false;
}

// ---------------------------------------------------------------------------------------
// helicopter lift

void PlayerMovement::CheckHelicopter(GamePlayer& gamePlayer, PlayerAnimation& playerAnim) {
    if (gamePlayer.currentPlayerState != PlayerState::BoostHelicopterStart) return;
    // Moving on from the start state at once makes the lift-off below run a single time.
    gamePlayer.currentPlayerState = PlayerState::BoostHelicopter;
    gamePlayer.StartJumpUp();
    GameData::HelicopterMod = kHelicopterMod;
    playerAnim.StartHelicopter();
}

// ---------------------------------------------------------------------------------------
// slide

void PlayerMovement::OnSlide(PlayerAnimation& playerAnim) {
    if (playerSlide > 0.2f) return;  // a slide well under way refuses another
    GameAudioController::PlaySlide();
    playerJumpVelocity = kSlideDropSpeed;
    playerSlide = 1.0f;
    playerAnim.Slide();
    Mission::AddProgressToMissions(Mission::Type::SlideTimes, 1.0f);
}

void PlayerMovement::UpdateSlide(float dt, GamePlayer& gamePlayer, PlayerAnimation& playerAnim) {
    if (playerSlide <= 0.0f) return;
    const float amount =
        gamePlayer.inPipe ? 0.0f : GameConstants::SlideMultiplier * std::min(gamePlayer.playerUpdateTimeMultiplier, 1.0f) * dt;
    playerSlide -= amount;
    const PlayerState state = gamePlayer.currentPlayerState;
    if (playerSlide > 0.0f && state != PlayerState::Grinding) return;
    if (state == PlayerState::Grinding ||
        (gamePlayer.IsOnGround() && playerJumpVelocity <= 0.0f && state != PlayerState::Dead && !playerAnim.IsPlayingSlide())) {
        playerSlide = 0.0f;
        playerAnim.CheckSlide();
    } else if (playerAnim.IsPlayingSlide()) {
        // Gives back what was just taken, so the value stays above zero until the clip ends: 0.01
        // less 0.02 is -0.01, and adding 0.02 restores 0.01 for the next frame's try.
        playerSlide += amount;  // the slide lasts as long as its clip
    }
}

// ---------------------------------------------------------------------------------------
// death rocket

bool PlayerMovement::CheckDeathRocket(PlayerState& state, PlayerAnimation& playerAnim) {
    // The request is used up by the call that starts the ride, which alone returns true; one made
    // during a ride stays pending.
    if (state == PlayerState::DeathRocket || !GameData::ShouldDeathRocket) return false;
    GameData::ShouldDeathRocket = false;
    state = PlayerState::DeathRocket;
    playerAnim.StartDeathRocket();
    return true;
}

void PlayerMovement::EndDeathRocket(PlayerAnimation& playerAnim) { playerAnim.StopDeathRocket(); }
