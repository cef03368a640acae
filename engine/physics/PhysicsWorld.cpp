/*
 * Stores collision bodies in reusable slots and answers ray and sphere queries about them. A new
 * transform or shape goes through refreshDerived, which computes world-space data, and then
 * refreshListed, which puts the body's padded box back into a list sorted by its lower z. Queries
 * walk a z window of that list, discard by box, filter through Queries::accepts and only then run
 * the exact test. Changes to the list advance changes_, which is how a gathered Region learns that
 * it is stale. Equal distances are settled by slot index, so list order does not show in results.
 */
#include "engine/physics/PhysicsWorld.h"

// Index: bullet set-up | body slots | derived shape data | exact tests | queries

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

btVector3 toBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// Drops the resulting w without dividing by it, so matrices are expected to be affine.
glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

Aabb transformBox(const glm::mat4& m, const glm::vec3& min, const glm::vec3& max) {
    // Corner 0 seeds the box, so the loop starts at 1. Bits 0, 1 and 2 of i choose max over min
    // for x, y and z: i = 5 is (max.x, min.y, max.z). All eight are needed because a rotation can
    // make any corner the extreme one.
    Aabb out = Aabb::fromMinMax(transformPoint(m, min), transformPoint(m, min));
    for (int i = 1; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.encapsulate(transformPoint(m, corner));
    }
    return out;
}

glm::vec3 closestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of no length, as in a capsule no taller than its two caps, would otherwise divide
    // by zero below.
    if (len2 <= 0.0f) return a;
    // The clamp keeps the point on the segment. For a = (0,0,0), b = (0,4,0) and p = (1,6,0) the
    // ratio is 24 / 16 = 1.5, which becomes 1 and gives b.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest point on triangle abc to p (regions of the triangle's Voronoi diagram).
glm::vec3 closestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    // Projections of p, seen from a, on the two edges that leave a. When neither is positive, p
    // lies behind both edges and a is closest. The same is done from b and from c below.
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a; one that is not positive puts p on or
    // beyond the opposite edge. For a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0): d1 =
    // 4, d3 = -12 and vc = -128, so the answer is a quarter of the way along ab, at (1,0,0).
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Past the corner and edge cases, p projects inside the triangle, and the weights divided by
    // their sum give the point on its plane.
    float denom = va + vb + vc;
    if (std::fabs(denom) < 1e-30f) return a;  // degenerate triangle: any vertex will do
    float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

// First entry of a ray (unit d) into a sphere the origin is outside of.
bool raySphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t, glm::vec3& n) {
    glm::vec3 m = o - c;
    // With d of unit length, the distance solves t * t + 2 * b * t + cc = 0, and the smaller root
    // is the entry. From (-5,0,0) along +x at a unit sphere on the origin: b = -5, cc = 24, disc =
    // 1, so t = 5 - 1 = 4.
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    // Outside the sphere and heading away from its centre: both roots lie behind the origin.
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // For an origin on the surface, rounding can push the root slightly below zero; the clamp
    // keeps the distance from going negative.
    t = std::max(0.0f, -b - std::sqrt(disc));
    glm::vec3 offset = o + d * t - c;
    float len = glm::length(offset);
    // The offset has no length when the radius is 0 and the ray runs through the centre, so the
    // normal points back along the ray.
    n = len > 0.0f ? offset / len : -d;
    return true;
}

}  // namespace

// ---- body slots ------------------------------------------------------------------------------

struct PhysicsWorld::Slot {
    CollisionShape shape;
    glm::mat4 localToWorld{1.0f};
    // Kept beside its inverse because box and mesh rays are tested in local space. Both this and
    // normalToWorld are set to the identity for a flattened matrix, which has no inverse.
    glm::mat4 worldToLocal{1.0f};
    // Inverse transpose of the upper 3x3 part. Under uneven scale the plain matrix would tilt
    // normals off their surface.
    glm::mat3 normalToWorld{1.0f};
    // World-space forms of the primitives.
    glm::vec3 a{0.0f}, b{0.0f};  // sphere centre (a), capsule segment (a..b), box centre (a)
    float radius = 0.0f;
    glm::vec3 boxAxes[3];
    glm::vec3 boxHalf{0.0f};  // world half extents along boxAxes
    Aabb bounds;
    // Never dereferenced by the world; it is handed back in hits and passed to the layer lookup.
    void* owner = nullptr;
    // Goes up each time the slot is given to a new body, so a handle kept from an earlier one no
    // longer matches.
    uint32_t generation = 0;
    int layer = 0;
    uint32_t listed = kNotListed;  // place in listed_ while live and enabled
    bool live = false;
    bool enabled = true;
    bool trigger = false;
    bool degenerate = false;  // scaled flat to nothing: cannot be hit
};

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() { clear(); }

