// GamePlayer's answer to the player's gestures and to the ground under the wheels: swipes
// become lane changes, slides and jumps, a tap feeds the glider, a double tap mounts a board;
// the jump, the air jump and the jump asked for while falling; the dodge estimates for the
// missions; the side probes that knock a lane change back off a bus; a rail followed when it
// bends; and what the rider lands on (spring, rail, water or plain road).
//
// While the tutorial is not done each gesture is allowed only on the tutorial cell that
// teaches it. Doing the gesture marks the live cell (stCell::tutorialStepDone), never the
// shared tile, so a retried tutorial teaches the step again.
//
// Sections: tutorial gating | gestures | jumps | probes | landings.
#include <initializer_list>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RiderHooks.h"
#include "game/track/KTTile.h"
#include "game/track/NoJumpZone.h"
#include "game/track/stCell.h"

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool EndsWithAny(std::string_view s, std::initializer_list<std::string_view> suffixes) {
    for (std::string_view x : suffixes)
        if (EndsWith(s, x)) return true;
    return false;
}

// The current cell's tile name as the tutorial reads it: empty without a cell or tile, and
// once the cell's step is done.
std::string_view TutorialName() {
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    if (!cell || !cell->tileDefinition || cell->tutorialStepDone) return {};
    return cell->tileDefinition->Name;
}

// Marks the current cell's step done when its tile teaches one of `steps`.
void CompleteTutorialStep(std::initializer_list<std::string_view> steps) {
    std::string_view name = TutorialName();
    if (name.starts_with("Tutorial") && EndsWithAny(name, steps)) GameData::PlayerCurrentCell->tutorialStepDone = true;
}

void CountDodgeWhenHit(const glm::vec3& origin, const glm::vec3& direction, float length) {
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, direction, hit, length, GamePlayer::ForwardCollisionMask))
        Mission::AddProgressToMissions(Mission::Type::DodgeObstacles, 1);
}

}  // namespace

// --- tutorial gating ---

GamePlayer::Gestures GamePlayer::PermittedGestures() {
    if (PlayerData::CompletedTutorial()) return {true, true, true, true};
    const std::string_view name = TutorialName();
    if (!name.starts_with("Tut")) return {};
    const bool pastStart = GameData::PlayerTimer > 0.35f;
    if (EndsWithAny(name, {"Swipe Left", "Swipe Left 2"})) return {.left = true};
    if (EndsWith(name, "Swipe Right")) return {.right = true};
    if (EndsWithAny(name, {"Sliding", "Sliding 2"})) return {.slide = pastStart};
    if (EndsWithAny(name, {"Jumping", "Jumping 2"})) return {.jump = pastStart};
    if (EndsWith(name, "FreeMove")) return {true, true, true, true};
    return {};  // "DoubleTap" and any other name
}

// --- gestures ---

void GamePlayer::OnSwipeReceived(InputManager&, Swipe::SwipeDirection direction) {
    if (GameData::GameState != GameState::Playing || currentPlayerState == PlayerState::Dead) return;
    if (!playerMovement || !playerAnim || !playerTransform) return;
    const Gestures allowed = PermittedGestures();
    switch (currentPlayerState) {
    case PlayerState::Running:
    case PlayerState::Flying:
    case PlayerState::Halfpipe:
    case PlayerState::DeathRocket:
    case PlayerState::Grinding: break;
    default: return;  // hills, the mega ramp and the helicopter ignore swipes
    }
    const glm::vec3 probe = playerTransform->position() + glm::vec3(0.0f, 0.3f, 0.0f);
    const glm::vec3 ahead = playerTransform->forward();

    using D = Swipe::SwipeDirection;
    if ((direction == D::Left && allowed.left && !inPipe) || (direction == D::Right && allowed.right && !inPipe)) {
        const bool left = direction == D::Left;
        movingLeft = left;
        checkSides = true;
        playerMovement->targetTilt += left ? -kLaneWidth : kLaneWidth;
        playerAnim->ChangeLane(left, IsOnGround());
        Mission::AddProgressToMissions(Mission::Type::ChangeLanes, 1);
        if (left) CompleteTutorialStep({"Swipe Left", "Swipe Left 2"});
        else CompleteTutorialStep({"Swipe Right"});
        CountDodgeWhenHit(probe, ahead, 7.0f);
    }
    // A change off the road: the lean is clamped back by the movement, the rider stumbles.
    if (playerMovement->targetTilt < -kLaneWidth || playerMovement->targetTilt > kLaneWidth) Stumble(movingLeft, true);

    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::DeathRocket) return;

    if (direction == D::Down && allowed.slide && (currentPlayerState != PlayerState::Grinding || !IsOnGround())) {
        playerMovement->OnSlide(*playerAnim);
        CompleteTutorialStep({"Sliding", "Sliding 2"});
        CountDodgeWhenHit(probe, ahead, GameData::PlayerRunSpeed * 40.0f * playerAnim->GetSlideTime());
    }
    if (direction == D::Up && allowed.jump && !inPipe) {
        OnJump();
        CompleteTutorialStep({"Jumping", "Jumping 2"});
        if (WillJumpClearObstacleSimplified(*playerTransform, {0.0f, 4.992f, GameData::PlayerRunSpeed * 40.0f},
                                            kPhysicsGravityY, ForwardCollisionMask))
            Mission::AddProgressToMissions(Mission::Type::DodgeObstacles, 1);
    }
}

