/*
 * Builds the rider for a run and moves it every frame. CreatePlayer makes the movement, power-up,
 * animation and camera companions together with the model and its gear; until they exist OnUpdate
 * returns at once. Then each frame is cut into small steps, and each step sets the speed, advances
 * PlayerTimer, derives the position from the current cell and passes it through movement to the
 * model, camera and shadow. Collisions, timers and the choice of state follow once per frame.
 * currentPlayerState is what these parts share: it selects speed, ground tolerance and roll.
 */
#include "game/rider/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtx/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/editor/SGMain.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/Achievements.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/rider/BoostHelicopter.h"
#include "game/rider/HelmetController.h"
#include "game/rider/HelmetControllerFootballer.h"
#include "game/rider/JetpackController.h"
#include "game/rider/RiderHooks.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/rider/csSmoothFollow.h"
#include "game/track/CutsceneCameraTransform.h"
#include "game/track/GameCoinManager.h"
#include "game/track/KTTile.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

using engine::GameObject;

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::quat Euler(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);
const glm::vec3 kModelStart(0.0f, 0.02f, GameConstants::StartPosZ);
// Where the camera's eased move at the start of a run ends.
const glm::vec3 kStartCameraPosition(0.0f, 1.89f, -9.67848f);
const glm::vec3 kStartCameraEuler(12.54398f, 0.0f, 0.0f);
}  // namespace

// Without a rider the answer is Running, so callers need no check of their own.
PlayerState GamePlayer::GamePlayerPlayerState() {
    return instance ? instance->currentPlayerState : PlayerState::Running;
}

// Room for eight buffered actions is taken now, so that ordinary input during a run does not
// allocate.
GamePlayer::GamePlayer() { actionQueue.reserve(8); }

// Copies start without a run: the companions and the scene objects belong to the original.
GamePlayer::GamePlayer(const GamePlayer& other)
    : engine::ComponentT<GamePlayer>(),
      RunRider(),
      backPlane(other.backPlane),
      CoinParticles(other.CoinParticles),
      GrindSparkParticles(other.GrindSparkParticles),
      PlayerDeathRocketTemplate(other.PlayerDeathRocketTemplate),
      ShadowTemplate(other.ShadowTemplate),
      HillSpeedParticlesObject(other.HillSpeedParticlesObject) {
    // The queue is not copied, so a copy needs its own reserve.
    actionQueue.reserve(8);
}

GamePlayer::~GamePlayer() = default;

// ---------------------------------------------------------------------------------------
// creation

void GamePlayer::FindSceneParts() {
    // Called from awake, start and CreatePlayer, because these singletons may come up later than
    // the rider. A pointer that is already set is left alone.
    if (!velmorClass) velmorClass = csVelmor::Instance;
    if (!coinManager) coinManager = GameCoinManager::Instance;
    if (!inputManager) inputManager = InputManager::Instance;
}

void GamePlayer::awake() {
    instance = this;
    RiderTemplateTypes::Register();  // before any character model is loaded
    FindSceneParts();
}

void GamePlayer::start() {
    FindSceneParts();
    if (engine::Camera* camera = engine::Camera::main())
        cameraSmoothFollow = camera->gameObject().getComponent<csSmoothFollow>();
    coinParticlesTransform = CoinParticles ? &CoinParticles->transform() : nullptr;
    if (inputManager) {
        // The id lets onDestroy find out whether the input manager's object still lives without
        // going through the pointer.
        m_InputId = inputManager->gameObject().id();
        // The three handlers capture this, so their tokens are kept and onDestroy has to remove
        // them while the input manager lives.
        m_SwipeToken = inputManager->TouchSwipe.Add(
            [this](InputManager& sender, Swipe::SwipeDirection d) { OnSwipeReceived(sender, d); });
        m_TapToken = inputManager->TouchTap.Add(
            [this](InputManager& sender, const engine::Touch& t) { OnTapReceived(sender, t); });
        m_DoubleTapToken = inputManager->TouchDoubleTap.Add(
            [this](InputManager& sender, const engine::Touch& t) { OnDoubleTap(sender, t); });
    }
    lerpCameraX = playerPos.x;
    // Sized here, not on the first landing in water.
    if (SplashParticles) {
        SplashParticles->getComponentsInChildren(m_SplashScratch, true);
        // clear() drops the entries but keeps the capacity, which is what the search was made for.
        m_SplashScratch.clear();
    }
}

void GamePlayer::onDestroy() {
    if (inputManager && GameObject::fromId(m_InputId) && !GameObject::fromId(m_InputId)->isDestroyed()) {
        inputManager->TouchSwipe.Remove(m_SwipeToken);
        inputManager->TouchTap.Remove(m_TapToken);
        inputManager->TouchDoubleTap.Remove(m_DoubleTapToken);
    }
    if (gameCamera) gameCamera->cameraTarget.reset();  // the scene takes its objects with it
    // Another rider may have taken over instance since; its entry is left in place.
    if (instance == this) instance = nullptr;
}