void PhysicsWorld::clear() {
    for (auto& s : slots_) {
        // Slots that are not live are on the free list already; adding them again would hand one
        // slot to two bodies. Generations are kept, so handles from before the clear stay dead
        // even after their slot is reused.
        if (s->live) {
            s->live = false;
            s->listed = kNotListed;
            s->owner = nullptr;
            s->shape = CollisionShape();
            freeSlots_.push_back(static_cast<uint32_t>(&s - slots_.data()));
        }
    }
    listed_.clear();
    longestZ_ = 0.0f;
    liveCount_ = 0;
    // Makes regions gathered before the clear stale, since their entries point at slots that have
    // been emptied.
    ++changes_;
}

static int checkedLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("PhysicsWorld: layer " + std::to_string(layer) + " is outside 0..31; using 0");
        return 0;
    }
    return layer;
}

PhysicsWorld::Body PhysicsWorld::add(const CollisionShape& shape, const glm::mat4& localToWorld, int layer,
                                     void* owner) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first, so a body's index says nothing about its age.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        // Each slot is allocated by itself, so a Slot pointer stays good while the vector of slots
        // grows.
        slots_.push_back(std::make_unique<Slot>());
        // There are never more listed bodies than slots, so with this reserve list() does not have
        // to grow the vector.
        listed_.reserve(slots_.size());
    }
    Slot& s = *slots_[index];
    // Skips 0 when the counter wraps, so a used slot never returns to the generation of a fresh
    // one. A new slot hands out 1 first.
    s.generation = s.generation == std::numeric_limits<uint32_t>::max() ? 1 : s.generation + 1;
    s.live = true;
    s.enabled = true;
    s.trigger = false;
    s.owner = owner;
    s.layer = checkedLayer(layer);
    s.shape = shape;
    if (finite(localToWorld)) {
        s.localToWorld = localToWorld;
    } else {
        Log::error("PhysicsWorld: add with a non-finite transform; using the identity");
        s.localToWorld = glm::mat4(1.0f);
    }
    // Must come before list(), which copies the bounds computed here. The slot is not listed yet,
    // so the refreshListed call at the end of this one returns at once.
    refreshDerived(s);
    list(index);
    ++liveCount_;
    return Body{index, s.generation};
}

// Lookup behind the methods that take a handle. A dead or foreign handle is logged under the
// operation's name and gives null, which callers turn into a no-op or a neutral value.
PhysicsWorld::Slot* PhysicsWorld::slot(Body body, const char* operation) const {
    if (body.valid() && body.index < slots_.size()) {
        Slot* s = slots_[body.index].get();
        if (s->live && s->generation == body.generation) return s;
    }
    Log::error(std::string("PhysicsWorld: ") + operation + " with a body that was removed or never added");
    return nullptr;
}

// The same test as slot() but silent, for callers to whom a missing body is a normal case, such as
// Physics::enable.
bool PhysicsWorld::contains(Body body) const {
    if (!body.valid() || body.index >= slots_.size()) return false;
    const Slot& s = *slots_[body.index];
    return s.live && s.generation == body.generation;
}

void PhysicsWorld::remove(Body body) {
    Slot* s = slot(body, "remove");
    if (!s) return;
    // A disabled body has left the list already, and unlist accepts that.
    unlist(*s);
    s->live = false;
    s->owner = nullptr;
    s->shape = CollisionShape();  // lets go of a shared mesh
    freeSlots_.push_back(body.index);
    --liveCount_;
}

void PhysicsWorld::setTransform(Body body, const glm::mat4& localToWorld) {
    Slot* s = slot(body, "setTransform");
    if (!s) return;
    if (!finite(localToWorld)) {
        Log::error("PhysicsWorld: setTransform with a non-finite transform; the body stays where it was");
        return;
    }
    // Applies to disabled bodies too: their derived data stays current, so switching one on only
    // has to list it.
    s->localToWorld = localToWorld;
    refreshDerived(*s);
}

void PhysicsWorld::setShape(Body body, const CollisionShape& shape) {
    Slot* s = slot(body, "setShape");
    if (!s) return;
    s->shape = shape;
    refreshDerived(*s);
}

void PhysicsWorld::setLayer(Body body, int layer) {
    // Does not touch changes_: regions hold boxes and indices only, and the layer is read from the
    // slot, or the lookup, during each query. setTrigger relies on the same.
    if (Slot* s = slot(body, "setLayer")) s->layer = checkedLayer(layer);
}
void PhysicsWorld::setEnabled(Body body, bool enabled) {
    Slot* s = slot(body, "setEnabled");
    // The early return also guards the list: listing an enabled body again would leave two entries
    // for one slot.
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled) {
        list(body.index);
    } else {
        unlist(*s);
    }
}

