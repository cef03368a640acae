#pragma once
// The scene's collision queries over every enabled collider on an active object.
//
// Before each query the colliders whose transforms moved are brought up to date (nothing is
// scanned when no transform anywhere changed). Inactive objects, disabled colliders and
// template prototypes are never hit; triggers are hit unless queriesHitTriggers is off.
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    // A row of probes inside one box (PhysicsWorld::Region): gather once, then cast through
    // the region; every answer is the plain raycast's, for the work of the bodies in the box.
    static void gather(PhysicsWorld::Region& region, const Aabb& box);
    static bool raycast(const PhysicsWorld::Region& region, const glm::vec3& origin, const glm::vec3& direction,
                        RaycastHit& hit, float maxDistance, uint32_t layerMask = kAllLayers);
    // Every collider on the ray (one hit each), nearest first; fills `hits`, returns the count.
    static size_t raycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                             float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    // Colliders touching or inside the sphere; fills `colliders`, returns the count.
    static size_t overlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& colliders,
                                uint32_t layerMask = kAllLayers);

    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // Brings every enabled collider up to date with its transform; queries do it themselves.
    static void syncTransforms();
    static PhysicsWorld& world();
    static size_t colliderCount();

    // Template types "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider".
    static void registerTemplateTypes();

    // Forgets every body and setting (tests). Colliders still alive lose their bodies.
    static void reset();

private:
    friend class Collider;
    static void enable(Collider& collider);
    static void disable(Collider& collider);
    static void release(Collider& collider);
    static void reshape(Collider& collider);
};

}  // namespace engine
