// GamePlayer: what a crash does (a board lost, the death rocket, a death), the death and
// death-rocket sequences, the revive and the run's end. Sequences run as routines of the
// rider on the run clock (RunTimer), so they hold in pause and end with the run.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/AchievementType.h"
#include "game/profile/Achievements.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/RunEndHandOver.h"
#include "game/rider/RunMenus.h"
#include "game/rider/RunTimer.h"
#include "game/track/HXObstacle.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/track/KTTile.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

using engine::GameObject;

namespace {
// The smoke is one object of the scene: it goes to the rider before it plays.
void PlayParticles(GameObject* object, const engine::Transform* at) {
    if (!object) return;
    if (at) object->transform().setPosition(at->position());
    if (auto* particles = object->getComponent<engine::ParticleSystem>()) particles->emitter().play();
}
}  // namespace

namespace {
// Climbs the parents, so it holds for the root itself and for anything below it. A null on either
// side gives false.
bool Within(const engine::Transform* t, const engine::Transform* root) {
    for (; t && root; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

// Records the name of the object hit and the tile it belongs to. The tile is found by asking which
// cell's model, or which of its obstacle meshes, contains the object.
void GamePlayer::NoteCrash(const engine::Transform* hitObject) {
    // Cleared first: a crash without an object, or one matching no cell, must not keep the details
    // of the previous crash.
    lastCrash = Crash{};
    if (!hitObject) return;
    lastCrash.obstacle = hitObject->gameObject().name();
    if (!velmorClass) return;
    for (const stCell::Ref& cell : velmorClass->m_cells) {
        if (!cell || !cell->tileDefinition) continue;
        bool holds = cell->cellModel && Within(hitObject, cell->cellModel->transform());
        // Obstacle meshes are searched apart from the cell model, and only when the model did not
        // already contain the object.
        for (size_t i = 0; !holds && i < cell->obstacleList.size(); ++i) {
            const KTManagedGameObject* model = cell->obstacleList[i]->ObjectMesh;
            holds = model && Within(hitObject, model->transform());
        }
        if (holds) {
            lastCrash.tile = cell->tileDefinition->Name;
            return;
        }
    }
}

// Picks one outcome, in this order: a forced end of the run, a lost board, an instant death, the
// death rocket, an ordinary death. Each branch returns, so the order of the tests is the priority.
void GamePlayer::KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill) {
    // Two samples of one frame can both touch the obstacle: a second contact must not start
    // a second death (and a second revive offer) over the first.
    if (!forceDeath && (currentPlayerState == PlayerState::Dead || isInResurrectionMenu)) return;
    // A wall overrides the board and the rocket: both are skipped once instantKill is set, just as
    // when OnJumpLanded passes true for water.
    if (hitObject && hitObject->gameObject().compareTag("Wall")) instantKill = true;
    // Counted before the outcome is chosen, so a crash that costs only the board counts too.
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1.0f);

    const bool boardRidden = helmetController && helmetController->isActive;
    if (!forceDeath && !instantKill && (boardRidden || currentPlayerState == PlayerState::DeathRocket)) {
        if (playerMovement) playerMovement->playerSlide = 0.0f;
        if (!boardRidden) return;  // the rocket rider cannot crash
        // The rider carries on from the same spot, so the cell's obstacles are removed first;
        // otherwise the next sample could touch the one just hit.
        if (GameData::PlayerCurrentCell) GameData::PlayerCurrentCell->RemoveObstacles();
        PlayParticles(SmokeParticles, playerTransform);
        // The track is not rebuilt while the tutorial is unfinished, which leaves its teaching
        // cells in place.
        if (PlayerData::CompletedTutorial() && velmorClass) velmorClass->DestroyAndCreate();
        HideHoverboard();
        helmetController->HideHelmet();
        GameData::HelmetTimeRemaining = 0.0f;
        stumble = 1.0f;
        stumbleRot = 0.0f;
        GameAudioController::PlayHelmetLost();
        return;
    }

    // Adds the part of the current tile already covered, with the fraction cut off: were
    // DistancePerTile 25, a PlayerTimer of 0.5 would add 12. The lost-board branch has returned by
    // now, as that run goes on.
    GameData::AddDistanceToRun(static_cast<int>(GameData::PlayerTimer * GameConstants::DistancePerTile));
    // A forced end plays no death and offers no revive. The cleanup comes last because it destroys
    // the model and clears the pointers to it.
    if (forceDeath) {
        ResetPlayerData();
        RunEndHandOver::QuitFromPause();
        CleanupPlayerObjects();
        return;
    }
    if (instantKill) {
        if (GameData::ShouldDeathRocket) {
            // The armed rocket cannot help in water or against a wall: it goes back in stock.
            GameData::ShouldDeathRocket = false;
            GameData::SetDeathRocketQuantity(GameData::m_DeathRocketQuantity + 1);
            PlayerData::SetDeathRocket(GameData::m_DeathRocketQuantity);
        }
        NoteCrash(hitObject);
        startRoutine(PlayDeathAnimation());
        return;
    }
    // When the rocket does not take over, or the movement or animation object is missing, the
    // crash falls through to the ordinary death below.
    if (playerMovement && playerAnim && playerMovement->CheckDeathRocket(currentPlayerState, *playerAnim)) {
        // The ride ends in the death this crash started.
        NoteCrash(hitObject);
        startRoutine(StartRocketUp());
        if (GameData::PlayerCurrentCell) GameData::PlayerCurrentCell->RemoveObstacles();
        PlayParticles(SmokeParticles, playerTransform);
        if (velmorClass) velmorClass->DestroyAndCreate();
        return;
    }
    // Noted before the routine starts, while the object hit and the cells around it are still as
    // they were at the crash.
    NoteCrash(hitObject);
    startRoutine(PlayDeathAnimation());
}

// Both death sequences end here. A resurrection that is already active is used at once, without
// asking; otherwise the player gets the prompt.
void GamePlayer::ReviveOrOffer() {
    if (GameData::IsResurrectionActive || GameData::IsSuperResurrectionActive) {
        if (GameData::PlayerCurrentCell) GameData::PlayerCurrentCell->rezUsedOnCell = true;
        OnMenuResurrect();
    } else {
        OpenResurrectionPrompt();
    }
}

engine::Routine GamePlayer::PlayDeathAnimation() {
    if (playerShadow) playerShadow->setActive(false);
    // Set before the wait, so that further contacts during the animation are turned away at the
    // top of KillPlayer and the sample loop stops.
    currentPlayerState = PlayerState::Dead;
    // deathAnim was chosen by whoever reported the hit: CheckFrontRayTran for obstacles,
    // OnJumpLanded for water.
    if (playerAnim) playerAnim->PlayDeathAnim(deathAnim);
    if (velmorClass) velmorClass->StopObstacleMovement();
    bool ended = false;
    co_await RunTimer::Wait(DeathAnimationSeconds, ended);
    // The run can end during the wait, and the cleanup then clears the rider's pointers. Each wait
    // in these sequences is therefore followed by this test before anything else is touched.
    if (ended) co_return;
    ReviveOrOffer();
}

engine::Routine GamePlayer::StartRocketUp() {
    if (RunMenus* menus = RunMenus::Current()) menus->ShowDeathRocketTilt();
    rocketSpeed = 4.0f;
    GameAudioController::PlayDeathRocketStart();
    bool ended = false;
    co_await RunTimer::Wait(RocketLiftOffSeconds, ended);
    if (ended) co_return;
    // The rest of the ride is a routine of its own, started after lift-off, so its first wait does
    // not include the lift-off time.
    startRoutine(EndRocket());
    // The board stays behind where it is.
    if (playerHoverBoard) playerHoverBoard->transform().setParent(nullptr, true);
    if (playerMovement) playerMovement->playerJumpVelocity = 10.0f;
}

// Takes the ride through its stages: full speed, running out, falling, lying dead, then the revive
// or the offer.
engine::Routine GamePlayer::EndRocket() {
    bool ended = false;
    co_await RunTimer::Wait(RocketRideSeconds, timeInDeathRocket, ended);
    if (ended) co_return;
    rocketSpeed = 0.1f;
    if (playerMovement && playerAnim) playerMovement->EndDeathRocket(*playerAnim);
    co_await RunTimer::Wait(RocketRunOutSeconds, timeInDeathRocket, ended);
    if (ended) co_return;
    if (RunMenus* menus = RunMenus::Current()) menus->HideDeathRocketTilt();
    // A downward speed starts the fall; the rider is not marked dead until the fall has been
    // waited out.
    if (playerMovement) playerMovement->playerJumpVelocity = -5.4f;
    co_await RunTimer::Wait(RocketFallSeconds, timeInDeathRocket, ended);
    if (ended) co_return;
    currentPlayerState = PlayerState::Dead;
    // A bonus of a tenth of the score so far: a score of 2000 passes 200 to AddScoreToRun.
    GameData::AddScoreToRun(GameData::ScoreThisRun * 0.1f);
    GameAudioController::PlayDeathRocketLand();
    co_await RunTimer::Wait(DeathAnimationSeconds, timeInDeathRocket, ended);
    if (ended) co_return;
    ReviveOrOffer();
}

void GamePlayer::OpenResurrectionPrompt() {
    // While this is set, KillPlayer ignores any crash that is not forced, so no second prompt can
    // open over this one. WaitForResurrection clears it.
    isInResurrectionMenu = true;
    if (RunMenus* menus = RunMenus::Current())
        menus->OpenResurrectionMenu(*this);
    else
        SendToDeathMenu();  // nobody to offer the revive to: as if it was declined
}

void GamePlayer::OnMenuResurrect() { startRoutine(WaitForResurrection()); }

// The changes that bring the rider back are made after a half-second wait, between opening and
// closing the white screen.
engine::Routine GamePlayer::WaitForResurrection() {
    if (RunMenus* menus = RunMenus::Current()) menus->OpenResurrectionWhiteBack();
    bool ended = false;
    co_await RunTimer::Wait(0.5f, ended);
    if (ended) co_return;
    // The special tile flags are cleared before CreateResurrectionCells runs at the end, so the
    // new cells are not made with a boost or flight stretch still switched on.
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    if (playerShadow) playerShadow->setActive(true);
    if (RunMenus* menus = RunMenus::Current()) menus->CloseResurrectionWhiteBack();
    // Leaving Dead and clearing the menu flag together makes the rider able to crash again; with
    // either one left set, KillPlayer would ignore ordinary hits.
    currentPlayerState = PlayerState::Running;
    isInResurrectionMenu = false;
    ActivatePaidResurrection();
    if (velmorClass) velmorClass->CreateResurrectionCells();
}

void GamePlayer::ActivatePaidResurrection() {
    // Also set for a revive accepted in the menu. It stays on until OnUsedResurrection clears it.
    GameData::IsResurrectionActive = true;
    if (playerHoverBoard && playerTransform) {
        engine::Transform* first = playerTransform->childCount() > 0 ? playerTransform->child(0) : nullptr;
        // StartRocketUp may have detached the board and left it on the track. It goes back under
        // the model's first child if that is the board holder, otherwise under the model itself,
        // at zero offset.
        engine::Transform* holder =
            first && first->gameObject().name().find("boardHolder") != std::string::npos ? first : playerTransform;
        playerHoverBoard->transform().setParent(holder, false);
        playerHoverBoard->transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (playerDeathRocket) playerDeathRocket->setActive(false);
    ResetPlayerHeight();
    if (playerAnim) playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    if (RunMenus* menus = RunMenus::Current()) menus->OnResurrectionUsed();
}

// With both flags cleared, the next death goes to the prompt again instead of reviving by itself.
void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft = 0.0f;
    GameData::IsResurrectionActive = false;
    GameData::IsSuperResurrectionActive = false;
    GameData::ResurrectionCooldownLeft = 4.0f;
}

void GamePlayer::SendToDeathMenu() {
    if (GameData::GameState == GameState::Death) return;  // the run has already ended
    // The run is closed before ResetPlayerData and saved after the cleanup. Setting GameState to
    // Death in between makes a repeated call return at the top.
    RunEndHandOver::CloseRun();
    ResetPlayerData();
    GameData::GameState = GameState::Death;
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();
    RunEndHandOver::SaveRun();
    if (RunMenus* menus = RunMenus::Current()) RunEndHandOver::StackResultScreens(*menus);
}

void GamePlayer::SavePlayerData() { RunEndHandOver::SavePlayerData(); }

void GamePlayer::SaveToPrefs() { RunEndHandOver::SaveToPrefs(); }

// Destroys the rider's objects and clears the pointers into them. UpdateCollisions relies on the
// null playerTransform to stop probing once the model is gone.
void GamePlayer::CleanupPlayerObjects() {
    if (playerShadow) GameObject::destroy(playerShadow);
    playerShadow = nullptr;
    playerShadowTransform = nullptr;
    if (gameCamera) gameCamera->Cleanup();
    // Has to come before the model is destroyed and before the pointer is cleared below.
    if (jetpackController) jetpackController->Cleanup();
    // The board may have been left behind by the death rocket, outside the model.
    if (playerHoverBoard && !playerHoverBoard->isDestroyed()) GameObject::destroy(playerHoverBoard);
    if (playerObject && !playerObject->isDestroyed()) GameObject::destroy(playerObject);
    playerObject = nullptr;
    playerTransform = nullptr;
    playerHoverBoard = nullptr;
    playerDeathRocket = nullptr;
    hillSpeedParticlesObject = nullptr;
    boardHolder = nullptr;
    helmetController = nullptr;
    jetpackController = nullptr;
    // Replaces the references handed over for this run with nulls, so the power-ups do not hold on
    // to the destroyed model.
    if (playerPowerups) playerPowerups->Start(nullptr, nullptr, nullptr);
    // It points into the model just destroyed; the next run makes a new one.
    playerAnim.reset();
}
