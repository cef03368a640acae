// Save files this build did not write or cannot use as they are: rows of another build, a
// newer format, a file it may not open, a link out of the folder. Nothing the player had
// may be lost or overwritten because this build could not read it.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFolderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs SQL on a database file of the test's own making.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Every row as "key|type|typeof(value)|value", sorted by key.
std::vector<std::string> rows(const fs::path& file) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, typeof(value), quote(value) FROM prefs ORDER BY key", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < 4; ++i) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            row += (i ? "|" : "") + std::string(text ? text : "NULL");
        }
        out.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::vector<fs::path> copiesNamed(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
    return out;
}

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr const char* kTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";

class PlayerPrefsBadFileTest : public PrefsFolderFixture {
protected:
    PlayerPrefsBadFileTest() : PrefsFolderFixture("prefs-bad") {}
};

}  // namespace

// Rows of another build (a type this one does not know, a NULL, text where an int belongs,
// an int too wide for this build) were deleted by the next save.
TEST_F(PlayerPrefsBadFileTest, SavingOverRowsItCannotReadKeepsThem) {
    sql(file_, std::string(kTable) + "PRAGMA user_version = 1;"
               "INSERT INTO prefs VALUES ('Coins', 'int', 5);"
               "INSERT INTO prefs VALUES ('Outfit', 'colour', '#ff8800');"
               "INSERT INTO prefs VALUES ('Empty', 'int', NULL);"
               "INSERT INTO prefs VALUES ('Worded', 'int', 'seven');"
               "INSERT INTO prefs VALUES ('Wide', 'int', 99999999999);"
               "INSERT INTO prefs VALUES ('Bytes', 'string', x'00ff10');");
    const std::vector<std::string> before = rows(file_);
    ASSERT_EQ(before.size(), 6u);
    ASSERT_TRUE(PlayerPrefs::open(file_).ok());
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 5);
    for (const char* key : {"Outfit", "Empty", "Worded", "Wide", "Bytes"}) {
        EXPECT_EQ(PlayerPrefs::getInt(key, -1), -1) << key << " reads as its default";
        EXPECT_TRUE(log_.contains(std::string("\"") + key + "\"")) << key << " is named in a warning";
    }

    PlayerPrefs::setInt("Coins", 6);
    ASSERT_TRUE(PlayerPrefs::save().ok());
    std::vector<std::string> after = rows(file_);
    std::vector<std::string> expected = before;
    for (std::string& row : expected)
        if (row.rfind("Coins|", 0) == 0) row = "Coins|int|integer|6";
    EXPECT_EQ(after, expected) << "every unreadable row is written back exactly";
    EXPECT_TRUE(copiesNamed(folder_, "prefs.sqlite.unreadable-").empty()) << "nothing was lost, so nothing is copied";

    // Writing over one of them loses it: the file as it was is copied aside first, once.
    PlayerPrefs::setString("Outfit", "red");
    PlayerPrefs::deleteKey("Wide");
    ASSERT_TRUE(PlayerPrefs::save().ok());
    const auto copies = copiesNamed(folder_, "prefs.sqlite.unreadable-");
    ASSERT_EQ(copies.size(), 1u);
    const std::vector<std::string> copied = rows(copies[0]);
    EXPECT_NE(std::find(copied.begin(), copied.end(), "Outfit|colour|text|'#ff8800'"), copied.end());
    EXPECT_NE(std::find(copied.begin(), copied.end(), "Wide|int|integer|99999999999"), copied.end());
    EXPECT_TRUE(log_.contains("\"Wide\", \"Outfit\"")) << "the warning names what the save replaces";
    after = rows(file_);
    EXPECT_NE(std::find(after.begin(), after.end(), "Outfit|string|text|'red'"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "Bytes|string|blob|X'00FF10'"), after.end());
    EXPECT_EQ(after.size(), 5u);

    ASSERT_TRUE(PlayerPrefs::save().ok());
    EXPECT_EQ(copiesNamed(folder_, "prefs.sqlite.unreadable-").size(), 1u) << "only the first save that drops copies";
    PlayerPrefs::reset();
    ASSERT_TRUE(PlayerPrefs::open(file_).ok());
    EXPECT_EQ(PlayerPrefs::getString("Outfit"), "red");
}

