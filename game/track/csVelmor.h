#pragma once
// The run controller of the game scene: owns the live track (the chain of cells), builds it
// at scene start so it stands behind the menus, and drives every frame of the game.
//
// Frame order (update, once per frame):
//   1. GameData::deltaTime = the engine's frame time (every runtime part uses it)
//   2. the segment scheduler's timers
//   3. Shift+P in a test play: back to the level editor
//   4. while Playing (not in Pause or Death): spin the coins near the rider; the rider's
//      frame; every cell from the first to the last; top up the track ahead
//   5. the obstacles' loops follow the tutorial's hold of the world (FollowTutorialHold)
//   6. the test-speed keys Comma and Period, in every state
//
// Sections: lifecycle of a run | rebuilds | obstacle-wide commands | menu camera |
// track building (cells, models, coins, obstacles) | pickups and pre-warm.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/track/HXObstacleType.h"
#include "game/track/MenuCameraTransforms.h"
#include "game/track/PlayerState.h"
#include "game/track/PowerUpType.h"
#include "game/track/Powerups.h"
#include "game/track/VelmorObstacles.h"
#include "game/track/stCell.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameCoinManager;
class GameSceneryObject;
class KTManagedGameObject;
class RunRider;

class csVelmor : public engine::ComponentT<csVelmor> {
public:
    static csVelmor* Instance;
    static constexpr int CELL_POS_BEFORE_REMOVE = 1;

    csVelmor() = default;
    csVelmor(const csVelmor&) : engine::ComponentT<csVelmor>() {}

    float timeSincePowerupSpawned = 0.0f;  // seconds of play since an ordinary pickup was placed
    const std::array<PowerUpType, 3> randomPowerupsForSpawn{PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
                                                            PowerUpType::DoubleJump};
    Powerups PowerupTemplates;   // the pickup templates, set by the scene
    VelmorObstacles Obstacles;   // the obstacle templates, set by the scene
    std::vector<stCell::Ref> m_cells;  // the live track, rearmost first
    RunRider* m_GamePlayer = nullptr;        // set by the scene; lives as long as the scene
    GameCoinManager* m_CoinManager = nullptr;  // set by the scene
    MenuCameraTransforms MenuCamTransforms;

    // --- lifecycle of a run ---
    void StartNewGame();
    void RunAgain();
    void EndGame();

    // --- rebuilds ---
    void DestroyAndCreate();
    void CreateResurrectionCells();
    void ClearUninitilized();

    // --- obstacle-wide commands ---
    bool CheckIfCollides(const glm::vec3& position, engine::Transform*& transform);
    void StopObstacleMovement();
    void StopObstacleSounds();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);
    // The obstacles' loops while the tutorial holds the world still: down to this level.
    static constexpr float kHeldLoopLevel = 0.25f;  // -12 dB

    // --- menu camera ---
    void ApplyCameraTransform(const CutsceneCameraTransform& pose) { ApplyCameraTransform(pose, 0.5f); }
    void ApplyCameraTransform(const CutsceneCameraTransform& pose, float time);
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool deferred);
    void CreateCharacter(bool deferred, bool fromMenu);
    // A bus template of the kind in a random colour.
    engine::GameObject* GetRandomBus(HXObstacleType kind) const { return Obstacles.GetRandomBus(kind); }

    // Not called by the game; kept for tools.
    void RecreateCells();
    void RemoveNearbyObstacles();
    // A rectangle in pixels from shares (0..1) of the screen's width and height.
    static glm::vec4 screenRect(float tx, float ty, float tw, float th);

    // The start-up sequence ran to its end (level data loaded, first track built).
    bool StartedUp() const { return m_StartedUp; }

    static void Reset() { Instance = nullptr; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void FollowTutorialHold();
    void ResetData();

    // --- track building ---
    void CreateCells();
    void CreateNewCellsIfNeeded(bool ForceCreate);
    bool CreateNextCell(stCell::Ref previous);
    void InitializeTile(const stCell::Ref& cell);
    void InitializeTileObstacles(const stCell::Ref& cell);
    void InitializeTilePowerups(const stCell::Ref& cell);
    void CreateCellModel(const stCell::Ref& cell);
    void CreateCoins(const stCell::Ref& cell);
    void CreateObstacles(const stCell::Ref& cell);
    void CreateCoinsFromObstacle(const stCell::Ref& cell, engine::GameObject* owner, const glm::vec3& position);
    void DestroyAllCells();
    void RecycleCell(const stCell::Ref& cell);
    KTManagedGameObject* CreateMeshForObstacleType(HXObstacleType kind);

    // --- pickups and the pool pre-warm (PowerupPlacement, TrackPrewarm) ---
    void CreatePowerups();
    void CreatePowerups(const stCell::Ref& cell);
    void CreateBuses();
    void CreateInitialObstacles();
    // Street models and clouds, so that no cell of a run makes a new copy.
    void PrewarmEnvironment();

    engine::Routine LateCameraMove(CutsceneCameraTransform pose);
    engine::Routine CreateChar(bool fromMenu);

    // The rider's state; Running while the scene has no rider.
    PlayerState RiderState() const;
    bool m_StartedUp = false;
    float m_LoopLevel = 1.0f;  // the obstacles' loops, as FollowTutorialHold last set them
    std::vector<GameSceneryObject*> m_Props;  // reused when telling a model's props their cell
};
