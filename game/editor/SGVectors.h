#pragma once
// The equality and sanity rules every editor setter applies to its values.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

class SGVectors {
public:
    // Vectors closer than this count as equal, so a drag that moves nothing reports nothing.
    static constexpr float kSameDistance = 0.00001f;

    static bool Same(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < kSameDistance; }
    static bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
};
