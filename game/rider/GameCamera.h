#pragma once
// The run camera's target: an invisible object that the rider moves with it at every
// movement step, on the road's centre line at a height level that lags behind jumps, ducked
// for slides, pipes and bridge ends, offset and turned on downhill cells, the mega ramp's
// run-up and rails. It also eases the main camera's field of view (wider in flight). The
// follow camera (csSmoothFollow) trails it. One per run, owned by the rider.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/track/PlayerState.h"

namespace engine {
class Transform;
}
class KTManagedGameObject;
class csSmoothFollow;

class GameCamera {
public:
    static constexpr float runningFOV = 45.0f;
    static constexpr float flyingFOV = 65.0f;
    static constexpr float HILL_CAM_SPEED = 3.0f;
    static constexpr float RAMP_START_CAM_SPEED = 1.0f;
    static constexpr float GRIND_CAM_ROTATION_SPEED = 3.0f;
    static constexpr float GRIND_CAM_POS_SPEED = 1.0f;
    static constexpr float GRIND_CAM_HEIGHT_SPEED = 1.0f;
    static constexpr float kLevelTrail = 0.7f;  // the level trails this far below a climbing rider
    static constexpr float kMaxDuck = -1.7f;    // slide or pipe and bridge ducks together

    GameCamera();
    ~GameCamera();
    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;

    std::unique_ptr<KTManagedGameObject> cameraTarget;  // "Camera Lookat"
    engine::Transform* cameraTran = nullptr;
    float playerHeight = 0.0f;  // the current height level
    float m_CurrentCameraHeight = 0.0f;
    bool jumpUp = false;  // a jump was just made: the next step keeps the level
    float slideMod = 0.0f;
    float bridgeMod = 0.0f;
    float currentFOV = runningFOV;
    float camHeight = 0.0f;
    glm::vec3 HILL_TARGET{-0.34f, -0.06f, 1.58f};
    glm::vec3 currentHill{0.0f};
    glm::vec3 HILL_CAMERA_ROTATION{0.0f, -13.0f, 0.0f};
    glm::vec3 currentHillCameraRotation{0.0f};
    glm::vec3 RAMP_START_TARGET{0.0f, -1.3f, 0.0f};
    glm::vec3 currentRampStartCamera{0.0f};
    glm::vec3 GRIND_TARGET{0.0f};
    glm::vec3 currentGrind{0.0f};
    glm::vec3 GRIND_CAMERA_ROTATION{0.0f, 5.0f, 0.0f};
    glm::vec3 currentGrindCameraRotation{0.0f};
    float GRIND_CAM_HEIGHT = 0.5f;
    float currentGrindCamHeight = 0.0f;
    bool m_UsingCameraLevels = true;

    void CreateNewCameraTarget(engine::Transform& playerTransform);
    // position: the rider's position with x = 0; newRotation: the rider's pitch.
    void UpdatePosition(const glm::vec3& position, const glm::quat& newRotation, bool IsOnGround, float m_PlayerSlide,
                        float dTime, PlayerState currentState, csSmoothFollow* smoothFollow, bool inPipe);
    void UpdateCameraForHill(float dTime, bool active);
    void UpdateCameraForRampStart(float dTime, bool active);
    void UpdateCameraForGrind(float dTime, bool active);
    // Gives the target back (it is destroyed); the follow camera then leaves the camera alone.
    void Cleanup();

    void SetJumpUp(bool value) { jumpUp = value; }
    void SetToHeight(float height) { m_CurrentCameraHeight = height; }
    void Translate(const glm::vec3& local);
};