// The order of the steps matters. The companions come first, because ResetGameValues writes
// through playerMovement unchecked. The model comes next, because the animation, camera target,
// rocket, helmets and jetpack are all attached to it or built from it.
void GamePlayer::CreatePlayer() {
    FindSceneParts();
    boostMult = 1.0f;
    if (boostHelicopter) boostHelicopter->OnStart();
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
    ResetGameValues();
    // With false the model is built anew for every run, even if the menu already shows the same
    // one.
    CreateCharacterModel(false);
    // These three record what the run was built with. CreateCharacterModel compares the current
    // selection with them when the menu asks for a model.
    GameData::characterUsedOnRun = PlayerData::CharacterSelected();
    GameData::bikeUsedOnRun = PlayerData::BikeSelected();
    GameData::bikeCostumeUsedOnRun = GameData::currentBikeCostume;

    // The previous run's rider pieces go with the new ones.
    if (playerDeathRocket) GameObject::destroy(playerDeathRocket);
    playerDeathRocket = PlayerDeathRocketTemplate ? GameObject::instantiate(*PlayerDeathRocketTemplate) : nullptr;
    // A fresh rocket has not heard of the mute setting, so it is applied here.
    MuteRocket(AudioManager::SFXMuted);
    playerAnim = std::make_unique<PlayerAnimation>(playerObject, playerHoverBoard, playerDeathRocket, GrindSparkParticles);
    if (playerHoverBoard) playerHoverBoard->transform().setLocalPosition(glm::vec3(0.0f));
    if (playerDeathRocket) {
        playerDeathRocket->transform().setParent(playerTransform, false);
        playerDeathRocket->transform().setLocalPosition(glm::vec3(0.0f));
        playerDeathRocket->setActive(false);
    }
    gameCamera->CreateNewCameraTarget(*playerTransform);

    // An empty track gives no cell here; UpdateDistance takes the first one as soon as the track
    // has cells.
    GameData::PlayerCurrentCell = velmorClass && !velmorClass->m_cells.empty() ? velmorClass->m_cells.front() : nullptr;
    GameData::PlayerTimer = kStartTimer;

    if (playerShadow) GameObject::destroy(playerShadow);
    playerShadow = ShadowTemplate ? GameObject::instantiate(*ShadowTemplate) : nullptr;
    playerShadowTransform = playerShadow ? &playerShadow->transform() : nullptr;
    if (playerShadowTransform) {
        playerShadowTransform->setPosition(glm::vec3(-10000.0f));  // out of sight until the first step lays it
        // Kept as the base size. PlaceShadow scales from it on every step; scaling the current
        // size instead would compound.
        shadowScale = playerShadowTransform->localScale();
    }

    // The model's gear: a board helmet and magnet helmet on its head, a jetpack on its back.
    helmetController = playerObject->getComponentInChildren<HelmetController>(true);
    jetpackController = playerObject->getComponentInChildren<JetpackController>(true);
    if (helmetController) {
        const glm::quat turned = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
        auto copy = [&](GameObject* prototype) -> GameObject* {
            // A prototype that is not set gives null, and Setup receives that null.
            if (!prototype) return nullptr;
            GameObject* made = GameObject::instantiate(*prototype);
            made->transform().setRotation(turned);
            return made;
        };
        helmetController->Setup(copy(PlayerHelmetTemplates.empty() ? nullptr : PlayerHelmetTemplates.front()),
                                copy(MagnetHelmetTemplate), playerTransform);
    }
    if (jetpackController) jetpackController->Setup(playerTransform);
    // Comes after both Setup calls, since it takes the two controllers; either may be null if the
    // model has no such gear.
    playerPowerups->Start(helmetController, jetpackController, MultiplierParticles);

    if (hillSpeedParticlesObject) GameObject::destroy(hillSpeedParticlesObject);
    hillSpeedParticlesObject = HillSpeedParticlesObject ? GameObject::instantiate(*HillSpeedParticlesObject) : nullptr;
    if (hillSpeedParticlesObject) {
        hillSpeedParticlesObject->transform().setParent(playerTransform, false);
        hillSpeedParticlesObject->transform().setLocalPosition(glm::vec3(0.0f));
        hillSpeedParticlesObject->setActive(false);
    }

    // From the menu's view of the rider, one second's eased move to behind it, then follow.
    if (velmorClass) velmorClass->ApplyInstantCameraTransform(CutsceneCameraTransform::HXR2_MAINMENU, false);
    if (cameraSmoothFollow) {
        cameraSmoothFollow->SetLerp(kStartCameraPosition, kStartCameraEuler);
        cameraSmoothFollow->SetNewTarget(gameCamera->cameraTran);
    }
}

