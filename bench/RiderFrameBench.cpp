// One frame of the game scene with the real rider at full run speed: the run controller's
// frame driver, the rider's fixed steps (lean, ground and wheel rays, camera target, shadow),
// the follow camera and the animation, on the game's own level data (headless, no renderer).
//   build/bench/RiderFrameBench
// Reports microseconds per frame and heap allocations per frame once warm; frames that plan
// or build cells allocate the new cells, every other frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/RiderScene.h"
#include "game/track/csVelmor.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
std::filesystem::path g_folder;

void BuildRun() {
    char pattern[] = "/tmp/rider-bench-XXXXXX";
    if (mkdtemp(pattern)) {
        g_folder = pattern;
        engine::DataFolder::setOverride(g_folder);
    }
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    engine::Engine::reset();
    engine::PlayerPrefs::reset();
    GameData::Reset();
    PlayerData::Reset();
    PlayerData::SetCompletedTutorial(true);
    engine::Random::initState(7);
    RiderScene::Build();
    engine::Engine::get().step(kFrame);  // start-up: level data, coins, first track
    csVelmor::Instance->StartNewGame();
    GamePlayer::instance->timeRunning = 120.0f;  // full speed
    GameData::IsInvincible = true;               // rides through what it meets, so the run never ends
    // Past the camera's opening move and long enough for every list to reach its size.
    for (int i = 0; i < 60 * 30; ++i) engine::Engine::get().step(kFrame);
}

void TearDownRun() {
    engine::Engine::reset();
    engine::PlayerPrefs::reset();
    std::error_code ec;
    if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
}

void BM_GameFrameWithRiderAtFullSpeed(benchmark::State& state) {
    BuildRun();
    uint64_t frames = 0, quietFrames = 0, quietAllocations = 0, allocations = 0;
    for (auto _ : state) {
        const size_t cellsBefore = csVelmor::Instance->m_cells.size();
        const stCell* lastBefore = csVelmor::Instance->m_cells.back().get();
        const size_t queuedBefore = GameData::TileSpawnList.size();
        const uint64_t before = bench::allocations();
        engine::Engine::get().step(kFrame);
        const uint64_t made = bench::allocations() - before;
        const bool built = csVelmor::Instance->m_cells.back().get() != lastBefore ||
                           csVelmor::Instance->m_cells.size() != cellsBefore ||
                           GameData::TileSpawnList.size() != queuedBefore;
        ++frames;
        allocations += made;
        if (!built) {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(frames));
    state.counters["allocs_in_quiet_frames"] = benchmark::Counter(double(quietAllocations));
    state.counters["quiet_frames"] = benchmark::Counter(double(quietFrames));
    state.counters["metres"] = benchmark::Counter(GameData::DistanceThisRun);
    state.counters["still_playing"] = benchmark::Counter(GameData::GameState == GameState::Playing ? 1 : 0);
    TearDownRun();
}
BENCHMARK(BM_GameFrameWithRiderAtFullSpeed)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace

BENCHMARK_MAIN();
