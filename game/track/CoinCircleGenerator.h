#pragma once
// A spinning ring of coins ahead of a flying rider. It spreads from its centre, turns about
// the track axis and, once the rider flies through it, draws its coins together and banks
// them all half a second later. Held by the cell it was started in, which releases it.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/RecyclingAllocator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Coin;
class GameCoinManager;
struct stCell;

// Made and dropped with every ring: the blocks are kept for the next ones.
class CoinCircleGenerator : public engine::RecycledBlocks<CoinCircleGenerator> {
public:
    CoinCircleGenerator() = default;
    CoinCircleGenerator(const CoinCircleGenerator&) = delete;
    CoinCircleGenerator& operator=(const CoinCircleGenerator&) = delete;
    ~CoinCircleGenerator();

    engine::GameObject* coin = nullptr;  // not used
    std::vector<Coin*> coins;
    int coinsInCircle = 30;
    float ringSpeed = 5.0f;
    float radius = 0.55f;
    float moveTarget = 0.0f;
    float currentMoveAmount = 0.0f;
    engine::GameObject* coinHolder = nullptr;
    engine::Transform* coinHolderTran = nullptr;
    bool collected = false;
    bool active = false;
    GameCoinManager* m_CoinManager = nullptr;
    float collectTime = 0.0f;
    float timeTillCollect = 0.5f;  // seconds from the collect to the banking

    // Room for that many rings made in flight: their coin lists, their holders (made here, at
    // scene start) and the holders' child lists.
    static void ReserveSpare(size_t rings, size_t coinsEach);

    void OnStart(const std::shared_ptr<stCell>& cell, GameCoinManager* coinManager, int amount,
                 const glm::vec3& startPos);
    // The holder's position, or far above the origin once the ring is gone.
    glm::vec3 GetRingPos() const;
    void CollectAllCoins(GameCoinManager* coinManager);
    void OnUpdate();
    void Release();

private:
    void BankCoins();
    engine::GameObject* Holder() const;
    std::weak_ptr<stCell> m_Cell;
    uint64_t m_HolderId = 0;
    bool m_Banked = false;
};