// A call from the menu reuses the model if an earlier menu call made it, it still exists, and
// character, board and costume equal those recorded for the last run. In all other cases the old
// model is destroyed and a new one is built. The steps after that apply to a kept model too.
void GamePlayer::CreateCharacterModel(bool fromMenu) {
    const bool keep = fromMenu && createdMenuPlayer && playerObject && !playerObject->isDestroyed() &&
                      PlayerData::CharacterSelected() == GameData::characterUsedOnRun &&
                      PlayerData::BikeSelected() == GameData::bikeUsedOnRun &&
                      GameData::currentBikeCostume == GameData::bikeCostumeUsedOnRun;
    if (!keep) {
        if (playerObject && !playerObject->isDestroyed()) GameObject::destroy(playerObject);
        // The pieces under the model went with it.
        playerHoverBoard = nullptr;
        playerDeathRocket = nullptr;
        hillSpeedParticlesObject = nullptr;
        boardHolder = nullptr;
        createdMenuPlayer = fromMenu;
        const std::string& modelPath = CharacterData::GetDataForID(PlayerData::CharacterSelected()).characterObject;
        GameObject* model = modelPath.empty() ? nullptr : engine::Resources::loadTemplate(modelPath);
        // A missing model (logged by the loader) still gets a rider that rides, unseen.
        playerObject = model ? GameObject::instantiate(*model) : GameObject::create("Rider Model");
        playerTransform = &playerObject->transform();
        playerTransform->setPosition(kModelStart);
        playerTransform->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

        const std::string& boardPath = HoverboardData::GetDataForId(PlayerData::BikeSelected()).boardObject;
        GameObject* board = boardPath.empty() ? nullptr : engine::Resources::loadTemplate(boardPath);
        playerHoverBoard = board ? GameObject::instantiate(*board, playerTransform) : nullptr;
        if (playerHoverBoard) {
            playerHoverBoard->transform().setLocalPosition(glm::vec3(0.0f));
            // The board is made together with the model but starts hidden.
            playerHoverBoard->setActive(false);
        }
    }
    if (auto* footballer = playerObject->getComponentInChildren<HelmetControllerFootballer>(true);
        footballer && footballer->OptionalItemToDisable)
        footballer->OptionalItemToDisable->setActive(false);
    if (fromMenu) {
        // In the menus the rider stands turned by 60 degrees; a model built for a run keeps the
        // plain rotation set above.
        playerTransform->setEulerAngles({0.0f, 60.0f, 0.0f});
        // Between runs the camera holds the menus' poses; left following the last run's
        // target, or easing to its start, it would drag the camera off them every frame.
        // The run's start sets both again.
        if (cameraSmoothFollow) cameraSmoothFollow->StopFollowing();
    }
}

void GamePlayer::MuteRocket(bool mute) {
    engine::AudioSource* source =
        playerDeathRocket ? playerDeathRocket->getComponentInChildren<engine::AudioSource>(true) : nullptr;
    if (source) source->setEnabled(!mute);
}

// Needs playerMovement to exist, as its tilt and slide are written without a check.
void GamePlayer::ResetGameValues() {
    boardHolder = nullptr;
    m_ShakeRandom = kShakeSeed;
    boostMult = 1.0f;
    if (AudioManager::Manager) AudioManager::Manager->StopAll();
    inPipe = false;
    canSpring = true;
    ResetPlayerHeight();
    playerPos = glm::vec3(0.0f);
    playerMovement->tilt = 0.0f;
    playerMovement->targetTilt = 0.0f;
    previousPositionForCoinCalc = glm::vec3(0.0f);
    playerMovement->playerSlide = 0.0f;
    currentPlayerState = PlayerState::Running;
    if (inputManager) inputManager->ClearSwipeData();
    // CreatePlayer sets the current cell and the timer after this call, so the run's start values
    // are not lost to the reset.
    GameData::ResetData();
}

void GamePlayer::ResetPlayerHeight() {
    playerPos.y = 0.0f;
    if (playerMovement) {
        playerMovement->playerJumpHeight = 0.0f;
        playerMovement->playerJumpVelocity = 0.0f;
        playerMovement->playerPosAtJump = glm::vec3(0.0f);
    }
    // The camera's height eases upwards from its last value, so it is reset with the rider's; left
    // low, it would climb slowly at the start.
    if (gameCamera) gameCamera->m_CurrentCameraHeight = 0.0f;
    if (cameraSmoothFollow) cameraSmoothFollow->height = 0.0f;
}

// Puts the run's progress back to its start: with timeRunning at 0, UpdateRunSpeed begins again at
// the minimum speed. The check on playerMovement allows a call before a run has been built.
void GamePlayer::ResetPlayerData() {
    GameData::MysteryBoxChance = 0.0f;
    GameData::ShouldDeathRocket = false;
    GameData::HelicopterMod = 1.0f;
    timeRunning = 0.0f;
    GameData::PlayerRunSpeed = NorvashRemoteConfig::MinSpeed();
    GameData::PlayerSpawnSpeed = NorvashRemoteConfig::MinSpeed();
    GameData::IsResurrectionActive = false;
    GameData::IsSuperResurrectionActive = false;
    GameData::MagnetTimeRemaining = 0.0f;
    GameData::CoinMultiplierTimeRemaining = 0.0f;
    GameData::ScoreMultiplierTimeRemaining = 0.0f;
    GameData::IsSuperBoosting = false;
    if (playerMovement) {
        playerMovement->tilt = 0.0f;
        playerMovement->playerJumpHeight = 0.0f;
        playerMovement->playerJumpVelocity = 0.0f;
        playerMovement->playerSlide = 0.0f;
    }
    stumble = 0.0f;
    GameData::BoughtResurrectionsThisRun = 0;
    currentPlayerState = PlayerState::Running;
    isInResurrectionMenu = false;
}

// ---------------------------------------------------------------------------------------
// frame