void PhysicsWorld::list(uint32_t index) {
    Slot& s = *slots_[index];
    s.listed = static_cast<uint32_t>(listed_.size());
    // Appended with an empty box, then refreshListed fills the box in and walks the entry down to
    // its place in z order.
    listed_.push_back(Listed{{}, index, {}});
    refreshListed(s);
}

void PhysicsWorld::unlist(Slot& s) {
    if (s.listed == kNotListed) return;
    // Closes the gap by shifting rather than by moving the last entry into it, since the z order
    // must survive. Each shifted slot is told its new place. longestZ_ is not lowered here; too
    // large a value only widens the search window.
    for (size_t i = s.listed; i + 1 < listed_.size(); ++i) {
        listed_[i] = listed_[i + 1];
        slots_[listed_[i].index]->listed = static_cast<uint32_t>(i);
    }
    listed_.pop_back();
    s.listed = kNotListed;
    ++changes_;
}

void PhysicsWorld::refreshListed(const Slot& s) {
    // Disabled bodies stop here without touching changes_, because queries and regions cannot
    // contain them.
    if (s.listed == kNotListed) return;
    // A hair of padding keeps flat boxes and points findable by the box tests.
    const glm::vec3 pad(1e-4f);
    size_t i = s.listed;
    listed_[i].lo = s.bounds.min() - pad;
    listed_[i].hi = s.bounds.max() + pad;
    // Only grows until clear(). firstFrom depends on no listed box being longer in z than this, so
    // it is updated before anything can search the list.
    longestZ_ = std::max(longestZ_, listed_[i].hi.z - listed_[i].lo.z);
    // Back into z order; a body moves a few places at most, unless a pool sends it far ahead.
    auto swap = [&](size_t a, size_t b) {
        // An entry and the place noted in its slot must change together, or a later unlist would
        // take out the wrong body.
        std::swap(listed_[a], listed_[b]);
        slots_[listed_[a].index]->listed = static_cast<uint32_t>(a);
        slots_[listed_[b].index]->listed = static_cast<uint32_t>(b);
    };
    // Only one of the two loops moves the entry. With lower z values 1, 4, 7, 9, a body going from
    // 4 to 8 passes the 7 and gives 1, 7, 8, 9. Frame-to-frame motion makes this far cheaper than
    // sorting again.
    for (; i > 0 && listed_[i - 1].lo.z > listed_[i].lo.z; --i) swap(i - 1, i);
    for (; i + 1 < listed_.size() && listed_[i + 1].lo.z < listed_[i].lo.z; ++i) swap(i, i + 1);
    ++changes_;
}

void PhysicsWorld::setTrigger(Body body, bool trigger) {
    if (Slot* s = slot(body, "setTrigger")) s->trigger = trigger;
}
int PhysicsWorld::layer(Body body) const {
    const Slot* s = slot(body, "layer");
    if (!s) return 0;
    // The lookup wins over the stored layer, just as in Queries::accepts, and its value is
    // returned unchecked: it may lie outside 0..31 for an owner that is to be left out of queries.
    return layerLookup_ ? layerLookup_(s->owner) : s->layer;
}
bool PhysicsWorld::enabled(Body body) const {
    const Slot* s = slot(body, "enabled");
    return s && s->enabled;
}
bool PhysicsWorld::trigger(Body body) const {
    const Slot* s = slot(body, "trigger");
    return s && s->trigger;
}
void* PhysicsWorld::owner(Body body) const {
    const Slot* s = slot(body, "owner");
    return s ? s->owner : nullptr;
}

// ---- derived shape data ------------------------------------------------------------------

