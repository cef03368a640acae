/*
 * Moves a rider along the cells without input. CreatePlayer puts it in the first cell; each
 * OnUpdate then works out the speed, advances PlayerTimer, writes the position and steps to the
 * next cell once the timer reaches 1. The progress is kept in GameData, with PlayerTimer as the
 * fraction of the current cell already ridden.
 */
#include "game/track/StandInRider.h"

#include <algorithm>

#include "game/editor/SGMain.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

void StandInRider::CreatePlayer() {
    created = true;
    boostMult = 1.0f;
    timeRunning = 0.0f;
    state = PlayerState::Running;
    GameData::PlayerCurrentCell = (csVelmor::Instance && !csVelmor::Instance->m_cells.empty())
                                      ? csVelmor::Instance->m_cells.front()
                                      : nullptr;
    GameData::PlayerTimer = kStartTimer;
}

void StandInRider::OnUpdate() {
    if (!created || state == PlayerState::Dead) return;
    const float dt = GameData::deltaTime;
    // The clock stands still during the tutorial, which holds the ramp below at its minimum speed.
    if (PlayerData::CompletedTutorial()) timeRunning += dt;
    const float minSpeed = NorvashRemoteConfig::MinSpeed();
    const float maxSpeed = NorvashRemoteConfig::MaxSpeed();
    // A linear ramp: from 10 to 20 over 100 s, 50 s gives 15, and 200 s would give 30 but is held
    // at 20.
    const float base = SGMain::isInTestingMode
                           ? SGMain::testingSpeed
                           : std::clamp(minSpeed + timeRunning * (maxSpeed - minSpeed) / NorvashRemoteConfig::TimeToMaxSpeed(),
                                        minSpeed, maxSpeed);
    GameData::PlayerSpawnSpeed = base;
    GameData::PlayerRunSpeed = base * boostMult;
    GameData::PlayerTimer += dt * playerUpdateTimeMultiplier * GameData::PlayerRunSpeed;

    stCell::Ref cell = GameData::PlayerCurrentCell;
    if (cell) {
        GameData::PlayerPosition = cell->cellPosition;
        // Timer 0.5 is the cell's own position and 0 lies half a cell before it; max keeps the
        // rider from starting behind StartPosZ.
        GameData::PlayerPosition.z = std::max(cell->cellPosition.z + GameData::PlayerTimer * GameConstants::CellSpacing -
                                                  GameConstants::CellSpacing * 0.5f,
                                              GameConstants::StartPosZ);
    }

    // At most one cell a frame; what lay beyond the end of the cell is dropped.
    if (GameData::PlayerTimer >= 1.0f) {
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        GameData::PlayerTimer = 0.0f;
        GameData::PlayerCurrentCell = cell ? cell->Next() : nullptr;
    }
    if (!GameData::PlayerCurrentCell && csVelmor::Instance && !csVelmor::Instance->m_cells.empty())
        GameData::PlayerCurrentCell = csVelmor::Instance->m_cells.front();
}
