#pragma once
// A live obstacle of a cell: its pooled model and the shared definition it was built from.
// It keeps the model hidden until the rider is near, walks it along the definition's
// position and rotation nodes once the rider is within the activation distances, loops its
// idle sound, and answers point tests against the model's collision box. The cell owns it
// and hands it the per-frame update, the point test and the freeze, silence and pause
// commands.
//
// A definition that cannot be run (a wrap mode other than Once, Loop or PingPong where the
// obstacle would move, or a model that never came) is logged once for this obstacle, which
// then stands still where it is: one bad obstacle never stops the frame.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/RecyclingAllocator.h"

#include "game/track/HXObstacleDefinition.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Transform;
}  // namespace engine
class KTManagedGameObject;
struct stCell;

// Made and dropped with every cell: the blocks are kept for the next ones.
class HXObstacle : public engine::RecycledBlocks<HXObstacle> {
public:
    HXObstacle(KTManagedGameObject* model, const HXObstacleDefinition& definition, const std::shared_ptr<stCell>& cell);
    HXObstacle(const HXObstacle&) = delete;
    HXObstacle& operator=(const HXObstacle&) = delete;

    // Shared with the tile, which the cell keeps alive for as long as the obstacle lives;
    // none after Release.
    const HXObstacleDefinition* ObstacleDefinition = nullptr;
    engine::AudioSource* m_AudioSource = nullptr;  // on the model's root; trusted only while the model lives
    KTManagedGameObject* ObjectMesh = nullptr;
    bool m_PingPong = false;  // walking the nodes backwards
    int m_CurrentMovementNode = 1;
    int m_CurrentRotationNode = 1;
    engine::Transform* m_CachedTransform = nullptr;  // trusted only while the model lives
    std::weak_ptr<stCell> m_ParentCell;              // weak: an obstacle never keeps its cell alive
    glm::vec3 m_AnimationPosition{0.0f};             // offset of the model from the cell origin
    glm::vec3 m_AnimationRotation{0.0f};             // Euler degrees
    bool canMove = true;
    engine::BoxCollider* m_ObjectCollider = nullptr;  // the collision box; trusted only while the model lives

    void OnUpdate();
    // True, with the box's transform, when the point lies inside the collision box and the
    // box is on the default layer.
    bool CheckIfCollides(const glm::vec3& position, engine::Transform*& transform);
    void StopMovement() { canMove = false; }
    void StopIdleSounds();
    void Mute();
    void UnMute();
    // The idle loop's level, 0..1 (1: as un-muted).
    void SetLoopLevel(float level);
    void Pause();
    void UnPause();
    void Release();

    // World position of the obstacle (its model, or where the model would stand).
    glm::vec3 Position() const;

private:
    void UpdateOnce();
    void UpdateLoop();
    void UpdatePingPong();
    void UpdateRotationOnce();
    glm::vec3 PositionForNode(int index) const;
    glm::vec3 RotationForNode(int index) const;
    // Moves m_AnimationPosition towards the current node; true on arrival (put on the node).
    bool StepTowardsNode(float speed);
    void BlendRotationTowardsNode();
    void OnNodeReached();
    // The model's transform while the model lives.
    engine::Transform* LiveTransform() const;
    engine::AudioSource* LiveAudioSource() const;
    void Fault(const char* what);

    glm::vec3 m_CellPosition{0.0f};
    bool m_Faulted = false;    // logged; the obstacle no longer moves or turns
    bool m_NoMeshLogged = false;
};
