#pragma once
// The rider controller: builds the rider for a run, owns its companions (movement, camera
// target, animation), holds its state and moves it down the chain of track cells by the
// per-cell timer GameData::PlayerTimer. The run controller calls OnUpdate once per frame
// while the game is Playing; the component has no frame callback of its own.
//
// Frame (OnUpdate):
//   run clock, camera dampings, tilt ramp, UpdatePlayer, published position, coin sparkle,
//   follow distance, animation check, CheckState, back plane, HUD glider display
// UpdatePlayer:
//   air time; (revive offer open: stop); riding sound; unless Dead: CalculateStep (the
//   fixed steps below), pipe test, UpdateCollisions (ends with the cell advance),
//   animation speeds, tutorial slow-down, stumble, revive timers; Dead: the body settles
// CalculateStep: the frame time cut into steps of at most 1/60 s, each
//   UpdateRunSpeed (speed, cell timer, score), UpdatePosition (road point, movement
//   companion, camera target, camera lean, shadow)
//
// Sections: creation | frame | fixed steps | cell advance | states | timers | ground and
// landings | hoverboard holder | gestures
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/physics/RaycastHit.h"
#include "game/rider/GameCamera.h"
#include "game/rider/InputManager.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/PlayerMovement.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/ResurrectionAnswer.h"
#include "game/rider/QueueableAction.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/RunRider.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BoostHelicopter;
class csSmoothFollow;
class HelmetController;
class JetpackController;
class csVelmor;
class GameCoinManager;
struct stCell;

class GamePlayer : public engine::ComponentT<GamePlayer>, public RunRider, public ResurrectionAnswer {
public:
    static inline GamePlayer* instance = nullptr;
    // The rider's state, or Running when the scene has no rider.
    static PlayerState GamePlayerPlayerState();

