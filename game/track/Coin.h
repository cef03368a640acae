#pragma once
// One coin of the coin pool. Its logical position (Position) is what the rider's pickup test
// reads; the transform follows it whenever the coin is updated. A coin riding on an
// obstacle's model keeps its offset from that model until the magnet takes it.
#include <cstddef>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct stCell;

class Coin : public engine::ComponentT<Coin> {
public:
    // Where an inactive coin waits: far below the street, out of every camera.
    static constexpr glm::vec3 kParkedPosition{0.0f, -10000.0f, 0.0f};
    // Where a coin given a position that is not a number ends up: far above, out of sight.
    static constexpr glm::vec3 kLostPosition{0.0f, 100000.0f, 0.0f};

    glm::quat rotationOffsetQuaternion{1.0f, 0.0f, 0.0f, 0.0f};  // the coin's own spin phase
    float rotationOffset = 1.0f;      // phase angle at activation, degrees; nothing reads it
    float rotationOffsetMult = 20.0f;  // degrees of phase per coin already out at activation
    glm::vec3 startPos{0.0f};  // position at activation; with a parent, the offset from it
    engine::Transform* m_ObjectTransform = nullptr;
    glm::vec3 Position{0.0f};  // logical world position
    bool Magnetised = false;   // the magnet pulls it; it no longer follows its parent
    bool IsActive = false;     // handed out and on the track
    stCell* CurrentCell = nullptr;  // never filled; cleared on deactivation
    stCell* m_ParentCell = nullptr;  // never filled
    int MonetaryValue = 1;
    bool FromCurve = false;  // part of an arc: the rider plays the rising coin sound
    // Its place in the pool's list of handed-out coins while it is out, so taking it back
    // needs no search.
    size_t PoolIndex = 0;

    // The object the coin rides on (an obstacle's model), or null; null as well once that
    // object has been destroyed.
    engine::GameObject* parentObject() const;

    void Activate(const glm::vec3& position, engine::GameObject* parent, float rotOff);
    void Deactivate();
    void Reset();
    // Spin and follow the parent; the angle is passed along for symmetry and not used.
    void UpdateCoin(float deltaTime, const glm::quat& rotation, float angle);
    void UpdatePosition(const glm::vec3& position) { Position = position; }

protected:
    void awake() override;

private:
    void Park();
    engine::GameObject* m_Parent = nullptr;
    uint64_t m_ParentId = 0;
};
