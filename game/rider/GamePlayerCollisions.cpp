// GamePlayer: the once-a-frame probes against the track (coins, coin rings, pickups and
// obstacles) at interpolated samples between last frame's position and this one, and the
// rings a flying or rocketing rider makes ahead of itself.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RunMenus.h"
#include "game/track/RunHooks.h"
#include "game/track/Coin.h"
#include "game/track/CoinCircleGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/SmashObstacle.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

namespace {
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
// The ray reaches far past the next sample, so a hit by itself means nothing. The passed() test in
// CalculateForwardCollisionForPosition decides whether the obstacle was really reached.
constexpr float kProbeLength = 1000.0f;

// A box test, not a sphere: each axis has its own limit and a point exactly on the limit counts.
// With limits of 10 on every axis, a corner about 17.3 away is still inside.
bool Within(const glm::vec3& a, const glm::vec3& b, float x, float y, float z) {
    return std::abs(a.x - b.x) <= x && std::abs(a.y - b.y) <= y && std::abs(a.z - b.z) <= z;
}
}  // namespace

// One sample per 16 ms of frame time, rounded. A 0.033 s frame gives 2.06, so 2 samples; a 0.005 s
// frame gives 0.31, so 0, which UpdateCollisions turns into a single pass.
int GamePlayer::CollisionSamples(float deltaTime) {
    return KTUtility::RoundFloatToInt(deltaTime / 0.016f);
}

void GamePlayer::EmitCoinParticle() {
    if (!CoinParticles) return;
    if (auto* particles = CoinParticles->getComponent<engine::ParticleSystem>()) particles->emitter().emit(1);
}

// Coins, rings, pickups and obstacles are tested at each sample in turn, so a slow frame cannot
// carry the rider through them. Power-up and helmet timers run once after the loop, on the full
// frame time. Without a model there is nothing to probe and the distance alone is kept up.
void GamePlayer::UpdateCollisions() {
    if (!playerTransform) {
        UpdateDistance();
        return;
    }
    const glm::vec3 p = playerTransform->position();
    const glm::vec3 q = previousPositionForCoinCalc;
    const int n = CollisionSamples(GameData::deltaTime);
    const int passes = n > 0 ? n : 1;
    // The magnet pulls by the frame's time in all, shared out over the samples: pulling the
    // whole frame's worth at every sample made coins fly faster the lower the frame rate.
    m_SampleShare = 1.0f / static_cast<float>(passes);
    for (int i = 0; i < passes; ++i) {
        // The samples start at last frame's position and stop short of this frame's. With n = 2, t
        // is 0 and then 0.5; the end point p is tested next frame, when it has become q. With n =
        // 0 the one pass tests q itself.
        const float t = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0.0f;
        const glm::vec3 s = q + (p - q) * std::clamp(t, 0.0f, 1.0f);
        UpdateCoins(s);
        UpdateCoinRings(s);
        // The rocket ride takes no pickups, though coins and rings are still collected during it.
        if (currentPlayerState != PlayerState::DeathRocket && playerPowerups) playerPowerups->UpdatePowerUpCollisions(s);
        CalculateForwardCollisionForPosition(s);
        // A rider killed at this sample never reaches the later ones: what lies there stays.
        if (currentPlayerState == PlayerState::Dead) break;
    }
    if (playerPowerups) playerPowerups->UpdatePowerups(GameData::deltaTime);
    if (helmetController && helmetController->UpdateHelmet(GameData::deltaTime)) HideHoverboard();
    // Must follow the loop, which reads the old value as its start. The next frame sweeps on from
    // here, leaving no gap between frames.
    previousPositionForCoinCalc = p;
    UpdateDistance();
}

// The neighbouring cells are searched too, since a coin within reach, or within the magnet's
// range, can belong to the cell behind or ahead.
void GamePlayer::UpdateCoins(const glm::vec3& playerPosition) {
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    if (!cell) return;
    if (stCell::Ref previous = cell->Previous()) CheckCoins(playerPosition, *previous);
    CheckCoins(playerPosition, *cell);
    if (stCell::Ref next = cell->Next()) CheckCoins(playerPosition, *next);
}

