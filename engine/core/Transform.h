#pragma once
// Position, rotation and scale of a GameObject within its parent.
//
// World convention: +x right, +y up, +z forward (the street runs along +z). Euler angles are
// degrees applied Z, then X, then Y, so yaw is outermost and a level designer's "y" turns the
// object on the ground whatever its pitch and roll.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Transform* parent() const { return parent_; }
    // Keeping the world pose is what a designer expects when re-parenting in the editor;
    // pools re-parent without it so a prefab keeps its authored local offsets.
    void setParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    // Room for that many children, made ahead for an object that will take them in play.
    void reserveChildren(size_t count) { children_.reserve(count); }
    Transform* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view nameOrPath) const;
    Transform* root();

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void setLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    // Changes whenever this transform's world matrix may have changed (its own change or an
    // ancestor's); collision and drawing caches compare it instead of re-reading matrices.
    // Reading it settles the matrix, so any move after a read gives a new version.
    uint64_t worldVersion() const {
        if (dirty_) localToWorldMatrix();
        return worldVersion_;
    }
    // The newest worldVersion handed to any transform: unchanged means nothing anyone has read
    // the version of has moved since, so a cache can skip its whole scan.
    static uint64_t latestWorldVersion();

    // Degrees in [0, 360), Z-X-Y order; shared with the template loader and the editor.
    static glm::quat eulerToQuat(const glm::vec3& degrees);
    static glm::vec3 quatToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class Engine;
    void markDirty();
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    // Pooled objects are placed in world space under a parent that seldom moves, so the
    // parent's inverse is kept until its matrix is settled anew.
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable bool inverseStale_ = true;
    uint64_t worldVersion_ = 0;
};

}  // namespace engine
