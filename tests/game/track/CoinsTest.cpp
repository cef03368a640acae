// The coin pool, coin arcs over jumps and the spinning coin rings.
#include <algorithm>
#include <cmath>

#include "TrackFixture.h"
#include "game/track/Coin.h"
#include "game/track/CoinCircleGenerator.h"
#include "game/track/CoinCurveGenerator.h"

namespace {

class CoinsTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        MainScene::RegisterTemplateTypes();
        engine::GameObject* object = engine::GameObject::create("GameCoinManager");
        pool = object->addComponent<GameCoinManager>(engine::Resources::loadTemplate(MainScene::kCoinTemplate));
        pool->CreateCoins(200);
        cell = stCell::Create(glm::vec3(0.0f, 0.0f, 80.0f), enCellType::Run, nullptr);
    }
    GameCoinManager* pool = nullptr;
    stCell::Ref cell;
};

}  // namespace

TEST_F(CoinsTest, PoolHandsOutOldestFirstAndGrowsOneAtATime) {
    Coin* first = pool->InactiveCoins.front();
    EXPECT_EQ(pool->SpawnCoin(glm::vec3(1, 2, 3)), first);
    EXPECT_EQ(first->Position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(first->IsActive);
    for (int i = 1; i < 200; ++i) pool->SpawnCoin(glm::vec3(0));
    EXPECT_EQ(pool->CoinsMade(), 200u);
    Coin* extra = pool->SpawnCoin(glm::vec3(0));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->CoinsMade(), 201u);
    EXPECT_EQ(pool->Coins.size(), 201u);

    // Taken back in the order a, b: handed out again a, then b.
    Coin* a = pool->Coins[5];
    Coin* b = pool->Coins[9];
    pool->DestroyCoin(a);
    pool->DestroyCoin(b);
    EXPECT_EQ(a->transform().position(), Coin::kParkedPosition);
    EXPECT_FALSE(a->IsActive);
    EXPECT_EQ(pool->SpawnCoin(glm::vec3(0)), a);
    EXPECT_EQ(pool->SpawnCoin(glm::vec3(0)), b);
}

// Coins go back in any order (a collected coin, a whole cell at once); the list of coins out
// keeps exactly the ones still out, each once, whatever the order.
TEST_F(CoinsTest, TakingBackInAnyOrderKeepsTheCoinsOutExact) {
    std::vector<Coin*> out;
    for (int i = 0; i < 300; ++i) out.push_back(pool->SpawnCoin(glm::vec3(0.0f, 0.0f, static_cast<float>(i))));
    std::vector<Coin*> kept;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % 3 == 1 || i == 0 || i == out.size() - 1) pool->DestroyCoin(out[i]);
        else kept.push_back(out[i]);
    }
    ASSERT_EQ(pool->Coins.size(), kept.size());
    for (Coin* coin : kept) {
        EXPECT_TRUE(coin->IsActive);
        EXPECT_EQ(std::count(pool->Coins.begin(), pool->Coins.end(), coin), 1);
    }
    EXPECT_EQ(pool->Coins.size() + pool->InactiveCoins.size(), pool->CoinsMade());
    // The first taken back is the first handed out again.
    EXPECT_EQ(pool->SpawnCoin(glm::vec3(0.0f)), out[0]);
}

TEST_F(CoinsTest, TakingBackAnIdleCoinWarnsAndChangesNothing) {
    Coin* coin = pool->SpawnCoin(glm::vec3(0));
    pool->DestroyCoin(coin);
    const size_t idle = pool->InactiveCoins.size();
    pool->DestroyCoin(coin);
    EXPECT_TRUE(log.contains("Inactive coins already has this coin!"));
    EXPECT_EQ(pool->InactiveCoins.size(), idle);
}

TEST_F(CoinsTest, PositionThatIsNotANumberPutsTheCoinOutOfSight) {
    Coin* coin = pool->SpawnCoin(glm::vec3(0.0f, std::nanf(""), 0.0f));
    EXPECT_EQ(coin->Position, Coin::kLostPosition);
    EXPECT_EQ(coin->transform().position(), Coin::kLostPosition);
}

