#include "engine/physics/PhysicsWorld.h"

// Index: bullet set-up | body slots | derived shape data | exact tests | queries

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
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

glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

Aabb transformBox(const glm::mat4& m, const glm::vec3& min, const glm::vec3& max) {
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
    if (len2 <= 0.0f) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest point on triangle abc to p (regions of the triangle's Voronoi diagram).
glm::vec3 closestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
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
    float denom = va + vb + vc;
    if (std::fabs(denom) < 1e-30f) return a;  // degenerate triangle: any vertex will do
    float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

// First entry of a ray (unit d) into a sphere the origin is outside of.
bool raySphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t, glm::vec3& n) {
    glm::vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    glm::vec3 offset = o + d * t - c;
    float len = glm::length(offset);
    n = len > 0.0f ? offset / len : -d;
    return true;
}

}  // namespace

// ---- bullet set-up -------------------------------------------------------------------------

struct PhysicsWorld::Bullet {
    static btDefaultCollisionConstructionInfo constructionInfo() {
        // No contact pairs are ever processed (queries only), so the pools stay tiny.
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 16;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
        return info;
    }
    btDefaultCollisionConfiguration configuration{constructionInfo()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btEmptyShape placeholder;  // primitives are tested analytically; Bullet only needs an AABB
    btNodeStack overlapStack;
};

// ---- body slots ------------------------------------------------------------------------------

struct PhysicsWorld::Slot {
    btCollisionObject object;
    CollisionShape shape;
    glm::mat4 localToWorld{1.0f};
    glm::mat4 worldToLocal{1.0f};
    glm::mat3 normalToWorld{1.0f};
    // World-space forms of the primitives.
    glm::vec3 a{0.0f}, b{0.0f};  // sphere centre (a), capsule segment (a..b), box centre (a)
    float radius = 0.0f;
    glm::vec3 boxAxes[3];
    glm::vec3 boxHalf{0.0f};  // world half extents along boxAxes
    Aabb bounds;
    void* owner = nullptr;
    uint32_t generation = 0;
    int layer = 0;
    bool live = false;
    bool enabled = true;
    bool trigger = false;
    bool degenerate = false;  // scaled flat to nothing: cannot be hit
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {}

PhysicsWorld::~PhysicsWorld() { clear(); }

void PhysicsWorld::clear() {
    for (auto& s : slots_) {
        if (s->live) {
            bullet_->world.removeCollisionObject(&s->object);
            s->live = false;
            s->owner = nullptr;
            s->shape = CollisionShape();
            freeSlots_.push_back(static_cast<uint32_t>(&s - slots_.data()));
        }
    }
    liveCount_ = 0;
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
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
        candidates_.reserve(slots_.size());
        stack_.reserve(2 * slots_.size() + 64);
    }
    Slot& s = *slots_[index];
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
    s.object.setUserIndex(static_cast<int>(index));
    s.object.setCollisionShape(&bullet_->placeholder);
    // Group 1, mask 0: Bullet never pairs bodies with each other, so moving one costs no
    // pair bookkeeping.
    bullet_->world.addCollisionObject(&s.object, 1, 0);
    refreshDerived(s, true);
    ++liveCount_;
    return Body{index, s.generation};
}

PhysicsWorld::Slot* PhysicsWorld::slot(Body body, const char* operation) const {
    if (body.valid() && body.index < slots_.size()) {
        Slot* s = slots_[body.index].get();
        if (s->live && s->generation == body.generation) return s;
    }
    Log::error(std::string("PhysicsWorld: ") + operation + " with a body that was removed or never added");
    return nullptr;
}

bool PhysicsWorld::contains(Body body) const {
    if (!body.valid() || body.index >= slots_.size()) return false;
    const Slot& s = *slots_[body.index];
    return s.live && s.generation == body.generation;
}

void PhysicsWorld::remove(Body body) {
    Slot* s = slot(body, "remove");
    if (!s) return;
    bullet_->world.removeCollisionObject(&s->object);
    ++treeChanges_;
    ++changes_;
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
    if (Slot* s = slot(body, "setLayer")) s->layer = checkedLayer(layer);
}
void PhysicsWorld::setEnabled(Body body, bool enabled) {
    if (Slot* s = slot(body, "setEnabled")) s->enabled = enabled;
}
void PhysicsWorld::setTrigger(Body body, bool trigger) {
    if (Slot* s = slot(body, "setTrigger")) s->trigger = trigger;
}
int PhysicsWorld::layer(Body body) const {
    const Slot* s = slot(body, "layer");
    if (!s) return 0;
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

void PhysicsWorld::refreshDerived(Slot& s, bool added) {
    const Aabb before = s.bounds;
    const glm::mat4& m = s.localToWorld;
    glm::mat3 m3(m);
    float det = glm::determinant(m3);
    s.degenerate = !(std::fabs(det) > 1e-18f);
    s.worldToLocal = s.degenerate ? glm::mat4(1.0f) : glm::inverse(m);
    s.normalToWorld = s.degenerate ? glm::mat3(1.0f) : glm::transpose(glm::inverse(m3));
    glm::vec3 scale(glm::length(m3[0]), glm::length(m3[1]), glm::length(m3[2]));
    const CollisionShape& shape = s.shape;

    switch (shape.type()) {
    case CollisionShape::Type::Box: {
        glm::vec3 half = shape.size() * 0.5f;
        s.a = transformPoint(m, shape.center());
        for (int i = 0; i < 3; ++i) s.boxAxes[i] = scale[i] > 0.0f ? m3[i] / scale[i] : glm::vec3(0.0f);
        s.boxHalf = half * scale;
        s.bounds = transformBox(m, shape.center() - half, shape.center() + half);
        break;
    }
    case CollisionShape::Type::Sphere: {
        s.a = transformPoint(m, shape.center());
        s.radius = shape.radius() * std::max({scale.x, scale.y, scale.z});
        s.bounds = Aabb(s.a, glm::vec3(2.0f * s.radius));
        // A sphere stays a sphere under any scale, so only a zero radius makes it vanish.
        s.degenerate = false;
        break;
    }
    case CollisionShape::Type::Capsule: {
        int ax = shape.axis();
        float crossScale = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
        s.radius = shape.radius() * crossScale;
        float halfSegment = std::max(0.0f, shape.height() * scale[ax] * 0.5f - s.radius);
        glm::vec3 centre = transformPoint(m, shape.center());
        glm::vec3 axis = scale[ax] > 0.0f ? m3[ax] / scale[ax] : glm::vec3(0.0f);
        s.a = centre - axis * halfSegment;
        s.b = centre + axis * halfSegment;
        s.bounds = Aabb::fromMinMax(glm::min(s.a, s.b) - glm::vec3(s.radius),
                                      glm::max(s.a, s.b) + glm::vec3(s.radius));
        s.degenerate = false;
        break;
    }
    case CollisionShape::Type::Mesh: {
        if (shape.triangleMesh()) {
            const Aabb& local = shape.triangleMesh()->localBounds();
            s.bounds = transformBox(m, local.min(), local.max());
        } else {
            s.bounds = Aabb(glm::vec3(m[3]), glm::vec3(0.0f));
            s.degenerate = true;
        }
        break;
    }
    }
    // A body that jumps clear of where it was is re-inserted into the tree, as is a new one;
    // enough of those and the tree is rebuilt before the next query (see tidyTree).
    if (added || !before.intersects(s.bounds)) ++treeChanges_;
    refreshBroadphase(s);
}

void PhysicsWorld::tidyTree() const {
    // Bodies arrive in track order, one cell after another, and Bullet's one-by-one insertion
    // turns that into a chain as deep as the street is long; a ray then visits most of the
    // tree. A top-down rebuild (about 40 us for 200 bodies) restores a depth of about
    // log2(n). Threshold 8 for the bottom-up finish: Bullet's default of 128 is cubic and
    // costs milliseconds.
    const int leaves = bullet_->broadphase.m_sets[0].m_leaves + bullet_->broadphase.m_sets[1].m_leaves;
    if (treeChanges_ == 0 || treeChanges_ < 1 + static_cast<size_t>(leaves) / 32) return;
    for (btDbvt& set : bullet_->broadphase.m_sets)
        if (set.m_root) set.optimizeTopDown(8);
    treeChanges_ = 0;
    ++changes_;
}

void PhysicsWorld::refreshBroadphase(Slot& s) {
    btCollisionShape* shape = &bullet_->placeholder;
    if (s.shape.type() == CollisionShape::Type::Mesh && s.shape.triangleMesh())
        shape = &s.shape.triangleMesh()->shape();
    if (s.object.getCollisionShape() != shape) s.object.setCollisionShape(shape);
    // A hair of padding keeps flat boxes and points findable by the AABB tree.
    ++changes_;
    const btVector3 pad(1e-4f, 1e-4f, 1e-4f);
    bullet_->broadphase.setAabb(s.object.getBroadphaseHandle(), toBt(s.bounds.min()) - pad,
                                toBt(s.bounds.max()) + pad, &bullet_->dispatcher);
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
        if (!any) out = s->bounds;
        else out.encapsulate(s->bounds);
        any = true;
    }
    return out;
}

// ---- exact tests -----------------------------------------------------------------------------

class PhysicsWorld::Queries {
public:
    static bool accepts(const Slot& s, uint32_t mask, Triggers triggers, LayerLookup lookup) {
        if (!s.live || !s.enabled || s.degenerate || (s.trigger && triggers == Triggers::Ignore)) return false;
        const int layer = lookup ? lookup(s.owner) : s.layer;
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
            for (int i = 0; i < 3; ++i) q += s.boxAxes[i] * std::clamp(glm::dot(v, s.boxAxes[i]), -s.boxHalf[i], s.boxHalf[i]);
            glm::vec3 e = p - q;
            return glm::dot(e, e) <= r * r;
        }
        case CollisionShape::Type::Sphere: {
            glm::vec3 e = p - s.a;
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
        glm::vec3 ld = glm::mat3(s.worldToLocal) * d;  // t stays in world units
        glm::vec3 half = s.shape.size() * 0.5f;
        glm::vec3 bmin = s.shape.center() - half, bmax = s.shape.center() + half;
        float tEnter = -std::numeric_limits<float>::infinity();
        float tExit = std::numeric_limits<float>::infinity();
        int enterAxis = -1;
        float enterSign = 0.0f;
        for (int i = 0; i < 3; ++i) {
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
            if (t1 > tEnter) {
                tEnter = t1;
                enterAxis = i;
                enterSign = sign;
            }
            tExit = std::min(tExit, t2);
            if (tEnter > tExit) return false;
        }
        if (tEnter < 0.0f || enterAxis < 0 || tEnter > reach) return false;  // inside, behind or too far
        glm::vec3 ln(0.0f);
        ln[enterAxis] = enterSign;
        t = tEnter;
        n = glm::normalize(s.normalToWorld * ln);
        return true;
    }

