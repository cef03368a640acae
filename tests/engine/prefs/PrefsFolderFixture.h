#pragma once
// The store's tests: a data folder of the test's own under /tmp (its prefs.sqlite not yet
// made), the store closed, and every log line captured; the test data folder is put back and
// the folder removed after, even where a test took the file's permissions away.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TestDataFolder.h"

class PrefsFolderFixture : public ::testing::Test {
protected:
    // `prefix` names the folder, so a folder left behind says which tests made it.
    explicit PrefsFolderFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::string pattern = "/tmp/" + prefix_ + "-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "prefs.sqlite";
        engine::PlayerPrefs::reset();
        engine::DataFolder::reset();
        engine::DataFolder::setOverride(folder_);
        engine::Log::addSink(&log_);
    }
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::PlayerPrefs::reset();
        restoreTestDataFolder();
        std::error_code ec;
        std::filesystem::permissions(file_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(folder_, ec);
    }

    std::filesystem::path folder_, file_;
    engine::CaptureSink log_;

private:
    std::string prefix_;
};
