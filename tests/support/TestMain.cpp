#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "support/TestDataFolder.h"

std::filesystem::path testDataFolder() {
    static const auto folder = std::filesystem::temp_directory_path() / ("runner-tests-" + std::to_string(::getpid()));
    return folder;
}

void restoreTestDataFolder() {
    engine::DataFolder::reset();
    engine::DataFolder::setOverride(testDataFolder());
}

namespace {

// Every test starts on an empty data folder, as it does when ctest runs it in a process of its
// own: whatever an earlier test of the same process saved (a rank, a balance) is not read back.
class EmptyDataFolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        std::filesystem::remove_all(testDataFolder(), ec);
        restoreTestDataFolder();
    }
};

}  // namespace

// Tests keep the console to warnings and errors; a test that wants the lines captures them.
// Whatever a test saves goes to a folder of this process, never the player's real save.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    restoreTestDataFolder();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyDataFolderPerTest);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(testDataFolder(), ec);
    return result;
}
