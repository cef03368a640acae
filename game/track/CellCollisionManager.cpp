/*
 * Limits marked areas to the cell and turns one into two corners. AreaCorners uses the values as
 * they stand, so ClampAreas must come first where they may be out of range.
 */
#include "game/track/CellCollisionManager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"

void CellCollisionManager::ClampAreas() {
    for (CellCollisionArea& a : CollisionAreas) {
        a.LengthStart = std::clamp(a.LengthStart, 0.0f, 1.0f);
        a.LengthEnd = std::clamp(a.LengthEnd, 0.0f, 1.0f);
        a.LeanStart = std::clamp(a.LeanStart, -1.5f, 1.5f);
        a.LeanEnd = std::clamp(a.LeanEnd, -1.5f, 1.5f);
    }
}

void CellCollisionManager::AreaCorners(const CellCollisionArea& area, glm::vec3& from, glm::vec3& to) const {
    const glm::vec3 p = transform().position();
    // Length 0 lies at z + 19.995 and 1 at z - 19.995; a positive lean goes towards lower x.
    from = glm::vec3(p.x - area.LeanStart, p.y, p.z + glm::mix(kHalfCell, -kHalfCell, area.LengthStart));
    to = glm::vec3(p.x - area.LeanEnd, p.y + 0.6f, p.z + glm::mix(kHalfCell, -kHalfCell, area.LengthEnd));
}