TEST_F(CoinsTest, CoinOnAParentFollowsItUntilMagnetised) {
    engine::GameObject* bus = engine::GameObject::create("Bus");
    bus->transform().setPosition(glm::vec3(1.5f, 0.0f, 100.0f));
    Coin* coin = pool->SpawnCoin(glm::vec3(0.0f, 3.0f, 0.0f), bus);
    cell->coins.push_back(coin);
    EXPECT_EQ(coin->Position, glm::vec3(1.5f, 3.0f, 100.0f));
    GameData::PlayerCurrentCell = cell;
    bus->transform().setPosition(glm::vec3(1.5f, 0.0f, 90.0f));
    pool->OnUpdate();
    EXPECT_EQ(coin->transform().position(), glm::vec3(1.5f, 3.0f, 90.0f));
    coin->Magnetised = true;
    bus->transform().setPosition(glm::vec3(1.5f, 0.0f, 80.0f));
    pool->OnUpdate();
    EXPECT_EQ(coin->Position.z, 90.0f);
}

TEST_F(CoinsTest, SpinTouchesOnlyTheRidersCellAndItsNeighbours) {
    stCell::Ref next = stCell::Create(cell->cellPosition + glm::vec3(0, 0, 39.99f), enCellType::Run, cell);
    cell->next = next;
    stCell::Ref far = stCell::Create(next->cellPosition + glm::vec3(0, 0, 39.99f), enCellType::Run, next);
    next->next = far;
    Coin* a = pool->SpawnCoin(glm::vec3(0));
    Coin* b = pool->SpawnCoin(glm::vec3(0));
    Coin* c = pool->SpawnCoin(glm::vec3(0));
    cell->coins.push_back(a);
    next->coins.push_back(b);
    far->coins.push_back(c);
    GameData::PlayerCurrentCell = cell;
    GameData::deltaTime = 0.25f;  // 45 degrees
    const glm::quat cBefore = c->transform().rotation();
    pool->OnUpdate();
    EXPECT_FLOAT_EQ(pool->rotation, 45.0f);
    // Neighbouring coins spin 20 degrees apart in phase (b was the second handed out).
    const float angleA = glm::degrees(glm::angle(a->transform().rotation()));
    const float angleB = glm::degrees(glm::angle(b->transform().rotation()));
    EXPECT_NEAR(angleA, 45.0f, 0.01f);
    EXPECT_NEAR(angleB, 65.0f, 0.01f);
    EXPECT_EQ(c->transform().rotation(), cBefore);
}

// Arc counts by run speed: 6..10 coins, with 0.1 of a coin's share added before truncating.
TEST_F(CoinsTest, ArcCountFollowsTheRunSpeed) {
    struct Case {
        float speed, boost;
        int expected;
    } cases[] = {{0.4f, 1.0f, 6}, {0.8f, 1.0f, 10}, {0.6f, 1.0f, 8}, {1.6f, 2.0f, 10}, {0.3f, 1.0f, 6}};
    for (const Case& c : cases) {
        GameData::PlayerRunSpeed = c.speed;
        EXPECT_EQ(CoinCurveGenerator::CoinCount(6, 10, c.boost), c.expected) << c.speed << " / " << c.boost;
    }
    GameData::PlayerRunSpeed = 0.4f;
    EXPECT_EQ(CoinCurveGenerator::CoinCount(0, 0, 1.0f), 0);
    EXPECT_EQ(CoinCurveGenerator::GenerateCurve(glm::vec3(0), 10, cell, pool, 0, 0, CoinCurveJumpType::STANDARD, false, 1), 0);
    EXPECT_TRUE(cell->coins.empty());
}

