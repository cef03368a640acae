/*
 * Connects colliders on game objects to one shared PhysicsWorld and loads colliders from
 * templates. Enabling a collider gives it a body and a place in two parallel lists; disabling
 * takes it off the lists but keeps the body, and release gives the body up. Each query first calls
 * syncTransforms, which pushes moved transforms into the world, then runs the world's query and
 * turns body owners back into colliders. The template loaders read and check their fields before
 * they add a component, so a rejected template leaves the object unchanged.
 */
#include "engine/physics/Physics.h"

// Index: shared state | collider bookkeeping | queries | template types

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTemplates.h"

namespace engine {

// ---- shared state --------------------------------------------------------------------------

namespace {

// An object destroyed during a frame is gone for the rest of it, though it is freed only at
// the frame's end: a layer outside 0..31 keeps its colliders out of every query meanwhile.
int layerOf(const void* owner) {
    // The owner is the Collider pointer that enable() handed to the world, so the cast back must
    // name exactly Collider and not a derived type.
    const GameObject& o = static_cast<const Collider*>(owner)->gameObject();
    return o.isDestroyed() ? -1 : o.layer();
}

struct State {
    State() {
        // With a lookup set, the world asks for the layer at query time and ignores the one stored
        // in the body. Changing an object's layer therefore needs no call into the world.
        // PhysicsWorld::clear leaves the lookup in place, so it is set just once.
        world.setLayerLookup(&layerOf);
        enabled.reserve(1024);
        tracked.reserve(1024);
        hits.reserve(64);
        bodies.reserve(64);
    }
    PhysicsWorld world;
    std::vector<Collider*> enabled;
    // Beside `enabled`, index for index: the scan before a query reads only this packed list,
    // one transform per collider, instead of walking collider, object and transform.
    struct Tracked {
        // Points at the transform of the collider at the same index in `enabled`, so an entry has
        // to leave this list together with its collider.
        const Transform* transform;
        // The transform's world version when its matrix was last pushed to the body; a different
        // value means the body is out of date.
        uint64_t seen;
        PhysicsWorld::Body body;
    };
    std::vector<Tracked> tracked;
    // The largest value stands for never synced, so the first query after start or reset() scans
    // the list.
    uint64_t syncedVersion = static_cast<uint64_t>(-1);
    bool hitTriggers = true;
    // Scratch buffers for raycastAll and overlapSphere; they keep their capacity between calls, so
    // repeated queries seldom allocate.
    std::vector<PhysicsWorld::Hit> hits;
    std::vector<PhysicsWorld::Body> bodies;
};

// Never destroyed: colliders may outlive static destruction at exit.
State& state() {
    static State* s = new State();
    return *s;
}

PhysicsWorld::Triggers triggers() {
    return state().hitTriggers ? PhysicsWorld::Triggers::Hit : PhysicsWorld::Triggers::Ignore;
}

RaycastHit toHit(const PhysicsWorld::Hit& h) {
    RaycastHit out;
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    // Undoes the conversion to void* made in enable(). The object and transform are then reached
    // through the collider, so the hit's pointers are good only as long as that object lives.
    out.collider = static_cast<Collider*>(h.owner);
    out.gameObject = &out.collider->gameObject();
    out.transform = &out.gameObject->transform();
    return out;
}

}  // namespace

PhysicsWorld& Physics::world() { return state().world; }
size_t Physics::colliderCount() { return state().enabled.size(); }
bool Physics::queriesHitTriggers() { return state().hitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { state().hitTriggers = hit; }

void Physics::reset() {
    State& s = state();
    // Must run before the list is emptied, since the list is the only way to reach these
    // colliders. Their body handles stay as they are: world.clear() ends those bodies, so
    // contains() turns the old handles down and the next enable() adds new ones.
    for (Collider* c : s.enabled) c->listIndex_ = Collider::kNotListed;
    s.enabled.clear();
    s.tracked.clear();
    s.world.clear();
    s.syncedVersion = static_cast<uint64_t>(-1);
    s.hitTriggers = true;
    MeshCollider::clearCache();
}

// ---- collider bookkeeping --------------------------------------------------------------------

void Physics::enable(Collider& c) {
    State& s = state();
    const Transform& t = c.transform();
    // True for a collider enabled for the first time, and for one whose body went away in
    // release() or reset().
    if (!s.world.contains(c.body_)) {
        c.body_ = s.world.add(c.shape(), t.localToWorldMatrix(), c.gameObject().layer(), &c);
        s.world.setTrigger(c.body_, c.trigger_);
    } else {
        // A disabled collider is not in the tracked list, so its body may have missed any number
        // of moves. The transform goes in before the body is switched on, so it enters the world's
        // sorted list at its current place.
        s.world.setTransform(c.body_, t.localToWorldMatrix());
        s.world.setEnabled(c.body_, true);
    }
    if (c.listIndex_ == Collider::kNotListed) {
        c.listIndex_ = s.enabled.size();
        s.enabled.push_back(&c);
        // Records the version whose matrix was just pushed, so the next sync skips this collider
        // until it moves again. Both lists grow together to keep their indices equal.
        s.tracked.push_back({&t, t.worldVersion(), c.body_});
    } else {
        // Already listed: the entry is refreshed in place, because a second one would leave a
        // stale copy behind after disable().
        s.tracked[c.listIndex_] = {&t, t.worldVersion(), c.body_};
    }
}

void Physics::disable(Collider& c) {
    State& s = state();
    // Kept in the world, only switched off (out of the list queries scan): pooled objects go
    // on and off all the time, and this keeps their slot and shape for the next time.
    if (s.world.contains(c.body_)) s.world.setEnabled(c.body_, false);
    const size_t i = c.listIndex_;
    if (i < s.enabled.size() && s.enabled[i] == &c) {
        // The last entry fills the gap in both lists, so removal costs the same at any length.
        // With A, B, C, D listed, removing B gives A, D, C, and D's index becomes 1. Order carries
        // no meaning here.
        s.enabled[i] = s.enabled.back();
        s.tracked[i] = s.tracked.back();
        s.enabled[i]->listIndex_ = i;
        s.enabled.pop_back();
        s.tracked.pop_back();
    }
    // Comes after the move above: when c is itself the last entry, that step writes i back into c,
    // and this line has to have the final word.
    c.listIndex_ = Collider::kNotListed;
}

void Physics::release(Collider& c) {
    // The list entry holds a copy of the body handle, so it goes before the body is removed;
    // otherwise a later sync would use a dead handle.
    disable(c);
    State& s = state();
    if (s.world.contains(c.body_)) s.world.remove(c.body_);
    c.body_ = {};
}

void Physics::reshape(Collider& c) {
    // A collider without a body is skipped quietly, since enable() reads the shape afresh when it
    // adds one.
    if (state().world.contains(c.body_)) state().world.setShape(c.body_, c.shape());
}

void Physics::syncTransforms() {
    State& s = state();
    const uint64_t latest = Transform::latestWorldVersion();
    // One comparison spares the whole scan when no transform has changed since the last sync.
    // Colliders enabled in between need no scan, as enable() pushes their matrix itself.
    if (latest == s.syncedVersion) return;
    s.syncedVersion = latest;
    for (State::Tracked& k : s.tracked) {
        const uint64_t v = k.transform->worldVersion();
        if (v == k.seen) continue;
        k.seen = v;
        s.world.setTransform(k.body, k.transform->localToWorldMatrix());
    }
}

// ---- queries ---------------------------------------------------------------------------------

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    syncTransforms();
    PhysicsWorld::Hit h;
    // On a miss the caller's `hit` keeps its old contents; it is written only after the world
    // reports a hit.
    if (!state().world.raycast(origin, direction, h, maxDistance, layerMask, triggers())) return false;
    hit = toHit(h);
    return true;
}

void Physics::gather(PhysicsWorld::Region& region, const Aabb& box) {
    // Syncing comes first because a moved body changes the world's list, and a region gathered
    // before that would already be stale.
    syncTransforms();
    state().world.gather(region, box);
}

bool Physics::raycast(const PhysicsWorld::Region& region, const glm::vec3& origin, const glm::vec3& direction,
                      RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    // If this sync moves an enabled body, the region no longer matches the world, and the world
    // falls back to a full raycast by itself.
    syncTransforms();
    PhysicsWorld::Hit h;
    if (!state().world.raycast(region, origin, direction, h, maxDistance, layerMask, triggers())) return false;
    hit = toHit(h);
    return true;
}

size_t Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance, uint32_t layerMask) {
    syncTransforms();
    State& s = state();
    hits.clear();
    s.world.raycastAll(origin, direction, s.hits, maxDistance, layerMask, triggers());
    for (const auto& h : s.hits) hits.push_back(toHit(h));
    return hits.size();
}

