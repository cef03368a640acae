/*
 * Stores a box as its two corners and keeps min at or below max when building one, which the
 * comparisons in contains and intersects depend on.
 */
#include "engine/physics/Aabb.h"

#include <glm/common.hpp>

namespace engine {

// The absolute size lets a negative one work: centre 0 and size -2 give -1 to 1.
Aabb::Aabb(const glm::vec3& center, const glm::vec3& size)
    : min_(center - glm::abs(size) * 0.5f), max_(center + glm::abs(size) * 0.5f) {}

Aabb Aabb::fromMinMax(const glm::vec3& min, const glm::vec3& max) {
    Aabb b;
    b.min_ = glm::min(min, max);
    b.max_ = glm::max(min, max);
    return b;
}

bool Aabb::contains(const glm::vec3& p) const {
    return p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y && p.z >= min_.z &&
           p.z <= max_.z;
}

// Boxes that only touch count as intersecting.
bool Aabb::intersects(const Aabb& o) const {
    return min_.x <= o.max_.x && max_.x >= o.min_.x && min_.y <= o.max_.y && max_.y >= o.min_.y &&
           min_.z <= o.max_.z && max_.z >= o.min_.z;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Aabb::encapsulate(const glm::vec3& p) {
    min_ = glm::min(min_, p);
    max_ = glm::max(max_, p);
}

void Aabb::encapsulate(const Aabb& o) {
    min_ = glm::min(min_, o.min_);
    max_ = glm::max(max_, o.max_);
}

void Aabb::expand(float amount) {
    min_ -= glm::vec3(amount * 0.5f);
    max_ += glm::vec3(amount * 0.5f);
}

}  // namespace engine
