/*
 * Keeps a static list of started zones and answers whether a point lies inside one whose object is
 * active.
 */
#include "game/track/NoJumpZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"

NoJumpZone::~NoJumpZone() { Unregister(); }

void NoJumpZone::start() {
    m_CachedObject = &gameObject();
    m_CachedTransform = &transform();
    if (std::find(_JumpZones.begin(), _JumpZones.end(), this) == _JumpZones.end()) _JumpZones.push_back(this);
}

void NoJumpZone::onDestroy() { Unregister(); }

// Runs from both onDestroy and the destructor, so it must accept a zone that is already gone from
// the list or never started.
void NoJumpZone::Unregister() {
    const auto it = std::find(_JumpZones.begin(), _JumpZones.end(), this);
    if (it != _JumpZones.end()) _JumpZones.erase(it);
}

bool NoJumpZone::IsVectorInZone(const glm::vec3& position) const {
    // The cached object is null until start() has run.
    if (!m_CachedObject || !m_CachedObject->activeInHierarchy()) return false;
    const glm::vec3 d = m_CachedTransform->position() - position;
    // Compares squares to avoid a root. The edge is outside: with radius 1, a distance of exactly
    // 1 does not count.
    return d.x * d.x + d.y * d.y + d.z * d.z < Radius * Radius;
}

bool NoJumpZone::IsInNoJumpZone(const glm::vec3& position) {
    for (const NoJumpZone* zone : _JumpZones) {
        if (zone->IsVectorInZone(position)) return true;
    }
    return false;
}