size_t Physics::overlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& colliders,
                              uint32_t layerMask) {
    syncTransforms();
    State& s = state();
    colliders.clear();
    s.world.overlapSphere(center, radius, s.bodies, layerMask, triggers());
    // The handles were produced just above with no change to the world in between, so owner()
    // finds each of them.
    for (const auto& b : s.bodies) colliders.push_back(static_cast<Collider*>(s.world.owner(b)));
    return colliders.size();
}

// ---- template types --------------------------------------------------------------------------

namespace {

using Json = nlohmann::json;

// Fields every collider type takes; read before the collider is added, so a bad field adds nothing.
struct ColliderFields : TemplateFields {
    using TemplateFields::TemplateFields;
    bool trigger = false, enabled = true;

    void common() {
        boolean("isTrigger", trigger);
        boolean("enabled", enabled);
    }
    // Runs after the shape setters of each loader, so enabling is the last thing done to the
    // collider.
    Status apply(Collider& c) const {
        c.setTrigger(trigger);
        c.setEnabled(enabled);
        return success();
    }
};

Status loadBox(GameObject& o, const Json& j) {
    ColliderFields f(j);
    f.only({"center", "size", "isTrigger", "enabled"});
    glm::vec3 center(0.0f), size(1.0f);
    f.vec("center", center);
    f.vec("size", size);
    f.common();
    if (!f.status) return f.status;
    // Stricter than CollisionShape::box, which takes the magnitude of a negative size. Zero passes
    // and gives a flat box.
    if (size.x < 0 || size.y < 0 || size.z < 0) return Status::failure("field 'size' must not be negative");
    auto* c = o.addComponent<BoxCollider>();
    c->setCenter(center);
    c->setSize(size);
    return f.apply(*c);
}

Status loadSphere(GameObject& o, const Json& j) {
    ColliderFields f(j);
    f.only({"center", "radius", "isTrigger", "enabled"});
    glm::vec3 center(0.0f);
    float radius = 0.5f;
    f.vec("center", center);
    f.number("radius", radius, 0.0f);
    f.common();
    if (!f.status) return f.status;
    auto* c = o.addComponent<SphereCollider>();
    c->setCenter(center);
    c->setRadius(radius);
    return f.apply(*c);
}

Status loadCapsule(GameObject& o, const Json& j) {
    ColliderFields f(j);
    f.only({"center", "radius", "height", "direction", "isTrigger", "enabled"});
    glm::vec3 center(0.0f);
    float radius = 0.5f, height = 2.0f;
    int direction = 1;
    f.vec("center", center);
    f.number("radius", radius, 0.0f);
    f.number("height", height, 0.0f);
    // The checks run in this order for a reason: indexing a const Json needs the key to exist, and
    // get<int>() throws on a string and cuts 1.5 down to 1. A value of 1.0 is refused as well,
    // since it is not stored as an integer.
    if (f.has("direction") && (!j["direction"].is_number_integer() || j["direction"].get<int>() < 0 ||
                               j["direction"].get<int>() > 2))
        f.fail("direction", "must be 0 (x), 1 (y) or 2 (z)");
    f.integer("direction", direction, 0, 2);
    f.common();
    if (!f.status) return f.status;
    auto* c = o.addComponent<CapsuleCollider>();
    c->setCenter(center);
    c->setRadius(radius);
    c->setHeight(height);
    c->setDirection(direction);
    return f.apply(*c);
}

// "mesh" takes what a MeshRenderer's does (a primitive name, a model path or a shaped
// primitive); without it the collider takes the mesh of the object's MeshRenderer.
Status loadMesh(GameObject& o, const Json& j) {
    ColliderFields f(j);
    f.only({"mesh", "isTrigger", "enabled"});
    f.common();
    if (!f.status) return f.status;
    std::shared_ptr<Mesh> drawable;
    if (auto it = j.find("mesh"); it != j.end()) {
        auto mesh = RenderTemplates::readMesh(*it);
        if (!mesh) return Status::failure("field 'mesh': " + mesh.error());
        drawable = *mesh;
    } else if (auto* renderer = o.getComponent<MeshRenderer>(); renderer && renderer->mesh()) {
        drawable = renderer->mesh();
    } else {
        return Status::failure("field 'mesh' is missing and the object has no MeshRenderer with a mesh before it");
    }
    // The shared tree is unscaled. The object's scale reaches the body through its world matrix,
    // so objects of different sizes can use the same tree.
    auto mesh = MeshCollider::shared(*drawable);
    if (!mesh) return Status::failure("field 'mesh': " + mesh.error());
    auto* c = o.addComponent<MeshCollider>();
    c->setSharedMesh(*mesh);
    return f.apply(*c);
}

}  // namespace

void Physics::registerTemplateTypes() {
    TemplateRegistry::registerComponent("BoxCollider", loadBox);
    TemplateRegistry::registerComponent("SphereCollider", loadSphere);
    TemplateRegistry::registerComponent("CapsuleCollider", loadCapsule);
    TemplateRegistry::registerComponent("MeshCollider", loadMesh);
}

}  // namespace engine
