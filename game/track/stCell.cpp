#include "game/track/stCell.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/RecyclingAllocator.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/track/Clouds.h"
#include "game/track/CoinCircleGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/HXObstacle.h"
#include "game/track/PowerUpObject.h"

stCell::Ref stCell::Create(const glm::vec3& position, enCellType type, const Ref& previous) {
    // The cell and its counts in one block, kept for the next cell once the last weak
    // reference (an obstacle's, a prop's) lets go.
    Ref cell = std::allocate_shared<stCell>(engine::RecyclingAllocator<stCell>(), position, type, previous);
    cell->SpawnClouds();
    return cell;
}

stCell::stCell(const glm::vec3& position, enCellType type, const Ref& previousCell)
    : cellPosition(position), cellType(type), previous(previousCell) {
    TakeSpareLists();
}

stCell::~stCell() = default;

struct stCell::Lists {
    std::vector<KTManagedGameObject*> clouds;
    std::vector<Coin*> coins;
    std::vector<std::unique_ptr<HXObstacle>> obstacleList;
    std::vector<std::unique_ptr<CoinCircleGenerator>> coinCircles;
    std::vector<std::unique_ptr<PowerUpObject>> powerUps;
};

std::vector<stCell::Lists>& stCell::SpareLists() {
    // More than the cells a track holds at once, so giving lists back never grows it.
    static std::vector<Lists> spare = [] {
        std::vector<Lists> v;
        v.reserve(64);
        return v;
    }();
    return spare;
}

void stCell::ReserveSpare(size_t cells) {
    // Cells made and released at once: no tile, no model, no draw on the random stream.
    // Each made cell takes a spare set of lists if one waits and gives one back on release.
    if (SpareLists().size() >= cells) return;
    std::vector<Ref> made;
    made.reserve(cells);
    while (made.size() < cells)
        made.push_back(std::allocate_shared<stCell>(engine::RecyclingAllocator<stCell>(), glm::vec3(0.0f),
                                                    enCellType::Run, nullptr));
    for (const Ref& cell : made) cell->Release();
}

void stCell::TakeSpareLists() {
    std::vector<Lists>& spare = SpareLists();
    if (spare.empty()) {
        // Room for a busy cell at once, so the lists passed from cell to cell stop growing soon.
        clouds.reserve(8);
        coins.reserve(96);
        obstacleList.reserve(16);
        coinCircles.reserve(8);
        powerUps.reserve(8);
        return;
    }
    Lists& lists = spare.back();
    clouds.swap(lists.clouds);
    coins.swap(lists.coins);
    obstacleList.swap(lists.obstacleList);
    coinCircles.swap(lists.coinCircles);
    powerUps.swap(lists.powerUps);
    spare.pop_back();
}

void stCell::GiveSpareLists() {
    if (clouds.capacity() + coins.capacity() + obstacleList.capacity() + coinCircles.capacity() +
            powerUps.capacity() ==
        0)
        return;  // released before: nothing left to give
    std::vector<Lists>& spare = SpareLists();
    if (spare.size() == spare.capacity()) return;  // plenty kept already
    Lists& lists = spare.emplace_back();
    // Only emptied lists: what is still in them stays with this cell.
    if (clouds.empty()) lists.clouds.swap(clouds);
    if (coins.empty()) lists.coins.swap(coins);
    if (obstacleList.empty()) lists.obstacleList.swap(obstacleList);
    if (coinCircles.empty()) lists.coinCircles.swap(coinCircles);
    if (powerUps.empty()) lists.powerUps.swap(powerUps);
}

void stCell::SpawnClouds() {
    clouds.reserve(Clouds::kSlots);
    for (int slot = 0; slot < Clouds::kSlots; ++slot) {
        // "Not above" the chance: 26 in 100 per slot.
        if (engine::Random::range(0, 100) > static_cast<int>(GameConstants::CloudChance)) continue;
        if (KTManagedGameObject* cloud = Clouds::SpawnCloud(cellPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), slot))
            clouds.push_back(cloud);
    }
}

