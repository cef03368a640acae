/*
 * Checks how DataFolder picks its directory: an override wins over XDG_DATA_HOME, which wins over
 * HOME, and the chosen directory is created on the way. Each test works in a fresh temporary root
 * and changes the environment through scoped objects that put it back. The override is
 * process-wide, so it is dropped before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TestDataFolder.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable was not set, so it is removed again, not left as an empty
    // string.
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp fills in the X characters in place.
        char pattern[] = "/tmp/datafolder-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        DataFolder::reset();
    }
    void TearDown() override {
        restoreTestDataFolder();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

}  // namespace

TEST_F(DataFolderTest, OverrideThenXdgThenHome) {
    EnvVar home("HOME", (root_ / "home").c_str());
    {
        EnvVar xdg("XDG_DATA_HOME", (root_ / "xdg").c_str());
        EXPECT_EQ(DataFolder::path(), root_ / "xdg" / "kerbside-rush");
        EXPECT_TRUE(fs::is_directory(root_ / "xdg" / "kerbside-rush"));

        DataFolder::setOverride(root_ / "given" / "nested");
        EXPECT_EQ(DataFolder::path(), root_ / "given" / "nested");
        EXPECT_TRUE(fs::is_directory(root_ / "given" / "nested"));
    }
    // A relative XDG_DATA_HOME is invalid by the base directory rules and is ignored.
    EnvVar xdg("XDG_DATA_HOME", "relative/path");
    // The override set above still stands and would hide the environment until it is reset.
    DataFolder::reset();
    EXPECT_EQ(DataFolder::path(), root_ / "home" / ".local" / "share" / "kerbside-rush");
    EXPECT_TRUE(fs::is_directory(DataFolder::path()));
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeIsAClearError) {
    std::ofstream(root_ / "file") << "x";
    // A regular file is in the parent's place, so no directory can be made below it.
    DataFolder::setOverride(root_ / "file" / "data");
    auto made = DataFolder::ensure();
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().find((root_ / "file" / "data").string()), std::string::npos) << made.error();

    CaptureSink log;
    Log::addSink(&log);
    // Unlike ensure(), path() has no error to return: it still gives the chosen path and logs the
    // failure.
    EXPECT_EQ(DataFolder::path(), root_ / "file" / "data");
    Log::removeSink(&log);
    EXPECT_TRUE(log.contains("cannot create the data folder")) ;
}