    static bool raySphere(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
        glm::vec3 m = o - s.a;
        if (glm::dot(m, m) < s.radius * s.radius) return false;
        return raySphereEntry(o, d, s.a, s.radius, t, n) && t <= reach;
    }

    static bool rayCapsule(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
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
            glm::vec3 dPerp = d - axis * glm::dot(d, axis);
            glm::vec3 mPerp = m - axis * glm::dot(m, axis);
            float A = glm::dot(dPerp, dPerp);
            if (A > 1e-12f) {
                float B = glm::dot(mPerp, dPerp);
                float C = glm::dot(mPerp, mPerp) - s.radius * s.radius;
                float disc = B * B - A * C;
                if (disc >= 0.0f) {
                    float tc = std::max(0.0f, (-B - std::sqrt(disc)) / A);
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
        MeshRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            if (fraction < best) {
                best = fraction;
                localNormal = normal;
            }
            return fraction;
        }
        btScalar best = 2.0f;
        btVector3 localNormal{0, 0, 0};
    };

    static bool rayMesh(const Slot& s, const glm::vec3& o, const glm::vec3& d, float reach, float& t, glm::vec3& n) {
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
            if (found) return;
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

struct AabbCollector : btDbvt::ICollide {
    std::vector<uint32_t>* out = nullptr;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        out->push_back(static_cast<uint32_t>(object->getUserIndex()));
    }
};

// Validates the ray and turns an unbounded one into a finite segment through the world:
// the AABB tree needs finite ends.
bool prepareRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const btDbvtBroadphase& bp,
                glm::vec3& unit, float& reach) {
    if (!finite(origin) || !finite(direction) || !(maxDistance > 0.0f)) return false;
    float len = glm::length(direction);
    if (!(len > 1e-20f) || !std::isfinite(len)) return false;
    unit = direction / len;
    reach = maxDistance;
    bool any = false;
    btVector3 lo, hi;
    for (const btDbvt& set : bp.m_sets) {
        if (!set.m_root) continue;
        btVector3 mn = set.m_root->volume.Mins(), mx = set.m_root->volume.Maxs();
        if (!any) lo = mn, hi = mx;
        else lo.setMin(mn), hi.setMax(mx);
        any = true;
    }
    if (!any) return false;
    glm::vec3 far = glm::max(glm::abs(toGlm(lo) - origin), glm::abs(toGlm(hi) - origin));
    float worldReach = glm::length(far) + 1.0f;
    if (!(reach < worldReach)) reach = worldReach;
    return true;
}

// A huge finite inverse instead of infinity keeps 0 * inverse from turning into NaN.
glm::vec3 inverseOf(const glm::vec3& d) {
    glm::vec3 inv;
    for (int i = 0; i < 3; ++i) inv[i] = d[i] == 0.0f ? 1e30f : 1.0f / d[i];
    return inv;
}

// Whether the ray meets a node's box within [0, reach].
bool meets(const btDbvtNode& node, const glm::vec3& o, const glm::vec3& inv, float reach) {
    glm::vec3 t1 = (toGlm(node.volume.Mins()) - o) * inv;
    glm::vec3 t2 = (toGlm(node.volume.Maxs()) - o) * inv;
    glm::vec3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    float tEnter = std::max({lo.x, lo.y, lo.z, 0.0f});
    float tExit = std::min({hi.x, hi.y, hi.z, reach});
    return tEnter <= tExit;
}

uint32_t bodyOf(const btDbvtNode& leaf) {
    auto* proxy = static_cast<const btBroadphaseProxy*>(leaf.data);
    return static_cast<uint32_t>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
}

// Walks Bullet's AABB tree along the ray, pruning by `reach`, which the visitor may shorten as
// it finds nearer hits (closest-hit casts then skip everything behind the first hit).
template <class Visit>
void walkRay(const btDbvt& set, const glm::vec3& o, const glm::vec3& d, float& reach,
             std::vector<const btDbvtNode*>& stack, Visit&& visit) {
    if (!set.m_root) return;
    const glm::vec3 inv = inverseOf(d);
    stack.clear();
    stack.push_back(set.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!meets(*node, o, inv, reach)) continue;
        if (node->isleaf()) {
            visit(bodyOf(*node));
        } else {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        }
    }
}

// The leaves whose boxes touch `box`, in walkRay's order (the same stack discipline), so a
// cast over them meets bodies in the order a walk of the whole tree would.
void collectLeaves(const btDbvt& set, const Aabb& box, std::vector<const btDbvtNode*>& stack,
                   std::vector<const btDbvtNode*>& out) {
    if (!set.m_root) return;
    stack.clear();
    stack.push_back(set.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        const glm::vec3 lo = toGlm(node->volume.Mins()), hi = toGlm(node->volume.Maxs());
        if (glm::any(glm::greaterThan(lo, box.max())) || glm::any(glm::lessThan(hi, box.min()))) continue;
        if (node->isleaf()) {
            out.push_back(node);
        } else {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        }
    }
}

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, Hit& hit, float maxDistance,
                           uint32_t layerMask, Triggers triggers) const {
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, bullet_->broadphase, d, reach)) return false;
    tidyTree();
    bool found = false;
    float best = reach;
    for (const btDbvt& set : bullet_->broadphase.m_sets)
        walkRay(set, origin, d, best, stack_,
                [&](uint32_t index) { closest(index, origin, d, layerMask, triggers, found, best, hit); });
    return found;
}

