/*
 * Runs a ring of pooled coins from OnStart, through OnUpdate on each frame, to Release.
 * CollectAllCoins only turns the ring inward and starts a delay; OnUpdate then counts the time and
 * calls BankCoins, which pays out the coins and returns them to the pool. The coins hang under a
 * holder object while their cell also lists them, so both links have to be undone when a ring
 * ends. Coin lists and hidden holders of released rings wait in two static spare lists shared by
 * all rings.
 */
#include "game/track/CoinCircleGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"
#include "game/track/RunHooks.h"
#include "game/track/stCell.h"

// A ring dropped without Release only happens when its scene goes away, and the holder goes
// with the scene: destroying it here would take pooled coins (its children) with it.
CoinCircleGenerator::~CoinCircleGenerator() = default;

namespace {
// Coin lists of released rings, emptied with their room kept, for the rings made next.
std::vector<std::vector<Coin*>>& SpareCoinLists() {
    // The room for 32 lists is also the limit: ReserveSpare and Release add a list only while the
    // size is below the capacity, so this outer vector does not grow after it is made.
    static std::vector<std::vector<Coin*>> spare = [] {
        std::vector<std::vector<Coin*>> v;
        v.reserve(32);
        return v;
    }();
    return spare;
}

// Holders of released rings, hidden, by id (the scene may have taken them since): a flight
// makes a ring every 0.65 s, and a holder reused is an object not made in play.
std::vector<uint64_t>& SpareHolders() {
    static std::vector<uint64_t> spare;
    return spare;
}

// Ids whose object has gone are dropped on the way, so the search ends with a live holder or an
// empty list. The holder returned is still hidden, and OnStart switches it on.
engine::GameObject* TakeSpareHolder() {
    std::vector<uint64_t>& spare = SpareHolders();
    while (!spare.empty()) {
        engine::GameObject* holder = engine::GameObject::fromId(spare.back());
        spare.pop_back();
        if (holder && !holder->isDestroyed()) return holder;
    }
    return nullptr;
}
}  // namespace

// Looks the holder up by id before the stored pointer is used, because the scene may have
// destroyed it while the ring still exists. Callers have to handle null.
engine::GameObject* CoinCircleGenerator::Holder() const {
    if (coinHolder == nullptr) return nullptr;
    engine::GameObject* live = engine::GameObject::fromId(m_HolderId);
    return (live == coinHolder && !live->isDestroyed()) ? live : nullptr;
}

void CoinCircleGenerator::ReserveSpare(size_t rings, size_t coinsEach) {
    std::vector<std::vector<Coin*>>& spare = SpareCoinLists();
    while (spare.size() < std::min(rings, spare.capacity())) spare.emplace_back().reserve(coinsEach);
    engine::RecyclingAllocator<CoinCircleGenerator>::prefill(rings);
    // A new scene: the old holders went with the old one. The new ones are made now, so the
    // first flight makes none.
    std::vector<uint64_t>& holders = SpareHolders();
    // Clearing keeps the capacity, and Release uses that capacity as its limit for keeping
    // holders. The count may differ from the coin lists: with room for 32 lists, a request for 40
    // rings prepares 32 lists but 40 holders.
    holders.clear();
    holders.reserve(rings);
    while (holders.size() < rings) {
        engine::GameObject* holder = engine::GameObject::create("CoinRing");
        holder->transform().reserveChildren(coinsEach);
        holder->setActive(false);
        holders.push_back(holder->id());
    }
}