    // Layers of the track's colliders, and the rider's ray masks: every layer but the ones
    // named (the stored values are these complements as signed numbers, -8193 and so on).
    static constexpr int UILayer = 9;
    static constexpr int BreakableLayer = 13;
    static constexpr int WalkableLayer = 14;
    static constexpr int SlidableLayer = 15;
    static constexpr int SpringLayer = 16;
    static constexpr int RampLayer = 17;
    static constexpr int GrindSideLayer = 18;
    static constexpr int GrindLayer = 19;
    static constexpr uint32_t BreakableLayerMask = ~(1u << 13);
    static constexpr uint32_t ForwardCollisionMask = ~((1u << 9) | (1u << 13) | (1u << 14) | (1u << 17) | (1u << 18));
    static constexpr uint32_t SlidingCollisionMask =
        ~((1u << 9) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 16) | (1u << 17) | (1u << 18));
    static constexpr uint32_t SideCheckCollisionMask = ~(1u << 18);
    static constexpr uint32_t ShadowCollisionMask = ~(1u << 18);
    static constexpr uint32_t GrindCurveCheckCollisionMask = 1u << 19;
    static constexpr float RayHeight = 0.55f;  // ground and shadow rays start this far above the rider's root
    static constexpr float HelicopterSpeed = 8.0f;
    static constexpr float kMaxStep = 1.0f / 60.0f;
    static constexpr float kMinStep = 1e-6f;
    static constexpr float kStartTimer = 0.348f;
    static constexpr float kSettleSpeed = 3.0f;  // a dead rider sinks this fast, units per second
    static constexpr float kBackPlaneAhead = 130.0f;

    static inline const glm::vec3 playerRayOffset{0.0f, 0.1f, 0.05f};
    static inline const glm::vec3 playerRayOffsetRight{0.25f, 0.1f, 0.05f};
    static inline const glm::vec3 playerRayOffsetLeft{-0.25f, 0.1f, 0.05f};
    static inline const glm::vec3 playerRayOffsetSide{0.0f, 0.1f, 0.85f};
    static inline const glm::vec3 playerRayOffsetSide2{0.0f, 0.1f, -0.1f};
    static inline const glm::vec3 playerRayOffsetGrind{-0.3f, -0.2f, 0.0f};
    static inline const glm::vec3 playerRayOffsetGrind2{-0.6f, -0.2f, 0.0f};

    GamePlayer();
    GamePlayer(const GamePlayer& other);
    ~GamePlayer() override;

    // --- set by the scene (any may be none) ---
    BoostHelicopter* boostHelicopter = nullptr;
    engine::Transform* backPlane = nullptr;
    engine::GameObject* MultiplierParticles = nullptr;
    engine::GameObject* MagnetHelmetTemplate = nullptr;
    std::vector<engine::GameObject*> PlayerHelmetTemplates;  // the first is the board's helmet
    engine::GameObject* CoinParticles = nullptr;
    engine::ParticleSystem* GrindSparkParticles = nullptr;
    engine::GameObject* PlayerDeathRocketTemplate = nullptr;
    engine::GameObject* ShadowTemplate = nullptr;
    engine::GameObject* HillSpeedParticlesObject = nullptr;

    // --- set by code ---
    engine::Transform* pipeCollider = nullptr;  // bounds of the pipe the rider is in
    std::unique_ptr<GameCamera> gameCamera;
    std::unique_ptr<PlayerAnimation> playerAnim;
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    HelmetController* helmetController = nullptr;    // on the model, when it has one
    JetpackController* jetpackController = nullptr;
    std::vector<QueueableAction> actionQueue;
    InputManager* inputManager = nullptr;
    csSmoothFollow* cameraSmoothFollow = nullptr;
    csVelmor* velmorClass = nullptr;
    GameCoinManager* coinManager = nullptr;
    engine::GameObject* hillSpeedParticlesObject = nullptr;
    engine::GameObject* playerObject = nullptr;
    engine::Transform* playerTransform = nullptr;
    engine::GameObject* playerHoverBoard = nullptr;
    engine::GameObject* playerDeathRocket = nullptr;
    engine::GameObject* playerShadow = nullptr;
    engine::Transform* playerShadowTransform = nullptr;
    engine::GameObject* boardHolder = nullptr;
    engine::Transform* coinParticlesTransform = nullptr;
    engine::RaycastHit frontRayCast;
    // The last crash that killed the rider, whichever probe found it (the forward ray, the
    // point test or the ground under the wheels): the name of what was hit and the tile that
    // holds it (empty when no cell holds it). Kept for tools that report runs.
    struct Crash {
        std::string obstacle;
        std::string tile;
    };
    Crash lastCrash;

    // --- run values ---
    glm::vec3 playerPos{0.0f};  // the rider's position being built by the current step
    glm::vec3 previousPlayerPos{0.0f};
    glm::vec3 shadowScale{1.0f};
    glm::vec3 previousPositionForCoinCalc{0.0f};
    HXObstacleDefinition::AnimationType deathAnim = HXObstacleDefinition::AnimationType::DEFAULT;
    PlayerState currentPlayerState = PlayerState::Dead;  // until the first run
    int coinCount = 0;
    float playerUpdateTimeMultiplier = 1.0f;
    float boostMult = 1.0f;
    float timeRunning = 0.0f;  // seconds of riding that set the run speed
    float tiltSpeed = 0.0f;
    float lerpCameraX = 0.0f;
    float stumble = 0.0f;
    float stumbleRot = 0.0f;
    float rocketSpeed = 10.0f;
    float hillMult = 1.0f;
    float tutorialMult = 1.0f;
    float gliderTimeRemaining = 0.0f;
    float timeInDeathRocket = 0.0f;
    float timeInAir = 0.0f;
    float timeSinceLastCoin = 0.0f;
    bool checkSides = false;
    bool inPipe = false;
    bool canJumpLand = false;
    bool isInResurrectionMenu = false;
    bool hasTurned = false;
    bool movingLeft = false;
    bool canDoubleTap = true;
    bool createdMenuPlayer = false;
    bool canDoubleJump = true;
    bool canSpring = true;

    // Movement steps run during this frame (tests).
    int StepsThisFrame() const { return m_StepsThisFrame; }

    // --- RunRider ---
    void CreatePlayer() override;
    void OnUpdate() override;
    void CreateCharacterModel(bool fromMenu) override;
    void MuteRocket(bool mute) override;
    PlayerState CurrentState() const override { return currentPlayerState; }
    float BoostMult() const override { return boostMult; }
    float PlayerUpdateTimeMultiplier() const override { return playerUpdateTimeMultiplier; }
    float TimeRunning() const override { return timeRunning; }

    void UpdatePlayer();
    bool IsOnGround() const;
    void ResetPlayerData();
    void ResetPlayerHeight();
    void SetupHoverboardHolder();
    void HideHoverboard();

    // --- fixed steps and the cell advance ---
    void CalculateStep();
    void IterativeUpdate(float step);
    void UpdateRunSpeed(float dt);
    void UpdatePosition(float dt);
    void UpdateLeanCamera(float dt);
    void UpdateDistance();
    // The frame's probes against the cell's content; ends with the cell advance.
    void UpdateCollisions();

    // --- collision probes, coins and rings (GamePlayerCollisions.cpp) ---
    engine::GameObject* SmokeParticles = nullptr;  // set by the scene, may be none
    // Samples per frame: about one per 16 ms of frame time (at least one is taken).
    static int CollisionSamples(float deltaTime);
    void UpdateCoins(const glm::vec3& playerPosition);
    void CheckCoins(const glm::vec3& playerPosition, stCell& cell);
    void UpdateCoinRings(const glm::vec3& playerPosition);
    void CreateCoinRings(bool fromDeathRocket);
    void CalculateForwardCollisionForPosition(const glm::vec3& playerPosition);
    void CheckFrontRayTran(engine::Transform* frontRayTran, bool canHarm, bool hitBoth);

    // --- crash, revive and run end (GamePlayerCrash.cpp) ---
    static constexpr float DeathAnimationSeconds = 1.6f;
    static constexpr float RocketLiftOffSeconds = 1.25f;
    static constexpr float RocketRideSeconds = 10.0f;
    static constexpr float RocketRunOutSeconds = 0.05f;
    static constexpr float RocketFallSeconds = 2.0f;
    void KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill);
    void NoteCrash(const engine::Transform* hitObject);
    void OnMenuResurrect() override;
    void OpenResurrectionPrompt();
    void ActivatePaidResurrection();
    void OnUsedResurrection();
    void SendToDeathMenu() override;
    void SavePlayerData();
    void SaveToPrefs();
    void CleanupPlayerObjects();
    engine::Routine PlayDeathAnimation();
    engine::Routine StartRocketUp();
    engine::Routine EndRocket();
    engine::Routine WaitForResurrection();

    // --- glider and the mega ramp's board (GamePlayerGlider.cpp) ---
    // Seconds of glide: the base plus the upgrade's extra, by how hard the hill was tapped.
    static float GlideSeconds();
    engine::Routine OpenGlider();
    engine::Routine StopFlying();
    void ShowHelmetForMegaRamp();

    // --- ground, landings and jumps (the steering fills in the gestures' side) ---
    bool ShouldInstaDrop() const;
    bool CheckFutureGrind() const;
    void OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& hit);
    void ResetTime() { timeInAir = 0.0f; }
    static float WorkOutMaxJumpHeight(float velocity, float gravity);
    void CheckGrindCurve(float delta);
    void CheckLeft(const glm::vec3& pos);
    void CheckRight(const glm::vec3& pos);
    // The helicopter's rope lift: after 1.2 s the rider climbs under it.
    void StartJumpUp();
    // The top of a flight: the glide to its end.
    void StartStopFlying();

    // --- gestures, jumps and springs (GamePlayerSteering.cpp) ---
    void OnSwipeReceived(InputManager& sender, Swipe::SwipeDirection direction);
    void OnTapReceived(InputManager& sender, const engine::Touch& touch);
    void OnDoubleTap(InputManager& sender, const engine::Touch& touch);
    // Which swipes the tutorial allows on the current cell (all once it is done).
    struct Gestures {
        bool left = false, right = false, slide = false, jump = false;
    };
    static Gestures PermittedGestures();
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    // Whether a jump made now would pass over what lies ahead (true when nothing does).
    static bool WillJumpClearObstacleSimplified(const engine::Transform& player, const glm::vec3& jumpVelocity,
                                                float gravity, uint32_t obstacleMask);
    void Stumble(bool leftOrRight, bool playAnim);
    engine::Routine ResetSpring();
    engine::GameObject* SplashParticles = nullptr;  // set by the scene: its particle systems splash in water

    static void Reset() { instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void FindSceneParts();
    void ResetGameValues();
    void CheckState();
    void CentreLane();
    void CheckInPipe(const glm::vec3& p);
    void UpdateTutorial();
    void UpdateStumble();
    void UpdateResurrectionTimers();
    void UpdateBackPlanePosition();
    void SmoothTiltingStart();
    void SettleDeadBody();
    void PlaceShadow();
    void SetSpeedLines(bool on);
    engine::Routine JumpUp();

    int m_StepsThisFrame = 0;
    float m_SampleShare = 1.0f;  // this collision sample's share of the frame
    // The camera shake draws once a frame, so it has a random source of its own: drawn from
    // the game's, it would make the track built after a stumble depend on the frame rate.
    uint32_t m_ShakeRandom = kShakeSeed;
    static constexpr uint32_t kShakeSeed = 0x9E3779B9u;
    float ShakeRandom(float min, float max);
    void EmitCoinParticle();
    void ReviveOrOffer();
    glm::quat m_StepRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t m_InputId = 0;  // the input component's object, checked before unsubscribing
    int m_SwipeToken = 0, m_TapToken = 0, m_DoubleTapToken = 0;

    static constexpr float kLaneWidth = 1.5f;
    static constexpr float kJumpSpeed = 3.84f;        // units per second: a plain jump tops out 1 unit up
    static constexpr float kSideHitDistance = 0.2f;   // a side probe closer than this blocks the lane change
    static constexpr float kSpringRearm = 0.5f;       // seconds of unpaused play before a spring throws again
    static constexpr float kPhysicsGravityY = -9.81f;  // the collision world's gravity, for the dodge estimate
    std::vector<engine::ParticleSystem*> m_SplashScratch;
};