TEST_F(CoinsTest, ArcShapesOfTheThreeJumpTypes) {
    GameData::PlayerRunSpeed = 0.8f;  // 10 coins of 6..10
    const glm::vec3 p(1.5f, 0.0f, 100.0f);
    const float L = 10.0f;
    struct Case {
        CoinCurveJumpType type;
        float height, trim, scale;
    } cases[] = {{CoinCurveJumpType::STANDARD, 1.25f, 0.0f, 1.0f},
                 {CoinCurveJumpType::SPRING, 5.3f, 0.2f, 2.5f},
                 {CoinCurveJumpType::RAMP, 1.95f, 0.1f, 1.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cell->coins.clear();
        ASSERT_EQ(CoinCurveGenerator::GenerateCurve(p, L, cell, pool, 6, 10, c.type, false, 1.0f), 10);
        ASSERT_EQ(cell->coins.size(), 10u);
        const float length = L * c.scale;
        for (size_t i = 0; i < 10; ++i) {
            const float t = c.trim + static_cast<float>(i) * (1.0f - 2.0f * c.trim) / 9.0f;
            const float u = 1.0f - t;
            // Bezier of (0, h, h, 0) in y and (0, 0.33, 0.66, 1) x length in z.
            const float y = 3.0f * u * u * t * c.height + 3.0f * u * t * t * c.height;
            const float z = (3.0f * u * u * t * 0.33f + 3.0f * u * t * t * 0.66f + t * t * t) * length;
            EXPECT_TRUE(cell->coins[i]->FromCurve);
            EXPECT_NEAR(cell->coins[i]->Position.x, p.x, 1e-4f);
            EXPECT_NEAR(cell->coins[i]->Position.y, p.y + y, 1e-3f) << i;
            EXPECT_NEAR(cell->coins[i]->Position.z, p.z + z, 1e-3f) << i;
        }
    }
    // The spring's highest point, at t = 0.5, is 0.75 x 5.3 above the start.
    EXPECT_NEAR(0.75f * 5.3f, 3.975f, 1e-6f);

    // From the centre: the curve runs from p - 1.25 L to p + 1.25 L for a spring.
    cell->coins.clear();
    GameData::PlayerRunSpeed = 0.4f;
    CoinCurveGenerator::GenerateCurve(p, L, cell, pool, 2, 2, CoinCurveJumpType::SPRING, true, 1.0f);
    ASSERT_EQ(cell->coins.size(), 2u);
    const float zAtTrim = [&] {
        const float t = 0.2f, u = 0.8f;
        return (3.0f * u * u * t * 0.33f + 3.0f * u * t * t * 0.66f + t * t * t) * 25.0f;
    }();
    EXPECT_NEAR(cell->coins[0]->Position.z, p.z - 12.5f + zAtTrim, 1e-3f);
}

// One coin has no spacing to divide by: it sits at the start of the arc, not out of sight.
TEST_F(CoinsTest, ArcOfOneCoinSitsAtTheArcStart) {
    GameData::PlayerRunSpeed = 0.4f;
    const glm::vec3 p(0.0f, 0.0f, 100.0f);
    ASSERT_EQ(CoinCurveGenerator::GenerateCurve(p, 10, cell, pool, 1, 1, CoinCurveJumpType::STANDARD, false, 1.0f), 1);
    EXPECT_NEAR(glm::length(cell->coins[0]->Position - p), 0.0f, 1e-5f);
    cell->coins.clear();
    CoinCurveGenerator::GenerateCurve(p, 10, cell, pool, 1, 1, CoinCurveJumpType::RAMP, false, 1.0f);
    ASSERT_EQ(cell->coins.size(), 1u);
    EXPECT_FALSE(std::isnan(cell->coins[0]->Position.y));
    EXPECT_LT(cell->coins[0]->Position.y, 10.0f);
}

TEST_F(CoinsTest, RingSpreadsTurnsAndBanksOnceWhenCollectedTwice) {
    GameData::PlayerCurrentCell = cell;
    auto ring = std::make_unique<CoinCircleGenerator>();
    const glm::vec3 start(0.0f, 6.0f, 100.0f);
    ring->OnStart(cell, pool, 7, start);
    ASSERT_EQ(ring->coins.size(), 7u);
    EXPECT_EQ(cell->coins.size(), 7u);
    EXPECT_EQ(ring->GetRingPos(), start);
    GameData::deltaTime = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) ring->OnUpdate();
    // Spread to (nearly) the radius, in the plane across the track.
    for (Coin* c : ring->coins) {
        const glm::vec3 d = c->Position - start;
        EXPECT_NEAR(d.z, 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(d), 0.55f, 0.11f);
    }
    const int coinsBefore = GameData::CoinsCollectedOnRun;
    ring->CollectAllCoins(pool);
    ring->CollectAllCoins(pool);
    for (int i = 0; i < 40; ++i) ring->OnUpdate();  // past the half second
    EXPECT_FALSE(ring->active);
    EXPECT_EQ(GameData::CoinsCollectedOnRun - coinsBefore, 7);
    EXPECT_TRUE(cell->coins.empty());
    for (int i = 0; i < 40; ++i) ring->OnUpdate();
    ring->CollectAllCoins(pool);
    EXPECT_EQ(GameData::CoinsCollectedOnRun - coinsBefore, 7);

    cell->coinCircles.push_back(std::move(ring));
    cell->Release();
    EXPECT_EQ(pool->Coins.size(), 0u);
    EXPECT_EQ(pool->InactiveCoins.size(), 200u);
}

