// Profile and run-state reads made in play: the cost of one call and the heap allocations it
// makes per call (goal: none).
//   build/bench/ProfileReadBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"


#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/profile/MissionRank.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"



namespace {

// A profile in a folder of its own, with a rank and a mission set that counts coins.
struct Profile {
    std::filesystem::path folder;
    Profile() {
        engine::Log::setConsoleLevel(engine::LogLevel::Error);
        char pattern[] = "/tmp/profile-bench-XXXXXX";
        folder = mkdtemp(pattern);
        engine::Engine::reset();
        engine::PlayerPrefs::reset();
        engine::DataFolder::setOverride(folder);
        PlayerData::Reset();
        GameData::Reset();
        MissionSet::Reset();
        PlayerData::SetCoins(1500);
        PlayerData::SetBoolSecure("SoundMuted", true);
        MissionRank::SetCurrentRankMultiplier(4);
        MissionSet::SetMissionSetIndex(0);  // set 1 counts coins
    }
    ~Profile() {
        engine::PlayerPrefs::reset();
        engine::DataFolder::reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

template <typename F>
void measure(benchmark::State& state, F&& call) {
    Profile profile;
    call();  // first use fills the caches
    const uint64_t before = bench::allocations();
    for (auto _ : state) call();
    state.counters["allocs/call"] =
        benchmark::Counter(double(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_CoinsRead(benchmark::State& state) {
    measure(state, [] { benchmark::DoNotOptimize(PlayerData::Coins()); });
}
void BM_SecureBoolRead(benchmark::State& state) {
    measure(state, [] { benchmark::DoNotOptimize(PlayerData::GetBoolSecure("SoundMuted")); });
}
void BM_ScoreMultiplier(benchmark::State& state) {
    measure(state, [] { benchmark::DoNotOptimize(GameData::ScoreMultiplier()); });
}
void BM_AddCoinsToRun(benchmark::State& state) {
    measure(state, [] { GameData::AddCoinsToRun(1); });
}

}  // namespace

BENCHMARK(BM_CoinsRead);
BENCHMARK(BM_SecureBoolRead);
BENCHMARK(BM_ScoreMultiplier);
BENCHMARK(BM_AddCoinsToRun);
BENCHMARK_MAIN();
