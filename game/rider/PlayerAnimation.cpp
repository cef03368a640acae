/*
 * Chooses clips for the rider, the hoverboard and the rocket, and records which action was begun
 * last. A play operation picks a clip name, usually sends it through PlayPlayerAnimation, and sets
 * m_playerAnimationState. CheckRightAnimationPlaying later compares that state with the clips
 * still running and starts whatever should follow. It also stores the rider's state that the play
 * operations consult. Clip names depend on the static onHoverboard, so the flag has to change
 * before a name is asked for.
 */
#include "game/rider/PlayerAnimation.h"

#include <algorithm>
#include <cstring>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"

using AS = PlayerAnimation::AnimationState;

namespace {

uint64_t IdOf(const engine::GameObject* o) { return o ? o->id() : 0; }

bool Alive(uint64_t id) { return id != 0 && engine::GameObject::fromId(id) != nullptr; }

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

// --- construction ---

PlayerAnimation::PlayerAnimation(engine::GameObject* m_PlayerObject, engine::GameObject* m_PlayerHoverBoard,
                                 engine::GameObject* m_PlayerDeathRocketObject, engine::ParticleSystem* GrindSparks)
    : m_PlayerDeathRocketObject(m_PlayerDeathRocketObject), GrindSparks(GrindSparks) {
    // Sparks stay off until the grinding case of the per-frame check plays them. Transform and id
    // are stored together, so whenever Sparks() answers, grindSparkTransform is set too.
    if (GrindSparks) {
        GrindSparks->stop();
        grindSparkTransform = &GrindSparks->transform();
        sparksId_ = GrindSparks->gameObject().id();
    }
    if (m_PlayerObject) {
        playerAnim = m_PlayerObject->getComponent<engine::Animation>();
        playerTransform = &m_PlayerObject->transform();
    }
    if (m_PlayerHoverBoard) hoverboardAnim = m_PlayerHoverBoard->getComponent<engine::Animation>();
    playerId_ = playerAnim ? IdOf(m_PlayerObject) : 0;
    boardId_ = IdOf(m_PlayerHoverBoard);
    rocketId_ = IdOf(m_PlayerDeathRocketObject);
    currentPlayerState = PlayerState::Running;
    // The flag is static and outlives this object; left set from an earlier run, it would make the
    // name functions answer with Hb_ clips.
    onHoverboard = false;
    if (m_PlayerHoverBoard) m_PlayerHoverBoard->setActive(false);
}

// --- helpers ---

engine::Animation* PlayerAnimation::Rider() const { return Alive(playerId_) ? playerAnim : nullptr; }

engine::Animation* PlayerAnimation::Board() const {
    return hoverboardAnim && Alive(boardId_) ? hoverboardAnim : nullptr;
}

engine::Animation* PlayerAnimation::Rocket() const {
    engine::GameObject* rocket = engine::GameObject::fromId(rocketId_);
    return rocketId_ != 0 && rocket ? rocket->getComponent<engine::Animation>() : nullptr;
}

engine::ParticleSystem* PlayerAnimation::Sparks() const { return Alive(sparksId_) ? GrindSparks : nullptr; }

bool PlayerAnimation::IsPlaying(const char* clip) const {
    engine::Animation* rider = Rider();
    return rider && rider->isPlaying(clip);
}

bool PlayerAnimation::AnyPlaying(std::initializer_list<const char*> clips) const {
    engine::Animation* rider = Rider();
    if (!rider) return false;
    // A model holds each name once, so a playing clip named in the list is the one asked about.
    for (size_t i = 0; i < rider->clipCount(); ++i) {
        const engine::AnimationState& s = rider->stateAt(i);
        if (!s.enabled()) continue;
        for (const char* clip : clips)
            if (s.name() == clip) return true;
    }
    return false;
}

void PlayerAnimation::OnBoard(const char* clip, bool crossfade) const {
    engine::Animation* board = Board();
    if (!board || !board->state(clip)) return;
    if (crossfade) board->crossFade(clip);
    else board->play(clip);
}

// --- play operations ---

void PlayerAnimation::PlayPlayerAnimation(const char* anim, bool crossfade) {
    // Tests the state stored by the last per-frame check, so a change of rider state counts here
    // only after the next one. Callers record their animation state even when the clip is refused.
    if ((currentPlayerState == PlayerState::BoostHelicopter || currentPlayerState == PlayerState::BoostHelicopterStart) &&
        !Same(anim, CHOPPER_FLY) && !Same(anim, CHOPPER_START))
        return;
    if (engine::Animation* rider = Rider()) {
        if (crossfade) rider->crossFade(anim);
        else rider->play(anim);
    }
    if (onHoverboard) OnBoard(anim, crossfade);
}

// On a hill or mega ramp the first call plays RAMP_START, calls during that clip change nothing,
// and later ones play RAMP_RUN. The per-frame check relies on this: RAMP_START is not in its list
// of running clips, so it calls here on each frame of that clip. forceReset has no effect on this
// path.
void PlayerAnimation::PlayRun(bool forceReset) {
    if (currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp) {
        if (!rampStarted && !IsPlaying(RAMP_RUN) && !IsPlaying(RAMP_START)) {
            PlayPlayerAnimation(RAMP_START, false);
            rampStarted = true;
        } else if (!IsPlaying(RAMP_START)) {
            PlayPlayerAnimation(RAMP_RUN, false);
        }
        m_playerAnimationState = AS::RUNNING;
        return;
    }
    if (forceReset)
        if (engine::Animation* rider = Rider()) rider->stop();
    PlayPlayerAnimation(RUN(), true);
    rampStarted = false;
    m_playerAnimationState = AS::RUNNING;
}

float PlayerAnimation::GetSlideTime() const {
    engine::Animation* rider = Rider();
    const engine::AnimationState* s = rider ? rider->state(SLIDE()) : nullptr;
    return s ? s->length() : 0.0f;
}

void PlayerAnimation::ChangeLane(bool left, bool IsOnGround) {
    GameAudioController::PlayDodge();
    if (currentPlayerState == PlayerState::DeathRocket) return;
    const char* clip = left ? MOVE_LEFT() : MOVE_RIGHT();
    if (IsPlaying(clip)) {
        // A second change the same way restarts the lean from its beginning.
        if (engine::Animation* rider = Rider()) rider->rewind(clip);
        if (engine::Animation* board = Board()) board->rewind(clip);
        PlayPlayerAnimation(clip, true);
    } else {
        // On the ground a new lean cuts in at once; in the air it blends with the clip before it.
        PlayPlayerAnimation(clip, !IsOnGround);
    }
}

void PlayerAnimation::Jump(bool doubleJump) {
    const char* clip = DOUBLE_JUMP();
    if (!doubleJump) {
        switch (engine::Random::range(0, 3)) {
        case 0: clip = JUMP1(); break;
        case 1: clip = JUMP2(); break;
        default: clip = JUMP3(); break;
        }
    }
    PlayPlayerAnimation(clip, true);
    m_playerAnimationState = AS::JUMPING;
}

// Running clips are stopped first, on the board too, so the slide does not blend with an
// unfinished jump and both models begin it together.
void PlayerAnimation::Slide() {
    engine::Animation* rider = Rider();
    if (rider && (rider->isPlaying(SLIDE()) || rider->isPlaying())) {
        rider->stop();
        if (engine::Animation* board = Board()) board->stop();
    }
    PlayPlayerAnimation(SLIDE(), true);
    m_playerAnimationState = AS::SLIDING;
}

void PlayerAnimation::Stumble(bool left) {
    // Either side records the right-hand stumble; the clips are one and the same.
    m_playerAnimationState = AS::STUMBLE_RIGHT;
    PlayPlayerAnimation(left ? STUMBLE_LEFT() : STUMBLE_RIGHT(), true);
}

void PlayerAnimation::HelmetHit() {
    m_playerAnimationState = AS::HELMET_HIT;
    PlayPlayerAnimation(HELMET_HIT, false);
}

void PlayerAnimation::UpdateAnimationSpeeds(float PlayerUpdateTimeMultiplier) {
    engine::Animation* rider = Rider();
    // The board's copy keeps step with the rider's, or board and rider drift apart in slow motion.
    engine::Animation* board = Board();
    auto setSpeed = [&](const char* clip, float speed) {
        if (rider)
            if (engine::AnimationState* s = rider->state(clip)) s->setSpeed(speed);
        if (board)
            if (engine::AnimationState* s = board->state(clip)) s->setSpeed(speed);
    };
    setSpeed(RUN(), 1.0f);
    setSpeed(RAMP_RUN, 1.0f);
    if (PlayerUpdateTimeMultiplier == 1.0f) return;
    // Only slow motion alters the clips: a multiplier of 0.5 gives the jumps 0.5 and the slide
    // 0.35, while 1.5 is capped at 1 and gives 1 and 0.7.
    const float speed = std::min(PlayerUpdateTimeMultiplier, 1.0f);
    setSpeed(JUMP1(), speed);
    setSpeed(JUMP2(), speed);
    setSpeed(JUMP3(), speed);
    setSpeed(DOUBLE_JUMP(), speed);
    setSpeed(SLIDE(), 0.7f * speed);
}

void PlayerAnimation::JumpDrop(float /*m_PlayerJumpVelocity*/, bool IsDead, float distance) {
    if (IsDead) return;
    if (AnyPlaying({JUMP_DROP(), SLIDE(), JUMP1(), JUMP2(), JUMP3(), DOUBLE_JUMP(), RAMP_JUMP()})) return;
    if (m_playerAnimationState == AS::FLYING || m_playerAnimationState == AS::HELICOPTER ||
        m_playerAnimationState == AS::RIDE_DEATH_ROCKET)
        return;
    if (AnyPlaying({RAMP_RUN, HELMET_HIT, JUMP_LAND(), END_HOVERBOARD})) return;
    // At 0.4 above the ground the drop clip starts when running but not on a hill, where the
    // distance must exceed 0.5.
    float threshold = 0.0f;
    switch (currentPlayerState) {
    case PlayerState::OnHill:
    case PlayerState::MegaRamp: threshold = 0.5f; break;
    case PlayerState::Running:
    case PlayerState::Halfpipe: threshold = 0.3f; break;
    default: return;
    }
    if (distance > threshold) PlayPlayerAnimation(JUMP_DROP(), true);
    // FALLING is recorded at any distance, on the ground too. That is how a finished jump returns
    // to running: its clip ends, this line replaces JUMPING, and the per-frame check answers
    // FALLING on the ground with PlayRun.
    m_playerAnimationState = AS::FALLING;
}

// A slide clip still playing, as when a rail cuts the slide short, is not interrupted here.
void PlayerAnimation::CheckSlide() {
    if (!IsPlaying(SLIDE()) && m_playerAnimationState != AS::RIDE_DEATH_ROCKET) PlayRun(false);
}

// The hit states have no case in the per-frame check, so nothing there puts the run clip over the
// crash. Banana and swim both record HIT_MOVING, so the state alone does not tell which clip
// played.
void PlayerAnimation::PlayDeathAnim(HXObstacleDefinition::AnimationType deathAnim) {
    using T = HXObstacleDefinition::AnimationType;
    switch (deathAnim) {
    case T::HIT_MOVING:
        GameAudioController::PlayCarSkid();
        PlayPlayerAnimation(HIT_MOVING, false);
        m_playerAnimationState = AS::HIT_MOVING;
        break;
    case T::HIT_DUCK:
        PlayPlayerAnimation(HIT_DUCK, false);
        m_playerAnimationState = AS::HIT_DUCK;
        break;
    case T::HIT_JUMP:
        PlayPlayerAnimation(HIT_JUMP, false);
        m_playerAnimationState = AS::HIT_JUMP;
        break;
    case T::HIT_BANANA:
        PlayPlayerAnimation(HIT_BANANA, false);
        m_playerAnimationState = AS::HIT_MOVING;
        break;
    case T::SWIM:
        if (AudioManager::Manager && GameAudioController::Instance)
            AudioManager::Manager->PlaySound(GameAudioController::Instance->WaterSplash);
        PlayPlayerAnimation(SWIM(), false);
        m_playerAnimationState = AS::HIT_MOVING;
        break;
    case T::HIT_LARGE:
    case T::DEFAULT:
    default:
        PlayPlayerAnimation(HIT_LARGE(), false);
        m_playerAnimationState = AS::HIT_LARGE;
        break;
    }
}

// The board is activated and the flag set before PlayRun, so RUN() already answers Hb_Ride and the
// board can play it along with the rider.
void PlayerAnimation::StartHoverboard() {
    if (engine::Animation* board = Board()) board->gameObject().setActive(true);
    onHoverboard = true;
    PlayRun(true);
}

// The flag falls first, so END_HOVERBOARD plays on the rider alone. The per-frame check has no
// case for this state; when the clip is over while running, JumpDrop records FALLING and the run
// follows.
void PlayerAnimation::StopHoverboard() {
    onHoverboard = false;
    if (engine::Animation* board = Board()) board->gameObject().setActive(false);
    PlayPlayerAnimation(END_HOVERBOARD, false);
    m_playerAnimationState = AS::END_HOVERBOARD;
}

void PlayerAnimation::RampJump() {
    PlayPlayerAnimation(RAMP_JUMP(), false);
    m_playerAnimationState = AS::RAMP_JUMP;
}

void PlayerAnimation::JumpLand() {
    if (!IsPlaying(JUMP_DROP())) return;
    PlayPlayerAnimation(JUMP_LAND(), false);
    // RUNNING is recorded while the landing clip has only begun; the per-frame check counts
    // JUMP_LAND as running and lets it finish.
    m_playerAnimationState = AS::RUNNING;
}

void PlayerAnimation::StartHelicopter() {
    m_playerAnimationState = AS::HELICOPTER_START;
    if (!IsPlaying(CHOPPER_START)) PlayPlayerAnimation(CHOPPER_START, false);
}

void PlayerAnimation::ContinueHelicopter() { m_playerAnimationState = AS::HELICOPTER; }

// No clip starts here. The RUNNING case does not accept the chopper clips, so the next check made
// with an ordinary rider state blends into the run.
void PlayerAnimation::StopHelicopter() { m_playerAnimationState = AS::RUNNING; }

void PlayerAnimation::StopGlide() {
    m_playerAnimationState = AS::FALLING;
    PlayPlayerAnimation(RAMP_RUN, false);
    // Has to follow the guarded play, which may just have put RAMP_RUN on the board.
    if (engine::Animation* board = Board()) board->play(HOVER_CLOSE);
}

void PlayerAnimation::StartDeathRocket() {
    engine::GameObject* rocket = engine::GameObject::fromId(rocketId_);
    if (rocketId_ != 0 && rocket) rocket->setActive(true);
    PlayPlayerAnimation(START_DEATH_ROCKET, false);
    if (engine::Animation* anim = Rocket()) anim->play(START_DEATH_ROCKET);
    m_playerAnimationState = AS::RIDE_DEATH_ROCKET;
}

// The state stays RIDE_DEATH_ROCKET, and the per-frame check holds back the ride loop only while
// it sees END_DEATH_ROCKET playing. The rider is played directly, past the helicopter guard and
// without a copy on the board.
void PlayerAnimation::StopDeathRocket() {
    if (engine::Animation* anim = Rocket()) anim->play(END_DEATH_ROCKET);
    if (engine::Animation* rider = Rider()) rider->play(END_DEATH_ROCKET);
}

// --- per-frame check ---

void PlayerAnimation::StartGrind() {
    PlayPlayerAnimation(GRIND_RIGHT_START(), false);
    // Marks the start clip as used, so when it ends the GRINDING case moves on to the idle clip.
    startedGrind = true;
    m_playerAnimationState = AS::GRINDING;
}

void PlayerAnimation::CheckRightAnimationPlaying(bool IsOnGround, PlayerState currentState) {
    // Stored ahead of the early return, because PlayRun, JumpDrop and the helicopter guard read it
    // and must learn of a death as well.
    currentPlayerState = currentState;
    if (currentState == PlayerState::Dead || static_cast<int>(currentState) > static_cast<int>(PlayerState::Grinding))
        return;

    switch (currentState) {
    case PlayerState::Flying:
        startedGrind = false;
        if (m_playerAnimationState == AS::FLYING && !IsPlaying(RAMP_RUN)) PlayPlayerAnimation(RAMP_RUN, false);
        return;

    case PlayerState::DeathRocket:
        startedGrind = false;
        if (m_playerAnimationState == AS::RIDE_DEATH_ROCKET && !IsPlaying(RIDE_DEATH_ROCKET) &&
            !IsPlaying(START_DEATH_ROCKET) && !IsPlaying(END_DEATH_ROCKET)) {
            if (engine::Animation* rider = Rider()) rider->play(RIDE_DEATH_ROCKET);
            if (engine::Animation* rocket = Rocket()) rocket->play(RIDE_DEATH_ROCKET);
        }
        return;

    case PlayerState::Grinding: {
        if (engine::ParticleSystem* sparks = Sparks()) {
            if (IsOnGround) {
                if (!sparks->isPlaying()) sparks->play();
                // The sparks follow the wheels along the rail.
                if (playerTransform && Alive(playerId_)) grindSparkTransform->setPosition(playerTransform->position());
            } else if (sparks->isPlaying()) {
                sparks->stop();
            }
        }
        // Running, falling or sliding riders start the grind at once; a jumping one starts it only
        // when on the ground with no jump or grind clip playing. In GRINDING, the end of the start
        // clip leads to the idle clip.
        switch (m_playerAnimationState) {
        case AS::RUNNING:
        case AS::FALLING:
        case AS::SLIDING:
            if (!IsPlaying(GRIND_RIGHT_START())) StartGrind();
            break;
        case AS::JUMPING:
            if (!IsOnGround) {
                startedGrind = false;
            } else if (AnyPlaying({GRIND_RIGHT_START(), GRIND_RIGHT(), JUMP1(), JUMP2(), JUMP3(), DOUBLE_JUMP()})) {
                startedGrind = false;
            } else {
                StartGrind();
            }
            break;
        case AS::GRINDING:
            if (!IsPlaying(GRIND_RIGHT()) && !IsPlaying(GRIND_RIGHT_START())) {
                if (startedGrind) {
                    PlayPlayerAnimation(GRIND_RIGHT(), true);
                } else {
                    startedGrind = true;
                    PlayPlayerAnimation(GRIND_RIGHT_START(), false);
                }
            }
            m_playerAnimationState = AS::GRINDING;
            break;
        default: break;
        }
        return;
    }

    default: break;  // Running, Halfpipe, OnHill, MegaRamp and the two helicopter states
    }

    // Clearing the mark off the rail lets the next grind open with its start clip.
    startedGrind = false;
    switch (m_playerAnimationState) {
    case AS::RUNNING:
        // Lane changes, landings and the board's end count as running and are left to finish;
        // PlayRun fills in only when none of these clips plays.
        if (!AnyPlaying({RUN(), JUMP_LAND(), RAMP_RUN, MOVE_LEFT(), MOVE_RIGHT(), END_HOVERBOARD})) PlayRun(false);
        break;
    case AS::FALLING:
        // JumpDrop can record FALLING during an ordinary ride, so RUN is listed here to keep a run
        // already playing from being started again each frame.
        if (IsOnGround && !AnyPlaying({RUN(), MOVE_LEFT(), MOVE_RIGHT(), SLIDE()})) PlayRun(false);
        break;
    case AS::SLIDING:
        if (IsOnGround && !IsPlaying(SLIDE())) PlayRun(false);
        break;
    case AS::STUMBLE_LEFT:
        if (IsOnGround && !IsPlaying(STUMBLE_LEFT())) PlayRun(false);
        break;
    case AS::STUMBLE_RIGHT:
        if (IsOnGround && !IsPlaying(STUMBLE_RIGHT())) PlayRun(false);
        break;
    case AS::HELMET_HIT:
        if (IsOnGround && !IsPlaying(HELMET_HIT)) PlayRun(false);
        break;
    case AS::FLYING:
        if (!IsPlaying(RAMP_RUN)) PlayPlayerAnimation(RAMP_RUN, false);
        break;
    case AS::HELICOPTER:
        if (!IsPlaying(CHOPPER_FLY) && !IsPlaying(CHOPPER_START)) PlayPlayerAnimation(CHOPPER_FLY, false);
        break;
    case AS::HELICOPTER_START:
        if (!IsPlaying(CHOPPER_START)) PlayPlayerAnimation(CHOPPER_START, false);
        break;
    default: break;  // jumps, hits, the ramp jump, the rocket, grinding and the board's end hold
    }
}