bool PhysicsWorld::closest(uint32_t index, const glm::vec3& origin, const glm::vec3& d, uint32_t mask, Triggers triggers,
                           bool& found, float& best, Hit& hit) const {
    const Slot& s = *slots_[index];
    if (!Queries::accepts(s, mask, triggers, layerLookup_)) return false;
    float t;
    glm::vec3 n;
    if (!Queries::ray(s, origin, d, best, t, n) || (found && t >= best)) return false;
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
    tidyTree();
    region.box = box;
    region.leaves.clear();
    // A hair wider than asked: a leaf that only touches the box's face is not lost to rounding.
    const Aabb wide = Aabb::fromMinMax(box.min() - glm::vec3(0.01f), box.max() + glm::vec3(0.01f));
    for (const btDbvt& set : bullet_->broadphase.m_sets) collectLeaves(set, wide, stack_, region.leaves);
    region.changes = changes_;
}

bool PhysicsWorld::raycast(const Region& region, const glm::vec3& origin, const glm::vec3& direction, Hit& hit,
                           float maxDistance, uint32_t layerMask, Triggers triggers) const {
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, bullet_->broadphase, d, reach)) return false;
    tidyTree();
    if (region.changes != changes_ || !region.box.contains(origin) || !region.box.contains(origin + d * reach))
        return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    const glm::vec3 inv = inverseOf(d);
    bool found = false;
    float best = reach;
    for (const btDbvtNode* leaf : region.leaves)
        if (meets(*leaf, origin, inv, best)) closest(bodyOf(*leaf), origin, d, layerMask, triggers, found, best, hit);
    return found;
}

