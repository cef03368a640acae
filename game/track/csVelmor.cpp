/*
 * Keeps the track of a run: a chain of cells, planned from a queue of tiles and dressed with
 * models, coins, pickups and obstacles. Tiles queued in GameData::TileSpawnList become linked
 * cells in CreateNextCell; the first MaxCells of the chain get model, coins and pickups, while new
 * cells get their obstacles at once. During play each frame updates the rider and the cells, then
 * drops cells behind the rider and extends the chain. Some models change the sub-theme or the
 * flight flag and re-plan the cells not yet built, so building can re-enter itself.
 */
#include "game/track/csVelmor.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/Saturating.h"
#include "game/editor/SGMain.h"
#include "game/foundation/DrawingSettings.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/track/CameraPoseTween.h"
#include "game/track/Clouds.h"
#include "game/track/Coin.h"
#include "game/track/CoinCircleGenerator.h"
#include "game/track/CoinCurveGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/GameSceneryObject.h"
#include "game/track/HXObstacle.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataSource.h"
#include "game/track/PowerUpObject.h"
#include "game/track/PowerupPlacement.h"
#include "game/track/RunHooks.h"
#include "game/track/RunRider.h"
#include "game/track/TrixelEnvironmentHelper.h"
#include "game/track/TrackPrewarm.h"
#include "game/track/TrixelEnvironmentManager.h"

csVelmor* csVelmor::Instance = nullptr;

