#include "game/track/HXObstacle.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/track/stCell.h"

HXObstacle::HXObstacle(KTManagedGameObject* model, const HXObstacleDefinition& definition,
                       const std::shared_ptr<stCell>& cell)
    : ObstacleDefinition(definition), ObjectMesh(model), m_ParentCell(cell) {
    if (cell) m_CellPosition = cell->cellPosition;
    if (!definition.PositionNodes.empty()) m_AnimationPosition = definition.PositionNodes.front();
    if (!definition.RotationNodes.empty()) m_AnimationRotation = definition.RotationNodes.front();
    if (ObjectMesh) {
        m_CachedTransform = ObjectMesh->transform();
        if (m_CachedTransform) {
            m_CachedTransform->setPosition(m_CellPosition + m_AnimationPosition);
            m_CachedTransform->setEulerAngles(m_AnimationRotation);
        }
    }
}

void HXObstacle::OnUpdate() {}

bool HXObstacle::CheckIfCollides(const glm::vec3& /*position*/, engine::Transform*& transform) {
    transform = nullptr;
    return false;
}

void HXObstacle::Release() {
    if (ObjectMesh) PoolingManager::Recycle(ObjectMesh);
    ObjectMesh = nullptr;
    m_CachedTransform = nullptr;
}

glm::vec3 HXObstacle::Position() const { return m_CellPosition + m_AnimationPosition; }