void GamePlayer::OnTapReceived(InputManager&, const engine::Touch&) {
    RiderHooks::Call(RiderHooks::TapGlider, currentPlayerState);
}

void GamePlayer::OnDoubleTap(InputManager&, const engine::Touch&) {
    const bool playing = GameData::GameState == GameState::Playing;
    // A dead rider never mounts a board: the death animation is running and the board would
    // be taken from the stock for nothing.
    if (currentPlayerState == PlayerState::Dead) return;
    if (PlayerData::CompletedTutorial() && playing) {
        if (currentPlayerState == PlayerState::DeathRocket || currentPlayerState == PlayerState::BoostHelicopter ||
            currentPlayerState == PlayerState::BoostHelicopterStart)
            return;
    } else {
        const std::string_view name = TutorialName();
        if (!playing || !name.starts_with("Tut") || !EndsWithAny(name, {"DoubleTap", "FreeMove"})) return;
    }
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    if (!cell || GameData::DistanceThisRun < 5) return;
    if (cell->cellType == enCellType::Hill_Down || cell->cellType == enCellType::Mega_Ramp ||
        cell->cellType == enCellType::Mega_Ramp_Start)
        return;
    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::MegaRamp ||
        currentPlayerState == PlayerState::DeathRocket)
        return;
    const std::string_view name = TutorialName();
    if (name.starts_with("Tutorial") && EndsWith(name, "DoubleTap")) {
        if (GameData::HelmetQuantity() <= 0) GameData::SetHelmetQuantity(1);  // the tutorial gives one board
        cell->tutorialStepDone = true;
    }
    if (helmetController && helmetController->ShowHelmet()) {
        PlayerData::SetHasUsedHoverboard(true);
        SetupHoverboardHolder();
    }
}

// --- jumps ---

void GamePlayer::OnJump() {
    if (!playerMovement || !playerTransform) return;
    const bool airJump = playerPowerups && playerPowerups->canDoubleJump && canDoubleJump;
    if (IsOnGround() || airJump) {
        GameAudioController::PlayJump();
        if (NoJumpZone::IsInNoJumpZone(playerTransform->position())) {
            engine::Log::info("Was in no jump zone!");
            return;
        }
        if (IsOnGround()) {
            ApplyJumpForce(false, 1.0f);
        } else {
            ApplyJumpForce(true, 1.0f);
            canDoubleJump = false;
        }
        if (gameCamera) gameCamera->jumpUp = true;
    } else if (playerMovement->playerJumpVelocity < 0.0f) {
        actionQueue.push_back(QueueableAction{QueueableAction::QueueableActionType::JUMP, static_cast<float>(engine::Time::time())});
    }
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    timeInAir = 0.0f;
    if (!playerMovement) return;
    // A faster upward speed (a ramp, a spring already under way) is kept.
    if (playerMovement->playerJumpVelocity < kJumpSpeed * jumpMod) playerMovement->playerJumpVelocity = kJumpSpeed * jumpMod;
    WorkOutMaxJumpHeight(playerMovement->playerJumpVelocity, kPhysicsGravityY);
    playerMovement->playerSlide = 0.0f;
    if (playerAnim) playerAnim->Jump(doubleJump);
    playerMovement->OnJump();
    GameAudioController::PlayJump();
    Mission::AddProgressToMissions(Mission::Type::JumpTimes, 1);
    if (doubleJump && jetpackController) jetpackController->Jump();
}

bool GamePlayer::WillJumpClearObstacleSimplified(const engine::Transform& player, const glm::vec3& jumpVelocity,
                                                 float gravity, uint32_t obstacleMask) {
    const glm::vec3 p = player.position();
    glm::vec3 forward = player.forward();
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-6f) return true;  // facing straight up or down: no road ahead to judge
    forward = glm::normalize(forward);
    const float h = glm::length(glm::vec2(jumpVelocity.x, jumpVelocity.z));
    if (h <= 0.0f || gravity >= 0.0f) return true;  // a jump that goes nowhere along the road meets nothing
    const float reach = 2.0f * (-jumpVelocity.y / gravity) * h;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(p + glm::vec3(0.0f, 0.3f, 0.0f), forward, hit, reach, obstacleMask)) return true;
    const float d = hit.distance;
    const float t = d / h;
    const float y = p.y + jumpVelocity.y * t + 0.5f * gravity * t * t;
    engine::RaycastHit over;
    return !engine::Physics::raycast({p.x, y, p.z}, forward, over, d + 1.0f, obstacleMask);
}

float GamePlayer::WorkOutMaxJumpHeight(float velocity, float) {
    return static_cast<float>(double(velocity) * double(velocity) / 14.76);
}

