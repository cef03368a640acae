/*
 * Places a moving prop from the rider's progress through its cell instead of adding up steps, so
 * its place depends on that progress alone. start sets the entry position, and update follows the
 * timer only while the rider is in the same cell. The spin is separate and also runs for props
 * that do not move.
 */
#include "game/track/GameSceneryObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/track/stCell.h"

void GameSceneryObject::start() {
    if (!AnimationToPlayOnStart.empty()) {
        if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->play(AnimationToPlayOnStart);
    }
    m_Transform = &transform();
    if (IsMoving) PlaceForTime(0.0f);
}

void GameSceneryObject::PlaceForTime(float t) {
    const stCell::Ref cell = CurrentCell.lock();
    if (!cell) return;
    if (!m_Transform) m_Transform = &transform();  // placed by the track before its first frame
    const glm::vec3& c = cell->cellPosition;
    // With a spacing of 20 and a multiplier of 1, this runs from +10 at t = 0 through 0 at 0.5 to
    // -10 at t = 1.
    const float along = ((1.0f - t) * GameConstants::CellSpacing - GameConstants::CellSpacing * 0.5f) * OffsetMultiplier;
    m_Position = glm::vec3(c.x + PositionOffset.x, c.y + PositionOffset.y, c.z + along + PositionOffset.z);
    m_Transform->setPosition(m_Position);
}

void GameSceneryObject::update() {
    // The null test matters: with no current cell, a prop without a cell would compare equal to
    // it.
    if (IsMoving && GameData::PlayerCurrentCell && CurrentCell.lock() == GameData::PlayerCurrentCell) {
        if (!AnimationToPlayOnActivate.empty()) {
            auto* animation = gameObject().getComponent<engine::Animation>();
            if (animation && !animation->isPlaying(AnimationToPlayOnActivate)) animation->play(AnimationToPlayOnActivate);
        }
        PlaceForTime(GameData::PlayerTimer);
    }
    if (Rotation != 0.0f && m_Transform) {
        m_Transform->setLocalRotation(m_Transform->localRotation() *
                                      glm::angleAxis(glm::radians(Rotation * GameData::deltaTime), glm::vec3(1, 0, 0)));
    }
}