void PhysicsWorld::refreshDerived(Slot& s) {
    const glm::mat4& m = s.localToWorld;
    glm::mat3 m3(m);
    float det = glm::determinant(m3);
    // Written as a negated comparison so that a NaN determinant also counts as degenerate.
    s.degenerate = !(std::fabs(det) > 1e-18f);
    s.worldToLocal = s.degenerate ? glm::mat4(1.0f) : glm::inverse(m);
    s.normalToWorld = s.degenerate ? glm::mat3(1.0f) : glm::transpose(glm::inverse(m3));
    // The length of each matrix column is the scale along that local axis, whatever the rotation.
    glm::vec3 scale(glm::length(m3[0]), glm::length(m3[1]), glm::length(m3[2]));
    const CollisionShape& shape = s.shape;

    switch (shape.type()) {
    case CollisionShape::Type::Box: {
        glm::vec3 half = shape.size() * 0.5f;
        s.a = transformPoint(m, shape.center());
        // An axis scaled to nothing has no direction; zero replaces the division by zero.
        for (int i = 0; i < 3; ++i) s.boxAxes[i] = scale[i] > 0.0f ? m3[i] / scale[i] : glm::vec3(0.0f);
        s.boxHalf = half * scale;
        // Built from the transformed corners, so the box still encloses the shape when the object
        // is rotated.
        s.bounds = transformBox(m, shape.center() - half, shape.center() + half);
        break;
    }
    case CollisionShape::Type::Sphere: {
        s.a = transformPoint(m, shape.center());
        s.radius = shape.radius() * std::max({scale.x, scale.y, scale.z});
        // This constructor takes a centre and full edge lengths, hence twice the radius.
        s.bounds = Aabb(s.a, glm::vec3(2.0f * s.radius));
        // A sphere stays a sphere under any scale, so only a zero radius makes it vanish.
        s.degenerate = false;
        break;
    }
    case CollisionShape::Type::Capsule: {
        int ax = shape.axis();
        // The remainders pick the two axes other than ax: for y (1) they are 2 and 0.
        float crossScale = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
        s.radius = shape.radius() * crossScale;
        // Height includes the caps, so the segment is what remains without them. Radius 0.5,
        // height 2 and scale (1,3,2) along y give a radius of 1 and a half segment of 3 - 1 = 2,
        // so the full length is 6. If the caps use up the height, the segment shrinks to a point
        // and the capsule is a sphere.
        float halfSegment = std::max(0.0f, shape.height() * scale[ax] * 0.5f - s.radius);
        glm::vec3 centre = transformPoint(m, shape.center());
        glm::vec3 axis = scale[ax] > 0.0f ? m3[ax] / scale[ax] : glm::vec3(0.0f);
        s.a = centre - axis * halfSegment;
        s.b = centre + axis * halfSegment;
        s.bounds = Aabb::fromMinMax(glm::min(s.a, s.b) - glm::vec3(s.radius),
                                      glm::max(s.a, s.b) + glm::vec3(s.radius));
        // The capsule tests read only a, b and radius, never the inverse matrix, so a flattened
        // matrix does not rule the body out.
        s.degenerate = false;
        break;
    }
    case CollisionShape::Type::Mesh: {
        if (shape.triangleMesh()) {
            const Aabb& local = shape.triangleMesh()->localBounds();
            s.bounds = transformBox(m, local.min(), local.max());
        } else {
            s.bounds = Aabb(glm::vec3(m[3]), glm::vec3(0.0f));
            // Keeps the mesh tests from dereferencing a null mesh: accepts() refuses degenerate
            // bodies before an exact test runs.
            s.degenerate = true;
        }
        break;
    }
    }
    // Last, because it copies the bounds set in the switch above.
    refreshListed(s);
}

std::optional<Aabb> PhysicsWorld::bounds(Body body) const {
    const Slot* s = slot(body, "bounds");
    if (!s) return std::nullopt;
    return s->bounds;
}

Aabb PhysicsWorld::worldBounds() const {
    bool any = false;
    Aabb out;
    for (const auto& s : slots_) {
        if (!s->live || !s->enabled) continue;
        // The first body replaces the default box instead of being merged with it, so that box
        // cannot widen the result. With no enabled body the default box is returned.
        if (!any) out = s->bounds;
        else out.encapsulate(s->bounds);
        any = true;
    }
    return out;
}

// ---- exact tests -----------------------------------------------------------------------------

class PhysicsWorld::Queries {
public:
    // Every query passes a body through here before its exact test. The mesh tests depend on it,
    // as they use the triangle mesh without checking it.
    static bool accepts(const Slot& s, uint32_t mask, Triggers triggers, LayerLookup lookup) {
        if (!s.live || !s.enabled || s.degenerate || (s.trigger && triggers == Triggers::Ignore)) return false;
        const int layer = lookup ? lookup(s.owner) : s.layer;
        // The range check comes before the shift, which is undefined for a negative layer or one
        // above 31. Layer 3 tests mask bit 8; a lookup result of -1 matches no mask, not even the
        // one for all layers.
        return layer >= 0 && layer <= 31 && (mask & (1u << layer)) != 0;
    }

