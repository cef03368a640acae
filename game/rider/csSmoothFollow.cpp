/*
 * Places the camera in the late phase, either along a one-second move to a fixed pose or behind a
 * target. The move takes precedence, and on the frame it arrives the code falls through to
 * following if there is a target. SetLerp raises GameData::inCutscene; arrival or StopFollowing
 * lowers it again.
 */
#include "game/rider/csSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"

namespace {
// The rightmost factor acts first, so the turn is about z, then x, then y.
glm::quat Euler(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

// Takes the short way round: from 350 to 10 the difference of -340 becomes 20, so t 0.5 gives 360.
// The result is not wrapped back below 360.
float csSmoothFollow::LerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return a + delta * std::clamp(t, 0.0f, 1.0f);
}

// Falls back to the component's own transform for calls made before start() has cached it.
engine::Transform& csSmoothFollow::Self() { return m_Transform ? *m_Transform : transform(); }

engine::Transform* csSmoothFollow::target() const {
    engine::GameObject* go = targetId ? engine::GameObject::fromId(targetId) : nullptr;
    return go && !go->isDestroyed() ? &go->transform() : nullptr;
}

void csSmoothFollow::start() {
    m_Distance = TargetDistance;
    m_Transform = &transform();
}

void csSmoothFollow::SetNewTarget(engine::Transform* camTarget) {
    targetId = camTarget ? camTarget->gameObject().id() : 0;
}

void csSmoothFollow::SetLerp(const glm::vec3& LerpPos, const glm::vec3& Rotation) {
    lerpPos = LerpPos;
    lerpRot = Euler(Rotation);
    startLerpPos = Self().position();
    startLerpRot = Self().rotation();
    lerping = true;
    lerpTime = 0.0f;
    GameData::inCutscene = true;
}

void csSmoothFollow::StopFollowing() {
    targetId = 0;
    // The flag is lowered only when this camera's own move was running, so one raised elsewhere
    // stays up.
    if (!lerping) return;
    lerping = false;
    GameData::inCutscene = false;
}

void csSmoothFollow::ForceToPosition(const glm::vec3& pos) {
    lerpPos = pos;
    startLerpPos = Self().position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::lateUpdate() {
    engine::Transform& self = Self();
    if (lerping) {
        lerpTime += GameData::deltaTime;
        const float t = std::clamp(lerpTime, 0.0f, 1.0f);
        self.setPosition(startLerpPos + (lerpPos - startLerpPos) * t);
        // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
        // turn. The blend is not of unit length, hence the normalize.
        self.setRotation(glm::normalize(glm::lerp(startLerpRot, glm::dot(startLerpRot, lerpRot) < 0.0f ? -lerpRot : lerpRot, t)));
        // Summed frame times fall a hair short of a whole second (50 x 0.02 is 0.99999994).
        if (lerpTime < 1.0f - kArrivalSlack) return;
        self.setPosition(lerpPos);
        self.setRotation(lerpRot);
        lerping = false;
        GameData::inCutscene = false;
    }
    engine::Transform* followed = target();
    if (!followed) return;
    const float dt = GameData::deltaTime;
    const float yaw = LerpAngle(self.eulerAngles().y, followed->eulerAngles().y, rotationDamping * dt);
    // The clamp keeps a long frame from overshooting. With damping 5 and a frame of 0.02 seconds,
    // a tenth of the gap closes.
    m_Distance = std::min(m_Distance + (TargetDistance - m_Distance) * std::clamp(distanceDamping * dt, 0.0f, 1.0f), MaxDistance);
    const glm::vec3 behind = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    m_TempPosition = followed->position() - behind * m_Distance + glm::vec3(0.0f, height, 0.0f);
    self.setPosition(m_TempPosition);
    const glm::vec3 look = followed->position() - m_TempPosition;
    // A camera standing on its target has no direction to look in, so it keeps its rotation.
    if (glm::dot(look, look) > 1e-8f) self.setRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
}
