#pragma once
// Fixture for the progression: a fresh engine, an empty preference store, a fixed clock and
// every progression static forgotten, so each test starts from a new profile.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/Achievements.h"
#include "game/profile/CardRewardsManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressLinks.h"
#include "game/profile/ProgressionHooks.h"
#include "support/EngineTest.h"

class ProgressionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetStatics();
        engine::PlayerPrefs::deleteAll();  // a file saved by an earlier test must not leak in
        ProgressionHooks::ConnectProfile();
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        resetStatics();
        EngineTest::TearDown();
    }
    static void resetStatics() {
        GameClock::Reset();
        LeaderboardController::Reset();
        MissionSet::Reset();
        Achievements::Reset();
        ProgressionHooks::Reset();
        ProgressLinks::Reset();
        PlayerData::Reset();
        CardRewardsManager::Reset();
    }

    engine::CaptureSink log;
};
