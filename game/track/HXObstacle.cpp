/*
 * Carries a pooled model through one obstacle's life: the constructor overwrites settings left by
 * its previous use and hides it, OnUpdate shows and moves it, and Release hands it back. Movement
 * is worked out on the stored m_AnimationPosition and m_AnimationRotation, and OnUpdate then
 * copies the result to the transform. The walk and its blended turn share one node counter, while
 * the turn of a Once obstacle has its own. Component pointers are cached, so their users first
 * check that the model still exists.
 */
#include "game/track/HXObstacle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/TweenPosition.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/SmashObstacle.h"
#include "game/track/stCell.h"

using Def = HXObstacleDefinition;

HXObstacle::HXObstacle(KTManagedGameObject* model, const HXObstacleDefinition& definition,
                       const std::shared_ptr<stCell>& cell)
    : ObstacleDefinition(&definition), ObjectMesh(model), m_ParentCell(cell) {
    // The origin is copied, so the obstacle needs no live cell afterwards; without a cell the
    // nodes count from the world origin.
    if (cell) m_CellPosition = cell->cellPosition;
    m_AnimationPosition = PositionForNode(0);
    m_AnimationRotation = definition.RotationNodes.empty() ? glm::vec3(0.0f) : RotationForNode(0);

    engine::GameObject* root = ObjectMesh ? ObjectMesh->gameObject() : nullptr;
    if (!root) return;  // reported on the first update
    m_CachedTransform = &root->transform();

    // A tween left on the model would carry it off its node.
    if (auto* tween = root->getComponent<engine::ui::TweenPosition>()) root->removeComponent(tween);

    m_CachedTransform->setPosition(m_CellPosition + m_AnimationPosition);
    m_CachedTransform->setEulerAngles(m_AnimationRotation);

    // The model is reused, so a DEFAULT in the definition has to reset the override actively;
    // skipping it would leave the previous obstacle's animation or sounds in force.
    if (auto* override = root->getComponent<ObstacleOverride>()) {
        if (definition.animationToPlay != Def::AnimationType::DEFAULT)
            override->animationToPlay = definition.animationToPlay;
        else
            override->ResetAnimationToDefault();
        if (definition.idleSoundToPlay != Def::IdleSound::DEFAULT)
            override->idleSoundToPlay = definition.idleSoundToPlay;
        else
            override->ResetIdleSoundToDefault();
        if (definition.hitSoundToPlay != Def::HitSound::DEFAULT)
            override->hitSoundToPlay = definition.hitSoundToPlay;
        else
            override->ResetHitSoundToDefault();
    }
    // A prop knocked over by an earlier rider comes back from the pool standing.
    if (auto* smash = root->getComponent<SmashObstacle>()) smash->ResetHit();

    m_AudioSource = root->getComponent<engine::AudioSource>();
    if (m_AudioSource) {
        if (definition.idleSoundToPlay != Def::IdleSound::DEFAULT) {
            // An earlier obstacle may have left the source disabled, through the branch below or
            // StopIdleSounds.
            m_AudioSource->setEnabled(true);
            m_AudioSource->setClip(GameAudioController::GetIdleSound(definition.idleSoundToPlay));
            m_AudioSource->setLoop(true);
            // The model is hidden next, which stops the source: it starts again when the
            // rider comes near and the model is shown.
            m_AudioSource->setPlayOnAwake(true);
            m_AudioSource->play();
        } else {
            m_AudioSource->setPlayOnAwake(false);
            m_AudioSource->setEnabled(false);
        }
    }

    m_ObjectCollider = root->getComponentInChildren<engine::BoxCollider>();
    root->setActive(false);
    canMove = true;
    // Both branches write the volume, because a reused source still has the level its last user
    // set.
    if (AudioManager::SFXMuted)
        Mute();
    else
        UnMute();
}

// The test goes through ObjectMesh because the cached pointer does not turn null by itself when
// the model is destroyed.
engine::Transform* HXObstacle::LiveTransform() const {
    return ObjectMesh && ObjectMesh->gameObject() ? m_CachedTransform : nullptr;
}

engine::AudioSource* HXObstacle::LiveAudioSource() const {
    return m_AudioSource && ObjectMesh && ObjectMesh->gameObject() ? m_AudioSource : nullptr;
}

void HXObstacle::Fault(const char* what) {
    if (m_Faulted) return;
    m_Faulted = true;
    const std::string name = ObjectMesh ? ObjectMesh->name() : std::string();
    engine::Log::error(std::string(what) + " (" + name + "); it stands still");
}