void GamePlayer::CheckCoins(const glm::vec3& s, stCell& cell) {
    const bool inAir = !IsOnGround();
    const float radius = GameData::MagnetTimeRemaining > 0.0f ? 10.0f : 0.0f;
    // Comes to 20 units a second whatever the frame rate: a 0.032 s frame with 2 samples pulls
    // 0.32 at each, 0.64 in all.
    const float pull = GameData::deltaTime * 20.0f * m_SampleShare;
    bool taken = false, fromCurve = false;
    // Walks backwards because a taken coin is erased from the list: the entries that shift down
    // have already been visited.
    for (size_t i = cell.coins.size(); i-- > 0;) {
        Coin* coin = cell.coins[i];
        if (!coin || !coin->IsActive) continue;
        // On the ground a coin lower than the sample is not picked up; in the air it is. With the
        // sample at height 1.0, a coin at 0.5 is taken only during a jump or fall.
        if (Within(s, coin->Position, 1.0f, 1.0f, 1.0f) && (inAir || coin->Position.y >= s.y)) {
            GameData::AddCoinsToRun(coin->MonetaryValue);
            RunHooks::Call(RunHooks::UpdateCoinDisplay);
            GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
            GameData::AddScoreToRun(static_cast<float>(GameData::ScoreMultiplier() * 10));
            cell.coins.erase(cell.coins.begin() + static_cast<std::ptrdiff_t>(i));
            // The coin's position and FromCurve are read before DestroyCoin gives the coin back,
            // and the particle object is moved before it emits, so the burst shows where the coin
            // was.
            if (coinParticlesTransform) coinParticlesTransform->setPosition(coin->Position);
            taken = true;
            fromCurve = fromCurve || coin->FromCurve;
            if (coinManager) coinManager->DestroyCoin(coin);
            EmitCoinParticle();
            // A taken coin is back in the pool: the magnet has nothing left to pull.
            continue;
        }
        if (radius > 0.0f && Within(s, coin->Position, radius, radius, radius)) {
            const glm::vec3 towards = s - coin->Position;
            const float length = glm::length(towards);
            // A coin lying on the sample has no direction to move in; dividing by its zero length
            // would put invalid numbers into its position.
            if (length > 1e-6f) {
                engine::Transform& t = coin->transform();
                // The step is capped at the remaining distance, so a coin 0.1 away with a pull of
                // 0.32 stops at the rider instead of flying past.
                t.setPosition(t.position() + towards / length * std::min(pull, length));
                // The pickup and magnet tests read this field, not the transform, so the two must
                // move together.
                coin->Position = t.position();
            }
            coin->Magnetised = true;
        }
    }
    // One sound for a cell's coins at this sample, however many were taken; a single coin from a
    // curve is enough to choose the curve variant.
    if (taken) GameAudioController::PlayCoin(fromCurve);
}

void GamePlayer::UpdateCoinRings(const glm::vec3& s) {
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    if (!cell) return;
    auto check = [&](stCell* c) {
        if (!c) return;
        for (size_t i = 0; i < c->coinCircles.size(); ++i) {
            CoinCircleGenerator* ring = c->coinCircles[i].get();
            if (!ring || !ring->active) continue;
            // The box is narrow across the lane and long along the track. A ring 0.5 to the side
            // is missed, while one 1.5 ahead in the same lane counts.
            if (Within(s, ring->GetRingPos(), 0.45f, 0.65f, 1.8f)) {
                ring->CollectAllCoins(coinManager);
                EmitCoinParticle();
            }
        }
    };
    check(cell.get());
    check(cell->Previous().get());
    check(cell->Next().get());
}

// Called with the frame's time to build up; once CoinSpawnTime is exceeded, one ring is placed
// ahead in a random lane.
void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += GameData::deltaTime;
    if (!(timeSinceLastCoin > GameData::CoinSpawnTime)) return;
    // Reset before the checks below, so an attempt that finds no usable cell waits a full interval
    // before the next one.
    timeSinceLastCoin = 0.0f;
    const stCell::Ref current = GameData::PlayerCurrentCell;
    if (!current || !current->tileDefinition) return;
    static constexpr float kLanes[3] = {-1.5f, 1.5f, 0.0f};
    const float lane = kLanes[engine::Random::range(0, 3)];
    // The ring starts well ahead of the rider, so from the middle of a cell onwards it is given to
    // the next one.
    const stCell::Ref cell = GameData::PlayerTimer >= 0.5f ? current->Next() : current;
    if (!cell) return;
    const glm::vec3& at = GameData::PlayerPosition;
    const glm::vec3 start = fromDeathRocket ? glm::vec3(lane, at.y, at.z + 45.0f) : glm::vec3(lane, at.y + 0.4f, at.z + 35.0f);
    auto ring = std::make_unique<CoinCircleGenerator>();
    ring->OnStart(cell, coinManager, 7, start);
    // The cell owns the ring from here on, and UpdateCoinRings finds it through this list.
    cell->coinCircles.push_back(std::move(ring));
}