namespace {
// Queue and chain limits work together: a chain of 7 or more cells adds no tiles, however short
// the queue is.
constexpr int kTilesWanted = 7;        // the queue is topped up to at least this many tiles
constexpr int kShortChain = 7;         // and only while the chain is shorter than this
// Bounds the loop if the scheduler adds nothing to the queue.
constexpr int kMaxTopUpRounds = 100;   // scheduler calls per frame at most
// Copies of each cloud template made at start-up. A chain of 15 cells asks for about 23
// clouds in all (six slots at 26 in 100), split over the templates; 20 each is far beyond
// what a run reaches.
constexpr int kCloudCopies = 20;

// Makes `copies` idle copies of a template in its pool (counting those it has).
void Prewarm(engine::GameObject* prefab, int copies) {
    // With 6 copies wanted and 2 idle in the pool, the first two takes leave its size at 2, the
    // next four raise it to 6, and then all six go back. The loop makes at most `copies` takes, so
    // it ends even if the size does not grow.
    if (!prefab || !PoolingManager::Manager) return;
    const auto* pool = PoolingManager::Manager->PoolFor(prefab);
    int have = pool ? static_cast<int>(pool->Objects.size()) : 0;
    std::vector<KTManagedGameObject*> taken;
    taken.reserve(static_cast<size_t>(copies));
    // Taking every idle copy first makes the pool build the missing ones.
    for (int i = 0; i < copies && have < copies; ++i) {
        // The track starts at y 0, so copies taken at y -1000 stand far below it until they are
        // returned.
        KTManagedGameObject* h = PoolingManager::Create(prefab, glm::vec3(0.0f, -1000.0f, 0.0f));
        if (!h) break;
        taken.push_back(h);
        pool = PoolingManager::Manager->PoolFor(prefab);
        // Looked up again after each take, since the pool may not have existed before the first
        // one.
        have = pool ? static_cast<int>(pool->Objects.size()) : have;
    }
    // Returned only once the loop is over: a copy given back at once could be handed out again by
    // the next take, and the pool would not grow.
    for (KTManagedGameObject* h : taken) PoolingManager::Recycle(h);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// engine callbacks

void csVelmor::awake() {
    // Set before the hook below, which reads Instance on each call instead of capturing this.
    Instance = this;
    m_cells.reserve(64);
    m_Props.reserve(16);
    HXSegmentManager::IsRiderFlying = [] {
        return Instance && Instance->RiderState() == PlayerState::Flying;
    };
}

// Uses Forget where the other teardown paths use Release, because Release would hand objects to
// pools that may already be gone.
void csVelmor::onDestroy() {
    // The pools go with the scene, maybe before us: drop every handle without touching it.
    for (auto& cell : m_cells) cell->Forget();
    m_cells.clear();
    // The rider's cell is held by GameData as well, so it is forgotten separately in case it is
    // not in the list.
    if (GameData::PlayerCurrentCell) GameData::PlayerCurrentCell->Forget();
    // If another csVelmor has already taken over Instance, its pointer and its hook are left
    // alone.
    if (Instance == this) {
        Instance = nullptr;
        HXSegmentManager::IsRiderFlying = nullptr;
    }
}

// The order matters: data first, then the coins and spare storage that cells draw on, then the
// cells, then the pool top-ups. A failed load returns early, so no cells are made and m_StartedUp
// is not set.
void csVelmor::start() {
    if (engine::Status s = KTTileLoader::Load("ServerData_tiles"); !s) {
        LevelDataSource::ReportLoadFailure("no track: the tiles did not load: " + s.error());
        return;
    }
    if (engine::Status s = KTSegmentLoader::Load("ServerData_segments"); !s) {
        LevelDataSource::ReportLoadFailure("no track: the segments did not load: " + s.error());
        return;
    }
    DrawingSettings::DetectDimensions();
    if (m_CoinManager) m_CoinManager->CreateCoins(200);
    // What a run builds and drops again, so its first cells and rings allocate nothing either.
    stCell::ReserveSpare(24);
    engine::RecyclingAllocator<HXObstacle>::prefill(128);
    CoinCircleGenerator::ReserveSpare(24, 8);
    engine::RecyclingAllocator<PowerUpObject>::prefill(32);
    // Decided before CreateCells, which queues a StraightEmpty tile first unless the sub-theme is
    // Tutorial.
    if (!PlayerData::CompletedTutorial()) GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    // Sets CurrentTheme and loads its environment, both of which PrewarmEnvironment relies on
    // further down.
    CreateCells();
    GameData::tileOffsetY = 0.0f;
    engine::Time::setTargetFrameRate(60);
    for (int i = 0; i < 10; ++i) CreateBuses();
    for (int i = 0; i < 3; ++i) CreateInitialObstacles();
    CreatePowerups();
    TrackPrewarm::TopUpObstacles(*this);
    TrackPrewarm::TopUpPowerups(*this);
    PrewarmEnvironment();
    m_StartedUp = true;
}

void csVelmor::update() {
    // Published first, as the power-up timer and the testing speed below use this copy.
    GameData::deltaTime = engine::Time::deltaTime();
    // Runs in every game state, unlike the track work below.
    HXSegmentManager::Update();

    if (SGMain::isInTestingMode && engine::Input::shiftHeld() && engine::Input::getKeyDown(engine::KeyCode::P)) {
        SGMain::isInTestingMode = false;
        if (engine::Status s = engine::SceneManager::loadScene("Editor"); !s)
            engine::Log::error("csVelmor: could not return to the level editor: " + s.error());
    }

    // Within a playing frame the rider moves before the cells, and the chain is trimmed last, when
    // the rider's current cell is up to date.
    if (GameData::GameState == GameState::Playing) {
        if (m_CoinManager) m_CoinManager->OnUpdate();
        timeSincePowerupSpawned += GameData::deltaTime;
        if (m_GamePlayer) m_GamePlayer->OnUpdate();
        // By index, the length read afresh: a cell's update may change the list.
        for (size_t i = 0; i < m_cells.size(); ++i) {
            // The copied reference keeps the cell alive even if its own update removes it from the
            // list.
            stCell::Ref cell = m_cells[i];
            cell->OnUpdate();
        }
        CreateNewCellsIfNeeded(false);
    }
    // Outside the playing check, so the loops follow the tutorial speed in the other states too.
    FollowTutorialHold();

    // Comma and Period change the testing speed by 0.2 per second while held, so half a second is
    // 0.1. The result is clamped to the remote config's limits.
    if (engine::Input::getKey(engine::KeyCode::Comma)) {
        SGMain::testingSpeed -= 0.2f * GameData::deltaTime;
        if (SGMain::testingSpeed < NorvashRemoteConfig::MinSpeed()) SGMain::testingSpeed = NorvashRemoteConfig::MinSpeed();
    }
    if (engine::Input::getKey(engine::KeyCode::Period)) {
        SGMain::testingSpeed += 0.2f * GameData::deltaTime;
        if (SGMain::testingSpeed > NorvashRemoteConfig::MaxSpeed()) SGMain::testingSpeed = NorvashRemoteConfig::MaxSpeed();
    }
}

// Without a player the state reads as Running, so track building takes its normal branches.
PlayerState csVelmor::RiderState() const { return m_GamePlayer ? m_GamePlayer->CurrentState() : PlayerState::Running; }

// ---------------------------------------------------------------------------------------
// lifecycle of a run

void csVelmor::StartNewGame() {
    // Does not build any track: the cells must already stand, as RunAgain arranges. The game state
    // turns to Playing only after the play reset and the player's creation, so update does not run
    // the rider before that.
    GameData::JustRun = true;
    GameData::CurrentSubTheme = PlayerData::CompletedTutorial() ? enCellSubTheme::Default : enCellSubTheme::Tutorial;
    PlayerData::SetRunsDone(Saturating::Add(PlayerData::RunsDone(), 1));
    RunHooks::Call(RunHooks::ResetPlay);
    if (m_GamePlayer) m_GamePlayer->CreatePlayer();
    GameData::GameState = GameState::Playing;
    RunHooks::Call(RunHooks::PlayMainMusic);
    RunHooks::Call(RunHooks::HideDeathRocketTilt);
}

// Belongs between DestroyAllCells and CreateCells, because the sub-theme set here decides the
// first queued tile. StartNewGame later replaces City with Default for a player past the tutorial.
void csVelmor::ResetData() {
    HXSegmentManager::ResetData();
    GameData::CurrentSubTheme = PlayerData::CompletedTutorial() ? enCellSubTheme::City : enCellSubTheme::Tutorial;
    GameData::DistanceThisRun = 0;
}

// The flags are cleared before the cells are made: with SpawnFlightTiles still set, Run cells
// would get glider models.
void csVelmor::RunAgain() {
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0.0f;
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    DestroyAllCells();
    ResetData();
    CreateCells();
    StartNewGame();
}

// Cells are released before the environment unloads, since their models come from its templates.
// CreateCells then loads it again, so a fresh track stands, but no run is started.
void csVelmor::EndGame() {
    DestroyAllCells();
    TrixelEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    ResetData();
    CreateCells();
    RunHooks::Call(RunHooks::PlayAmbientStreet);
}

// Takes fractions of the screen and returns x, y, width and height in pixels. On a 1000 by 500
// screen, (0.1, 0.2, 0.5, 0.4) gives (100, 100, 500, 200).
glm::vec4 csVelmor::screenRect(float tx, float ty, float tw, float th) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return glm::vec4(w * tx, h * ty, w * tw, h * th);
}

// Rebuilds the track alone; distance, sub-theme and spawn flags stay as they are.
void csVelmor::RecreateCells() {
    DestroyAllCells();
    CreateCells();
}

// ---------------------------------------------------------------------------------------
// rebuilds

void csVelmor::DestroyAndCreate() {
    // Keeps the rider's cell and replans everything else. The forced build then extends the chain
    // from that cell; if it was not in the list, the list ends up empty and the build only logs an
    // error.
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    GameData::TileSpawnList.clear();
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = m_cells.size(); i-- > 0;) {
        if (m_cells[i] == GameData::PlayerCurrentCell) continue;
        // Holds the cell past the erase, so Release works on a live object that is already out of
        // the list.
        stCell::Ref cell = m_cells[i];
        m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(i));
        cell->Release();
    }
    GameData::TileSpawnList.clear();
    GameData::TileSpawnList.push_back(KTTile::StraightEmpty);
    CreateNewCellsIfNeeded(true);
}