    // Ray (unit d) against one body; t in [0, reach]. A ray that starts inside misses.
    static bool ray(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        switch (s.shape.type()) {
        case CollisionShape::Type::Box: return rayBox(s, o, d, reach, t, n);
        case CollisionShape::Type::Sphere: return raySphere(s, o, d, reach, t, n);
        case CollisionShape::Type::Capsule: return rayCapsule(s, o, d, reach, t, n);
        case CollisionShape::Type::Mesh: return rayMesh(s, o, d, reach, t, n);
        }
        return false;
    }

    static bool sphere(const Slot& s, const glm::vec3& p, float r) {
        switch (s.shape.type()) {
        case CollisionShape::Type::Box: {
            glm::vec3 v = p - s.a;
            glm::vec3 q = s.a;
            // Walks from the box centre to the point nearest p, one axis at a time, held to the
            // half extent. With half extents of 1 and p at (3, 0.5, 0) from the centre, q is (1,
            // 0.5, 0), so spheres of radius 2 and up touch.
            for (int i = 0; i < 3; ++i) q += s.boxAxes[i] * std::clamp(glm::dot(v, s.boxAxes[i]), -s.boxHalf[i], s.boxHalf[i]);
            glm::vec3 e = p - q;
            return glm::dot(e, e) <= r * r;
        }
        case CollisionShape::Type::Sphere: {
            glm::vec3 e = p - s.a;
            // Two spheres touch when their centres are no further apart than the sum of the radii;
            // comparing squares avoids a root.
            float reachR = r + s.radius;
            return glm::dot(e, e) <= reachR * reachR;
        }
        case CollisionShape::Type::Capsule: {
            glm::vec3 e = p - closestOnSegment(p, s.a, s.b);
            float reachR = r + s.radius;
            return glm::dot(e, e) <= reachR * reachR;
        }
        case CollisionShape::Type::Mesh: return sphereMesh(s, p, r);
        }
        return false;
    }

private:
    static bool rayBox(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        glm::vec3 lo = transformPoint(s.worldToLocal, o);
        // Left unnormalised on purpose. At scale 2 a local box of -1..1 spans -2..2 in the world;
        // from x = -6 along +x, lo is -3 and ld is 0.5, so t = (-1 + 3) / 0.5 = 4, the true world
        // distance.
        glm::vec3 ld = glm::mat3(s.worldToLocal) * d;  // t stays in world units
        glm::vec3 half = s.shape.size() * 0.5f;
        glm::vec3 bmin = s.shape.center() - half, bmax = s.shape.center() + half;
        // Slab test: the ray is inside the box between its latest entry and its earliest exit over
        // the three axes.
        float tEnter = -std::numeric_limits<float>::infinity();
        float tExit = std::numeric_limits<float>::infinity();
        int enterAxis = -1;
        float enterSign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Nearly parallel to this pair of faces: the ray never crosses them, so it either runs
            // between them the whole way or misses.
            if (std::fabs(ld[i]) < 1e-12f) {
                if (lo[i] < bmin[i] || lo[i] > bmax[i]) return false;
                continue;
            }
            float inv = 1.0f / ld[i];
            float t1 = (bmin[i] - lo[i]) * inv, t2 = (bmax[i] - lo[i]) * inv;
            float sign = -1.0f;  // entering through the min face: outward normal points to -axis
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            // Strictly greater, so when a ray meets an edge or corner the first axis tried
            // supplies the normal.
            if (t1 > tEnter) {
                tEnter = t1;
                enterAxis = i;
                enterSign = sign;
            }
            tExit = std::min(tExit, t2);
            if (tEnter > tExit) return false;
        }
        // A start inside the box has its entry behind it and counts as a miss, while a start
        // exactly on the face enters at 0 and is a hit.
        if (tEnter < 0.0f || enterAxis < 0 || tEnter > reach) return false;  // inside, behind or too far
        glm::vec3 ln(0.0f);
        ln[enterAxis] = enterSign;
        t = tEnter;
        n = glm::normalize(s.normalToWorld * ln);
        return true;
    }

    static bool raySphere(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        glm::vec3 m = o - s.a;
        // Covers the inside case, which raySphereEntry leaves to its callers. The comparison is
        // strict, so a start exactly on the surface goes on to the test.
        if (glm::dot(m, m) < s.radius * s.radius) return false;
        return raySphereEntry(o, d, s.a, s.radius, t, n) && t <= reach;
    }

    static bool rayCapsule(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        // A point is inside the capsule when it is closer than the radius to the segment, so one
        // distance check covers caps and side together.
        glm::vec3 e = o - closestOnSegment(o, s.a, s.b);
        if (glm::dot(e, e) < s.radius * s.radius) return false;
        float best = std::numeric_limits<float>::infinity();
        float ti;
        glm::vec3 ni;
        // Outside the capsule means outside each of its three parts, so the first entry into
        // the capsule is the earliest entry into any part.
        if (raySphereEntry(o, d, s.a, s.radius, ti, ni) && ti < best) best = ti, n = ni;
        if (raySphereEntry(o, d, s.b, s.radius, ti, ni) && ti < best) best = ti, n = ni;
        glm::vec3 ab = s.b - s.a;
        float len = glm::length(ab);
        if (len > 0.0f) {
            glm::vec3 axis = ab / len;
            glm::vec3 m = o - s.a;
            // Removing the part along the axis reduces the side wall to a circle in the plane
            // across it, and the entry is again the smaller root of a quadratic.
            glm::vec3 dPerp = d - axis * glm::dot(d, axis);
            glm::vec3 mPerp = m - axis * glm::dot(m, axis);
            float A = glm::dot(dPerp, dPerp);
            // A ray along the axis never crosses the side wall; it can enter only through a cap.
            if (A > 1e-12f) {
                float B = glm::dot(mPerp, dPerp);
                float C = glm::dot(mPerp, mPerp) - s.radius * s.radius;
                float disc = B * B - A * C;
                if (disc >= 0.0f) {
                    float tc = std::max(0.0f, (-B - std::sqrt(disc)) / A);
                    // The quadratic describes an endless cylinder, so an entry counts only between
                    // the two segment ends. Beyond them the cap spheres are the surface.
                    float along = glm::dot(m, axis) + tc * glm::dot(d, axis);
                    if (along >= 0.0f && along <= len && tc < best) {
                        best = tc;
                        glm::vec3 radial = mPerp + dPerp * tc;
                        float rl = glm::length(radial);
                        n = rl > 0.0f ? radial / rl : -d;
                    }
                }
            }
        }
        if (!(best <= reach)) return false;
        t = best;
        return true;
    }

    struct MeshRay : btTriangleRaycastCallback {
        // Triangles seen from behind are skipped, which makes a ray that starts inside a closed
        // mesh miss it, as with the other shapes.
        MeshRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            if (fraction < best) {
                best = fraction;
                localNormal = normal;
            }
            // Bullet takes the returned value as the new limit, so triangles further along the ray
            // are skipped from here on.
            return fraction;
        }
        // Starts above 1, the end of the segment, so a value still above 1 afterwards means
        // nothing was hit.
        btScalar best = 2.0f;
        btVector3 localNormal{0, 0, 0};
    };

    static bool rayMesh(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        // The triangle tree needs finite ends: a ray beyond the body's far corner meets nothing more.
        const glm::vec3 far = glm::max(glm::abs(s.bounds.min() - o), glm::abs(s.bounds.max() - o));
        // From the origin to a box whose far corner is (3,4,0), the ray is cut at 5 + 1 = 6. The
        // shortened reach must also be the one used to turn the fraction back into a distance: 0.5
        // then means 3.
        reach = std::min(reach, glm::length(far) + 1.0f);
        // Affine maps keep the fraction along a segment, so the cast runs in the mesh's own
        // space and the fraction scales back to world distance unchanged.
        btVector3 from = toBt(transformPoint(s.worldToLocal, o));
        btVector3 to = toBt(transformPoint(s.worldToLocal, o + d * reach));
        MeshRay cb(from, to);
        s.shape.triangleMesh()->shape().performRaycast(&cb, from, to);
        if (cb.best > 1.0f) return false;
        t = cb.best * reach;
        n = glm::normalize(s.normalToWorld * toGlm(cb.localNormal));
        return true;
    }

    struct MeshSphere : btTriangleCallback {
        void processTriangle(btVector3* tri, int, int) override {
            // The callback cannot stop Bullet's walk, so after the first touching triangle the
            // remaining ones return at once.
            if (found) return;
            // Distances are measured in world space, because under uneven scale the sphere would
            // be an ellipsoid in the mesh's own space.
            glm::vec3 a = transformPoint(*toWorld, toGlm(tri[0]));
            glm::vec3 b = transformPoint(*toWorld, toGlm(tri[1]));
            glm::vec3 c = transformPoint(*toWorld, toGlm(tri[2]));
            glm::vec3 e = centre - closestOnTriangle(centre, a, b, c);
            found = glm::dot(e, e) <= radius * radius;
        }
        const glm::mat4* toWorld = nullptr;
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        bool found = false;
    };

    static bool sphereMesh(const Slot& s, const glm::vec3& p, float r) {
        // The sphere's box in mesh space only selects candidate triangles. It may be larger than
        // needed, since processTriangle does the exact test.
        Aabb local = transformBox(s.worldToLocal, p - glm::vec3(r), p + glm::vec3(r));
        MeshSphere cb;
        cb.toWorld = &s.localToWorld;
        cb.centre = p;
        cb.radius = r;
        s.shape.triangleMesh()->shape().processAllTriangles(&cb, toBt(local.min()), toBt(local.max()));
        return cb.found;
    }
};

