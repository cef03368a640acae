#pragma once
// Which keyframe clip the rider model plays. The rider controller makes one per run; the
// movement, steering, crash and power-up code call the play operations when something happens,
// and the controller runs CheckRightAnimationPlaying once a frame so the rider falls back to
// the run clip when a one-shot clip has ended.
//
// Gameplay leans on it: the slide lasts as long as the slide clip, the death-rocket ride ends
// when its end clip has played, and a landing reacts only while the drop clip still runs.
//
// Clips come in a bike set (Running_*) and a hoverboard set (Hb_*); the name properties answer
// by the set in use. While a board is ridden every guarded play is repeated on the board's own
// animation so board and rider move together.
//
// Sections: state and names | construction | play operations | per-frame check | helpers.
#include <cstdint>
#include <initializer_list>

#include "game/track/HXObstacleDefinition.h"
#include "game/track/PlayerState.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class PlayerAnimation {
public:
    // --- state and names ---
    enum class AnimationState : int {
        RUNNING = 0,
        RAMP_RUNNING = 1,
        JUMPING = 2,
        DOUBLE_JUMPING = 3,
        FALLING = 4,
        SLIDING = 5,
        HIT_LARGE = 6,
        HIT_MOVING = 7,
        HIT_JUMP = 8,
        HIT_DUCK = 9,
        STUMBLE_LEFT = 10,
        STUMBLE_RIGHT = 11,
        HELMET_HIT = 12,
        RAMP_JUMP = 13,
        FLYING = 14,
        HELICOPTER = 15,
        HELICOPTER_START = 16,
        RIDE_DEATH_ROCKET = 17,
        GRINDING = 18,
        END_HOVERBOARD = 19,
    };

    // One name whatever the set. The chopper names carry two blanks, as authored.
    static constexpr const char* RAMP_RUN = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_LAUNCH = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_FLY = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_DROP = "Hb_Fast";
    static constexpr const char* MEGA_RAMP_RIDE = "Hb_Fast";
    static constexpr const char* RAMP_START = "Hb_Ride2Fast";
    static constexpr const char* HIT_MOVING = "Running_HitMoving";
    static constexpr const char* HIT_JUMP = "Running_HitJump";
    static constexpr const char* HIT_DUCK = "Running_HitDuck";
    static constexpr const char* HELMET_HIT = "Running_Stumble";
    static constexpr const char* HIT_BANANA = "Running_HitLarge";
    static constexpr const char* CHOPPER_START = "Chopper_grab  0-69";
    static constexpr const char* CHOPPER_FLY = "Chopper_idle  70-191";
    static constexpr const char* RIDE_DEATH_ROCKET = "Running_DeathRocketLoop";
    static constexpr const char* START_DEATH_ROCKET = "Running_DeathRocketStart";
    static constexpr const char* END_DEATH_ROCKET = "Running_DeathRocketEnd";
    static constexpr const char* END_HOVERBOARD = "Hb_Expire";
    static constexpr const char* HOVER_CLOSE = "Hb_Fast_Ride_Close_Wings";

    // By the set in use (onHoverboard).
    static const char* RUN() { return onHoverboard ? "Hb_Ride" : "Running_Run"; }
    static const char* MOVE_LEFT() { return onHoverboard ? "Hb_Turn_left" : "Running_MoveLeft"; }
    static const char* MOVE_RIGHT() { return onHoverboard ? "Hb_Turn_Right" : "Running_MoveRight"; }
    static const char* JUMP1() { return onHoverboard ? "Hb_Jump_01" : "Running_Jump"; }
    static const char* JUMP2() { return onHoverboard ? "Hb_Jump_02" : "Running_Flip"; }
    static const char* JUMP3() { return onHoverboard ? "Hb_Jump_03" : "Running_Jump"; }
    static const char* DOUBLE_JUMP() { return onHoverboard ? "Hb_Double_Jump" : "Running_DoubleJump"; }
    static const char* JUMP_DROP() { return onHoverboard ? "Hb_Jump_Drop" : "Running_JumpDrop"; }
    static const char* JUMP_LAND() { return onHoverboard ? "Hb_Jump_Land" : "Running_JumpLand"; }
    static const char* SLIDE() { return onHoverboard ? "Hb_Duck" : "Running_Duck"; }
    static const char* HIT_LARGE() { return onHoverboard ? "Hb_Stumble" : "Running_HitLarge"; }
    static const char* STUMBLE_LEFT() { return onHoverboard ? "Hb_Stumble" : "Running_Stumble"; }
    static const char* STUMBLE_RIGHT() { return onHoverboard ? "Hb_Stumble" : "Running_Stumble"; }
    static const char* RAMP_JUMP() { return onHoverboard ? "Hb_Jump_03" : "Running_Flip"; }
    static const char* SWIM() { return onHoverboard ? "Hb_Swim" : "Running_Swim"; }
    static const char* GRIND_RIGHT_START() { return onHoverboard ? "Hb_Grind_Start" : "Running_GrindStart"; }
    static const char* GRIND_RIGHT() { return onHoverboard ? "Hb_Grind_Idle" : "Running_GrindIdle"; }

    bool startedGrind = false;
    AnimationState m_playerAnimationState = AnimationState::RUNNING;  // the rider controller writes it too
    engine::Animation* playerAnim = nullptr;
    engine::Animation* hoverboardAnim = nullptr;
    engine::GameObject* m_PlayerDeathRocketObject = nullptr;
    PlayerState currentPlayerState = PlayerState::Running;
    engine::ParticleSystem* GrindSparks = nullptr;
    engine::Transform* grindSparkTransform = nullptr;
    engine::Transform* playerTransform = nullptr;
    static inline bool onHoverboard = false;  // one for the process
    bool rampStarted = false;

    // --- construction ---
    // Any argument may be missing (a model without a board, no sparks in the scene): the
    // operations then leave that part alone. The board is deactivated until a board is used.
    PlayerAnimation(engine::GameObject* m_PlayerObject, engine::GameObject* m_PlayerHoverBoard,
                    engine::GameObject* m_PlayerDeathRocketObject, engine::ParticleSystem* GrindSparks);

    // Clears the process-wide hoverboard flag (tests).
    static void Reset() { onHoverboard = false; }

    // --- play operations ---
    float GetSlideTime() const;  // seconds of the slide clip of the set in use; 0 without one
    void CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState);
    void ChangeLane(bool left, bool IsOnGround);
    void Jump(bool doubleJump);
    void Slide();
    void Stumble(bool left);
    void HelmetHit();
    void UpdateAnimationSpeeds(float PlayerUpdateTimeMultiplier);
    void JumpDrop(float m_PlayerJumpVelocity, bool IsDead, float distance);
    void CheckSlide();
    void PlayDeathAnim(HXObstacleDefinition::AnimationType deathAnim);
    void StartHoverboard();
    void StopHoverboard();
    void RampJump();
    void JumpLand();
    void StartHelicopter();
    void ContinueHelicopter();
    void StopHelicopter();
    void StopGlide();
    void StartDeathRocket();
    void StopDeathRocket();
    // The guarded play: nothing but the chopper clips while the helicopter carries the rider;
    // repeated on the board while one is ridden.
    void PlayPlayerAnimation(const char* anim, bool crossfade);

    // Whether the rider model plays `clip` now (false without a model); the two the rider's
    // movement and controller ask about have their own names.
    bool IsPlaying(const char* clip) const;
    // Whether any of `clips` plays on the rider model: one pass over its clips, where a frame
    // would otherwise look a dozen names up one by one.
    bool AnyPlaying(std::initializer_list<const char*> clips) const;
    bool IsPlayingSlide() const { return IsPlaying(SLIDE()); }
    bool IsPlayingDeathRocketEnd() const { return IsPlaying(END_DEATH_ROCKET); }

private:
    void PlayRun(bool forceReset);
    void StartGrind();

    // --- helpers ---
    // The parts are scene objects the rider controller may hand back to the pool or destroy
    // before this object goes; each is reached through its object's id so a stale one reads
    // as absent instead of being touched.
    engine::Animation* Rider() const;
    engine::Animation* Board() const;
    engine::Animation* Rocket() const;
    engine::ParticleSystem* Sparks() const;
    // Plays on the board only a clip the board holds: it carries the hoverboard set alone.
    void OnBoard(const char* clip, bool crossfade) const;

    uint64_t playerId_ = 0, boardId_ = 0, rocketId_ = 0, sparksId_ = 0;
};
