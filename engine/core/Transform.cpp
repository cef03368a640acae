#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
uint64_t gWorldVersion = 0;
uint64_t nextWorldVersion() { return ++gWorldVersion; }
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod can hand back 360 after the addition for tiny negative inputs.
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

// A new transform is dirty, so its first moves hand out no version: it takes a fresh one here,
// which no cache can hold for whatever lived at this address before.
Transform::Transform(GameObject& owner) : owner_(&owner), worldVersion_(nextWorldVersion()) {}

uint64_t Transform::latestWorldVersion() { return gWorldVersion; }

glm::quat Transform::eulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::quatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R = Ry * Rx * Rz gives R(1,2) = -sin x.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll and yaw turn about the same axis, put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

void Transform::markDirty() {
    // A dirty transform has a dirty subtree (a child's matrix is only ever settled through its
    // parent's) and a version nobody has seen yet (worldVersion settles the matrix), so a second
    // move before anyone looks needs no new version: whoever looks next sees a changed one.
    if (dirty_) return;
    dirty_ = true;
    worldVersion_ = nextWorldVersion();
    for (Transform* c : children_) c->markDirty();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refuse cycles: parenting under one's own descendant would orphan the subtree.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    Transform* old = parent_;
    detachFromParent();
    parent_ = parent;
    if (parent_) {
        if (parent_->children_.capacity() == 0) Engine::get().lendChildList(parent_->children_);
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->inverseTransformPoint(wp);
            localRotation_ = glm::inverse(parent_->rotation()) * wr;
            const glm::vec3 ps = parent_->lossyScale();
            localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                                    ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    markDirty();
    owner_->onParentChanged();
    owner_->deliverHierarchyChange(true);
    if (old) old->owner_->deliverHierarchyChange(false);
    if (parent_) parent_->owner_->deliverHierarchyChange(false);
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->owner_->deliverHierarchyChange(false);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    markDirty();
}
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markDirty();
}

namespace {
// Out of line: inlined beside the shortcut below, the compiler's code for a turned or scaled
// transform came out nearly twice as long as it was without the shortcut.
[[gnu::noinline]] glm::mat4 localMatrix(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
}
}  // namespace

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Unturned and unscaled (most of a canvas's rows, icons and labels): the rotation and
        // scale matrices are the identity up to the sign of some zeros, and multiplying the
        // translation by them hands it back to the bit, so the two products are skipped.
        const glm::mat4 local = localRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && localScale_ == glm::vec3(1.0f)
                                    ? glm::translate(glm::mat4(1.0f), localPosition_)
                                    : localMatrix(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        inverseStale_ = true;
    }
    return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    const glm::mat4& world = localToWorldMatrix();
    if (inverseStale_) {
        inverseWorld_ = glm::inverse(world);
        inverseStale_ = false;
    }
    return inverseWorld_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    markDirty();
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    if (!parent_) {
        localRotation_ = glm::normalize(world);
    } else {
        // Pooled objects spin under an unturned parent, every frame: its inverse is the
        // conjugate's signed zeros over a length of one, the same to the bit as working it out.
        static const glm::quat unturned(1.0f, 0.0f, 0.0f, 0.0f), unturnedInverse(1.0f, -0.0f, -0.0f, -0.0f);
        const glm::quat p = parent_->rotation();
        const bool plain = std::memcmp(&p, &unturned, sizeof p) == 0;
        localRotation_ = glm::normalize((plain ? unturnedInverse : glm::inverse(p)) * world);
    }
    markDirty();
}

glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace engine
