// The coin pool with N coins out: one coin handed out and one taken back from the middle of
// the handed-out list, as an arc is built while another cell's coins go. Both must cost the
// same whatever N is (they were a front erase and a linear search before).
//   build/bench/CoinPoolBench
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"

namespace {

void BM_HandOutAndTakeBack(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    engine::Engine::reset();
    GameCoinManager::Reset();
    const auto out = static_cast<int>(state.range(0));
    GameCoinManager* pool = engine::GameObject::create("GameCoinManager")->addComponent<GameCoinManager>();
    pool->CreateCoins(out + 1);
    for (int i = 0; i < out; ++i) pool->SpawnCoin(glm::vec3(0.0f, 0.0f, static_cast<float>(i)));
    size_t middle = static_cast<size_t>(out / 2);
    for (auto _ : state) {
        Coin* coin = pool->SpawnCoin(glm::vec3(0.0f));
        benchmark::DoNotOptimize(coin);
        pool->DestroyCoin(pool->Coins[middle]);
        middle = (middle * 7 + 1) % static_cast<size_t>(out);
    }
    state.SetComplexityN(out);
    engine::Engine::reset();
}
BENCHMARK(BM_HandOutAndTakeBack)->RangeMultiplier(8)->Range(64, 32768)->Complexity();

}  // namespace

BENCHMARK_MAIN();