// Showing comes before the fault check, so a faulted obstacle still appears when the rider gets
// near. This method never hides the model again.
void HXObstacle::OnUpdate() {
    if (!ObstacleDefinition) return;  // released
    if (!ObjectMesh) {
        if (!m_NoMeshLogged) {
            m_NoMeshLogged = true;
            engine::Log::error("Obstacle was created without any mesh data!");
        }
        return;
    }
    engine::Transform* t = LiveTransform();
    if (!t) return;
    const Def& def = *ObstacleDefinition;
    // The distance is absolute: with the obstacle at z 50, a rider at 30 and one at 70 are both 20
    // away. It is read afresh at each test, so the turning test below already sees this frame's
    // move.
    const auto dz = [t] { return std::fabs(GameData::PlayerPosition.z - t->position().z); };

    if (dz() < GameConstants::ObstacleSpawnDistance && !t->gameObject().activeSelf()) t->gameObject().setActive(true);
    if (m_Faulted) return;

    // The comparison is strict, so an activation distance of 0 keeps the obstacle standing. The
    // two-node minimum also keeps the index arithmetic of Loop and PingPong in range.
    if (dz() < def.MovementActivationDistance && canMove && def.PositionNodes.size() >= 2) {
        switch (def.NodeWrapMode) {
            case WrapMode::PingPong: UpdatePingPong(); break;
            case WrapMode::Loop: UpdateLoop(); break;
            case WrapMode::Once: UpdateOnce(); break;
            default: Fault("Wrap mode not set correctly for obstacle"); return;
        }
        t->setPosition(m_CellPosition + m_AnimationPosition);
    }

    if (dz() < def.RotationActivationDistance && canMove) {
        if (def.RotationNodes.size() >= 2) {
            // Only Once may turn through its own rotation nodes. Any other mode faults here, which
            // also ends the position walk from the next update on.
            if (def.NodeWrapMode != WrapMode::Once) {
                Fault("Wrap mode not set correctly for obstacle");
                return;
            }
            UpdateRotationOnce();
        }
        t->setEulerAngles(m_AnimationRotation);
    }
}

// An index outside the list gives the zero offset, which is the cell origin, so callers check the
// range where that would be a wrong target.
glm::vec3 HXObstacle::PositionForNode(int index) const {
    if (!ObstacleDefinition || index < 0 || index >= static_cast<int>(ObstacleDefinition->PositionNodes.size()))
        return glm::vec3(0.0f);
    return ObstacleDefinition->PositionNodes[static_cast<size_t>(index)];
}

glm::vec3 HXObstacle::RotationForNode(int index) const {
    if (!ObstacleDefinition || index < 0 || index >= static_cast<int>(ObstacleDefinition->RotationNodes.size()))
        return glm::vec3(0.0f);
    return ObstacleDefinition->RotationNodes[static_cast<size_t>(index)];
}

namespace {
// A step of `length` from `from` towards `to`; true when it reaches (or would pass) `to`.
// Equal points give a zero step that has arrived: standing obstacles repeat their node.
bool Step(glm::vec3& from, const glm::vec3& to, float length) {
    const glm::vec3 diff = to - from;
    const float distanceSq = diff.x * diff.x + diff.y * diff.y + diff.z * diff.z;
    // Comparing squares puts the square root off until it is needed, and equal points return here
    // before the division by zero below. From (0,0,0) to (3,0,4) with length 2, 4 is less than 25,
    // so the step is (1.2,0,1.6); length 5 or more lands on the target, and any excess is dropped.
    if (length * length >= distanceSq) {
        from = to;
        return true;
    }
    from += diff * (length / std::sqrt(distanceSq));
    return false;
}
}  // namespace

bool HXObstacle::StepTowardsNode(float speed) {
    return Step(m_AnimationPosition, PositionForNode(m_CurrentMovementNode), speed * GameData::deltaTime);
}

// The counter is left one past the last node, which ends the walk: with two nodes it goes from 1
// to 2 and later calls return at once.
void HXObstacle::UpdateOnce() {
    if (m_CurrentMovementNode >= static_cast<int>(ObstacleDefinition->PositionNodes.size())) return;
    // Only this walk keeps pace with the rider: a Once obstacle is timed against the run.
    if (StepTowardsNode(ObstacleDefinition->MovementSpeed * GameData::PlayerRunSpeed)) ++m_CurrentMovementNode;
}

void HXObstacle::BlendRotationTowardsNode() {
    if (m_CurrentMovementNode >= static_cast<int>(ObstacleDefinition->RotationNodes.size())) return;
    // The fraction applies to the angle still left, so the turn slows as it closes in: 0.02 s at
    // speed 5 covers a tenth of the rest. Without the clamp, a 0.5 s frame would give 2.5 and
    // swing past the node.
    const float f = std::clamp(GameData::deltaTime * ObstacleDefinition->RotationSpeed, 0.0f, 1.0f);
    m_AnimationRotation += (RotationForNode(m_CurrentMovementNode) - m_AnimationRotation) * f;
}

