#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include <glm/vec3.hpp>

namespace engine {

class Aabb {
public:
    Aabb() = default;
    Aabb(const glm::vec3& center, const glm::vec3& size);
    static Aabb fromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 center() const { return (min_ + max_) * 0.5f; }
    glm::vec3 size() const { return max_ - min_; }
    glm::vec3 extents() const { return (max_ - min_) * 0.5f; }
    const glm::vec3& min() const { return min_; }
    const glm::vec3& max() const { return max_; }

    // Points on the faces count as inside: a point resting on a box is in it.
    bool contains(const glm::vec3& point) const;
    bool intersects(const Aabb& other) const;
    void encapsulate(const glm::vec3& point);
    void encapsulate(const Aabb& other);
    void expand(float amount);  // grows every side by amount / 2

    bool operator==(const Aabb&) const = default;

private:
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};

}  // namespace engine
