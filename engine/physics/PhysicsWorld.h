#pragma once
// Collision queries over a set of static-or-moved bodies: ray casts with layer masks and a
// maximum distance, sphere overlaps and bounds. No dynamics: bodies go where they are put.
//
// The enabled bodies' boxes sit in one packed list in order of their near z, which queries
// sweep: the street has a few dozen enabled bodies at a time, while its pools park hundreds
// more switched off, and those cost a query nothing; a ray down tests only the bodies at its
// z, a ray along the street stops at the first body beyond its nearest hit. The exact test
// against each candidate is ours for boxes, spheres and capsules (analytic, so hits are exact
// and a ray that starts inside a body can be told apart) and Bullet's triangle tree for
// meshes. A ray that starts inside a body never hits that body. Two bodies hit at the same
// distance go to the lower body index, so no answer depends on the order bodies were added,
// moved or switched.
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
    // The box of a listed body (its bounds with a hair of padding) and the body's index.
    struct Listed {
        glm::vec3 lo{0.0f};
        uint32_t index = 0;
        glm::vec3 hi{0.0f};
    };
    // A box of the world and the bodies whose bounds touch it, for a row of short probes cast
    // inside it (a look down a lane): gather sweeps the bodies once for the box, and a cast
    // through the region sweeps only those (kept in the same z order), with the same tests,
    // so its answer is raycast's to the bit. A cast that leaves the box, or one after the
    // world changed since the gather, is a plain raycast.
    struct Region {
        Aabb box;
        std::vector<Listed> bodies;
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
    static constexpr uint32_t kNotListed = ~uint32_t(0);
    Slot* slot(Body body, const char* operation) const;
    void refreshDerived(Slot& s);
    void list(uint32_t index);
    void unlist(Slot& s);
    void refreshListed(const Slot& s);
    static bool meets(const Listed& l, const glm::vec3& o, const glm::vec3& inv, float reach);
    // The first body of `list` (in z order) that can reach z or beyond.
    size_t firstFrom(const std::vector<Listed>& list, float z) const;
    // Visits the bodies of `list` (in z order) whose boxes the ray meets within reach, which
    // may shrink as it goes.
    template <class Visit>
    void sweep(const std::vector<Listed>& list, const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv,
               const float& reach, Visit&& visit) const;
    // The closest-hit visit of one body, shared by both casts so they agree exactly.
    bool closest(uint32_t index, const glm::vec3& origin, const glm::vec3& d, float reach, uint32_t mask,
                 Triggers triggers, bool& found, float& best, Hit& hit) const;

    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    // Live, enabled bodies, packed, by their boxes' lo.z; a slot knows its place. Reserved as
    // slots grow, so switching pooled bodies on and off allocates nothing.
    std::vector<Listed> listed_;
    // No listed box is longer in z (since the last clear), so a sweep knows where to start.
    float longestZ_ = 0.0f;
    // Moves whenever a region may have gone stale (bodies in or out, on or off, bounds).
    uint64_t changes_ = 0;
    LayerLookup layerLookup_ = nullptr;
};

}  // namespace engine