size_t PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<Hit>& hits,
                                float maxDistance, uint32_t layerMask, Triggers triggers) const {
    hits.clear();
    glm::vec3 d;
    float reach;
    if (!prepareRay(origin, direction, maxDistance, bullet_->broadphase, d, reach)) return 0;
    tidyTree();
    for (const btDbvt& set : bullet_->broadphase.m_sets) {
        walkRay(set, origin, d, reach, stack_, [&](uint32_t index) {
            const Slot& s = *slots_[index];
            if (!Queries::accepts(s, layerMask, triggers, layerLookup_)) return;
            float t;
            glm::vec3 n;
            if (Queries::ray(s, origin, d, reach, t, n))
                hits.push_back(Hit{Body{index, s.generation}, s.owner, origin + d * t, n, t});
        });
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.body.index < y.body.index;
    });
    return hits.size();
}

size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::vector<Body>& bodies,
                                   uint32_t layerMask, Triggers triggers) const {
    bodies.clear();
    if (!finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return 0;
    tidyTree();
    candidates_.clear();
    AabbCollector cb;
    cb.out = &candidates_;
    btDbvtVolume volume = btDbvtVolume::FromCR(toBt(center), radius);
    for (const btDbvt& set : bullet_->broadphase.m_sets)
        set.collideTVNoStackAlloc(set.m_root, volume, bullet_->overlapStack, cb);
    for (uint32_t index : candidates_) {
        const Slot& s = *slots_[index];
        if (Queries::accepts(s, layerMask, triggers, layerLookup_) && Queries::sphere(s, center, radius))
            bodies.push_back(Body{index, s.generation});
    }
    std::sort(bodies.begin(), bodies.end(), [](const Body& x, const Body& y) { return x.index < y.index; });
    return bodies.size();
}

}  // namespace engine