// ---- queries ---------------------------------------------------------------------------------

namespace {

// Validates the ray; an unbounded one keeps an infinite reach (the box tests take it).
bool prepareRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit,
                float& reach) {
    // The negated comparison turns away NaN along with zero and negative distances. Infinity
    // passes.
    if (!finite(origin) || !finite(direction) || !(maxDistance > 0.0f)) return false;
    float len = glm::length(direction);
    if (!(len > 1e-20f) || !std::isfinite(len)) return false;
    // From here on t along the ray is a world distance, which the exact tests and the comparisons
    // with reach depend on.
    unit = direction / len;
    reach = maxDistance;
    return true;
}

// A huge finite inverse instead of infinity keeps 0 * inverse from turning into NaN.
glm::vec3 inverseOf(const glm::vec3& d) {
    glm::vec3 inv;
    // With slab -1..1 and an origin at 3, a zero component gives -4e30 and -2e30, an exit long
    // before the start, so the box is missed. An origin between the faces gives one huge value of
    // each sign, which limits nothing.
    for (int i = 0; i < 3; ++i) inv[i] = d[i] == 0.0f ? 1e30f : 1.0f / d[i];
    return inv;
}

}  // namespace

// Whether the ray meets a listed body's box within [0, reach].
bool PhysicsWorld::meets(const Listed& l, const glm::vec3& o, const glm::vec3& inv, float reach) {
    glm::vec3 t1 = (l.lo - o) * inv;
    glm::vec3 t2 = (l.hi - o) * inv;
    glm::vec3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    // The 0 lets a ray start inside the box, where the entries lie behind it. Touching counts as
    // meeting, so borderline bodies still reach the exact test.
    float tEnter = std::max({lo.x, lo.y, lo.z, 0.0f});
    float tExit = std::min({hi.x, hi.y, hi.z, reach});
    return tEnter <= tExit;
}

