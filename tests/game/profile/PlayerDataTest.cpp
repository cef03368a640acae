/*
 * Checks how the profile's values travel between the PlayerData properties, their in-memory
 * caches, the preference store and the file on disk. Tests write through one layer and read
 * through another: editing PlayerPrefs directly imitates a changed store, Reset drops the caches,
 * and relaunch drops all memory and reopens the file. Only what was flushed survives a relaunch,
 * so the order of writers, SaveAll and relaunch decides the outcome. Two tests fork a child
 * process so that real process ends, one clean and one by a kill, come between writing and
 * reading.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/KTUtility.h"
#include "tests/game/profile/ProfileTest.h"

using engine::PlayerPrefs;
using K = PlayerDataKeys;

namespace {

class PlayerDataTest : public ProfileTest {};

// The same scramble serves two purposes: it makes the key under which a secure value's number is
// stored, and it encodes the check text kept under the plain key.
std::string scrambled(std::string_view text) { return KTUtility::ScrambleStringFlip(text); }

}  // namespace

TEST_F(PlayerDataTest, FreshProfileReadsEveryDefaultOfTheKeyTable) {
    // Reads through the table's own encodings, so a new key is covered as soon as it joins K::All.
    for (const ProfileKey& key : K::All) {
        EXPECT_EQ(PlayerData::ReadKey(key), key.defaultValue) << key.key;
    }
    // The properties agree with the table, caches included.
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::Helmet(), 6);
    EXPECT_FLOAT_EQ(PlayerData::Sensitivity(), 0.5f);
    EXPECT_FLOAT_EQ(PlayerData::Sound(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerData::Music(), 1.0f);
    EXPECT_TRUE(PlayerData::ShowingNewMissionTag());
    EXPECT_TRUE(PlayerData::ShowingNewDailyMissionTag());
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 0);
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 0);
    // Has to follow the reads above, as it shows that falling back to a default leaves the store
    // untouched.
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("Coins")) << "reading never writes";
}

TEST_F(PlayerDataTest, KeyTableHasNoDuplicateAndNoScrambledKeyEqualsAPlainOne) {
    std::set<std::string> stored;
    for (const ProfileKey& key : K::All) {
        EXPECT_TRUE(stored.insert(std::string(key.key)).second) << "duplicate key " << key.key;
    }
    // A secure value also occupies its scrambled key in the same store, where a clash would let
    // two values overwrite each other. This needs a second loop because the set must hold every
    // plain key first.
    for (const ProfileKey& key : K::All) {
        if (key.encoding != ProfileEncoding::SecureInt && key.encoding != ProfileEncoding::SecureBool) continue;
        EXPECT_FALSE(stored.contains(scrambled(key.key))) << key.key << " scrambles onto another key";
    }
}

// Each case edits the store behind the profile's back, then reads on the next launch.
TEST_F(PlayerDataTest, TamperedSecureIntReadsItsDefaultAndARewriteHealsIt) {
    const std::string valueKey = scrambled("GemValue");
    struct Case {
        const char* name;
        void (*edit)(const std::string& valueKey);
    };
    // Each edit breaks the pair of number and check text in another way: one half changed, one
    // half gone, or the number replaced by text. The value before the edit is 55, so neither 55
    // nor 9999 may be read back.
    const Case cases[] = {
        {"number edited", [](const std::string& k) { PlayerPrefs::setInt(k, 9999); }},
        {"text edited", [](const std::string&) { PlayerPrefs::setString("GemValue", scrambled("9999")); }},
        {"text deleted", [](const std::string&) { PlayerPrefs::deleteKey("GemValue"); }},
        {"number deleted", [](const std::string& k) { PlayerPrefs::deleteKey(k); }},
        {"number stored as text", [](const std::string& k) { PlayerPrefs::setString(k, "55"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty store and empty caches, so the previous case's healed 42
        // cannot carry over.
        PlayerPrefs::deleteAll();
        PlayerData::Reset();
        PlayerData::SetGems(55);
        ASSERT_TRUE(PlayerData::SaveAll().ok());
        c.edit(valueKey);
        // The edit must be saved too, because relaunch reads the file and would otherwise find the
        // intact pair.
        ASSERT_TRUE(PlayerData::SaveAll().ok());
        relaunch();
        // Three defaults are in play: Gems falls back to the table's 10, the plain reader to 0,
        // and a caller may pass its own, here -3.
        EXPECT_EQ(PlayerData::Gems(), 10);
        EXPECT_EQ(PlayerData::GetIntSecure("GemValue"), 0) << "the plain reader's default is 0";
        EXPECT_EQ(PlayerData::GetIntSecure("GemValue", -3), -3);

        // Writing renews both halves, so the pair agrees again.
        PlayerData::SetGems(42);
        ASSERT_TRUE(PlayerData::SaveAll().ok());
        relaunch();
        EXPECT_EQ(PlayerData::Gems(), 42) << "not healed";
    }
}

TEST_F(PlayerDataTest, SecureIntRoundTripsEveryValueRange) {
    // Covers both signs, the step from one digit to two, and the ends of the int range, where the
    // text form is longest. The default 77 is not in the list, so a failed read cannot pass for a
    // good one.
    for (int v : {0, 1, -1, -5, 9, 10, 12345, -98765, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        PlayerData::SetIntSecure("CurrentRank", v);
        EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank", 77), v) << v;
    }
    ASSERT_TRUE(PlayerData::SaveAll().ok());
    relaunch();
    // The loop wrote the same key each time, so the file holds its last value, the minimum.
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank", 77), std::numeric_limits<int>::min());
}

TEST_F(PlayerDataTest, SecureBoolReadsOneAsTrueAndAnythingElseFalse) {
    EXPECT_TRUE(PlayerData::GetBoolSecure("SoundMuted", true)) << "absent reads the default";
    // The default of true applies only to an absent key. Once something is stored, a value other
    // than 1 reads false, even with that default.
    for (int stored : {0, 2, -1}) {
        PlayerPrefs::setInt(scrambled("SoundMuted"), stored);
        EXPECT_FALSE(PlayerData::GetBoolSecure("SoundMuted", true)) << stored;
    }
    PlayerData::SetBoolSecure("SoundMuted", true);
    EXPECT_TRUE(PlayerData::GetBoolSecure("SoundMuted"));
    EXPECT_EQ(PlayerPrefs::getInt(scrambled("SoundMuted")), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("SoundMuted")) << "a secure bool keeps no check copy";
}

// Coins compare with the balance held before the write; the stored balance counts even when
// nothing has read it yet this launch (else a first write would compare with 0).
TEST_F(PlayerDataTest, CoinWriterReportsSpendsToMissions) {
    struct Case {
        int stored, written;
        bool readFirst;
        float spent;
    };
    // A spend is the old balance minus the new one, and never negative: 500 to 300 reports 200,
    // while 8000 to 9001 or an unchanged 9500 reports 0. The unread rows matter most: taking the
    // old balance as 0 would turn 500 to 300 into a gain and report nothing.
    const Case cases[] = {
        {500, 300, true, 200}, {8000, 9001, true, 0},     {8000, 9000, true, 0},
        {9500, 9500, true, 0}, {500, 300, false, 200},    {12000, 11000, false, 1000},
        {0, 50, false, 0},     {300, 0, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.written) + (c.readFirst ? "" : " unread"));
        PlayerPrefs::deleteAll();
        PlayerData::Reset();
        MissionSet::Reset();
        // Must come before the coins are written, since SetCoins reports to whichever set is
        // current. The reference stays on that set's own mission, so its progress can be read
        // afterwards.
        Mission& spend = useSetWith(Mission::Type::SpendCoins);
        // Goes around SetCoins, so the store holds the balance while the cache stays empty.
        PlayerPrefs::setInt("Coins", c.stored);
        if (c.readFirst) {
            ASSERT_EQ(PlayerData::Coins(), c.stored);
        }
        PlayerData::SetCoins(c.written);
        EXPECT_FLOAT_EQ(spend.Progress(), c.spent);
        EXPECT_EQ(PlayerData::Coins(), c.written);
        EXPECT_EQ(PlayerPrefs::getInt("Coins"), c.written);
    }
}

TEST_F(PlayerDataTest, CurrencyUpdatedIsRaisedAfterEveryCoinAndGemWrite) {
    int a = 0, b = 0;
    int coinsSeen = -1;
    const auto idA = PlayerData::AddCurrencyUpdated([&] {
        ++a;
        coinsSeen = PlayerData::Coins();
    });
    PlayerData::AddCurrencyUpdated([&] { ++b; });
    PlayerData::SetCoins(120);
    EXPECT_EQ(coinsSeen, 120) << "raised after the balance changed";
    PlayerData::SetGems(3);
    PlayerData::SetCoins(120);  // an unchanged balance is still a write
    // Two coin writes and one gem write make three calls.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);

    PlayerData::RemoveCurrencyUpdated(idA);
    PlayerData::SetGems(4);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4) << "removing one listener keeps the others";

    PlayerData::Sound();  // other writers and readers raise nothing
    PlayerData::SetHelmet(2);
    EXPECT_EQ(b, 4);
}

TEST_F(PlayerDataTest, AListenerMayUnsubscribeItselfWhileBeingTold) {
    int calls = 0, other = 0;
    // The id is known only after AddCurrencyUpdated returns, so the lambda captures the variable
    // by reference and reads it when it is called.
    PlayerData::CallbackId self = 0;
    self = PlayerData::AddCurrencyUpdated([&] {
        ++calls;
        PlayerData::RemoveCurrencyUpdated(self);
    });
    PlayerData::AddCurrencyUpdated([&] { ++other; });
    PlayerData::SetGems(11);
    PlayerData::SetGems(12);
    EXPECT_EQ(calls, 1);
    // The second listener hears both writes, so a removal during the first round neither skips it
    // nor cuts the round short.
    EXPECT_EQ(other, 2);
}

TEST_F(PlayerDataTest, CachedValuesAreReadOnceAndKeptInStepByTheirWriters) {
    PlayerPrefs::setInt("Coins", 70);
    PlayerPrefs::setInt("CharacterSelected", 3);
    // The generic writer changes only the store; the property's cache is filled by the first
    // CompletedTutorial call below.
    PlayerData::SetBoolSecure("CompTut", true);
    EXPECT_EQ(PlayerData::Coins(), 70);
    EXPECT_EQ(PlayerData::CharacterSelected(), 3);
    EXPECT_TRUE(PlayerData::CompletedTutorial());

    // The store is not asked again...
    PlayerPrefs::setInt("Coins", 1);
    PlayerPrefs::setInt("CharacterSelected", 1);
    PlayerData::SetBoolSecure("CompTut", false);
    EXPECT_EQ(PlayerData::Coins(), 70);
    EXPECT_EQ(PlayerData::CharacterSelected(), 3);
    EXPECT_TRUE(PlayerData::CompletedTutorial());

    // ...and the writers keep cache and store together.
    PlayerData::SetCharacterSelected(5);
    PlayerData::SetBikeSelected(2);
    PlayerData::SetCompletedTutorial(false);
    EXPECT_EQ(PlayerData::CharacterSelected(), 5);
    EXPECT_EQ(PlayerPrefs::getInt("CharacterSelected"), 5);
    EXPECT_EQ(PlayerData::BikeSelected(), 2);
    EXPECT_FALSE(PlayerData::CompletedTutorial());

    // Reset forgets every cache: the next read goes to the store.
    PlayerData::Reset();
    EXPECT_EQ(PlayerData::Coins(), 1);
    EXPECT_EQ(PlayerData::CharacterSelected(), 5);
}

TEST_F(PlayerDataTest, DistinctUseCountersRiseOncePerKindForTheProfilesLife) {
    // Only the first true for a kind raises the counter; a repeat or a later false leaves it at 1,
    // and HelmetUsed stays true after the false.
    PlayerData::SetHelmetUsed(true);
    PlayerData::SetHelmetUsed(true);
    PlayerData::SetHelmetUsed(false);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 1);
    PlayerData::SetPickedUpMagnet(true);
    PlayerData::SetPickedUpMagnet(true);
    PlayerData::SetPickedUpJetpack(true);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 2);
    EXPECT_EQ(PlayerData::LocalNumDiffPowerupsUsed(), 2);
    EXPECT_TRUE(PlayerData::HelmetUsed());
    ASSERT_TRUE(PlayerData::SaveAll().ok());

    relaunch();
    EXPECT_TRUE(PlayerData::LocalHelmet()) << "the launch copy starts from the stored flag";
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 1);
    // These kinds were already counted before the relaunch, so the totals hold. The death rocket
    // is new and brings the consumables to 2.
    PlayerData::SetHelmetUsed(true);
    PlayerData::SetPickedUpMagnet(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 2);
    PlayerData::SetDeathRocketUsed(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 2);
}

TEST_F(PlayerDataTest, BestScoreIsStoredTruncatedAndClampedIntoTheIntRange) {
    // The fraction is dropped toward zero, so -7.8 becomes -7 and not -8. Values beyond int,
    // infinity included, need clamping first because C++ leaves their conversion undefined; NaN
    // has no nearest end and is stored as 0.
    const struct {
        float written;
        int stored;
    } cases[] = {
        {1234.9f, 1234},
        {-7.8f, -7},
        {0.4f, 0},
        {3e12f, std::numeric_limits<int>::max()},
        {-3e12f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) {
        PlayerData::SetBestScore(c.written);
        EXPECT_EQ(PlayerPrefs::getInt("BestScore"), c.stored) << c.written;
        // Both sides are floats here: the maximum int is not exact in a float, so it compares as
        // 2147483648.
        EXPECT_EQ(PlayerData::BestScore(), static_cast<float>(c.stored));
    }
}

// What a wrapped counter of an older build left: spending it would report a huge gain.
TEST_F(PlayerDataTest, AStoredNegativeBalanceReadsAsNothing) {
    PlayerPrefs::setInt("Coins", -2147483000);
    // This pair is intact, so the check accepts it and the result is 0 for a negative balance, not
    // the default of 10 for a broken pair.
    PlayerData::SetIntSecure("GemValue", -5);
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::Gems(), 0);
    // Counts up from 0 to 25; adding to the raw stored number would leave the balance deeply
    // negative.
    PlayerData::SetCoins(PlayerData::Coins() + 25);
    PlayerData::SetGems(PlayerData::Gems() + 2);
    EXPECT_EQ(PlayerData::Coins(), 25);
    EXPECT_EQ(PlayerData::Gems(), 2);
}

TEST_F(PlayerDataTest, MonthlyPopupKeyFollowsTheApplicationVersion) {
    PlayerData::SetShownMonthlyPopup(1);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 1);
    const std::string key = PlayerData::MonthlyPopupKey();
    // A search limited to position 0 is a prefix test; the size check below shows that something
    // follows the prefix.
    EXPECT_EQ(key.rfind("MonthlyPopup", 0), 0u);
    EXPECT_GT(key.size(), std::string("MonthlyPopup").size());
    // What an older version wrote does not count for this one.
    PlayerPrefs::deleteKey(key);
    PlayerPrefs::setInt("MonthlyPopup0.0.1", 1);
    EXPECT_EQ(PlayerData::ShownMonthlyPopup(), 0);
}

TEST_F(PlayerDataTest, FlushingWritersReachTheDiskAtOnce) {
    PlayerData::SetCoins(999);  // not a flushing writer: goes out with the next flush
    PlayerData::SetNumTimesPlayed(4);
    PlayerData::SetPlayedBefore(true);
    PlayerData::SetCoinDoubler(1);
    PlayerData::SetShowingNewMissionTag(false);
    PlayerData::SetRevived(true);  // not a flushing writer either, and nothing flushes after it
    // No SaveAll comes first, so whatever is found now was put on disk by the setters themselves.
    // Coins went out with a later setter's flush, while Revived was written after the last one and
    // is lost.
    relaunch();
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 4);
    EXPECT_TRUE(PlayerData::PlayedBefore());
    EXPECT_EQ(PlayerData::CoinDoubler(), 1);
    EXPECT_FALSE(PlayerData::ShowingNewMissionTag());
    EXPECT_EQ(PlayerData::Coins(), 999);
    EXPECT_FALSE(PlayerData::Revived());
}

// The whole profile, written by one process, is read back by the next one.
TEST_F(PlayerDataTest, ProfileSurvivesARestart) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, because a failed expectation there would not reach
    // the parent's results. It leaves by _exit to skip the fixture's TearDown, which would delete
    // the folder the parent still reads. The alarm ends a hung child, so that waitpid returns.
    if (child == 0) {
        alarm(20);
        PlayerData::SetCoins(4321);
        PlayerData::SetGems(5);
        PlayerData::SetSound(0.25f);
        PlayerData::SetBestScore(777.7f);
        PlayerData::SetMagnet(3);
        PlayerData::SetHelmet(9);
        PlayerData::SetCharacterSelected(2);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetAskedToRate(true);
        PlayerData::SetIntSecure("CurrentRank", 12);
        _exit(PlayerData::SaveAll().ok() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The parent's memory knows nothing of the child's writes, so it must drop its state and open
    // the file again.
    relaunch();
    EXPECT_EQ(PlayerData::Coins(), 4321);
    EXPECT_EQ(PlayerData::Gems(), 5);
    EXPECT_FLOAT_EQ(PlayerData::Sound(), 0.25f);
    // 777.7 was written; the best score is stored as a whole number.
    EXPECT_EQ(PlayerData::BestScore(), 777.0f);
    EXPECT_EQ(PlayerData::Magnet(), 3);
    EXPECT_EQ(PlayerData::Helmet(), 9);
    EXPECT_EQ(PlayerData::CharacterSelected(), 2);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
    EXPECT_TRUE(PlayerData::AskedToRate());
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), 12);
}

// A process killed after the first of a tamper-checked value's two writes must not leave a
// half-written pair on disk, which would read as the default (10 gems) after the restart.
TEST_F(PlayerDataTest, KillBetweenTheTwoWritesOfASecureValueKeepsTheSavedValue) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        PlayerData::SetGems(50);
        if (!PlayerData::SaveAll().ok()) _exit(1);
        // Changes only the number, leaving the check text at 50, and is not flushed before the
        // kill.
        PlayerPrefs::setInt(scrambled("GemValue"), 77);  // the first half of SetGems(77)
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An ordinary exit means that the save failed (1) or that the kill did not end the process
    // (2), so neither may go on to the read below.
    ASSERT_TRUE(WIFSIGNALED(status));

    relaunch();
    // 50 means the last saved pair is whole; 10 would mean the halves on disk disagree.
    EXPECT_EQ(PlayerData::Gems(), 50);
}

TEST_F(PlayerDataTest, FailedSaveIsLoggedAndReported) {
    // A folder where the file should be: the store can't write it.
    relaunch();
    // Done after the relaunch has opened the store at this path, so that opening succeeds and the
    // later save is what fails.
    std::filesystem::remove(file_);
    std::filesystem::create_directory(file_);
    PlayerData::SetCoins(5);
    EXPECT_FALSE(PlayerData::SaveAll().ok());
    EXPECT_TRUE(log_.contains("PlayerData: SaveAll failed"));
}

// Levels index the ladders: an edited level must never read past them.
TEST_F(PlayerDataTest, UpgradeLevelsOutsideTheLadderReadClampedAndLogged) {
    // Levels run from 0 to 7: 8 and 5000 read as 7, -1 reads as 0, and the ends themselves pass
    // unchanged.
    const struct {
        int stored, read;
    } cases[] = {{0, 0}, {7, 7}, {8, 7}, {5000, 7}, {-1, 0}};
    for (const auto& c : cases) {
        // Cleared for each case so that a message from an earlier one cannot satisfy the search.
        // The profile needs no Reset between cases, as these readers follow the store each time.
        log_.clear();
        PlayerPrefs::setInt("Magnet", c.stored);
        PlayerPrefs::setInt("GliderLevel", c.stored);
        PlayerPrefs::setInt("DoubleJump", c.stored);
        PlayerPrefs::setInt("ScoreDoubler", c.stored);
        EXPECT_EQ(PlayerData::Magnet(), c.read) << c.stored;
        EXPECT_EQ(PlayerData::Glider(), c.read) << c.stored;
        EXPECT_EQ(PlayerData::DoubleJump(), c.read) << c.stored;
        EXPECT_EQ(PlayerData::ScoreDoubler(), c.read) << c.stored;
        // Compares two booleans, so it also demands silence for levels in range: 8 read as 7 must
        // be logged, 7 read as 7 must not.
        EXPECT_EQ(log_.contains("stored level GliderLevel = " + std::to_string(c.stored)), c.stored != c.read);
    }
}