void GamePlayer::OnUpdate() {
    if (!playerMovement || !gameCamera || !playerTransform) return;  // no run built yet
    const float dt = GameData::deltaTime;
    // This counter takes every frame. The rider's own timeRunning, which drives the speed, is a
    // different one: it leaves out cutscenes and the tutorial.
    GameData::timeRunning += dt;
    if (GameData::DistanceThisRun >= 30) {
        // Called on every frame from a distance of 30 on, not once, so the hook has to bear
        // repeated calls.
        RiderHooks::Call(RiderHooks::OnHideStartingConsumables);
        if (cameraSmoothFollow) cameraSmoothFollow->rotationDamping = GameConstants::CameraEndDamping;
    }
    if (cameraSmoothFollow) cameraSmoothFollow->distanceDamping = GameConstants::CameraDistanceEndDamping;
    SmoothTiltingStart();
    UpdatePlayer();
    // Published after the steps, so readers get this frame's position.
    GameData::PlayerPosition = playerTransform->position();
    if (coinParticlesTransform)
        coinParticlesTransform->setRotation(Euler(playerTransform->eulerAngles() + glm::vec3(320.0f, 290.0f, 180.0f)));
    if (cameraSmoothFollow) cameraSmoothFollow->TargetDistance = GameConstants::CameraNormalDistance;
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    UpdateBackPlanePosition();
    if (GameData::GameState == GameState::Playing)
        RiderHooks::Call(RiderHooks::UpdateGliderDisplay, currentPlayerState, gliderTimeRemaining);
}

void GamePlayer::SmoothTiltingStart() {
    // Up to a distance of 24 the tilt speed is held at 0; from there it climbs with time to 6
    // instead of arriving in one go.
    if (GameData::DistanceThisRun <= 24) {
        tiltSpeed = 0.0f;
    } else if (tiltSpeed < 6.0f) {
        tiltSpeed = std::min(tiltSpeed + GameConstants::TiltSpeedIncrease * GameData::deltaTime * playerUpdateTimeMultiplier, 6.0f);
    }
}

void GamePlayer::UpdatePlayer() {
    const float dt = GameData::deltaTime;
    m_StepsThisFrame = 0;
    if (!IsOnGround()) {
        timeInAir += dt;
        Achievements::AddProgressToSpecificAchievements(Achievements::AirTimeRow, dt);
    }
    // While the resurrection menu is open nothing below runs: no steps, collisions or timers.
    if (isInResurrectionMenu) return;
    if (!GameData::inCutscene) GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);
    if (currentPlayerState != PlayerState::Dead) {
        CalculateStep();
        if (inPipe) {
            // Both ends of the frame's move are tested, and either one outside the box clears the
            // flag, so the rider counts as in the pipe only while both are inside.
            CheckInPipe(previousPlayerPos);
            CheckInPipe(playerTransform->position());
        }
        UpdateCollisions();
        playerAnim->UpdateAnimationSpeeds(playerUpdateTimeMultiplier);
        UpdateTutorial();
        UpdateStumble();
        UpdateResurrectionTimers();
    }
    // Also in the frame of a crash: the body starts settling at once.
    if (currentPlayerState == PlayerState::Dead) SettleDeadBody();
}