size_t PhysicsWorld::firstFrom(const std::vector<Listed>& list, float z) const {
    // Slack for rounding: what it lets in, the box tests turn away.
    const float lo = z - longestZ_ - 1.0f;
    // Needs the list sorted by lower z. For z = 10 and a longest box of 4 the search starts at 5:
    // a body starting below that ends below 9 and cannot reach z. An infinite negative z gives the
    // start of the list.
    return static_cast<size_t>(std::partition_point(list.begin(), list.end(), [&](const Listed& l) { return l.lo.z < lo; }) -
                               list.begin());
}

// Calls visit for each entry whose box the ray meets. reach is a reference on purpose: raycast
// passes its best distance, which visit lowers, so later boxes are tested against the nearest hit
// so far. raycastAll passes a fixed reach and sees everything in range.
template <class Visit>
void PhysicsWorld::sweep(const std::vector<Listed>& list, const glm::vec3& o, const glm::vec3& d, const glm::vec3& inv,
                         const float& reach, Visit&& visit) const {
    // Only the bodies whose z span the ray's can reach, and the list is in z order: a ray
    // along z stops at the first body that starts beyond its nearest hit so far.
    const float from = d.z >= 0.0f ? o.z : (std::isfinite(reach) ? o.z + d.z * reach : -std::numeric_limits<float>::infinity());
    for (size_t i = firstFrom(list, from); i < list.size(); ++i) {
        const Listed& l = list[i];
        // Later entries start at least as high in z, so the first one out of range ends the walk.
        // A ray that is level or heads towards lower z cannot meet a box that starts above its
        // origin.
        if (d.z > 0.0f ? (l.lo.z - o.z) * inv.z > reach : l.lo.z > o.z) break;
        if (meets(l, o, inv, reach)) visit(l);
    }
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, Hit& hit, float maxDistance,
                           uint32_t layerMask, Triggers triggers) const {
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, d, reach)) return false;
    bool found = false;
    float best = reach;
    sweep(listed_, origin, d, inverseOf(d), best,
          [&](const Listed& l) { closest(l.index, origin, d, reach, layerMask, triggers, found, best, hit); });
    return found;
}