// Looks for an obstacle in two ways: a direct overlap test at the sample, then a ray from the
// previous sample for what was crossed in between. CheckFrontRayTran settles what the contact
// does.
void GamePlayer::CalculateForwardCollisionForPosition(const glm::vec3& s) {
    if (currentPlayerState == PlayerState::DeathRocket || currentPlayerState == PlayerState::BoostHelicopter ||
        currentPlayerState == PlayerState::BoostHelicopterStart) {
        // The sweep start keeps following the rider while probing is off. Otherwise the first
        // probe after the ride would sweep the whole stretch flown over.
        previousPlayerPos = s;
        return;
    }
    // The zero vector stands for "no previous sample"; the sweep then starts at the current one.
    if (previousPlayerPos == glm::vec3(0.0f)) previousPlayerPos = s;
    const uint32_t mask = playerMovement->playerSlide > 0.0f ? SlidingCollisionMask : ForwardCollisionMask;
    const glm::vec3 lift(0.0f, playerMovement->playerJumpVelocity > 0.0f ? 0.25f : 0.0f, 0.0f);
    engine::Transform* hitTransform = nullptr;
    bool hitBoth = true;
    // While the rider is still leaning towards another lane, a probe on the side of the movement
    // decides hitBoth. A front hit without a side hit is a glancing one and ends in a stumble, not
    // a crash.
    if (std::abs(playerMovement->tilt - playerMovement->targetTilt) > 0.15f && velmorClass) {
        const glm::vec3 side = movingLeft ? playerRayOffsetLeft : playerRayOffsetRight;
        hitBoth = velmorClass->CheckIfCollides(s + side + lift + glm::vec3(0.0f, 0.0f, 0.9f), hitTransform);
    }
    const glm::vec3 front = s + playerRayOffset + lift;
    // The obstacle was passed between the two samples when the hit lies nearer to this
    // sample than the previous sample does.
    auto passed = [&](const engine::RaycastHit& hit, float closeEnough) {
        // With the previous front point at z 10 and this one at 10.5, a hit at 10.3 is 0.2 away,
        // less than the 0.5 step, and counts. A hit at 11.2 is 0.7 away and waits for a later
        // sample.
        return hit.distance < closeEnough ||
               glm::length(hit.point - (s + playerRayOffset)) < glm::length(previousPlayerPos - (s + playerRayOffset));
    };
    if (velmorClass && velmorClass->CheckIfCollides(front, hitTransform)) {
        CheckFrontRayTran(hitTransform, true, hitBoth);
    } else if (engine::Physics::raycast(previousPlayerPos + playerRayOffset + lift, kForward, frontRayCast, kProbeLength,
                                        mask)) {
        if (passed(frontRayCast, 0.2f)) CheckFrontRayTran(frontRayCast.transform, true, hitBoth);
    }
    // The ray above used SlidingCollisionMask, so a sliding rider gets a second ray with the
    // ordinary mask to notice a pipe being entered.
    if (playerMovement->playerSlide > 0.0f) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(previousPlayerPos + playerRayOffset, kForward, hit, kProbeLength,
                                     ForwardCollisionMask) &&
            passed(hit, 0.1f) && hit.transform && hit.transform->parent() &&
            hit.transform->parent()->gameObject().compareTag("Pipe")) {
            inPipe = true;
            pipeCollider = hit.transform;
        }
    }
    previousPlayerPos = s;
}

// Springs, and pipes met on the ground, clear canHarm. After that hitBoth chooses between a full
// hit and a stumble.
void GamePlayer::CheckFrontRayTran(engine::Transform* frontRayTran, bool canHarm, bool hitBoth) {
    if (!frontRayTran) return;
    engine::Transform* parent = frontRayTran->parent();
    const std::string& tag = parent ? parent->gameObject().tag() : std::string();
    if (frontRayTran->gameObject().compareTag("Spring")) {
        // Contact repeats over several samples; the flag allows one launch until ResetSpring arms
        // it again. A disarmed spring still does no harm.
        if (canSpring) {
            GameAudioController::PlaySpring();
            ApplyJumpForce(false, 2.0f);
            canSpring = false;
            startRoutine(ResetSpring());
        }
        canHarm = false;
    } else if (IsOnGround() && tag.size() == 4 && std::tolower(tag[0]) == 'p' && std::tolower(tag[1]) == 'i' &&
               std::tolower(tag[2]) == 'p' && std::tolower(tag[3]) == 'e') {
        inPipe = true;
        pipeCollider = frontRayTran;
        canHarm = false;
    }
    if (hitBoth) {
        // Set back first, so an override from an earlier obstacle does not choose this death's
        // animation.
        deathAnim = HXObstacleDefinition::AnimationType::DEFAULT;
        HXObstacleDefinition::HitSound hitSound = HXObstacleDefinition::HitSound::DEFAULT;
        engine::GameObject* obstacle = parent ? &parent->gameObject() : nullptr;
        if (obstacle) {
            // Runs whether or not the contact can harm, so an invincible rider also triggers it.
            if (auto* smash = obstacle->getComponent<SmashObstacle>()) smash->OnHit(true);
            if (auto* over = obstacle->getComponent<ObstacleOverride>()) {
                deathAnim = over->animationToPlay;
                hitSound = over->hitSoundToPlay;
            }
        }
        if (canHarm) {
            GameAudioController::PlayObstacleHit(hitSound);
            // Invincibility stops the crash but not the hit sound above.
            if (!GameData::IsInvincible) KillPlayer(false, parent, false);
        }
    } else if (canHarm && !frontRayTran->gameObject().compareTag("Grind")) {
        Stumble(true, true);
    }
}