// Snaps to the node's angle, which the blend may not have reached. It must run before the counter
// advances, as it reads the node just arrived at; with no matching rotation node the angle stays.
void HXObstacle::OnNodeReached() {
    if (m_CurrentMovementNode < static_cast<int>(ObstacleDefinition->RotationNodes.size()))
        m_AnimationRotation = RotationForNode(m_CurrentMovementNode);
}

void HXObstacle::UpdateLoop() {
    if (StepTowardsNode(ObstacleDefinition->MovementSpeed)) {
        OnNodeReached();
        const int count = static_cast<int>(ObstacleDefinition->PositionNodes.size());
        // After the last node the model walks back to node 0 rather than jumping: three nodes give
        // the targets 1, 2, 0, 1.
        m_CurrentMovementNode = (m_CurrentMovementNode + 1) % count;
    } else {
        BlendRotationTowardsNode();
    }
}

void HXObstacle::UpdatePingPong() {
    if (StepTowardsNode(ObstacleDefinition->MovementSpeed)) {
        OnNodeReached();
        const int count = static_cast<int>(ObstacleDefinition->PositionNodes.size());
        m_CurrentMovementNode += m_PingPong ? -1 : 1;
        if (m_CurrentMovementNode >= count) {
            // Stepping back by two skips the end node just reached. With three nodes, 3 becomes 1
            // and the walk reverses; at the other end -1 becomes 1 and it runs forward again.
            m_CurrentMovementNode -= 2;
            m_PingPong = !m_PingPong;
        }
        if (m_CurrentMovementNode < 0) {
            m_CurrentMovementNode += 2;
            m_PingPong = !m_PingPong;
        }
    } else {
        BlendRotationTowardsNode();
    }
}

// Angles are stepped as a plain vector of degrees, without wrapping: from 350 to 10 it turns back
// through 340 degrees, not forward through 20. The speed scales with the rider's, as in
// UpdateOnce.
void HXObstacle::UpdateRotationOnce() {
    if (m_CurrentRotationNode >= static_cast<int>(ObstacleDefinition->RotationNodes.size())) return;
    const float length = ObstacleDefinition->RotationSpeed * GameData::deltaTime * GameData::PlayerRunSpeed;
    if (Step(m_AnimationRotation, RotationForNode(m_CurrentRotationNode), length)) ++m_CurrentRotationNode;
}

bool HXObstacle::CheckIfCollides(const glm::vec3& position, engine::Transform*& transform) {
    transform = nullptr;
    if (!m_ObjectCollider || !LiveTransform()) return false;
    // A hidden or switched-off box reports an empty box at the origin: it must not be hit.
    if (!m_ObjectCollider->isActiveAndEnabled()) return false;
    engine::GameObject& box = m_ObjectCollider->gameObject();
    // The layer is that of the object holding the box, which may be a child of the model's root.
    if (box.layer() != 0 || !m_ObjectCollider->bounds().contains(position)) return false;
    transform = &box.transform();
    return true;
}

// Disables the source instead of lowering its volume, so a later UnMute does not bring the sound
// back.
void HXObstacle::StopIdleSounds() {
    if (engine::AudioSource* s = LiveAudioSource()) s->setEnabled(false);
}

void HXObstacle::Mute() {
    if (engine::AudioSource* s = LiveAudioSource()) s->setVolume(0.0f);
}

void HXObstacle::UnMute() {
    if (engine::AudioSource* s = LiveAudioSource()) s->setVolume(1.0f);
}

// Writes the same volume as Mute and UnMute, so the last of the three calls wins.
void HXObstacle::SetLoopLevel(float level) {
    if (engine::AudioSource* s = LiveAudioSource()) s->setVolume(level);
}

void HXObstacle::Pause() {
    if (engine::AudioSource* s = LiveAudioSource()) s->pause();
}

void HXObstacle::UnPause() {
    if (engine::AudioSource* s = LiveAudioSource()) s->unPause();
}

// The model is recycled while its pointer is still held, then every pointer into it is dropped,
// since the pool may give it to another obstacle. Clearing the definition makes later updates
// return before the missing-mesh error. A second call recycles nothing.
void HXObstacle::Release() {
    if (ObjectMesh) PoolingManager::Recycle(ObjectMesh);
    ObjectMesh = nullptr;
    ObstacleDefinition = nullptr;
    m_CachedTransform = nullptr;
    m_AudioSource = nullptr;
    m_ObjectCollider = nullptr;
    m_ParentCell.reset();
}

// Built from stored values rather than the transform, so it still answers after Release.
glm::vec3 HXObstacle::Position() const { return m_CellPosition + m_AnimationPosition; }
