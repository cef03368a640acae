#pragma once
// Shared set-up of the track tests: a fresh engine and statics, a resource folder of the
// test's own holding the level data it writes (the street models are the game's), and the
// game scene built by MainScene with its first frame run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "game/editor/SGMain.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/Clouds.h"
#include "game/track/CoinCurveGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTile.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataSource.h"
#include "game/track/MainScene.h"
#include "game/track/RunHooks.h"
#include "game/track/StandInRider.h"
#include "game/track/TrackStatics.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

class TrackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/track-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "JSON/LevelData");
        // The street, obstacle and pickup models are the game's own; only the level data is the test's.
        const std::filesystem::path real = build_info::kResourceDir;
        std::filesystem::create_directory_symlink(real / "Env", root_ / "Env");
        std::filesystem::create_directory_symlink(real / "Obstacles", root_ / "Obstacles");
        std::filesystem::create_directory_symlink(real / "Powerups", root_ / "Powerups");
        ResetStatics();
        engine::Resources::setRoot(root_);
        engine::Random::initState(1234);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetPlayedBefore(true);
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        ResetStatics();
        engine::Resources::reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    static void ResetStatics() { ResetTrackStatics(); }

    // The tiles and segments the scene will load, as the level files hold them.
    void WriteLevel(const std::string& tiles, const std::string& segments) {
        std::ofstream(root_ / "JSON/LevelData/ServerData_tiles.json")
            << "{\"Version\":1,\"Tiles\":[" << tiles << "]}";
        std::ofstream(root_ / "JSON/LevelData/ServerData_segments.json")
            << "{\"Version\":1,\"Level\":\"default\",\"Segments\":[" << segments << "]}";
    }
    // The game's own level data instead of the test's.
    void UseBuiltInLevelData() {
        const std::filesystem::path real = std::filesystem::path(build_info::kResourceDir) / "JSON/LevelData";
        for (const char* name : {"ServerData_tiles.json", "ServerData_segments.json"}) {
            std::filesystem::remove(root_ / "JSON/LevelData" / name);
            std::filesystem::create_symlink(real / name, root_ / "JSON/LevelData" / name);
        }
    }
    // A segment of the given tile names ("\"A\",\"B\"") in a location.
    // lockSeconds > 0 locks the segment that long after it is queued.
    static std::string Segment(const std::string& name, const std::string& location, const std::string& tiles,
                               int lockSeconds = 0) {
        return "{\"Name\":\"" + name + "\",\"location\":\"" + location + "\",\"Tiles\":[" + tiles +
               "],\"MinSpawnDistance\":\"0\",\"MaxSpawnDistance\":\"0\",\"TimeUntilNextAllowed\":\"" +
               std::to_string(lockSeconds) + "\"}";
    }
    // A plain city level: one segment of three straights, each with three coins; the tutorial
    // rides one-tile segments of a straight of its own ("TT").
    void WritePlainLevel() {
        WriteLevel(R"({"Name":"S","Type":"Run","CoinLocations":["0,0.5,-5","0,0.5,0","0,0.5,5"]},)"
                   R"({"Name":"TT","Type":"Run"})",
                   Segment("Street", "City", R"("S","S","S")") + "," + Segment("Tut", "Tutorial", R"("TT")"));
    }

    // Builds the game scene and runs its first frame (the controller's start-up).
    void BuildScene() {
        MainScene::Build();
        frames(1);
        velmor = csVelmor::Instance;
        ASSERT_NE(velmor, nullptr);
        ASSERT_TRUE(velmor->StartedUp()) << "start-up stopped early";
        rider = dynamic_cast<StandInRider*>(velmor->m_GamePlayer);
        coins = GameCoinManager::Instance;
    }
    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(dt);
    }
    std::vector<stCell::Ref>& cells() { return velmor->m_cells; }
    int IndexOf(const stCell::Ref& cell) {
        for (size_t i = 0; i < cells().size(); ++i)
            if (cells()[i] == cell) return static_cast<int>(i);
        return -1;
    }

    engine::CaptureSink log;
    csVelmor* velmor = nullptr;
    StandInRider* rider = nullptr;
    GameCoinManager* coins = nullptr;

private:
    std::filesystem::path root_;
};