// Tests one body and takes it as the new answer if it beats the current one. hit.body is compared
// only once found is set, as the caller's hit holds nothing useful before that.
bool PhysicsWorld::closest(uint32_t index, const glm::vec3& origin, const glm::vec3& d, float reach, uint32_t mask,
                           Triggers triggers, bool& found, float& best, Hit& hit) const {
    const Slot& s = *slots_[index];
    if (!Queries::accepts(s, mask, triggers, layerLookup_)) return false;
    float t;
    glm::vec3 n;
    // Each body is tested over the whole ray and an equal distance goes to the lower index,
    // so the answer does not depend on the order the bodies are visited in.
    if (!Queries::ray(s, origin, d, reach, t, n) || t > best) return false;
    if (found && t == best && index > hit.body.index) return false;
    found = true;
    best = t;
    hit.body = Body{index, s.generation};
    hit.owner = s.owner;
    hit.distance = t;
    hit.normal = n;
    hit.point = origin + d * t;
    return true;
}

void PhysicsWorld::gather(Region& region, const Aabb& box) const {
    // The box is stored as asked, without the margin used below, and raycast compares its ray
    // against this exact box.
    region.box = box;
    region.bodies.clear();
    // Room for every enabled body once, so later looks never grow it in play.
    if (region.bodies.capacity() < listed_.size()) region.bodies.reserve(listed_.capacity());
    // A hair wider than asked: a body that only touches the box's face is not lost to rounding.
    const glm::vec3 lo = box.min() - glm::vec3(0.01f), hi = box.max() + glm::vec3(0.01f);
    // Lower z ascends, so the walk ends at the first body starting above the box. The copied
    // entries keep that order, which sweep needs when it runs on the region.
    for (size_t i = firstFrom(listed_, lo.z); i < listed_.size() && listed_[i].lo.z <= hi.z; ++i) {
        const Listed& l = listed_[i];
        if (!glm::any(glm::greaterThan(l.lo, hi)) && !glm::any(glm::lessThan(l.hi, lo))) region.bodies.push_back(l);
    }
    // Marks the state of the list these copies were taken from; any later change to the list sends
    // casts through the region to the full search.
    region.changes = changes_;
}

bool PhysicsWorld::raycast(const Region& region, const glm::vec3& origin, const glm::vec3& direction, Hit& hit,
                           float maxDistance, uint32_t layerMask, Triggers triggers) const {
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, d, reach)) return false;
    // A box is convex, so a ray with both ends inside cannot leave it, and the gathered bodies are
    // all it can meet. An unbounded ray has no end inside and takes the full search.
    if (region.changes != changes_ || !region.box.contains(origin) || !region.box.contains(origin + d * reach))
        return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    bool found = false;
    float best = reach;
    sweep(region.bodies, origin, d, inverseOf(d), best,
          [&](const Listed& l) { closest(l.index, origin, d, reach, layerMask, triggers, found, best, hit); });
    return found;
}

size_t PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<Hit>& hits,
                                float maxDistance, uint32_t layerMask, Triggers triggers) const {
    hits.clear();
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, d, reach)) return 0;
    sweep(listed_, origin, d, inverseOf(d), reach, [&](const Listed& l) {
        const Slot& s = *slots_[l.index];
        if (!Queries::accepts(s, layerMask, triggers, layerLookup_)) return;
        float t;
        glm::vec3 n;
        if (Queries::ray(s, origin, d, reach, t, n)) hits.push_back(Hit{Body{l.index, s.generation}, s.owner, origin + d * t, n, t});
    });
    // Ties in distance go to the lower slot index, so the order is fully determined and its first
    // entry follows the same rule as raycast.
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.body.index < y.body.index;
    });
    return hits.size();
}

size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::vector<Body>& bodies,
                                   uint32_t layerMask, Triggers triggers) const {
    bodies.clear();
    // A radius of 0 is allowed and asks which bodies contain or touch the point. Negative and NaN
    // radii fail the negated comparison and leave the result empty.
    if (!finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    const glm::vec3 lo = center - glm::vec3(radius), hi = center + glm::vec3(radius);
    for (size_t i = firstFrom(listed_, lo.z); i < listed_.size() && listed_[i].lo.z <= hi.z; ++i) {
        const Listed& l = listed_[i];
        if (glm::any(glm::greaterThan(l.lo, hi)) || glm::any(glm::lessThan(l.hi, lo))) continue;
        const Slot& s = *slots_[l.index];
        if (Queries::accepts(s, layerMask, triggers, layerLookup_) && Queries::sphere(s, center, radius))
            bodies.push_back(Body{l.index, s.generation});
    }
    // The walk finds bodies in z order, which shifts as they move; sorting by index gives callers
    // a steady order.
    std::sort(bodies.begin(), bodies.end(), [](const Body& x, const Body& y) { return x.index < y.index; });
    return bodies.size();
}

}  // namespace engine