void CoinCircleGenerator::OnStart(const std::shared_ptr<stCell>& cell, GameCoinManager* coinManager, int amount,
                                  const glm::vec3& startPos) {
    m_Cell = cell;
    m_CoinManager = coinManager;
    coinsInCircle = std::max(amount, 0);
    coinHolder = TakeSpareHolder();
    if (coinHolder) {
        coinHolder->setActive(true);
    } else {
        coinHolder = engine::GameObject::create("CoinRing");
    }
    m_HolderId = coinHolder->id();
    coinHolderTran = &coinHolder->transform();
    coinHolderTran->setLocalPositionAndRotation(startPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // a root: local is world
    coins.clear();
    // A spare list is taken only when this ring has no room of its own, so a list that already has
    // storage is not swapped away.
    if (coins.capacity() == 0 && !SpareCoinLists().empty()) {
        coins.swap(SpareCoinLists().back());
        SpareCoinLists().pop_back();
    }
    if (coinManager) {
        coins.reserve(static_cast<size_t>(coinsInCircle));
        for (int i = 0; i < coinsInCircle; ++i) {
            Coin* c = coinManager->SpawnCoin(startPos);
            // When the pool can make no more coins the ring is simply smaller. OnUpdate spaces the
            // coins by coins.size(), not coinsInCircle, so they still go evenly round the circle.
            if (!c) break;
            if (cell) cell->coins.push_back(c);
            c->transform().setParent(coinHolderTran, true);
            coins.push_back(c);
        }
    }
    collected = false;
    active = true;
    collectTime = 0.0f;
    ringSpeed = 3.0f;
    moveTarget = radius;
    m_Banked = false;
}

glm::vec3 CoinCircleGenerator::GetRingPos() const {
    if (Holder() && coinHolderTran) return coinHolderTran->position();
    return glm::vec3(0.0f, 1000.0f, 0.0f);
}

// Repeated calls do nothing, so flying through the ring again does not restart the closing. The
// manager given here replaces the one from OnStart and is the one BankCoins and Release use.
void CoinCircleGenerator::CollectAllCoins(GameCoinManager* coinManager) {
    if (collected) return;
    m_CoinManager = coinManager;
    collected = true;
    moveTarget = 0.0f;
    ringSpeed = 5.0f;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active) return;
    // The move amount closes a share of the remaining gap each frame: at speed 3 and a frame of
    // 1/60 s that is 5 percent. The clamp to 1 keeps a long frame from overshooting the target.
    const float t = std::clamp(GameData::deltaTime * ringSpeed, 0.0f, 1.0f);
    currentMoveAmount += (moveTarget - currentMoveAmount) * t;
    if (Holder() && coinHolderTran) {
        // One degree a frame, not a second: the ring's turn was tuned on a 60 Hz phone.
        coinHolderTran->setLocalRotation(coinHolderTran->localRotation() *
                                         glm::angleAxis(glm::radians(1.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    if (collected) {
        // The time is tested before it is added to, so banking comes on the update after the total
        // has passed timeTillCollect.
        if (collectTime > timeTillCollect) {
            BankCoins();
            if (!active) return;
        } else {
            collectTime += GameData::deltaTime;
        }
    }
    const size_t n = coins.size();
    for (size_t k = 0; k < n; ++k) {
        Coin* c = coins[k];
        if (!c || !c->IsActive) continue;
        // Near the target the local positions are left alone and the coins only turn with the
        // holder. An opening ring with radius 0.55 therefore rests at a spread of just under 0.45.
        if (std::fabs(currentMoveAmount - moveTarget) > 0.1f) {
            // With 30 coins, coin 5 sits at 360 * 5 / 30 = 60 degrees. Inactive coins keep their
            // slot, so a coin picked up alone leaves a gap and the others do not shift.
            const float angle = glm::radians(360.0f * static_cast<float>(k) / static_cast<float>(n));
            c->transform().setLocalPosition(
                glm::vec3(currentMoveAmount * std::cos(angle), currentMoveAmount * std::sin(angle), 0.0f));
        }
        // The holder moves the transform, so the logical position has to be copied back. Without
        // this the pickup test would read an old place, and the next UpdateCoin would put the coin
        // back there.
        c->Position = c->transform().position();
    }
}

// Pays for the coins still active; one that was already taken back to the pool is inactive and is
// skipped. The banked flag makes sure the payout happens once per start.
void CoinCircleGenerator::BankCoins() {
    if (m_Banked) return;
    m_Banked = true;
    std::shared_ptr<stCell> cell = m_Cell.lock();
    size_t banked = 0;
    for (Coin* c : coins) {
        if (!c || !c->IsActive) continue;
        GameData::AddCoinsToRun(c->MonetaryValue);
        RunHooks::Call(RunHooks::UpdateCoinDisplay);
        GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
        GameData::AddScoreToRun(static_cast<float>(GameData::ScoreMultiplier() * 10));
        // The coin leaves the cell's list before it goes back to the pool. Otherwise the cell
        // would still hold a coin that may soon be handed out elsewhere. The cell is held weakly
        // and may already be gone.
        if (cell) {
            if (auto it = std::find(cell->coins.begin(), cell->coins.end(), c); it != cell->coins.end())
                cell->coins.erase(it);
        }
        if (m_CoinManager) m_CoinManager->DestroyCoin(c);
        ++banked;
    }
    // One sound is played for the whole ring, and none if no coin was left to bank.
    if (banked > 0 && RunHooks::PlayCoin) RunHooks::PlayCoin(false);
    active = false;
}

void CoinCircleGenerator::Release() {
    engine::GameObject* holder = Holder();
    engine::Transform* home = m_CoinManager ? &m_CoinManager->transform()
                                            : (GameCoinManager::Instance ? &GameCoinManager::Instance->transform() : nullptr);
    // The coins have to move back under the manager before the holder is hidden or destroyed,
    // since children go with their parent.
    for (Coin* c : coins) {
        if (c && home) c->transform().setParent(home, true);
    }
    if (holder) {
        std::vector<uint64_t>& spare = SpareHolders();
        // The spare list is filled only up to its reserved room, so keeping a holder does not
        // allocate; a holder beyond that is destroyed.
        if (spare.size() < spare.capacity()) {
            holder->setActive(false);
            spare.push_back(m_HolderId);
        } else {
            engine::GameObject::destroy(holder);
        }
    }
    coinHolder = nullptr;
    coinHolderTran = nullptr;
    active = false;
    coins.clear();
    std::vector<std::vector<Coin*>>& spare = SpareCoinLists();
    // The swap hands over the emptied list with its storage and leaves this ring with a list
    // without room, which is what OnStart tests for.
    if (coins.capacity() > 0 && spare.size() < spare.capacity()) spare.emplace_back().swap(coins);
}