// --- probes ---

void GamePlayer::CheckLeft(const glm::vec3& pos) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(pos + playerRayOffsetSide, {-1, 0, 0}, hit, 100.0f, SideCheckCollisionMask) &&
        !engine::Physics::raycast(pos + playerRayOffsetSide2, {-1, 0, 0}, hit, 100.0f, SideCheckCollisionMask))
        return;
    if (hit.distance >= kSideHitDistance) return;
    if (movingLeft && playerMovement) playerMovement->targetTilt += kLaneWidth;  // back to the lane it came from
    Stumble(true, true);
    checkSides = false;
}

void GamePlayer::CheckRight(const glm::vec3& pos) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(pos + playerRayOffsetSide, {1, 0, 0}, hit, 100.0f, SideCheckCollisionMask) &&
        !engine::Physics::raycast(pos + playerRayOffsetSide2, {1, 0, 0}, hit, 100.0f, SideCheckCollisionMask))
        return;
    if (hit.distance >= kSideHitDistance) return;
    if (!movingLeft && playerMovement) playerMovement->targetTilt -= kLaneWidth;
    Stumble(false, true);
    checkSides = false;
}

void GamePlayer::Stumble(bool leftOrRight, bool playAnim) {
    stumbleRot = 0.0f;
    if (playAnim && playerAnim) playerAnim->Stumble(leftOrRight);
    stumble = 1.0f;
}

void GamePlayer::CheckGrindCurve(float) {
    if (!playerTransform || !playerMovement) return;
    const bool onGround = IsOnGround();
    if (!onGround) return;
    const glm::vec3 pos = playerTransform->position();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(pos + playerRayOffsetGrind, {1, 0, 0}, hit, 100.0f, GrindCurveCheckCollisionMask) &&
        !engine::Physics::raycast(pos + playerRayOffsetGrind2, {1, 0, 0}, hit, 100.0f, GrindCurveCheckCollisionMask))
        return;
    const float p = hit.point.x + 0.01f;
    float& target = playerMovement->targetTilt;
    // The rail bends into the next lane: the rider's target lane follows it.
    if (p < target - kLaneWidth * 0.5f) target -= kLaneWidth;
    else if (p > target + kLaneWidth * 0.5f) target += kLaneWidth;
    playerMovement->grindMod = p - target;
}

// --- landings ---

void GamePlayer::OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& raycastHit) {
    if (currentPlayerState == PlayerState::BoostHelicopter || currentPlayerState == PlayerState::BoostHelicopterStart)
        return;
    canDoubleJump = true;
    if (currentPlayerState != PlayerState::Dead && playerAnim) playerAnim->JumpLand();
    if (currentPlayerState == PlayerState::DeathRocket) {
        timeInAir = 0.0f;
        return;
    }
    // A jump asked for while falling, at most one per contact; the run-speed step has
    // dropped the stale ones already.
    for (size_t i = actionQueue.size(); i-- > 0;) {
        if (actionQueue[i].Type != QueueableAction::QueueableActionType::JUMP) continue;
        actionQueue.erase(actionQueue.begin() + static_cast<std::ptrdiff_t>(i));
        ApplyJumpForce(false, 1.0f);
        return;
    }
    engine::GameObject* ground = rayTran ? &rayTran->gameObject() : nullptr;
    if (ground && ground->compareTag("Spring")) {
        if (canSpring) {
            GameAudioController::PlaySpring();
            ApplyJumpForce(false, 2.0f);
            canSpring = false;
            startRoutine(ResetSpring());
        }
    } else if (ground && ground->compareTag("Grind")) {
        currentPlayerState = PlayerState::Grinding;
    } else if (ground && ground->compareTag("Water")) {
        deathAnim = HXObstacleDefinition::AnimationType::SWIM;
        if (playerShadow) playerShadow->setActive(false);
        if (!GameData::IsInvincible) KillPlayer(false, rayTran, true);
        // The splash shows also when nothing drowns.
        if (SplashParticles) {
            std::vector<engine::ParticleSystem*>& splashes = m_SplashScratch;
            splashes.clear();
            SplashParticles->getComponentsInChildren(splashes, true);
            for (engine::ParticleSystem* p : splashes) {
                p->transform().setPosition(raycastHit.point);
                p->play();
            }
        }
    } else if (currentPlayerState != PlayerState::Dead && canJumpLand) {
        GameAudioController::PlayLand(timeInAir);
    }
    canJumpLand = false;
    timeInAir = 0.0f;
}

engine::Routine GamePlayer::ResetSpring() {
    float timer = 0.0f;
    while (timer < kSpringRearm) {
        if (GameData::GameState != GameState::Pause) timer += GameData::deltaTime;
        // The run ended: the spring stays disarmed until the next run's reset re-arms it.
        if (GameData::GameState != GameState::Playing && GameData::GameState != GameState::Pause) co_return;
        co_await engine::NextFrame{};
    }
    canSpring = true;
}