// A newer build's file was rewritten in this build's format on the next save.
TEST_F(PlayerPrefsBadFileTest, ANewerFormatIsReadButNeverRewritten) {
    sql(file_, std::string(kTable) + "PRAGMA user_version = 2; INSERT INTO prefs VALUES ('Coins', 'int', 40);");
    const std::string bytes = bytesOf(file_);
    Status opened = PlayerPrefs::open(file_);
    EXPECT_FALSE(opened.ok());
    EXPECT_NE(opened.error().find("format version 2, newer than this build's 1"), std::string::npos) << opened.error();
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 40) << "what it can read is still read";
    PlayerPrefs::setInt("Coins", 41);
    Status saved = PlayerPrefs::save();
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find(file_.string()), std::string::npos) << saved.error();
    EXPECT_EQ(bytesOf(file_), bytes) << "the newer file is untouched";
}

// A file the game may not open was taken for damaged and renamed aside: the player then
// started again at 0 coins.
TEST_F(PlayerPrefsBadFileTest, AFileItMayNotOpenIsNotDamaged) {
    sql(file_, std::string(kTable) + "PRAGMA user_version = 1; INSERT INTO prefs VALUES ('Coins', 'int', 900);");
    const std::string bytes = bytesOf(file_);
    ASSERT_EQ(chmod(file_.c_str(), 0), 0);
    // The folder stays writable, so renaming aside would have been possible.
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    const auto attempt = [this]() -> int {
        PlayerPrefs::reset();
        Status opened = PlayerPrefs::open(file_);
        if (opened.ok()) return 10;
        if (opened.error().find("could not be read") == std::string::npos) return 11;
        if (opened.error().find("ermission denied") == std::string::npos) return 12;
        PlayerPrefs::setInt("Coins", 0);
        if (PlayerPrefs::save().ok()) return 13;
        return 0;
    };
    int verdict = 0;
    if (getuid() != 0) {
        verdict = attempt();
    } else {
        // Root opens any file: the player's view is a process of another user.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(20);
            _exit(attempt());
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        verdict = WEXITSTATUS(status);
    }
    EXPECT_EQ(verdict, 0) << "10 opened, 11 not refused as unreadable, 12 no reason given, 13 saved over it";
    EXPECT_TRUE(copiesNamed(folder_, "prefs.sqlite.damaged-").empty()) << "never renamed aside";
    chmod(file_.c_str(), 0600);
    EXPECT_EQ(bytesOf(file_), bytes);
}

// The save file was opened through any symbolic link, so a link could make the game read
// and overwrite a file anywhere.
TEST_F(PlayerPrefsBadFileTest, ALinkOutOfTheFolderIsNeverFollowed) {
    char pattern[] = "/tmp/prefs-elsewhere-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path elsewhere = fs::path(pattern) / "victim.sqlite";
    sql(elsewhere, std::string(kTable) + "INSERT INTO prefs VALUES ('Other', 'int', 1);");
    const std::string victim = bytesOf(elsewhere);
    sql(folder_ / "real.sqlite", kTable);

    struct Case {
        const char* label;
        fs::path target;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"out of the folder", elsewhere, false},
        {"out through dot-dot", folder_ / ".." / fs::path(pattern).filename() / "victim.sqlite", false},
        {"to nowhere", folder_ / "missing" / "prefs.sqlite", false},
        {"inside the folder", folder_ / "real.sqlite", true},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        fs::remove(file_, ec);
        fs::create_symlink(c.target, file_);
        PlayerPrefs::reset();
        Status opened = PlayerPrefs::open(file_);
        PlayerPrefs::setInt("Coins", 3);
        Status saved = PlayerPrefs::save();
        EXPECT_EQ(opened.ok(), c.allowed) << c.label << ": " << (opened.ok() ? "" : opened.error());
        EXPECT_EQ(saved.ok(), c.allowed) << c.label;
        if (!c.allowed) {
            EXPECT_NE(saved.error().find("symbolic link"), std::string::npos) << c.label << ": " << saved.error();
        }
    }
    EXPECT_EQ(bytesOf(elsewhere), victim);
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    PlayerPrefs::reset();
    ASSERT_TRUE(PlayerPrefs::open(folder_ / "real.sqlite").ok());
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 3);
    fs::remove_all(pattern);
}
