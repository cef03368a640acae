/*
 * Places the camera's target in layers on every movement step. UpdatePosition first sets it
 * outright from the rider and the height level, then the hill, ramp, grind and duck parts add
 * offsets along the target's own axes. Each part is a value eased towards its goal while active
 * and back to zero otherwise, so nothing jumps when the cell or state changes. The order matters:
 * hill and grind also turn the target, and with it the axes of the offsets that follow.
 * CreateNewCameraTarget has to come first, as UpdatePosition does nothing without a target.
 */
#include "game/rider/GameCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/rider/csSmoothFollow.h"
#include "game/track/stCell.h"

namespace {
// The clamp on t makes a long step land on b instead of beyond it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::quat Euler(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    // Roll is applied first, then pitch, then yaw.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

bool IsBridge(enCellType t) {
    return t == enCellType::Bridge || t == enCellType::Bridge_Left_Lane || t == enCellType::Bridge_Right_Lane ||
           t == enCellType::Bridge_Middle_Lane || t == enCellType::Bridge_Two_Lane;
}

enCellType CurrentCellType(enCellType fallback) {
    return GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->cellType : fallback;
}
}  // namespace

GameCamera::GameCamera() = default;

GameCamera::~GameCamera() = default;

void GameCamera::CreateNewCameraTarget(engine::Transform& playerTransform) {
    engine::GameObject* target = engine::GameObject::create("Camera Lookat");
    cameraTarget = std::make_unique<KTManagedGameObject>(target);
    cameraTarget->SetName("Camera Lookat");
    cameraTran = &target->transform();
    cameraTran->setPosition(playerTransform.position() + glm::vec3(0.0f, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    if (!cameraTarget) return;
    if (engine::GameObject* go = cameraTarget->gameObject()) {
        if (PoolingManager::Manager)
            PoolingManager::Recycle(go);
        else
            engine::GameObject::destroy(go);
    }
    cameraTarget.reset();
    cameraTran = nullptr;
}

void GameCamera::Translate(const glm::vec3& local) {
    if (cameraTran) cameraTran->translate(cameraTran->rotation() * local);
}

void GameCamera::UpdatePosition(const glm::vec3& position, const glm::quat& newRotation, bool IsOnGround,
                                float m_PlayerSlide, float dTime, PlayerState currentState, csSmoothFollow* smoothFollow,
                                bool inPipe) {
    if (!cameraTran || !cameraTarget || !cameraTarget->gameObject()) return;
    cameraTran->setRotation(newRotation);
    // Rebuilt on every step: the grind part adds to it and the last line hands the sum to the
    // follow camera.
    camHeight = 0.0f;

    if (m_UsingCameraLevels) {
        const float y = position.y;
        if (jumpUp) {
            jumpUp = false;
        } else if (IsOnGround || y < playerHeight || currentState == PlayerState::Flying ||
                   currentState == PlayerState::DeathRocket || currentState == PlayerState::BoostHelicopter) {
            // On the ground, below the level or carried through the air, the level is simply the
            // rider's height.
            playerHeight = y;
        } else if (y - playerHeight > kLevelTrail) {
            // In a jump the level stays until the rider is more than 0.7 above it. From level 0, a
            // height of 0.6 leaves it at 0 and a height of 1.0 lifts it to 0.3.
            playerHeight = y - kLevelTrail;
        }
        // Rises smoothly, drops at once.
        m_CurrentCameraHeight = std::min(
            Lerp(m_CurrentCameraHeight, playerHeight, GameConstants::CameraHeightLevelUpDamping * dTime), playerHeight);
        cameraTran->setPosition({position.x, m_CurrentCameraHeight, position.z});
    } else {
        cameraTran->setPosition(position);
    }

    if (inPipe)
        slideMod = Lerp(slideMod, GameConstants::CameraPipeDuck, GameConstants::CameraPipeDamping * dTime);
    else
        slideMod = Lerp(slideMod, m_PlayerSlide > 0.2f ? GameConstants::CameraSlideDuck : 0.0f,
                        GameConstants::CameraSlideDamping * dTime);

    const enCellType cell = CurrentCellType(enCellType::Run);
    // PlayerTimer runs from 0 to 1 along a cell, so this covers the last 0.3 of a bridge cell.
    const bool bridgeEnd = IsBridge(cell) && currentState != PlayerState::DeathRocket &&
                           currentState != PlayerState::BoostHelicopter && GameData::PlayerTimer > 0.7f;
    bridgeMod = Lerp(bridgeMod, bridgeEnd ? GameConstants::CameraBridgeDuck : 0.0f, GameConstants::CameraBridgeDamping * dTime);

    UpdateCameraForHill(dTime, cell == enCellType::Hill_Down);
    UpdateCameraForRampStart(dTime, cell == enCellType::Mega_Ramp_Start);
    UpdateCameraForGrind(dTime, currentState == PlayerState::Grinding);

    // Ducks are negative, so max() limits their sum: -1.2 and -0.9 together give -1.7, not -2.1.
    Translate({0.0f, GameConstants::CameraTargetOffsetUp + std::max(slideMod + bridgeMod, kMaxDuck),
               GameConstants::CameraTargetOffsetForward});

    // Eases at a rate of one per second: entering flight, the first step of 1/60 s takes 45 to
    // about 45.3.
    currentFOV = Lerp(currentFOV, currentState == PlayerState::Flying ? flyingFOV : runningFOV, dTime);
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = currentFOV;
    if (smoothFollow) smoothFollow->height = camHeight + GameConstants::SMOOTH_START_HEIGHT;
}

void GameCamera::UpdateCameraForHill(float dTime, bool active) {
    currentHill = Lerp(currentHill, active ? HILL_TARGET : glm::vec3(0.0f), dTime);
    currentHillCameraRotation =
        Lerp(currentHillCameraRotation, active ? HILL_CAMERA_ROTATION : glm::vec3(0.0f), HILL_CAM_SPEED * dTime);
    // Moved before it is turned, so the offset follows the rider's pitch and not the hill's own
    // yaw.
    Translate(currentHill);
    cameraTran->setRotation(cameraTran->rotation() * Euler(currentHillCameraRotation));
}

void GameCamera::UpdateCameraForRampStart(float dTime, bool active) {
    currentRampStartCamera =
        Lerp(currentRampStartCamera, active ? RAMP_START_TARGET : glm::vec3(0.0f), RAMP_START_CAM_SPEED * dTime);
    Translate(currentRampStartCamera);
}

void GameCamera::UpdateCameraForGrind(float dTime, bool active) {
    currentGrind = Lerp(currentGrind, active ? GRIND_TARGET : glm::vec3(0.0f), GRIND_CAM_POS_SPEED * dTime);
    currentGrindCameraRotation = Lerp(currentGrindCameraRotation, active ? GRIND_CAMERA_ROTATION : glm::vec3(0.0f),
                                      GRIND_CAM_ROTATION_SPEED * dTime);
    currentGrindCamHeight = Lerp(currentGrindCamHeight, active ? GRIND_CAM_HEIGHT : 0.0f, GRIND_CAM_HEIGHT_SPEED * dTime);
    // Raises the follow camera, not the target, so it has to happen before UpdatePosition passes
    // camHeight on.
    camHeight += currentGrindCamHeight;
    Translate(currentGrind);
    cameraTran->setRotation(cameraTran->rotation() * Euler(currentGrindCameraRotation));
}