// Lowers a body that is above the ground at a steady speed and lifts one that is below it at once.
// A frame that sinks too far is therefore corrected on the next one. The ray starts above the body
// and one unit behind playerPos.
void GamePlayer::SettleDeadBody() {
    const glm::vec3 model = playerTransform->position();
    engine::RaycastHit hit;
    // No ground under the body (it fell off the track's end): it stays where it is rather
    // than sinking towards a floor at height 0 that is not there.
    if (engine::Physics::raycast({model.x, model.y + RayHeight, playerPos.z - 1.0f}, kDown, hit, 1000.0f,
                                 BreakableLayerMask)) {
        if (model.y > hit.point.y)
            playerTransform->translate(-playerTransform->up() * kSettleSpeed * GameData::deltaTime);
        else if (model.y < hit.point.y)
            playerTransform->setPosition({model.x, hit.point.y, model.z});
    }
    playerTransform->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void GamePlayer::CheckInPipe(const glm::vec3& p) {
    engine::Collider* box = pipeCollider ? pipeCollider->gameObject().getComponent<engine::Collider>() : nullptr;
    // A missing collider counts as outside. The test point lies 0.1 ahead of the rider, so the
    // flag falls just before the rider leaves the box.
    if (!box || !box->bounds().contains({p.x, p.y, p.z + 0.1f})) inPipe = false;
}

void GamePlayer::UpdateBackPlanePosition() {
    if (backPlane && gameCamera->cameraTran)
        backPlane->setPosition(gameCamera->cameraTran->position() + glm::vec3(0.0f, 0.0f, kBackPlaneAhead));
}

// ---------------------------------------------------------------------------------------
// fixed steps

void GamePlayer::CalculateStep() {
    // Steps of at most 1/60 s make speeds, leans and jumps the same at any frame rate.
    float rest = GameData::deltaTime;
    // A remainder left by float rounding (0.1 s is not six sixtieths exactly) is no step.
    while (rest > kMinStep) {
        // A frame of 0.04 s becomes two steps of 1/60 s and one of about 0.0067 s.
        const float step = std::min(rest, kMaxStep);
        IterativeUpdate(step);
        rest -= step;
    }
}

void GamePlayer::IterativeUpdate(float step) {
    ++m_StepsThisFrame;
    // Speed comes first: it advances PlayerTimer, from which UpdatePosition works out where the
    // rider is.
    UpdateRunSpeed(step);
    UpdatePosition(step);
    if (currentPlayerState == PlayerState::Grinding) CheckGrindCurve(step);
}

void GamePlayer::SetSpeedLines(bool on) {
    // Acts on a change only, since it is called on every step and switching the object again would
    // be needless.
    if (hillSpeedParticlesObject && hillSpeedParticlesObject->activeSelf() != on) hillSpeedParticlesObject->setActive(on);
}

void GamePlayer::UpdateRunSpeed(float dt) {
    if (!GameData::inCutscene) {
        // Time in the tutorial does not count, so the base speed does not ramp up there.
        if (PlayerData::CompletedTutorial()) timeRunning += dt;
        const float minSpeed = NorvashRemoteConfig::MinSpeed();
        const float maxSpeed = NorvashRemoteConfig::MaxSpeed();
        // Rises in a straight line and then stays: half of TimeToMaxSpeed gives the midpoint of
        // minimum and maximum, and all later times give the maximum.
        const float base =
            SGMain::isInTestingMode
                ? SGMain::testingSpeed
                : std::clamp(minSpeed + timeRunning * (maxSpeed - minSpeed) / NorvashRemoteConfig::TimeToMaxSpeed(),
                             minSpeed, maxSpeed);
        GameData::PlayerRunSpeed = base;
        // Zero at first, then it starts from the minimum chance and grows. The slope alone would
        // reach the maximum in TimeTillMaxMysteryBox, so with a minimum above zero the clamp takes
        // hold sooner.
        GameData::MysteryBoxChance =
            timeRunning > GameConstants::TimeBeforePowerupSpawn
                ? std::clamp((timeRunning - GameConstants::TimeBeforePowerupSpawn) * GameConstants::MaxMysteryBoxChance /
                                     GameConstants::TimeTillMaxMysteryBox +
                                 GameConstants::MinMysteryBoxChance,
                             GameConstants::MinMysteryBoxChance, GameConstants::MaxMysteryBoxChance)
                : 0.0f;
        // Keeps the plain speed, before the hill, rocket, helicopter and tutorial factors below
        // change PlayerRunSpeed.
        GameData::PlayerSpawnSpeed = base;

        const bool onRampStart =
            GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->cellType == enCellType::Mega_Ramp_Start;
        switch (currentPlayerState) {
            case PlayerState::OnHill:
            case PlayerState::MegaRamp:
                if (!onRampStart) {
                    boostMult = Lerp(boostMult, 1.0f, dt);
                    hillMult = Lerp(hillMult, 2.0f, 0.3f * dt);
                    // Replaces the base speed instead of scaling it: a hill starts at 0.5, with
                    // hillMult at 1, and eases towards 1.0.
                    GameData::PlayerRunSpeed = 0.5f * hillMult;
                    SetSpeedLines(currentPlayerState == PlayerState::OnHill);
                    break;
                }
                // The mega ramp's run-up carries the OnHill state but is ridden at the ordinary
                // speed, so it shares the default case.
                [[fallthrough]];
            default:
                hillMult = 1.0f;
                // A boost left over from the rocket or helicopter fades out here, closing the gap
                // to 1 at a rate of one per second.
                boostMult = Lerp(boostMult, 1.0f, dt);
                GameData::PlayerRunSpeed *= boostMult;
                SetSpeedLines(false);
                break;
            case PlayerState::DeathRocket:
                boostMult = Lerp(boostMult, rocketSpeed, 0.3f * dt);
                // The rocket's speed does not depend on the base speed, while the helicopter below
                // multiplies it.
                GameData::PlayerRunSpeed = 0.4f * boostMult;
                SetSpeedLines(false);
                break;
            case PlayerState::BoostHelicopter:
                boostMult = Lerp(boostMult, HelicopterSpeed, 0.3f * dt);
                // After the helicopter the run goes on at the speed of 60 s of riding.
                timeRunning = Lerp(timeRunning, 60.0f, 0.3f * dt);
                GameData::PlayerRunSpeed *= boostMult;
                SetSpeedLines(false);
                break;
        }
        // A tutorial factor of 0 makes the speed 0, so PlayerTimer stops and the rider waits in
        // place.
        GameData::PlayerRunSpeed *= tutorialMult;

        if (currentPlayerState != PlayerState::Dead) {
            // A stumble slows the travel but not PlayerRunSpeed itself: 0.65 moves the rider like
            // 0.5, while the score below still counts 0.65.
            const float v = stumble > 0.0f ? GameData::PlayerRunSpeed / 1.3f : GameData::PlayerRunSpeed;
            GameData::PlayerTimer += dt * playerUpdateTimeMultiplier * v;
            // One second at speed 0.5 with a score multiplier of 2 adds 100 points.
            GameData::AddScoreToRun(dt * 100.0f * GameData::PlayerRunSpeed * static_cast<float>(GameData::ScoreMultiplier()));
        }
    }
    // Buffered jumps go stale, also while the camera's opening move holds the run.
    const float now = engine::Time::time();
    // Runs from the back, so erasing an entry does not shift one that is still to be looked at.
    for (size_t i = actionQueue.size(); i-- > 0;)
        if (now - actionQueue[i].TimeOfArrival > GameConstants::ActionMaxTimeAllowed)
            actionQueue.erase(actionQueue.begin() + static_cast<std::ptrdiff_t>(i));
}

// Works the position out afresh from the cell and PlayerTimer instead of adding up moves. A timer
// of 0 lies half a spacing before the cell's position, 0.5 right on it and 1 half a spacing after
// it. Near the start of the track z is held at StartPosZ or beyond.
void GamePlayer::UpdatePosition(float dt) {
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    const glm::vec3 cellPosition = cell ? cell->cellPosition : glm::vec3(0.0f);
    playerPos = cellPosition;
    playerPos.z = std::max(cellPosition.z + GameData::PlayerTimer * GameConstants::CellSpacing -
                               GameConstants::CellSpacing * 0.5f,
                           GameConstants::StartPosZ);
    m_StepRotation = Euler({playerMovement->xRot, 0.0f, 0.0f});
    // The cell's own height is dropped here; the movement call below starts from 0.
    playerPos.y = 0.0f;
    playerMovement->UpdatePlayerMovement(dt, *this, *playerAnim);
    playerTransform->setPosition(playerPos);
    playerTransform->setRotation(m_StepRotation);
    // The model already stands at its sideways place; the camera is given the centre line instead.
    // From here on playerPos.x is 0, so code that needs the rider's real x has to read
    // playerTransform.
    playerPos.x = 0.0f;
    gameCamera->UpdatePosition(playerPos, m_StepRotation, IsOnGround(), playerMovement->playerSlide, dt,
                               currentPlayerState, cameraSmoothFollow, inPipe);
    UpdateLeanCamera(dt);
    // The roll is put on the model after the camera has had its rotation, so the view does not
    // roll with the glider or in the halfpipe.
    if (currentPlayerState == PlayerState::Flying || currentPlayerState == PlayerState::Halfpipe) {
        const float roll = currentPlayerState == PlayerState::Halfpipe ? playerMovement->bikeRot : playerMovement->gliderRot;
        playerTransform->setRotation(Euler({playerMovement->xRot, 0.0f, roll}));
    }
    // Comes last, so the helicopter gets the rider's final position for this step. It may change
    // currentPlayerState through the reference, and the next step then runs in the new state.
    if (GameData::IsSuperBoosting && boostHelicopter)
        boostHelicopter->OnUpdate(playerTransform->position(), dt, currentPlayerState, playerAnim.get());
}

void GamePlayer::UpdateLeanCamera(float dt) {
    // The factor 0.9 is applied here and again in the shift below, so a steady tilt of 1 moves the
    // camera's target by 0.81.
    lerpCameraX = Lerp(lerpCameraX, 0.9f * playerMovement->tilt, GameConstants::CameraXLevelDamping * dt);
    if (gameCamera->cameraTran) gameCamera->Translate({0.9f * lerpCameraX, 0.0f, 0.0f});
    if (checkSides) {
        if (movingLeft)
            CheckLeft(playerTransform->position());
        else
            CheckRight(playerTransform->position());
    }
    // Placed on every step, after the model has been moved, so that the shadow does not trail
    // behind it.
    PlaceShadow();
}

void GamePlayer::PlaceShadow() {
    if (!playerShadowTransform) return;
    const glm::vec3 rider = playerTransform->position();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(rider + glm::vec3(0.0f, RayHeight, 0.0f), kDown, hit, 100.0f, ShadowCollisionMask)) {
        // Lifted by 0.01 so that it does not flicker against the ground it lies on.
        playerShadowTransform->setPosition(hit.point + glm::vec3(0.0f, 0.01f, 0.0f));
        // The ray starts RayHeight above the rider, so distance minus RayHeight is the rider's
        // height over the ground. At height 0 the shadow has its own size, at height 2 three times
        // that.
        playerShadowTransform->setLocalScale(shadowScale * (hit.distance - RayHeight + 1.0f));
        playerShadowTransform->setRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(hit.normal)));
    } else {
        // With no ground below, the shadow goes to height 0 and keeps its last size and slope.
        playerShadowTransform->setPosition({rider.x, 0.0f, rider.z});
    }
}