void csVelmor::CreateResurrectionCells() {
    // Read before the cells are destroyed, so the new first cell keeps the theme the rider was in.
    const enCellTheme theme =
        GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->cellTheme : GameData::CurrentTheme;
    DestroyAllCells();
    GameData::TileSpawnList.clear();
    // This cell has no tile definition, so it gets no coins or obstacles of its own. The rider
    // comes back on a bare stretch, followed by the StraightEmpty tile queued below.
    stCell::Ref cell = stCell::Create(glm::vec3(0.0f), enCellType::Run, nullptr);
    cell->cellTheme = theme;
    m_cells.push_back(cell);
    GameData::TileSpawnList.push_back(KTTile::StraightEmpty);
    CreateNewCellsIfNeeded(true);
    GameData::PlayerCurrentCell = m_cells.front();
}

// Drops the planned cells that have no model yet and plans them anew, so a changed sub-theme or
// flight flag takes effect at once. CreateCellModel calls it in the middle of a build; the cell
// being built survives because InitializeTile marks it first.
void csVelmor::ClearUninitilized() {
    GameData::TileSpawnList.clear();
    for (size_t i = m_cells.size(); i-- > 0;) {
        if (m_cells[i] == GameData::PlayerCurrentCell || m_cells[i]->hasInitialized) continue;
        stCell::Ref cell = m_cells[i];
        m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(i));
        cell->Release();
    }
    GameData::TileSpawnList.clear();
    // Runs nested when called from a build: the outer call's loops then go on over the changed
    // list.
    CreateNewCellsIfNeeded(true);
}

