#pragma once
// The benches' shared street: a fresh profile in a temporary data folder that has done the
// tutorial, a fixed seed, the scene built and a run started; end() puts everything back, so a
// repetition of the bench starts on the same street as the first.
#include <stdlib.h>

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/csVelmor.h"
#include "tests/support/GameStatics.h"

namespace bench {

class StreetRun {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    template <typename BuildScene>
    void start(BuildScene buildScene) {
        char pattern[] = "/tmp/street-bench-XXXXXX";
        if (mkdtemp(pattern)) {
            folder_ = pattern;
            engine::DataFolder::setOverride(folder_);
        }
        engine::Log::setConsoleLevel(engine::LogLevel::Warning);
        ResetGameStatics();
        PlayerData::SetCompletedTutorial(true);
        engine::Random::initState(7);
        buildScene();
        engine::Engine::get().step(kFrame);  // start-up: level data, coins, first track, pre-warm
        csVelmor::Instance->StartNewGame();
    }

    // One frame of the run; true when it planned or built cells, which allocates the new cells.
    static bool step() {
        const auto& cells = csVelmor::Instance->m_cells;
        const size_t cellsBefore = cells.size();
        const stCell* lastBefore = cells.back().get();
        const size_t queuedBefore = GameData::TileSpawnList.size();
        engine::Engine::get().step(kFrame);
        return cells.back().get() != lastBefore || cells.size() != cellsBefore ||
               GameData::TileSpawnList.size() != queuedBefore;
    }

    void end() {
        ResetGameStatics();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

}  // namespace bench
