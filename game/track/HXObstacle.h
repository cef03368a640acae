#pragma once
// A live obstacle of a cell: its pooled model and the shared definition it was built from.
// The cell owns it and hands it the per-frame update, the point test and the freeze,
// silence and pause commands.
//
// This is the track's side of the obstacle: it stands the model at its first node and
// gives it back on release. Movement, hiding until near, sounds and the collision box
// belong to the obstacle work that builds on it.
#include <memory>

#include <glm/vec3.hpp>

#include "game/track/HXObstacleDefinition.h"

namespace engine {
class Transform;
}
class KTManagedGameObject;
struct stCell;

class HXObstacle {
public:
    HXObstacle(KTManagedGameObject* model, const HXObstacleDefinition& definition, const std::shared_ptr<stCell>& cell);
    HXObstacle(const HXObstacle&) = delete;
    HXObstacle& operator=(const HXObstacle&) = delete;

    // Shared with the tile, which the cell keeps alive for as long as the obstacle lives.
    const HXObstacleDefinition& ObstacleDefinition;
    KTManagedGameObject* ObjectMesh = nullptr;
    engine::Transform* m_CachedTransform = nullptr;
    std::weak_ptr<stCell> m_ParentCell;  // weak: an obstacle never keeps its cell alive
    glm::vec3 m_AnimationPosition{0.0f};  // offset of the model from the cell origin
    glm::vec3 m_AnimationRotation{0.0f};  // Euler degrees
    bool canMove = true;

    void OnUpdate();
    bool CheckIfCollides(const glm::vec3& position, engine::Transform*& transform);
    void StopMovement() { canMove = false; }
    void StopIdleSounds() {}
    void Mute() {}
    void UnMute() {}
    void Pause() {}
    void UnPause() {}
    void Release();

    // World position of the obstacle (its model, or where the model would stand).
    glm::vec3 Position() const;

private:
    glm::vec3 m_CellPosition{0.0f};
};
