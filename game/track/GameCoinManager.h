#pragma once
// The coin pool of the game scene. Coins are far too many for the general object pool, so
// they have their own: made at scene start, handed out as cells are built, taken back when
// collected or when their cell goes. It only grows (one coin at a time when it runs dry)
// and never destroys a coin. Handing out and taking back are constant time whatever the
// pool's size: a long arc or a big reload must not turn either quadratic. Each playing frame it spins the coins of the rider's cell and
// its two neighbours with one shared rotation.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/RingQueue.h"

namespace engine {
class GameObject;
}
class Coin;

class GameCoinManager : public engine::ComponentT<GameCoinManager> {
public:
    static constexpr float RotationSpeed = 180.0f;  // degrees per second

    static GameCoinManager* Instance;
    static GameCoinManager* GetInstance() { return Instance; }

    GameCoinManager() = default;
    explicit GameCoinManager(engine::GameObject* coinTemplate) : CoinTemplate(coinTemplate) {}
    GameCoinManager(const GameCoinManager& other);

    engine::GameObject* CoinTemplate = nullptr;  // the coin model, set by the scene
    float rotation = 0.0f;  // the common spin angle, degrees
    int CoinIndex = 0;      // not used
    std::vector<Coin*> Coins;                  // handed out; a coin taken back leaves its place to the last
    engine::RingQueue<Coin*> InactiveCoins;  // available, oldest return first

    void CreateCoins(int maxCoins);
    Coin* SpawnCoin(const glm::vec3& position);
    // The coin rides on `parent` at `offset` from it.
    Coin* SpawnCoin(const glm::vec3& offset, engine::GameObject* parent);
    Coin* SpawnCoin(float x, float y, float z) { return SpawnCoin(glm::vec3(x, y, z)); }
    void DestroyCoin(Coin* coin);
    static void RecycleCoin(Coin* coin);
    void OnUpdate();

    // Coins made so far (handed out or not).
    size_t CoinsMade() const { return m_Made; }

    static void Reset() { Instance = nullptr; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    Coin* HandOut(const glm::vec3& position, engine::GameObject* parent);
    size_t m_Made = 0;
};
