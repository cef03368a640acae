#pragma once
// Fixture for profile tests: a fresh engine, an empty store in a folder of its own, and every
// static of the profile, run state, catalogues and remote configuration back at first use.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/RemoteConfigValueSource.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/KTRemoteConfigData.h"
#include "game/profile/Achievements.h"
#include "game/profile/GameClock.h"
#include "game/profile/MissionSet.h"
#include "game/profile/MissionTable.h"
#include "game/profile/ProgressionHooks.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressLinks.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/profile-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ / "prefs.sqlite";
        engine::Engine::reset();
        engine::PlayerPrefs::reset();
        engine::DataFolder::reset();
        engine::DataFolder::setOverride(folder_);
        resetStatics();
        engine::Log::addSink(&log_);
    }
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::Engine::reset();
        engine::PlayerPrefs::reset();
        engine::DataFolder::reset();
        resetStatics();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static void resetStatics() {
        PlayerData::Reset();
        GameData::Reset();
        CharacterData::Reset();
        HoverboardData::Reset();
        NorvashRemoteConfig::Reset();
        KTRemoteConfigData::Reset();
        ProgressLinks::Reset();
        MissionSet::Reset();
        Achievements::Reset();
        ProgressionHooks::Reset();
        GameClock::Reset();
        PluginInterface::RemoteConfigValueSource::Reset();
    }
    // What the next launch of the game would see: nothing in memory, the file on disk.
    void relaunch() {
        engine::PlayerPrefs::reset();
        resetStatics();
        ASSERT_TRUE(engine::PlayerPrefs::open(file_).ok());
    }

    // Makes the current mission set the first one holding a mission of `type`, with its
    // progress at 0, and returns that mission.
    static Mission& useSetWith(Mission::Type type) {
        for (size_t i = 0; i < MissionTable::Sets.size(); ++i) {
            for (const auto& row : MissionTable::Sets[i].missions) {
                if (row.type != type) continue;
                MissionSet::SetMissionSetIndex(static_cast<int>(i));
                MissionSet& set = MissionSet::GetMissionSet();
                for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
                    if (m->type == type) {
                        m->SetProgress(0);
                        return *m;
                    }
                }
            }
        }
        ADD_FAILURE() << "no mission set holds type " << static_cast<int>(type);
        return MissionSet::GetMissionSet().missionA;
    }

    std::filesystem::path folder_, file_;
    engine::CaptureSink log_;
};
