// Whole autoplay runs: the game's logic for every frame of a run (run controller, rider,
// probes, cells, autopilot) on one core, headless, at 60 frames a second of game time.
//   build/bench/AutoplayBench
// Reports game-logic frames per second of one core's CPU time, the ratio of game time to real time, and heap
// allocations per frame over the run's steady part (after its first ten seconds; frames that
// plan or build cells are counted apart, as they make the new cells).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "AllocationCounter.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/csVelmor.h"
#include "tests/support/GameStatics.h"

namespace {

// CPU time of this thread: the figure is per core, whatever else the machine is doing.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_AutoplayRun(benchmark::State& state) {
    char pattern[] = "/tmp/autoplay-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    const std::filesystem::path folder = pattern;
    engine::DataFolder::setOverride(folder);
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    // Each repetition plays the same session on a fresh game.
    ResetGameStatics();
    engine::Audio::open(true);
    AutoplayOptions options;
    options.seed = 1;
    options.maxSeconds = 120.0;
    uint64_t frames = 0, steadyFrames = 0, steadyAllocations = 0, quietFrames = 0, quietAllocations = 0;
    double seconds = 0.0;
    {
        AutoplayRun session(options);
        int run = 0;
        for (auto _ : state) {
            session.Begin(run++);
            long frame = 0;
            const double start = ThreadSeconds();
            for (;;) {
                const size_t cells = csVelmor::Instance ? csVelmor::Instance->m_cells.size() : 0;
                const size_t queued = GameData::TileSpawnList.size();
                const uint64_t before = bench::allocations();
                const bool more = session.Frame();
                const uint64_t made = bench::allocations() - before;
                ++frame;
                if (frame > 600) {
                    ++steadyFrames;
                    steadyAllocations += made;
                    const bool built = (csVelmor::Instance ? csVelmor::Instance->m_cells.size() : 0) != cells ||
                                       GameData::TileSpawnList.size() != queued;
                    if (!built) {
                        ++quietFrames;
                        quietAllocations += made;
                    }
                }
                if (!more) break;
            }
            seconds += ThreadSeconds() - start;
            frames += static_cast<uint64_t>(frame);
            session.Finish();
        }
    }
    engine::Audio::close();
    const double fps = seconds > 0 ? double(frames) / seconds : 0.0;
    state.counters["logic_fps"] = benchmark::Counter(fps);
    state.counters["x_real_time"] = benchmark::Counter(fps / options.fps);
    state.counters["allocs_per_steady_frame"] =
        benchmark::Counter(steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0);
    state.counters["allocs_in_quiet_frames"] = benchmark::Counter(double(quietAllocations));
    state.counters["quiet_frames"] = benchmark::Counter(double(quietFrames));
    state.counters["frames"] = benchmark::Counter(double(frames));
    ResetGameStatics();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_AutoplayRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