TEST_F(CoinsTest, ReleasedRingGivesItsCoinsBackAndReportsFarAway) {
    auto ring = std::make_unique<CoinCircleGenerator>();
    ring->OnStart(cell, pool, 7, glm::vec3(0, 6, 100));
    CoinCircleGenerator* raw = ring.get();
    cell->coinCircles.push_back(std::move(ring));
    GameData::CoinsMissed = 0;
    std::vector<Coin*> ringCoins = raw->coins;
    cell->coinCircles.back()->Release();
    EXPECT_EQ(raw->GetRingPos(), glm::vec3(0, 1000, 0));
    for (Coin* c : ringCoins) EXPECT_EQ(c->transform().parent(), &pool->transform());
    frames(1);  // the holder is destroyed at the end of the frame; the coins survive it
    cell->coinCircles.clear();
    cell->Release();
    EXPECT_EQ(GameData::CoinsMissed, 7);
    for (Coin* c : ringCoins) EXPECT_FALSE(c->IsActive);
}

// Holders are kept for the next rings: a ring made on a spun, released one starts at its own
// place, unturned, with its own coins only.
TEST_F(CoinsTest, RingOnAReusedHolderStartsAfresh) {
    CoinCircleGenerator::ReserveSpare(2, 7);
    GameData::deltaTime = 1.0f / 60.0f;
    auto first = std::make_unique<CoinCircleGenerator>();
    first->OnStart(cell, pool, 7, glm::vec3(1.5f, 6.0f, 100.0f));
    for (int i = 0; i < 45; ++i) first->OnUpdate();  // turned 45 degrees
    engine::GameObject* holder = first->coinHolder;
    first->Release();
    frames(1);

    auto second = std::make_unique<CoinCircleGenerator>();
    const glm::vec3 start(-1.5f, 8.0f, 140.0f);
    second->OnStart(cell, pool, 7, start);
    EXPECT_EQ(second->coinHolder, holder) << "the released holder is reused";
    EXPECT_TRUE(holder->activeInHierarchy());
    EXPECT_EQ(second->GetRingPos(), start);
    EXPECT_EQ(holder->transform().childCount(), 7u);
    for (int i = 0; i < 120; ++i) second->OnUpdate();
    // Spread in the plane across the track, first coin turned by the frames of this ring only.
    for (Coin* c : second->coins) EXPECT_NEAR(c->Position.z, start.z, 1e-4f);
    const glm::vec3 d = second->coins[0]->Position - start;
    EXPECT_NEAR(glm::degrees(std::atan2(d.y, d.x)), 120.0f, 1.0f);
    second->Release();
}
