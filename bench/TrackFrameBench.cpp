// One frame of the track at full run speed: the run controller's frame driver with the
// segment scheduler, the stand-in rider, every live cell, the coin spin and the top-up,
// on the game's own level data and street models (headless, no renderer).
//   build/bench/TrackFrameBench
// Reports microseconds per frame and heap allocations per frame once warm. Frames that plan
// or build cells allocate: the new cells themselves (a new track always consists of new
// cell objects, so a stale reference can never reach a reused one) and the scheduler's
// lock-out routines; every other frame allocates nothing. The counters split the two.
#include <benchmark/benchmark.h>

// The counting allocator frees with free() what it took with malloc().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/MainScene.h"
#include "game/track/StandInRider.h"
#include "game/track/csVelmor.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}

void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path g_folder;

void BuildRun() {
    char pattern[] = "/tmp/track-bench-XXXXXX";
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
    MainScene::Build();
    engine::Engine::get().step(kFrame);  // start-up: level data, coins, first track, pre-warm
    csVelmor::Instance->StartNewGame();
    // Full run speed from the first frame, then ride long enough that every pool and list
    // has reached the size a run needs.
    static_cast<StandInRider*>(csVelmor::Instance->m_GamePlayer)->timeRunning = 120.0f;
    for (int i = 0; i < 60 * 60; ++i) engine::Engine::get().step(kFrame);
}

void BM_TrackFrameAtFullSpeed(benchmark::State& state) {
    BuildRun();
    uint64_t frames = 0, allocations = 0, buildFrames = 0, buildAllocations = 0, quietAllocations = 0;
    for (auto _ : state) {
        const size_t cellsBefore = csVelmor::Instance->m_cells.size();
        const stCell* lastBefore = csVelmor::Instance->m_cells.back().get();
        const size_t queuedBefore = GameData::TileSpawnList.size();
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        engine::Engine::get().step(kFrame);
        const uint64_t made = g_allocations.load(std::memory_order_relaxed) - before;
        const bool built = csVelmor::Instance->m_cells.back().get() != lastBefore ||
                           csVelmor::Instance->m_cells.size() != cellsBefore ||
                           GameData::TileSpawnList.size() != queuedBefore;
        ++frames;
        allocations += made;
        if (built) {
            ++buildFrames;
            buildAllocations += made;
        } else {
            quietAllocations += made;
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(frames));
    state.counters["allocs_in_quiet_frames"] = benchmark::Counter(double(quietAllocations));
    state.counters["build_frames_pct"] = benchmark::Counter(100.0 * double(buildFrames) / double(frames));
    state.counters["allocs_per_build_frame"] =
        benchmark::Counter(buildFrames ? double(buildAllocations) / double(buildFrames) : 0.0);
    state.counters["metres"] = benchmark::Counter(GameData::DistanceThisRun);
    engine::Engine::reset();
    engine::PlayerPrefs::reset();
    std::error_code ec;
    if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
}
BENCHMARK(BM_TrackFrameAtFullSpeed)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