// ---------------------------------------------------------------------------------------
// obstacle-wide commands

bool csVelmor::CheckIfCollides(const glm::vec3& position, engine::Transform*& transform) {
    // The physics query is a gate: if nothing on layer 0 touches the point, no cell is asked.
    // Otherwise the first cell that reports a hit ends the search and supplies the transform; on
    // false the transform is null.
    transform = nullptr;
    // Reused between calls so a check need not allocate each time.
    static thread_local std::vector<engine::Collider*> s_Overlaps;
    s_Overlaps.clear();
    if (engine::Physics::overlapSphere(position, 0.001f, s_Overlaps, 1u << 0) == 0) return false;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i]->CheckIfCollideWithAnObstacle(position, transform)) return true;
    }
    transform = nullptr;
    return false;
}

void csVelmor::StopObstacleMovement() {
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->StopMovement();
}

void csVelmor::StopObstacleSounds() {
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->StopSounds();
}

// The rider's rocket is muted along with the obstacles, though it belongs to no cell.
void csVelmor::MuteObstacles(bool mute) {
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->Mute(mute);
    if (m_GamePlayer) m_GamePlayer->MuteRocket(mute);
}

// The held world's engines idle on, but under the tutorial's prompt: their loops sink with the
// slow-down to kHeldLoopLevel and come back with the world. Set again every held frame, so a
// loop that came in or was un-muted meanwhile sinks too.
void csVelmor::FollowTutorialHold() {
    // While sound effects are muted the loop level is left alone, so un-muting picks up from the
    // present speed on the next frame.
    if (AudioManager::SFXMuted) return;
    const float speed = std::clamp(GameData::TutorialSpeed, 0.0f, 1.0f);
    // Blends linearly with the clamped speed: 0 gives kHeldLoopLevel, 0.5 gives halfway between it
    // and 1, and 1 gives full level.
    const float level = kHeldLoopLevel + (1.0f - kHeldLoopLevel) * speed;
    // Skips only when the level was already full last time. The first frame back at full speed
    // still passes, so the cells receive the final 1.
    if (level == 1.0f && m_LoopLevel == 1.0f) return;
    m_LoopLevel = level;
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->SetLoopLevel(level);
}

void csVelmor::PauseObstacleAudio(bool paused) {
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->Pause(paused);
}

void csVelmor::RemoveNearbyObstacles() {
    for (size_t i = m_cells.size(); i-- > 0;) m_cells[i]->RemoveObstaclesIfNear();
}

// ---------------------------------------------------------------------------------------
// menu camera