void stCell::OnUpdate() {
    for (size_t i = obstacleList.size(); i-- > 0;) {
        if (i < obstacleList.size()) obstacleList[i]->OnUpdate();
    }
    for (size_t i = coinCircles.size(); i-- > 0;) {
        if (i < coinCircles.size()) coinCircles[i]->OnUpdate();
    }
}

void stCell::ReleasePickupsObstaclesRingsCoins() {
    while (!powerUps.empty()) {
        std::unique_ptr<PowerUpObject> pickup = std::move(powerUps.back());
        powerUps.pop_back();
        if (pickup->type == PowerUpType::DailyTaskLetter && DailyTaskManager::Manager) DailyTaskManager::Manager->KillLetter();
        pickup->Release();
    }
    while (!obstacleList.empty()) {
        std::unique_ptr<HXObstacle> obstacle = std::move(obstacleList.back());
        obstacleList.pop_back();
        obstacle->Release();
    }
    while (!coinCircles.empty()) {
        std::unique_ptr<CoinCircleGenerator> ring = std::move(coinCircles.back());
        coinCircles.pop_back();
        ring->Release();
    }
    while (!coins.empty()) {
        Coin* coin = coins.back();
        coins.pop_back();
        GameData::CoinsMissed += 1;
        GameCoinManager::RecycleCoin(coin);
    }
}

void stCell::Release() {
    ReleasePickupsObstaclesRingsCoins();
    while (!clouds.empty()) {
        PoolingManager::Recycle(clouds.back());
        clouds.pop_back();
    }
    if (cellModel) PoolingManager::Recycle(cellModel);
    cellModel = nullptr;
    GiveSpareLists();
    hasInitialized = false;
    hasInitializedObstacles = false;

    // Cut the chain both ways, so nothing walks from a live cell into this one or on from it.
    if (Ref before = previous.lock()) {
        if (before->next.lock().get() == this) before->next.reset();
    }
    if (Ref after = next.lock()) {
        if (after->previous.lock().get() == this) after->previous.reset();
    }
    previous.reset();
    next.reset();
}

void stCell::RemoveObstacles() { ReleasePickupsObstaclesRingsCoins(); }

void stCell::RemoveObstaclesIfNear() {
    for (size_t i = obstacleList.size(); i-- > 0;) {
        if (std::fabs(obstacleList[i]->Position().z - GameData::PlayerPosition.z) <
            GameConstants::ObstacleRemoveAfterDropDistance) {
            obstacleList[i]->Release();
            obstacleList.erase(obstacleList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool stCell::CheckIfCollideWithAnObstacle(const glm::vec3& position, engine::Transform*& transform) {
    for (size_t i = obstacleList.size(); i-- > 0;) {
        if (obstacleList[i]->CheckIfCollides(position, transform)) return true;
    }
    transform = nullptr;
    return false;
}

void stCell::StopSounds() {
    for (size_t i = obstacleList.size(); i-- > 0;) obstacleList[i]->StopIdleSounds();
}

void stCell::StopMovement() {
    for (size_t i = obstacleList.size(); i-- > 0;) obstacleList[i]->StopMovement();
}

void stCell::Mute(bool mute) {
    for (size_t i = obstacleList.size(); i-- > 0;) {
        if (mute) {
            obstacleList[i]->Mute();
        } else {
            obstacleList[i]->UnMute();
        }
    }
}

void stCell::SetLoopLevel(float level) {
    for (size_t i = obstacleList.size(); i-- > 0;) obstacleList[i]->SetLoopLevel(level);
}

void stCell::Pause(bool paused) {
    for (size_t i = obstacleList.size(); i-- > 0;) {
        if (paused) {
            obstacleList[i]->Pause();
        } else {
            obstacleList[i]->UnPause();
        }
    }
}

void stCell::Forget() {
    powerUps.clear();
    obstacleList.clear();
    coinCircles.clear();
    coins.clear();
    clouds.clear();
    cellModel = nullptr;
    hasInitialized = false;
    hasInitializedObstacles = false;
    previous.reset();
    next.reset();
}
