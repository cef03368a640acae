#pragma once
// The game scene exactly as the runner builds it: the scenes registered by the game's own
// inventory, "main" or "main-run" loaded by name, on the shipped resources. Every static the
// whole scene touches is reset before and after, so each test starts on a fresh profile.
#include <unistd.h>

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/GameSceneInventory.h"
#include "support/GameStatics.h"
#include "support/TestDataFolder.h"
#include "tests/game/rider/RiderFixture.h"

class GameSceneFixture : public RiderFixture {
protected:
    void SetUp() override {
        // A run's end flushes the profile: each test saves into a folder of its own, so no
        // week or word of one test is found by the next.
        char pattern[] = "/tmp/game-scene-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        engine::DataFolder::reset();
        engine::DataFolder::setOverride(folder_);
        ResetScene();
        RiderFixture::SetUp();
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        RiderFixture::TearDown();
        ResetScene();
        restoreTestDataFolder();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static void ResetScene() { ResetMenuStatics(); }
    // Registers the game's scenes as the runner does, loads one and runs its first frame.
    static void LoadScene(const char* name) {
        GameSceneInventory::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::loadScene(name).ok()) << name;
        Frame(1 / 60.0f);
    }

    engine::CaptureSink log;

private:
    std::filesystem::path folder_;
};