// ---------------------------------------------------------------------------------------
// cell advance

void GamePlayer::UpdateDistance() {
    // Moves on by one cell per call at most. A timer of 1.02 goes on as 0.02 in the next cell; a
    // timer of 2.3 would need a second call.
    if (GameData::PlayerTimer >= 1.0f) {
        hasTurned = false;
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        // What lay beyond the end is carried into the next cell: dropping it would make the
        // distance ridden depend on the frame rate (a longer frame overshoots further).
        GameData::PlayerTimer -= 1.0f;
        stCell::Ref cell = GameData::PlayerCurrentCell;
        // A cell marked by UpdateResurrectionTimers is counted when the rider leaves it, so one
        // resurrection is counted once.
        if (cell && cell->rezUsedOnCell) {
            ++GameData::ResurrectionsThisRun;
            OnUsedResurrection();
        }
        GameData::PlayerCurrentCell = cell ? cell->Next() : nullptr;
    }
    if (!GameData::PlayerCurrentCell && velmorClass && !velmorClass->m_cells.empty())
        GameData::PlayerCurrentCell = velmorClass->m_cells.front();
}

// ---------------------------------------------------------------------------------------
// states

void GamePlayer::CheckState() {
    // Rocket, flight, helicopter, grind and death are left as they are here and have to be ended
    // elsewhere. The remaining states are not remembered: each frame starts from Running and
    // derives the state from the current cell's type.
    switch (currentPlayerState) {
        case PlayerState::Dead:
        case PlayerState::DeathRocket:
            break;
        case PlayerState::Flying:
            RiderHooks::Call(RiderHooks::ShowTiltGlider);
            RiderHooks::Call(RiderHooks::HideTapGlider);
            RiderHooks::Call(RiderHooks::ShowGliderDisplay);
            // Waits until the rider no longer rises, and is then called on every frame of the
            // flight, not once.
            if (playerMovement->playerJumpVelocity <= 0.0f) CreateCoinRings(false);
            break;
        case PlayerState::BoostHelicopter:
        case PlayerState::BoostHelicopterStart:
            CentreLane();
            break;
        case PlayerState::Grinding:
            CheckGrindCurve(GameData::deltaTime);
            break;
        default: {
            currentPlayerState = PlayerState::Running;
            const enCellType type =
                GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->cellType : enCellType::Run;
            if (type == enCellType::Hill_Down || type == enCellType::Mega_Ramp_Start) {
                GameData::CanUpdateGlider = true;
                if (type == enCellType::Mega_Ramp_Start) {
                    ShowHelmetForMegaRamp();
                } else {
                    RiderHooks::Call(RiderHooks::ShowGliderDisplay);
                    RiderHooks::Call(RiderHooks::ShowTapGlider);
                }
                // The mega ramp's run-up gets this state too, so code that has to tell it from a
                // hill must look at the cell type, as UpdateRunSpeed and ShouldInstaDrop do.
                currentPlayerState = PlayerState::OnHill;
                CentreLane();
            } else if (type == enCellType::Mega_Ramp) {
                currentPlayerState = PlayerState::MegaRamp;
            } else if (type == enCellType::Half_Pipe || type == enCellType::Half_Pipe_End) {
                currentPlayerState = PlayerState::Halfpipe;
            }
            break;
        }
    }
    if (currentPlayerState == PlayerState::DeathRocket &&
        playerAnim->m_playerAnimationState == PlayerAnimation::AnimationState::RIDE_DEATH_ROCKET &&
        !playerAnim->IsPlayingDeathRocketEnd() && timeInDeathRocket >= 2.0f)
        CreateCoinRings(true);
}