namespace {
// Takes degrees. In a quaternion product the rightmost factor turns first, so reordering these
// factors would change any pose with more than one angle.
glm::quat PoseRotation(const glm::vec3& euler) {
    // Z, then X, then Y, as the engine applies Euler angles.
    const glm::vec3 r = glm::radians(euler);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

// Eases the camera to the pose over the given time; without a main camera nothing happens.
void csVelmor::ApplyCameraTransform(const CutsceneCameraTransform& pose, float time) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    CameraPoseTween::Begin(camera->gameObject(), pose.CamPosition, PoseRotation(pose.CamRotation), time);
}

void csVelmor::ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool deferred) {
    if (deferred) {
        // The routine takes its pose by value, because the caller's object may be gone when it
        // resumes on the next frame.
        startRoutine(LateCameraMove(pose));
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A move in progress would carry the camera off the pose again.
    if (auto* tween = camera->gameObject().getComponent<CameraPoseTween>()) tween->running = false;
    camera->transform().setPosition(pose.CamPosition);
    camera->transform().setRotation(PoseRotation(pose.CamRotation));
}

engine::Routine csVelmor::LateCameraMove(CutsceneCameraTransform pose) {
    co_await engine::NextFrame{};
    // Passing false makes the call act at once; true would start another routine and put the move
    // off again.
    ApplyInstantCameraTransform(pose, false);
}

void csVelmor::CreateCharacter(bool deferred, bool fromMenu) {
    if (deferred) {
        startRoutine(CreateChar(fromMenu));
        return;
    }
    if (m_GamePlayer) m_GamePlayer->CreateCharacterModel(fromMenu);
}

// Checks for the player after the wait, so a player that appeared or went away during that frame
// is judged as it is then.
engine::Routine csVelmor::CreateChar(bool fromMenu) {
    co_await engine::NextFrame{};
    if (m_GamePlayer) m_GamePlayer->CreateCharacterModel(fromMenu);
}

// ---------------------------------------------------------------------------------------
// track building

void csVelmor::CreateCells() {
    // The theme comes first: it picks the environment to load and is stamped on each cell built
    // from a tile. The list is only appended to, so callers with an old track run DestroyAllCells
    // beforehand.
    GameData::CurrentTheme = enCellTheme::NewYork;
    GameData::ThemeChangeTimer = 30.0f;
    TrixelEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    // The start cell has no tile definition and no previous cell; it gives CreateNextCell
    // something to link to.
    m_cells.push_back(stCell::Create(glm::vec3(0.0f), enCellType::StartTile, nullptr));
    if (GameData::CurrentSubTheme != enCellSubTheme::Tutorial) GameData::TileSpawnList.push_back(KTTile::StraightEmpty);
    CreateNewCellsIfNeeded(true);
}

// Tops up the queue, trims the chain, turns the queue into cells and dresses them. Unforced calls
// stop early until the rider is far enough along; forced calls skip the trim and always build.
void csVelmor::CreateNewCellsIfNeeded(bool ForceCreate) {
    for (int round = 0; round < kMaxTopUpRounds && static_cast<int>(GameData::TileSpawnList.size()) < kTilesWanted &&
                        static_cast<int>(m_cells.size()) < kShortChain;
         ++round) {
        // During the death rocket only empty straights are queued, without asking the scheduler.
        if (RiderState() == PlayerState::DeathRocket) {
            GameData::TileSpawnList.push_back(KTTile::StraightEmpty);
        } else {
            HXSegmentManager::AddSegments(1);
        }
    }

    if (!ForceCreate) {
        const stCell::Ref& current = GameData::PlayerCurrentCell;
        if (!current) return;
        const auto it = std::find(m_cells.begin(), m_cells.end(), current);
        if (it == m_cells.end()) return;
        const size_t index = static_cast<size_t>(it - m_cells.begin());
        // Most frames end here, with the queue perhaps filled but no cell made. The timer test is
        // written negated, so a value that is not a number also returns.
        if (index < static_cast<size_t>(CELL_POS_BEFORE_REMOVE) || !(GameData::PlayerTimer > 0.5f)) return;

        // Release from the cell just behind the rider down to the first, then drop them.
        for (size_t i = index; i-- > 0;) m_cells[i]->Release();
        // The rider's cell becomes the first: at index 3, cells 0 to 2 go and index 3 turns into
        // 0.
        m_cells.erase(m_cells.begin(), m_cells.begin() + static_cast<std::ptrdiff_t>(index));
    }

    if (m_cells.empty()) {
        engine::Log::error("csVelmor: the track has no cell to build on");
        return;
    }
    // The index of the first new cell, taken after the trim so that it fits the shortened list.
    const size_t noted = m_cells.size();
    CreateNextCell(m_cells.back());

    // Only the front of the chain gets models, so later cells wait until trimming moves them into
    // this window. The length is read on each pass because building a cell can re-plan the list.
    for (size_t i = 0; i < static_cast<size_t>(GameConstants::MaxCells) && i < m_cells.size(); ++i) {
        stCell::Ref cell = m_cells[i];  // held: a re-plan inside may drop it from the list
        InitializeTile(cell);
    }
    // Covers every new cell, with or without a model. A nested re-plan may have handled some of
    // them; their flag makes InitializeTileObstacles skip them.
    for (size_t i = noted; i < m_cells.size(); ++i) {
        stCell::Ref cell = m_cells[i];
        InitializeTileObstacles(cell);
    }
}

// Empties the whole queue. Each cell is placed one CellSpacing beyond the one before, so three
// tiles after a cell at z 0 land at one, two and three spacings. Returns false if the queue held
// no usable tile.
bool csVelmor::CreateNextCell(stCell::Ref previous) {
    bool made = false;
    while (!GameData::TileSpawnList.empty()) {
        KTTile::Ref tile = GameData::TileSpawnList.front();
        // Taken off the queue before it is looked at, so an empty entry is dropped and can't stall
        // the loop.
        GameData::TileSpawnList.erase(GameData::TileSpawnList.begin());
        if (!tile) continue;
        glm::vec3 position = previous ? previous->cellPosition : glm::vec3(0.0f);
        // The height change after a downhill cell carries on to all later cells, as each starts
        // from its predecessor's position. tileOffsetY adds up the same amounts. The death rocket
        // keeps the track level.
        if (previous && previous->cellType == enCellType::Hill_Down && RiderState() != PlayerState::DeathRocket) {
            position.y += GameConstants::Hill_Down_Offset;
            GameData::tileOffsetY += GameConstants::Hill_Down_Offset;
        }
        position.z += GameConstants::CellSpacing;
        stCell::Ref cell = stCell::Create(position, tile->Type, previous);
        cell->tileDefinition = tile;
        cell->cellTheme = GameData::CurrentTheme;
        // Links both ways; a chain without a predecessor starts with a null previous.
        if (previous) previous->next = cell;
        cell->previous = previous;
        m_cells.push_back(cell);
        previous = cell;
        made = true;
    }
    return made;
}

void csVelmor::InitializeTile(const stCell::Ref& cell) {
    // The front window is walked on every build, so most cells met there are already done.
    if (cell->hasInitialized) return;
    // Set first: a model that re-plans the track finds this cell already built.
    cell->hasInitialized = true;
    // The model goes first, since it may change the sub-theme and re-plan the cells behind this
    // one.
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csVelmor::InitializeTilePowerups(const stCell::Ref& cell) {
    if (cell->hasInitializedPowerups) return;
    CreatePowerups(cell);
    cell->hasInitializedPowerups = true;
}

void csVelmor::InitializeTileObstacles(const stCell::Ref& cell) {
    if (cell->hasInitializedObstacles) return;
    CreateObstacles(cell);
    cell->hasInitializedObstacles = true;
}

// Chooses a model by cell type, places it, and only then applies what the type means for the track
// ahead. A null model leaves the cell bare, but the step after it still runs.
void csVelmor::CreateCellModel(const stCell::Ref& cell) {
    using H = TrixelEnvironmentHelper;
    const stCell& c = *cell;
    const auto straight = [&c] { return H::GetRandomStraightTile(c); };
    engine::GameObject* model = nullptr;
    // What to do once the model stands. The two conditional City values are named after the
    // sub-theme they come from.
    enum class After { Nothing, FlightTiles, City, CityFromPark, CityFromCity } after = After::Nothing;

    switch (c.cellType) {
        case enCellType::StartTile: model = H::GetStartTile(false, c); break;
        case enCellType::Run:
            // Run cells become glider tiles if the rider is flying or a mega ramp has set the
            // flag.
            model = (RiderState() == PlayerState::Flying || GameData::SpawnFlightTiles) ? H::GetRandomGliderTile(c) : straight();
            break;
        case enCellType::Hill_Down: model = H::GetRandomHillTile(c); break;
        case enCellType::Mega_Ramp:
            model = H::GetRandomMegaRampTile(c);
            after = After::FlightTiles;
            break;
        case enCellType::Mega_Ramp_Start: model = H::GetRandomMegaRampStartTile(c); break;
        // No model for these types, and no change to the track.
        case enCellType::Half_Pipe:
        case enCellType::Half_Pipe_End:
        case enCellType::AreaTransition: break;
        case enCellType::Small_Bridge: model = H::GetSmallBridge(c); break;
        case enCellType::Tunnel_Start:
            model = H::GetTunnelStart(c);
            after = After::City;
            break;
        case enCellType::Tunnel: model = H::GetTunnelSection(c); break;
        case enCellType::Bridge:
        case enCellType::Bridge_Left_Lane:
        case enCellType::Bridge_Right_Lane:
        case enCellType::Bridge_Middle_Lane:
        case enCellType::Bridge_Two_Lane: model = H::GetCityBridge(c, c.cellType); break;
        case enCellType::Broken_Bridge: model = H::GetBrokenBridge(c, c.cellType); break;
        case enCellType::Broken_Bridge_Center: model = H::GetBrokenBridgeCenter(c, c.cellType); break;
        case enCellType::Broken_Bridge_Left: model = H::GetBrokenBridgeLeft(c, c.cellType); break;
        case enCellType::Broken_Bridge_Right: model = H::GetBrokenBridgeRight(c, c.cellType); break;
        case enCellType::RoadBridge: model = H::GetRoadBridge(c, c.cellType); break;
        case enCellType::Park_Gate:
            model = straight();
            after = After::City;
            break;
        case enCellType::Park_Underpass_End:
            model = straight();
            after = After::CityFromCity;
            break;
        case enCellType::Underpass_Start: model = H::GetUnderpassStart(c); break;
        case enCellType::City_Underpass_End:
            model = H::GetCityUnderpassEnd(c);
            after = After::CityFromPark;
            break;
        case enCellType::Underpass_Tile: model = H::GetUnderpassSection(c); break;
        case enCellType::City_Bridge_Start: model = H::GetCityBridgeStart(c); break;
        case enCellType::City_Bridge_End: model = H::GetCityBridgeEnd(c); break;
        case enCellType::TutorialEnd:
            model = straight();
            after = After::City;
            break;
        default: break;  // a type beyond the known ones has no model
    }

    if (model) cell->cellModel = PoolingManager::Create(model, c.cellPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The pool may return nothing, so both the handle and its object are checked.
    if (cell->cellModel && cell->cellModel->gameObject()) {
        // Props that cross their cell with the rider are told which cell that is.
        m_Props.clear();
        // m_Props is a member cleared for each cell, so its storage is reused.
        cell->cellModel->gameObject()->getComponentsInChildren<GameSceneryObject>(m_Props);
        for (GameSceneryObject* prop : m_Props) {
            prop->CurrentCell = cell;
            if (prop->IsMoving) prop->PlaceForTime(0.0f);
        }
    }

    // The model stands before the sub-theme changes.
    const enCellSubTheme before = GameData::CurrentSubTheme;
    switch (after) {
        case After::Nothing: break;
        case After::FlightTiles:
            // Set before the re-plan, so the Run cells built afterwards already get glider models.
            GameData::SpawnFlightTiles = true;
            ClearUninitilized();
            break;
        case After::City:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            ClearUninitilized();
            break;
        case After::CityFromCity:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            // Re-plans only if the rider came from City or Default; coming from Park, the cells
            // already planned stay.
            if (before == enCellSubTheme::City || before == enCellSubTheme::Default) ClearUninitilized();
            break;
        case After::CityFromPark:
            GameData::CurrentSubTheme = enCellSubTheme::City;
            // The mirror case: Park or Tutorial before means a re-plan, while City or Default
            // keeps the plan.
            if (before == enCellSubTheme::Park || before == enCellSubTheme::Tutorial) ClearUninitilized();
            break;
    }
}

void csVelmor::CreateCoins(const stCell::Ref& cell) {
    const KTTile::Ref& tile = cell->tileDefinition;
    if (!tile || !m_CoinManager) return;
    // Room for the single spots plus a guess of 12 coins per arc; a longer arc only makes the list
    // grow.
    cell->coins.reserve(tile->CoinLocations.size() + tile->CoinCurves.size() * 12);
    for (const glm::vec3& spot : tile->CoinLocations) {
        if (Coin* coin = m_CoinManager->SpawnCoin(cell->cellPosition + spot)) cell->coins.push_back(coin);
    }
    // Arcs are laid whether or not the tile has single coin spots: a jump tile carrying only
    // an arc would otherwise come out bare.
    const float boostMult = m_GamePlayer ? m_GamePlayer->BoostMult() : 1.0f;
    const float timeMult = m_GamePlayer ? m_GamePlayer->PlayerUpdateTimeMultiplier() : 1.0f;
    // Divides the boost out of the run speed to get the arc's length: speed 10, boost 2 and time
    // factor 1 give 1 * (10 / 2) * 25 = 125. A boost of zero or less counts as 1, which avoids a
    // division by zero.
    const float length = timeMult * (GameData::PlayerRunSpeed / (boostMult > 0.0f ? boostMult : 1.0f)) * 25.0f;
    for (const KTCoinCurveDefinition& arc : tile->CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell->cellPosition + arc.Position, length, cell, m_CoinManager, arc.MinCoins,
                                          arc.MaxCoins, arc.JumpType, arc.FromCenter, boostMult);
    }
}

// One HXObstacle per definition, in the tile's order, even if the kind has no model; it then holds
// a null handle.
void csVelmor::CreateObstacles(const stCell::Ref& cell) {
    const KTTile::Ref& tile = cell->tileDefinition;
    if (!tile) return;
    cell->obstacleList.reserve(tile->Obstacles.size());
    for (const HXObstacleDefinition& definition : tile->Obstacles) {
        KTManagedGameObject* model = CreateMeshForObstacleType(definition.Type);
        cell->obstacleList.push_back(std::make_unique<HXObstacle>(model, definition, cell));
        engine::GameObject* owner = model ? model->gameObject() : nullptr;
        // The spot is passed as it stands, with the model as owner, whereas CreateCoins adds the
        // cell's position itself. The coins join the cell's own list.
        for (const glm::vec3& spot : definition.CoinLocations) CreateCoinsFromObstacle(cell, owner, spot);
    }
}

void csVelmor::CreateCoinsFromObstacle(const stCell::Ref& cell, engine::GameObject* owner, const glm::vec3& position) {
    if (!m_CoinManager) return;
    if (Coin* coin = m_CoinManager->SpawnCoin(position, owner)) cell->coins.push_back(coin);
}

// Clears the queue as well, so nothing planned for the old track leaks into the next.
// PlayerCurrentCell is not reset here.
void csVelmor::DestroyAllCells() {
    GameData::TileSpawnList.clear();
    for (size_t i = m_cells.size(); i-- > 0;) m_cells[i]->Release();
    m_cells.clear();
}

void csVelmor::RecycleCell(const stCell::Ref& cell) { cell->Release(); }

// ---------------------------------------------------------------------------------------
// pickups, obstacle models and the pool pre-warm (PowerupPlacement, TrackPrewarm)

KTManagedGameObject* csVelmor::CreateMeshForObstacleType(HXObstacleType kind) {
    // For coloured buses this also draws a random colour, so each call may give another template.
    engine::GameObject* prefab = Obstacles.TemplateFor(kind);
    return prefab ? PoolingManager::Create(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
}
// Needs the theme loaded, so start calls it after CreateCells. Templates of other themes or
// without loaded data are passed over.
void csVelmor::PrewarmEnvironment() {
    // The window holds six models at once, in any mix of templates: six of each means a run
    // never has to copy a street model.
    for (const auto& asset : TrixelEnvironmentManager::Instance().AssetData) {
        if (asset->Theme == GameData::CurrentTheme && asset->IsLoaded())
            Prewarm(asset->ObjectData(), GameConstants::MaxCells);
    }
    // A scene without clouds skips this part.
    if (Clouds::m_Instance) {
        for (engine::GameObject* cloud : Clouds::m_Instance->CloudObjects) Prewarm(cloud, kCloudCopies);
    }
}

// Without a cell this is the start-up pass for the pools; the overload below fills one cell of the
// track.
void csVelmor::CreatePowerups() { TrackPrewarm::CreatePowerups(*this); }
void csVelmor::CreatePowerups(const stCell::Ref& cell) { PowerupPlacement::CreatePowerups(*this, cell); }
void csVelmor::CreateBuses() { TrackPrewarm::CreateBuses(*this); }
void csVelmor::CreateInitialObstacles() { TrackPrewarm::CreateInitialObstacles(*this); }
