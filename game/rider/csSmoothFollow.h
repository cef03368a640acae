#pragma once
// The follow camera, on the main camera. In the late phase of every frame, after the rider
// has placed its camera target, it stands `m_Distance` behind the target along the target's
// eased yaw, `height` above it, and looks at it. It can also ease the camera to a fixed pose
// over one second (the start of a run), holding the run with GameData::inCutscene meanwhile.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class csSmoothFollow : public engine::ComponentT<csSmoothFollow> {
public:
    uint64_t targetId = 0;  // the target's object, by id: a destroyed target reads as none
    engine::Transform* m_Transform = nullptr;
    glm::vec3 m_TempPosition{0.0f};
    bool lerping = false;
    glm::vec3 lerpPos{0.0f};
    glm::quat lerpRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startLerpPos{0.0f};
    glm::quat startLerpRot{1.0f, 0.0f, 0.0f, 0.0f};
    float lerpTime = 0.0f;  // seconds into the eased move; it lasts one
    float TargetDistance = 0.6f;
    float m_Distance = 0.6f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float distanceDamping = 5.0f;
    float MaxDistance = 4.0f;
    static constexpr float kArrivalSlack = 1e-4f;  // seconds

    // The transform followed, or nullptr (none set, or its object is gone).
    engine::Transform* target() const;
    void SetNewTarget(engine::Transform* camTarget);
    // Starts the one-second eased move to the pose (Euler angles in degrees).
    void SetLerp(const glm::vec3& LerpPos, const glm::vec3& Rotation);
    void ForceToPosition(const glm::vec3& pos);
    // Lets the camera go: no target, and a move under way ends where it is.
    void StopFollowing();

    static float LerpAngle(float a, float b, float t);

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Transform& Self();
};