void GamePlayer::CentreLane() {
    // Hills, the mega ramp's run-up and the helicopter are ridden in the middle lane; a lane
    // change made just before is turned back.
    if (playerMovement->targetTilt > 0.0f)
        playerAnim->ChangeLane(true, IsOnGround());
    else if (playerMovement->targetTilt < 0.0f)
        playerAnim->ChangeLane(false, IsOnGround());
    // With the target at 0 neither branch is taken on the next frame, so the lane animation is
    // started once although this runs every frame.
    playerMovement->targetTilt = 0.0f;
}

// ---------------------------------------------------------------------------------------
// timers

void GamePlayer::UpdateTutorial() {
    // On a slow-down cell the end of the tile's name selects the stretch in which the factor falls
    // to 0. On a jumping tile 0.35 gives 0.98, 0.385 gives 0.49, and beyond 0.42 the rider stands
    // still. The factor stays there until tutorialStepDone is set, and then returns to 1 at once.
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    const double t = GameData::PlayerTimer;  // 0.42f is not above 0.42
    const KTTile* tile = cell ? cell->tileDefinition.get() : nullptr;
    const std::string_view name = tile ? std::string_view(tile->Name) : std::string_view();
    if (tile && !cell->tutorialStepDone && name.starts_with("Tutorial Slow")) {
        if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")) {
            if (t > 0.42)
                tutorialMult = 0.0f;
            else if (t > 0.35)
                tutorialMult = static_cast<float>((0.42 - t) * 14.0);
        } else if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2")) {
            if (t > 0.4)
                tutorialMult = 0.0f;
            else if (t > 0.3)
                tutorialMult = static_cast<float>((0.4 - t) * 10.0);
        } else if (EndsWith(name, "DoubleTap")) {
            // The double-tap tile does not brake at all.
            tutorialMult = 1.0f;
        } else {
            if (t > 0.4)
                tutorialMult = 0.0f;
            else if (t > 0.2)
                tutorialMult = static_cast<float>((0.4 - t) * 5.0);
        }
    } else if (tutorialMult < 1.0f) {
        // Set to exactly 1, because AnimationSpeedController compares TutorialSpeed with 1.0f to
        // choose the normal speed.
        tutorialMult = 1.0f;
    }
    if (tile && cell->cellType == enCellType::TutorialEnd && !PlayerData::CompletedTutorial())
        PlayerData::SetCompletedTutorial(true);
    GameData::TutorialSpeed = tutorialMult;
}

float GamePlayer::ShakeRandom(float min, float max) {
    // xorshift32: each run shakes the same way whatever the game's own draws were.
    uint32_t& x = m_ShakeRandom;
    // The state must never be 0: xorshift would then stay at 0 for good, so the seed has to be
    // nonzero.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The low 24 bits fit a float exactly, so the fraction covers 0 to 1 with both ends included.
    return min + static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu) * (max - min);
}

