/*
 * Keeps the coins in two lists, a queue of free ones and an array of those handed out. HandOut
 * takes the front of the queue, makes a coin if the queue is empty, and records the coin's array
 * place in PoolIndex; DestroyCoin uses that index to take it out again without a search. PoolIndex
 * and the array must change together, or returns would be refused. OnUpdate turns the coins
 * through the cells' lists, not through the pool's.
 */
#include "game/track/GameCoinManager.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/profile/GameData.h"
#include "game/track/Coin.h"
#include "game/track/stCell.h"

GameCoinManager* GameCoinManager::Instance = nullptr;

// Only the template is copied. The lists start empty and the count at 0, so two managers do not
// share the same coins.
GameCoinManager::GameCoinManager(const GameCoinManager& other)
    : engine::ComponentT<GameCoinManager>(), CoinTemplate(other.CoinTemplate) {}

void GameCoinManager::awake() {
    Instance = this;
    InactiveCoins.reserve(150);
}

void GameCoinManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameCoinManager::CreateCoins(int maxCoins) {
    if (maxCoins <= 0) return;
    Coins.reserve(Coins.size() + static_cast<size_t>(maxCoins));
    InactiveCoins.reserve(InactiveCoins.size() + static_cast<size_t>(maxCoins));
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* object = CoinTemplate ? engine::GameObject::instantiate(*CoinTemplate, &transform())
                                                  : engine::GameObject::create("Coin", &transform());
        if (object == nullptr) {
            engine::Log::error("GameCoinManager: could not make a coin from the coin template");
            return;
        }
        Coin* coin = object->getComponent<Coin>();
        if (coin == nullptr) coin = object->addComponent<Coin>();
        coin->Reset();
        InactiveCoins.push_back(coin);
        ++m_Made;
    }
}

Coin* GameCoinManager::HandOut(const glm::vec3& position, engine::GameObject* parent) {
    while (InactiveCoins.empty()) {
        const size_t before = m_Made;
        CreateCoins(1);
        // An unchanged count means CreateCoins failed; without this test the loop would not end.
        if (m_Made == before) return nullptr;  // could not make one: logged already
    }
    Coin* coin = InactiveCoins.front();
    InactiveCoins.pop_front();
    // The coin is not in the array yet, so the phase counts only the others: the first coin out
    // gets 0.
    coin->Activate(position, parent, static_cast<float>(Coins.size()));
    // A reused coin still carries the values of its last use, so they are reset here; callers that
    // want others set them after the spawn.
    coin->MonetaryValue = 1;
    coin->FromCurve = false;
    coin->PoolIndex = Coins.size();
    Coins.push_back(coin);
    return coin;
}

Coin* GameCoinManager::SpawnCoin(const glm::vec3& position) { return HandOut(position, nullptr); }

Coin* GameCoinManager::SpawnCoin(const glm::vec3& offset, engine::GameObject* parent) {
    return HandOut(offset, parent);
}

void GameCoinManager::DestroyCoin(Coin* coin) {
    if (coin == nullptr) return;
    // PoolIndex is not cleared on return, so the range alone proves nothing: the slot must also
    // hold this very coin. A second return of the same coin stops here and does not enter the
    // queue twice.
    const bool handedOut = coin->PoolIndex < Coins.size() && Coins[coin->PoolIndex] == coin;
    if (!handedOut) {
        engine::Log::warning("Inactive coins already has this coin!");
        return;
    }
    coin->Deactivate();
    Coin* last = Coins.back();
    // Returning A from A, B, C moves C into slot 0 and leaves C, B. If the coin is itself the last
    // one, these writes change nothing.
    Coins[coin->PoolIndex] = last;
    last->PoolIndex = coin->PoolIndex;
    Coins.pop_back();
    InactiveCoins.push_back(coin);
}

void GameCoinManager::RecycleCoin(Coin* coin) {
    if (Instance) Instance->DestroyCoin(coin);
}

void GameCoinManager::OnUpdate() {
    const stCell::Ref& current = GameData::PlayerCurrentCell;
    if (!current) return;
    // Kept within one turn so a long run does not wear away the angle's precision.
    rotation = std::fmod(rotation + GameData::deltaTime * RotationSpeed, 360.0f);
    const glm::quat q = glm::angleAxis(glm::radians(rotation), glm::vec3(0.0f, 1.0f, 0.0f));
    const auto spin = [&](const stCell* cell) {
        if (!cell) return;
        for (size_t i = cell->coins.size(); i-- > 0;) cell->coins[i]->UpdateCoin(GameData::deltaTime, q, rotation);
    };
    // Neighbours are held weakly; one that is gone gives null, which spin skips. The locked
    // pointer lives until the call ends, so the cell cannot vanish during the loop.
    spin(current->previous.lock().get());
    spin(current.get());
    spin(current->next.lock().get());
}
