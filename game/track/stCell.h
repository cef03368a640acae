#pragma once
// One live stretch of track: the tile it was built from and everything placed on it (model,
// clouds, coins, coin rings, obstacles, pickups). The run controller builds cells ahead of
// the rider and releases them behind it.
//
// Ownership: cells are held by shared pointers (the controller's list, the rider's current
// cell). Neighbour links are weak and are cut when a cell is released, so a released cell
// is never reached again through a neighbour; whoever still holds one (the rider's current
// cell between runs) holds an empty, harmless object. A cell owns its obstacles, rings and
// pickups outright and holds its coins, clouds and model as pool handles it gives back.
//
// Lists a cell owns are processed from their last entry to their first.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/track/KTTile.h"
#include "game/track/enCellTheme.h"
#include "game/track/enCellType.h"

namespace engine {
class Transform;
}
class Coin;
class CoinCircleGenerator;
class HXObstacle;
class KTManagedGameObject;
class PowerUpObject;

struct stCell : public std::enable_shared_from_this<stCell> {
    using Ref = std::shared_ptr<stCell>;
    using WeakRef = std::weak_ptr<stCell>;

    // Places the cell's clouds at once (six slots, each by chance).
    static Ref Create(const glm::vec3& position, enCellType type, const Ref& previous);

    stCell(const glm::vec3& position, enCellType type, const Ref& previous);
    ~stCell();
    stCell(const stCell&) = delete;
    stCell& operator=(const stCell&) = delete;

    bool rezUsedOnCell = false;  // the rider's revive timer ran out on this cell
    bool hasInitialized = false;           // model, coins and pickups made
    bool hasInitializedObstacles = false;  // obstacles made
    bool hasInitializedPowerups = false;   // pickup roll made
    bool checkedForMission = false;        // legacy mission code only
    // The rider has done the gesture this tutorial cell teaches. Kept on the cell, not on the
    // shared tile: marking the tile would leave a retried tutorial with nothing to teach.
    bool tutorialStepDone = false;
    KTTile::Ref tileDefinition;  // none for the start cell and a resurrection cell
    glm::vec3 cellPosition{0.0f};  // the middle of the stretch along z
    enCellType cellType = enCellType::Run;
    enCellTheme cellTheme = enCellTheme::NewYork;
    WeakRef previous;
    WeakRef next;
    std::vector<KTManagedGameObject*> clouds;
    std::vector<Coin*> coins;  // placed and not yet collected
    std::vector<std::unique_ptr<HXObstacle>> obstacleList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> coinCircles;
    std::vector<std::unique_ptr<PowerUpObject>> powerUps;
    KTManagedGameObject* cellModel = nullptr;

    Ref Previous() const { return previous.lock(); }
    Ref Next() const { return next.lock(); }

    // Per frame while a run plays: obstacles, then coin rings.
    void OnUpdate();
    // Gives back everything the cell holds and cuts its neighbour links.
    void Release();
    // Clears pickups, obstacles, rings and coins; the model and clouds stay.
    void RemoveObstacles();
    void RemoveObstaclesIfNear();
    bool CheckIfCollideWithAnObstacle(const glm::vec3& position, engine::Transform*& transform);
    void StopSounds();
    void StopMovement();
    void Mute(bool mute);
    void Pause(bool paused);
    void SetLoopLevel(float level);

    // The scene that owned the pools is going away: drop every handle without touching it.
    void Forget();

    // Lists of released cells wait, emptied with their room kept, for the cells made next, so
    // a warm run builds its cells without a heap allocation. Room for that many cells made in
    // play (their blocks and lists), made at scene start.
    static void ReserveSpare(size_t cells);

private:
    struct Lists;
    static std::vector<Lists>& SpareLists();
    void TakeSpareLists();
    void GiveSpareLists();
    void SpawnClouds();
    void ReleasePickupsObstaclesRingsCoins();
};