void GamePlayer::UpdateStumble() {
    if (stumble <= 0.0f) return;
    const float dt = GameData::deltaTime;
    // A stumble of 1 lasts half a second at a time multiplier of 1, and the shake's range shrinks
    // with it from 3 degrees either way.
    stumble -= 2.0f * dt * playerUpdateTimeMultiplier;
    if (stumble <= 0.0f) stumble = 0.0f;
    const float r = ShakeRandom(-3.0f * stumble, 3.0f * stumble);
    // What is kept is the step towards r, not the eased value itself. At 1/60 s, from 1 with r at
    // 3, the eased value is 1.5 and the result 0.5.
    stumbleRot = Lerp(stumbleRot, r, 15.0f * dt) - stumbleRot;
    // Turns the camera about its own up axis; the follow re-aims it later in the frame, so
    // the camera swings a little around the target.
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform& t = camera->transform();
        t.setRotation(t.rotation() * glm::angleAxis(glm::radians(stumbleRot), glm::vec3(0, 1, 0)));
    }
}

void GamePlayer::UpdateResurrectionTimers() {
    const float dt = GameData::deltaTime;
    if (GameData::IsResurrectionActive) {
        // If the time runs out at 0.5 of a cell, that cell is marked as the one where the
        // resurrection was used, and the protection holds into the next cell, where a timer below
        // 0.3 ends it.
        GameData::ResurrectionTimeLeft -= dt;
        if (GameData::ResurrectionTimeLeft <= 0.0f) {
            // The protection lasts until the rider is in the first 0.3 of a cell.
            if (GameData::PlayerTimer < 0.3f)
                GameData::IsResurrectionActive = false;
            else if (GameData::PlayerCurrentCell)
                GameData::PlayerCurrentCell->rezUsedOnCell = true;
        }
    }
    // The cooldown stands still while either kind of protection is active.
    if (!GameData::IsResurrectionActive && !GameData::IsSuperResurrectionActive) GameData::ResurrectionCooldownLeft -= dt;
}

// ---------------------------------------------------------------------------------------
// ground and landings

bool GamePlayer::IsOnGround() const {
    // No ground under the ray counts as being in the air.
    if (!playerMovement || !playerMovement->groundRayHit) return false;
    // A distance of 0.6 is on the ground where ShouldInstaDrop holds and in the air elsewhere. The
    // wider limit keeps the rider grounded where the surface falls away beneath it.
    return playerMovement->groundRayCast.distance <= (ShouldInstaDrop() ? 0.75f : 0.56f);
}

bool GamePlayer::ShouldInstaDrop() const {
    // Asked first, because the run-up carries the OnHill state and would otherwise get the wide
    // limit from the test further down. playerMovement must exist here; IsOnGround checks it
    // before calling.
    if (GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->cellType == enCellType::Mega_Ramp_Start) return false;
    const engine::RaycastHit& ground = playerMovement->groundRayCast;
    if (playerMovement->groundRayHit && ground.gameObject && ground.gameObject->compareTag("Hill")) return true;
    if (currentPlayerState == PlayerState::Halfpipe || currentPlayerState == PlayerState::OnHill) return true;
    return currentPlayerState == PlayerState::Grinding && CheckFutureGrind();
}

bool GamePlayer::CheckFutureGrind() const {
    if (!playerTransform) return false;
    engine::RaycastHit hit;
    // Looks one unit ahead of the rider, from one unit above and four units down, so the answer
    // tells whether the rail goes on.
    return engine::Physics::raycast(playerTransform->position() + glm::vec3(0.0f, 1.0f, 1.0f), kDown, hit, 4.0f) &&
           hit.gameObject && hit.gameObject->compareTag("Grind");
}

void GamePlayer::StartJumpUp() { startRoutine(JumpUp()); }

engine::Routine GamePlayer::JumpUp() {
    co_await GameData::waitForPointTwo;
    co_await GameData::waitForOne;
    // The companions are checked after the waits, not before them, because a new run may have
    // replaced them in the meantime.
    if (playerMovement) playerMovement->playerJumpVelocity = 10.0f;
    if (playerAnim) playerAnim->ContinueHelicopter();
}

void GamePlayer::StartStopFlying() {
    if (RiderHooks::StopFlying) {
        RiderHooks::StopFlying();  // a test's stand-in for the glide
        return;
    }
    startRoutine(StopFlying());
}

// ---------------------------------------------------------------------------------------
// hoverboard holder

void GamePlayer::SetupHoverboardHolder() {
    if (!playerTransform) return;
    // The holder is used again if it is still alive; CreateCharacterModel and ResetGameValues
    // forget it when a run is built.
    if (!boardHolder || boardHolder->isDestroyed()) boardHolder = GameObject::create("boardHolder");
    engine::Transform& holder = boardHolder->transform();
    holder.setParent(playerTransform, false);
    holder.setLocalPosition(glm::vec3(0.0f));
    // Moving a child out shortens the list, so the loop runs from the back and skips none.
    for (size_t i = playerTransform->childCount(); i-- > 0;) {
        engine::Transform* child = playerTransform->child(i);
        if (child != &holder) child->setParent(&holder, true);
    }
    // The children joined while the holder was at 0 and kept their places, so raising it now lifts
    // the whole model by 0.3 to make room for the board.
    holder.setLocalPosition({0.0f, 0.3f, 0.0f});
    if (playerAnim) playerAnim->StartHoverboard();
}

void GamePlayer::HideHoverboard() {
    if (!boardHolder || boardHolder->isDestroyed() || !boardHolder->activeInHierarchy()) return;
    // Lowers the model again by taking back the 0.3. The children stay under the holder, so a
    // later SetupHoverboardHolder finds them there.
    boardHolder->transform().setLocalPosition(glm::vec3(0.0f));
    if (playerAnim) playerAnim->StopHoverboard();
}
