#pragma once
// Collision queries over a set of static-or-moved bodies: ray casts with layer masks and a
// maximum distance, sphere overlaps and bounds. No dynamics: bodies go where they are put.
//
// Bullet's collision world holds the bodies and its AABB tree finds the candidates; the exact
// test against each candidate is ours for boxes, spheres and capsules (analytic, so hits are
// exact and a ray that starts inside a body can be told apart) and Bullet's triangle tree for
// meshes. A ray that starts inside a body never hits that body.
//
// Bodies are reached through handles that carry a generation: a handle kept past remove()
// fails loudly (logged error, query answers nothing) instead of reaching a recycled body.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionShape.h"

struct btDbvtNode;

namespace engine {

class PhysicsWorld {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    struct Body {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 is never issued: a default Body is no body
        bool valid() const { return generation != 0; }
        bool operator==(const Body&) const = default;
    };

    struct Hit {
        Body body;
        void* owner = nullptr;  // what add() was given: the collider component
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        float distance = 0.0f;
    };

    enum class Triggers { Hit, Ignore };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // localToWorld is the owner's full world matrix (scale included). A layer outside 0..31
    // is logged and taken as 0.
    Body add(const CollisionShape& shape, const glm::mat4& localToWorld, int layer, void* owner);
    void remove(Body body);
    bool contains(Body body) const;
    size_t bodyCount() const { return liveCount_; }
    void clear();

    void setTransform(Body body, const glm::mat4& localToWorld);
    void setShape(Body body, const CollisionShape& shape);
    void setLayer(Body body, int layer);
    void setEnabled(Body body, bool enabled);
    void setTrigger(Body body, bool trigger);
    // When set, a body's layer is asked of its owner at query time instead of the stored one:
    // colliders follow their object's layer without being told of every change.
    using LayerLookup = int (*)(const void* owner);
    void setLayerLookup(LayerLookup lookup) { layerLookup_ = lookup; }
    int layer(Body body) const;
    bool enabled(Body body) const;
    bool trigger(Body body) const;
    void* owner(Body body) const;

    // direction need not be unit length; a zero or non-finite direction, a non-positive or
    // NaN maxDistance hits nothing. An infinite maxDistance reaches every body.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, Hit& hit,
                 float maxDistance, uint32_t layerMask = kAllLayers,
                 Triggers triggers = Triggers::Hit) const;
    // A box of the world and the bodies whose bounds touch it, for a row of short probes cast
    // inside it (a look down a lane): gather walks the AABB tree once for the box, and a cast
    // through the region tests only those bodies, in the order a lone cast meets them, so
    // its answer is raycast's to the bit. A cast that leaves the box, or one after the world
    // changed since the gather, is a plain raycast.
    struct Region {
        Aabb box;
        std::vector<const btDbvtNode*> leaves;
        uint64_t changes = ~uint64_t(0);
    };
    void gather(Region& region, const Aabb& box) const;
    bool raycast(const Region& region, const glm::vec3& origin, const glm::vec3& direction, Hit& hit,
                 float maxDistance, uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Hit) const;

    // One hit per body, nearest first. Clears `hits` and fills it; returns the count.
    size_t raycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<Hit>& hits,
                      float maxDistance, uint32_t layerMask = kAllLayers,
                      Triggers triggers = Triggers::Hit) const;
    // Bodies touching or inside the sphere, in no particular order. Clears `bodies`.
    size_t overlapSphere(const glm::vec3& center, float radius, std::vector<Body>& bodies,
                         uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Hit) const;

    std::optional<Aabb> bounds(Body body) const;
    // Union of every enabled body's bounds; empty (zero size at the origin) with no bodies.
    Aabb worldBounds() const;

private:
    struct Slot;
    class Queries;
    Slot* slot(Body body, const char* operation) const;
    void refreshDerived(Slot& s, bool added = false);
    void refreshBroadphase(Slot& s);
    void tidyTree() const;
    // The closest-hit visit of one body, shared by both casts so they agree exactly.
    bool closest(uint32_t index, const glm::vec3& origin, const glm::vec3& d, uint32_t mask, Triggers triggers,
                 bool& found, float& best, Hit& hit) const;

    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    // Scratch reused by every query so steady play allocates nothing.
    mutable std::vector<uint32_t> candidates_;
    mutable std::vector<const btDbvtNode*> stack_;
    mutable size_t treeChanges_ = 0;
    // Moves whenever the AABB tree may have changed (bodies in or out, bounds, a rebuild).
    mutable uint64_t changes_ = 0;
    LayerLookup layerLookup_ = nullptr;
};

}  // namespace engine
