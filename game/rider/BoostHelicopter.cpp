/*
 * Plays the super boost as a chain of flags that OnUpdate reads and three coroutines advance. The
 * first OnUpdate starts FlyIn, whose end lets a later sub-step begin the carry and start
 * HelicopterStop; that one ends by asking for the release, on which OnUpdate gives the rider back
 * and starts StopHeliTiles. A routine whose wait reports the end of the run quits without touching
 * a flag. OnStart clears the flags for the next run.
 */
#include "game/rider/BoostHelicopter.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/RunTimer.h"
#include "game/track/csVelmor.h"

namespace {
void RebuildAhead() {
    if (csVelmor::Instance) csVelmor::Instance->ClearUninitilized();
}
}  // namespace

void BoostHelicopter::start() {
    // Without a template the pointers stay null. The timeline still runs in full, because each use
    // of the model, its animation and its sound is guarded.
    if (HelicopterTemplate) {
        Helicopter = engine::GameObject::instantiate(*HelicopterTemplate);
        HelicopterTransform = &Helicopter->transform();
        HelicopterTransform->setPosition(ParkedPosition);
        HelicopterTransform->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        helicopterAnim = Helicopter->getComponentInChildren<engine::Animation>();
        heliSound = Helicopter->getComponentInChildren<engine::AudioSource>();
    }
    HelicopterOffset = glm::vec3(0.0f);
    stopHelicopter = false;
    stopped = false;
}

void BoostHelicopter::Park() {
    HelicopterOffset = glm::vec3(0.0f);
    // The helicopter may have gone with a scene change while this component stayed.
    if (Helicopter && !engine::GameObject::fromId(Helicopter->id())) {
        Helicopter = nullptr;
        HelicopterTransform = nullptr;
        helicopterAnim = nullptr;
        heliSound = nullptr;
    }
    if (HelicopterTransform) HelicopterTransform->setPosition(ParkedPosition);
}

void BoostHelicopter::OnStart() {
    stopHelicopter = false;
    stopped = false;
    canStartHelicopter = false;
    startedFlyIn = false;
    started = false;
    startedAnim = false;
    Park();
}

void BoostHelicopter::OnUpdate(const glm::vec3& playerPos, float dt, PlayerState& playerState,
                               PlayerAnimation* playerAnim) {
    // Read again on every sub-step, so a change of the mute setting is heard in mid-flight.
    if (heliSound) heliSound->setEnabled(!AudioManager::SFXMuted);
    if (stopHelicopter) {
        // The hand-back happens once; later sub-steps just move the helicopter on.
        if (!stopped) {
            playerState = PlayerState::Running;
            if (playerAnim) playerAnim->StopHelicopter();
            startRoutine(StopHeliTiles());
        }
        stopped = true;
        if (HelicopterTransform) {
            glm::vec3 p = HelicopterTransform->position();
            // At a run speed of 0.5 this is 50 units a second, on top of where the helicopter was
            // left at the release.
            p.z += dt * 100.0f * GameData::PlayerRunSpeed;
            HelicopterTransform->setPosition(p);
        }
        return;
    }
    if (started) {
        // "Chopper" plays through first; once neither clip is playing, the idle clip takes over
        // and is not restarted while it runs.
        if (helicopterAnim && !helicopterAnim->isPlaying("Chopper_Idle") && !helicopterAnim->isPlaying("Chopper"))
            helicopterAnim->play("Chopper_Idle");
        if (HelicopterTransform) HelicopterTransform->setPosition(playerPos);
        // A sub-step of 1/60 s closes a tenth of the gap: z goes from -10 to -7 on the first one.
        // The clamp keeps a long step from overshooting endPoint.
        HelicopterOffset = glm::mix(HelicopterOffset, endPoint, std::clamp(dt * 6.0f, 0.0f, 1.0f));
    } else {
        if (!canStartHelicopter) {
            if (!startedFlyIn) {
                startedFlyIn = true;
                startRoutine(FlyIn());
            }
            // Until the fly-in is over the rider keeps its own state, since the hand-over at the
            // end is not reached.
            return;
        }
        started = true;
        HelicopterOffset = distanceBack;
        if (helicopterAnim) {
            helicopterAnim->rewind("Chopper");
            helicopterAnim->play("Chopper");
        }
        startRoutine(HelicopterStop());
    }
    // The state is written once, so a state set later elsewhere is not overwritten by the next
    // sub-step.
    if (!startedAnim) {
        startedAnim = true;
        playerState = PlayerState::BoostHelicopterStart;
        GameAudioController::PlayHelicopterRope();
    }
}

engine::Routine BoostHelicopter::FlyIn() {
    bool ended = false;
    co_await RunTimer::Wait(FlyInSeconds, ended);
    if (ended) co_return;
    canStartHelicopter = true;
}

engine::Routine BoostHelicopter::HelicopterStop() {
    bool ended = false;
    co_await RunTimer::Wait(CarrySeconds, ended);
    if (ended) co_return;
    if (PlayerData::CompletedTutorial()) RebuildAhead();
    co_await RunTimer::Wait(CarryRestSeconds, ended);
    if (ended) co_return;
    GameData::HelicopterMod = 1.0f;
    stopHelicopter = true;
}

engine::Routine BoostHelicopter::StopHeliTiles() {
    bool ended = false;
    co_await RunTimer::Wait(TilesAfterReleaseSeconds, ended);
    if (ended) co_return;
    // Cleared first, so the rebuild runs with the flag already down.
    GameData::SpawnBoostTiles = false;
    RebuildAhead();
}
