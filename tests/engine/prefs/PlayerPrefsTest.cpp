/*
 * Checks that a key-value store keeps its values through saving, reopening, file damage, failed
 * saves and a process killed in the middle of a save. Changes live in memory until save() writes
 * them; reopen() drops that memory and opens the file again, so whatever is read afterwards came
 * from disk. The fixture hands over an empty folder and a closed store, and tests that set values
 * before any open() rely on the store finding its default file there by itself. The last test
 * forks a child that saves in a loop, kills it and inspects the file from the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/prefs/PrefsFolderFixture.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A missing file gives an empty string, because a stream that failed to open yields no characters.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes have left its buffer before the store next opens the
// file.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The string value save number `generation` writes under key k.
std::string generationText(int generation, int k) {
    // Generation 12 with k 53 gives "g12...", as 53 % 50 adds three dots. Text lengths therefore
    // differ between neighbouring keys. k must not be negative, or the cast would ask for a huge
    // count.
    std::string text = std::to_string(generation);
    text.insert(0, 1, 'g');
    text.append(static_cast<size_t>(k % 50), '.');
    return text;
}

// rfind with position 0 can match only at the start of the name, so this is a prefix test.
// Directory order is unspecified: callers may count the result, but may index it only when it
// holds one path.
std::vector<fs::path> damagedCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0) out.push_back(entry.path());
    return out;
}

class PlayerPrefsTest : public PrefsFolderFixture {
protected:
    PlayerPrefsTest() : PrefsFolderFixture("prefs-test") {}
    // What a fresh start of the game would read.
    void reopen() {
        // reset() comes first so that unsaved changes are gone. A failed ASSERT here leaves only
        // this helper; the calling test carries on.
        PlayerPrefs::reset();
        ASSERT_TRUE(PlayerPrefs::open(file_).ok());
    }
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenedStore) {
    PlayerPrefs::setInt("Coins", 1200);
    PlayerPrefs::setInt("Negative", -7);
    PlayerPrefs::setFloat("Volume", 0.35f);
    // The explicit length 10 carries the text past its embedded zero byte: 6 ASCII characters, 2
    // bytes of UTF-8, the zero and the x. Without it the string would end at the zero.
    PlayerPrefs::setString("Name", std::string("Rider \xc3\xa9\0x", 10));
    PlayerPrefs::setString("Empty", "");
    PlayerPrefs::setInt("Overwritten", 1);
    PlayerPrefs::setInt("Overwritten", 2);
    PlayerPrefs::setString("TypeChanged", "text");
    PlayerPrefs::setFloat("TypeChanged", 2.5f);
    PlayerPrefs::setInt("Deleted", 5);
    PlayerPrefs::deleteKey("Deleted");
    ASSERT_TRUE(PlayerPrefs::save().ok());
    ASSERT_TRUE(fs::exists(file_)) << "the default file lives in the data folder";

    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 1200);
    EXPECT_EQ(PlayerPrefs::getInt("Negative"), -7);
    // Compared exactly, not with a tolerance: the float must come back as the same value.
    EXPECT_EQ(PlayerPrefs::getFloat("Volume"), 0.35f);
    EXPECT_EQ(PlayerPrefs::getString("Name"), std::string("Rider \xc3\xa9\0x", 10));
    EXPECT_TRUE(PlayerPrefs::hasKey("Empty"));
    // A stored empty string is a value, so it must win over the default passed in.
    EXPECT_EQ(PlayerPrefs::getString("Empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::getInt("Overwritten"), 2);
    EXPECT_EQ(PlayerPrefs::getFloat("TypeChanged"), 2.5f);
    EXPECT_FALSE(PlayerPrefs::hasKey("Deleted"));
    EXPECT_EQ(PlayerPrefs::getInt("Deleted", 42), 42);

    // A delete reaches the file only with the next save, and then sticks.
    PlayerPrefs::deleteKey("Coins");
    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 1200);
    // The unsaved delete was lost in the reopen and the key is back, so it has to be deleted again
    // before the save.
    PlayerPrefs::deleteKey("Coins");
    ASSERT_TRUE(PlayerPrefs::save().ok());
    reopen();
    EXPECT_FALSE(PlayerPrefs::hasKey("Coins"));

    PlayerPrefs::deleteAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("Volume"));
    ASSERT_TRUE(PlayerPrefs::save().ok());
    reopen();
    EXPECT_FALSE(PlayerPrefs::hasKey("Volume"));
    EXPECT_FALSE(PlayerPrefs::hasKey("Name"));
}

TEST_F(PlayerPrefsTest, FirstSaveWithoutReadingKeepsWhatIsOnDisk) {
    PlayerPrefs::setInt("Coins", 10);
    ASSERT_TRUE(PlayerPrefs::save().ok());
    // A new process that saves before reading anything must not wipe the old values.
    PlayerPrefs::reset();
    // The store was only reset, not reopened, so this write is the first thing it sees. Calling
    // reopen() instead would open the file beforehand and miss the case.
    PlayerPrefs::setInt("Gems", 3);
    ASSERT_TRUE(PlayerPrefs::save().ok());
    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 10);
    EXPECT_EQ(PlayerPrefs::getInt("Gems"), 3);
}

// Types are not converted: the int 3 is not read as 3.0, nor the string "7" as 7. Each default
// differs from the stored value, so a conversion would show. A key read with the wrong type still
// exists.
TEST_F(PlayerPrefsTest, WrongTypeReadsTheDefault) {
    PlayerPrefs::setInt("I", 3);
    PlayerPrefs::setFloat("F", 1.5f);
    PlayerPrefs::setString("S", "7");
    ASSERT_TRUE(PlayerPrefs::save().ok());
    reopen();
    EXPECT_EQ(PlayerPrefs::getFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::getString("I", "d"), "d");
    EXPECT_EQ(PlayerPrefs::getInt("F", -1), -1);
    EXPECT_EQ(PlayerPrefs::getString("F", "d"), "d");
    EXPECT_EQ(PlayerPrefs::getInt("S", -1), -1);
    EXPECT_EQ(PlayerPrefs::getFloat("S", -1.0f), -1.0f);
    EXPECT_TRUE(PlayerPrefs::hasKey("S"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    const std::string garbage = "this is not a database \x01\x02\x03 and never was" + std::string(3000, 'x');
    writeBytes(file_, garbage);
    writeBytes(fs::path(file_.string() + "-journal"), "stale journal");

    reopen();
    EXPECT_FALSE(PlayerPrefs::hasKey("Coins"));
    EXPECT_EQ(PlayerPrefs::getInt("Coins", 5), 5);
    // Kept for the end of the test, where copies[0] must still name the first copy.
    auto copies = damagedCopies(folder_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), garbage);
    EXPECT_FALSE(fs::exists(file_.string() + "-journal")) << "a stale journal would be played into the next file";
    EXPECT_TRUE(log_.contains(file_.string())) << "the log must name the damaged file";
    EXPECT_TRUE(log_.contains(copies[0].string())) << "the log must say where the copy is";

    PlayerPrefs::setInt("Coins", 99);
    ASSERT_TRUE(PlayerPrefs::save().ok());
    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 99);

    // Damaged again within the same second: a second copy, the first one untouched.
    writeBytes(file_, "more garbage, also not a database, padded" + std::string(1000, 'y'));
    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("Coins", -1), -1);
    ASSERT_EQ(damagedCopies(folder_).size(), 2u);
    // If the second copy had taken the first one's name, this path would now hold the other
    // garbage.
    EXPECT_EQ(readBytes(copies[0]), garbage);
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedNeverSuccess) {
    // A regular file where the folder should be: no permission trick, so it holds as root.
    writeBytes(folder_ / "blocker", "x");
    PlayerPrefs::reset();
    // open() succeeds even though no file can ever exist at this path; the failure has to surface
    // in save().
    ASSERT_TRUE(PlayerPrefs::open(folder_ / "blocker" / "prefs.sqlite").ok());
    PlayerPrefs::setInt("Coins", 1);
    Status saved = PlayerPrefs::save();
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find((folder_ / "blocker").string()), std::string::npos) << saved.error();
    EXPECT_TRUE(log_.contains("cannot save")) << "a failed save is logged";
    EXPECT_EQ(PlayerPrefs::getInt("Coins"), 1) << "the values stay in memory for another try";
}

// A save killed at any moment leaves one complete save on disk, never a blend of two.
// The child writes every value of save number G as a function of G, so a blend shows.
TEST_F(PlayerPrefsTest, SaveKilledMidwayLeavesOneWholeSave) {
    // Must stay below 1000, so that generation * 1000 + k differs for each pair: generation 7 with
    // k 42 gives 7042, which no other generation writes.
    constexpr int kKeys = 600;
    std::mt19937 rng(20261226);
    int lastGeneration = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The child ends only through _exit or a signal. Returning from the test body would run
        // the fixture's TearDown in the child and delete the folder the parent still needs.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            alarm(20);  // never outlive a parent that failed to kill us
            // The child inherits the parent's store state, so it starts from a closed store and
            // reads the last generation from disk.
            PlayerPrefs::reset();
            if (!PlayerPrefs::open(file_).ok()) _exit(3);
            int generation = PlayerPrefs::getInt("generation");
            for (;;) {
                ++generation;
                PlayerPrefs::setInt("generation", generation);
                for (int k = 0; k < kKeys; ++k) {
                    std::string n = std::to_string(k);
                    PlayerPrefs::setInt("i" + n, generation * 1000 + k);
                    PlayerPrefs::setFloat("f" + n, generation + 0.25f);
                    PlayerPrefs::setString("s" + n, generationText(generation, k));
                }
                // Keys that come and go between saves, so a blend could also show as a
                // wrong set of keys.
                if (generation % 2) PlayerPrefs::setInt("odd", generation);
                else PlayerPrefs::deleteKey("odd");
                if (!PlayerPrefs::save().ok()) _exit(4);
                // Sent only after save() has returned, so one byte read by the parent means one
                // complete save.
                char saved = 1;
                if (write(pipeFds[1], &saved, 1) != 1) _exit(5);
            }
        }
        // While the parent held its own write end, read() would wait forever on a child that died
        // early; with it closed, read() returns 0 and the assertion fails.
        close(pipeFds[1]);
        char saved = 0;
        ASSERT_EQ(read(pipeFds[0], &saved, 1), 1) << "the child never completed a save";
        // Most saves take a few milliseconds; a spread of delays lands kills inside them.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child's end guarantees that it no longer writes when the parent reopens
        // the file.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // A normal exit means the child gave up by itself: 3 for open, 4 for save, 5 for the pipe.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        reopen();
        EXPECT_TRUE(damagedCopies(folder_).empty()) << "a killed save must not look damaged";
        const int g = PlayerPrefs::getInt("generation");
        // The child counts on from the generation on disk and finished at least one save, so the
        // number must have grown.
        ASSERT_GT(g, lastGeneration) << "a completed save was lost";
        lastGeneration = g;
        EXPECT_EQ(PlayerPrefs::hasKey("odd"), g % 2 == 1);
        int mismatches = 0;
        for (int k = 0; k < kKeys; ++k) {
            std::string n = std::to_string(k);
            // For generation 7 and k 53 the three values are 7053, 7.25 and "g7...". Mismatches
            // are counted, so a blend gives one failure instead of hundreds.
            if (PlayerPrefs::getInt("i" + n, -1) != g * 1000 + k ||
                PlayerPrefs::getFloat("f" + n, -1) != g + 0.25f ||
                PlayerPrefs::getString("s" + n) != generationText(g, k))
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << "values from more than one save after generation " << g;
    }
}
