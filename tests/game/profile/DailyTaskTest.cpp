/*
 * Drives the daily word task through launches, letter pickups and day changes on a clock the tests
 * set. A test stores prefs as an earlier launch would have left them, calls launch() to build a
 * manager that reads them, then moves GameClock and runs frames so the manager notices the new
 * time. Results are read from the manager, the saved prefs, the player's coins and gems, and the
 * notifications caught by the hooks.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/ProgressionTest.h"

namespace {

// Day 26 cannot be a month, so a swap of day and month in the stored date text would show.
const DateTime kDay0(2026, 12, 26, 10, 0, 0);

struct DailyTaskTest : ProgressionTest {
    void SetUp() override {
        ProgressionTest::SetUp();
        // Both managers keep static state, so it is cleared before a test and again in TearDown.
        DailyTaskManager::Reset();
        PoolingManager::Reset();
        engine::Random::initState(42);
        engine::GameObject::create("PoolingManager")->addComponent<PoolingManager>();
        letter = engine::GameObject::create("Letter");
        letter->markAsAsset();
        GameClock::SetNow(kDay0);
        // The hooks capture this fixture and must not be called once it is gone. Title and text
        // are joined with a bar so that a test compares a single string.
        ProgressionHooks::SendNotification = [this](std::string_view title, std::string_view text) {
            notes.push_back(std::string(title) + "|" + std::string(text));
        };
        ProgressionHooks::SendLetterNotification = [this] { ++letterNotes; };
    }
    void TearDown() override {
        DailyTaskManager::Reset();
        PoolingManager::Reset();
        ProgressionTest::TearDown();
    }
    // A stored task as an earlier launch left it.
    static void store(const std::string& word, int letters, int day, const DateTime& start) {
        // Writes the four prefs that make up a saved task. Call it before launch(), which is where
        // a manager picks them up.
        engine::PlayerPrefs::setString("CurrentWord", word);
        engine::PlayerPrefs::setInt("NumLetters", letters);
        engine::PlayerPrefs::setInt("CurrentDay", day);
        engine::PlayerPrefs::setString("StartingDate", GameClock::CultureText(start));
    }
    DailyTaskManager* launch() {
        // Imitates a restart: the old manager goes at once and the static state is reset, but
        // PlayerPrefs stay, so the new manager starts from what was saved. Pointers to the
        // previous manager are dead after this.
        if (task) engine::GameObject::destroyImmediate(&task->gameObject());
        DailyTaskManager::Reset();
        task = engine::GameObject::create("DailyTask")->addComponent<DailyTaskManager>(letter);
        return task;
    }
    // Picks up every remaining letter of today's word the way a run does.
    void finishWord() {
        // The length is taken first because finishing the word can leave it empty until a later
        // frame; the loop checks for that as well as for the count.
        const int length = int(task->GetCurrentWord().size());
        ASSERT_GT(length, 0);
        while (task->GetNumLettersCollected() < length && !task->GetCurrentWord().empty()) {
            ASSERT_NE(task->SpawnLetter({0, 0, 10}), nullptr) << "letter " << task->GetNumLettersCollected();
            task->AwardLetter();
        }
    }
    // The next day at the same time, noticed by the running game's per-frame check.
    void nextDay() {
        // A whole day is far beyond the 10 s between checks, so one frame is enough for the change
        // to be noticed.
        GameClock::Advance(TimeSpan::FromDays(1));
        frames(1);
    }

    engine::GameObject* letter = nullptr;
    DailyTaskManager* task = nullptr;
    std::vector<std::string> notes;
    int letterNotes = 0;
};

TEST_F(DailyTaskTest, WordListTranscription) {
    ASSERT_EQ(DailyTaskManager::Words.size(), 120u);
    size_t letters = 0;
    // Sorts a copy, since the checks on the first, middle and last word depend on the list's own
    // order.
    std::vector<std::string_view> sorted(DailyTaskManager::Words.begin(), DailyTaskManager::Words.end());
    for (auto w : sorted) {
        letters += w.size();
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << w;
    }
    EXPECT_EQ(letters, 541u);
    EXPECT_EQ(DailyTaskManager::Words.front(), "wild");
    EXPECT_EQ(DailyTaskManager::Words[60], "trick");
    EXPECT_EQ(DailyTaskManager::Words.back(), "quenby");
    std::sort(sorted.begin(), sorted.end());
    // std::unique finds only neighbouring repeats, so this relies on the sort above; it returns
    // the end when there are none.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "a word is listed twice";
}

TEST_F(DailyTaskTest, FirstLaunchPicksAWordAndStartsTheStreakToday) {
    // Cleared first, so that finding it set after the launch shows that picking a word raised it.
    PlayerData::SetShowingNewDailyMissionTag(false);
    launch();
    EXPECT_FALSE(task->GetCurrentWord().empty());
    EXPECT_NE(std::find(DailyTaskManager::Words.begin(), DailyTaskManager::Words.end(), task->GetCurrentWord()),
              DailyTaskManager::Words.end());
    EXPECT_TRUE(DailyTaskManager::WordAvailable());
    EXPECT_TRUE(PlayerData::ShowingNewDailyMissionTag());
    EXPECT_EQ(task->GetDaysCompleted2(), 0);
    EXPECT_EQ(task->GetCurrentDayIntoStreak(), 0);
    EXPECT_EQ(engine::PlayerPrefs::getString("CurrentWord"), task->GetCurrentWord());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::getInt("NumLetters", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::getInt("CurrentDay", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::getString("StartingDate"), "26/12/2026 10:00:00");
}

TEST_F(DailyTaskTest, FourLetterWordPaysOnItsLastLetterAndStopsForTheDay) {
    store("ramp", 0, 0, kDay0);
    launch();
    ASSERT_EQ(task->GetCurrentWord(), "ramp");
    EXPECT_TRUE(task->LettersCollectedSinceLastCheck());  // true at creation
    // Reading the flag clears it, so a second call without a new letter gives false.
    EXPECT_FALSE(task->LettersCollectedSinceLastCheck());

    KTManagedGameObject* first = task->SpawnLetter({0, 0, 40});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(task->SpawnLetter({0, 0, 80}), nullptr) << "one letter at a time";
    ASSERT_TRUE(task->m_CurrentTexture);
    EXPECT_EQ(task->m_CurrentTexture->width(), 128);

    // The cell holding it is released: the next slot places it again.
    task->KillLetter();
    EXPECT_NE(task->SpawnLetter({0, 0, 120}), nullptr);

    const int coins = PlayerData::Coins();
    for (int i = 0; i < 3; ++i) {
        // The letter placed just above is still waiting, so the first pass awards that one;
        // another SpawnLetter here would return null.
        if (i > 0) {
            ASSERT_NE(task->SpawnLetter({0, 0, 40}), nullptr);
        }
        task->AwardLetter();
        EXPECT_TRUE(task->LettersCollectedSinceLastCheck());
    }
    EXPECT_EQ(letterNotes, 3);
    EXPECT_EQ(task->GetCurrentProgress(), "ram");
    ASSERT_NE(task->SpawnLetter({0, 0, 40}), nullptr);
    task->AwardLetter();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Daily Task Complete|200 coin reward!");
    EXPECT_EQ(PlayerData::Coins(), coins + 200);
    EXPECT_EQ(task->GetDaysCompleted2(), 1);
    EXPECT_FALSE(DailyTaskManager::WordAvailable());

    frames(3);  // the next frame picks tomorrow's word at once, letters stay off today
    EXPECT_FALSE(task->GetCurrentWord().empty());
    EXPECT_FALSE(DailyTaskManager::WordAvailable());
    EXPECT_EQ(task->SpawnLetter({0, 0, 40}), nullptr);
}

TEST_F(DailyTaskTest, FiveDayStreakPaysTheLadderThenStartsAgain) {
    launch();
    const int coins = PlayerData::Coins();
    const int gems = PlayerData::Gems();
    for (int day = 0; day < 5; ++day) {
        if (day > 0) nextDay();
        ASSERT_TRUE(DailyTaskManager::WordAvailable()) << "day " << day;
        EXPECT_EQ(task->GetCurrentDayIntoStreak(), day);
        finishWord();
        // GetDaysCompleted stops at 4 even after the fifth day, while GetDaysCompleted2 goes on to
        // 5, as checked below.
        EXPECT_EQ(task->GetDaysCompleted(), std::min(day + 1, 4));
    }
    // The first four days pay 3200 coins in all; the fifth pays 5 gems and no coins.
    EXPECT_EQ(PlayerData::Coins(), coins + 200 + 500 + 1000 + 1500);
    EXPECT_EQ(PlayerData::Gems(), gems + 5);
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[4], "Daily Task Complete|5 gem reward!");
    EXPECT_EQ(task->GetDaysCompleted2(), 5);

    // The sixth day begins a new streak with a new word.
    nextDay();
    EXPECT_EQ(task->GetDaysCompleted2(), 0);
    EXPECT_EQ(task->GetCurrentDayIntoStreak(), 0);
    EXPECT_TRUE(DailyTaskManager::WordAvailable());
    EXPECT_EQ(engine::PlayerPrefs::getString("StartingDate"), GameClock::CultureText(GameClock::Now()));
}

TEST_F(DailyTaskTest, MidnightWhileRunningBringsANewWord) {
    GameClock::SetNow(DateTime(2026, 12, 26, 23, 59, 50));
    launch();
    finishWord();
    frames(1);
    EXPECT_FALSE(DailyTaskManager::WordAvailable());
    GameClock::Advance(TimeSpan(0, 0, 5));  // 23:59:55, under the 10 s between checks
    frames(1);
    GameClock::Advance(TimeSpan(0, 0, 15));  // 00:00:10 the next day
    frames(1);
    EXPECT_TRUE(DailyTaskManager::WordAvailable());
    // Only 20 seconds have passed since the launch at 23:59:50, yet this is day 1: the streak
    // counts calendar days, not spans of 24 hours.
    EXPECT_EQ(task->GetCurrentDayIntoStreak(), 1);
    EXPECT_EQ(task->GetDaysCompleted2(), 1);
}

TEST_F(DailyTaskTest, StreakRestartsWhenADayWasMissedOrTheStartIsTooOld) {
    // currentDay is the number of days done and startDaysBack the age of the streak. One day done
    // in a streak begun two days ago means that yesterday was missed; -3 puts the start three days
    // ahead of the clock.
    struct Case {
        const char* name;
        int currentDay;
        double startDaysBack;
    };
    for (Case c : {Case{"skipped a day", 1, 2}, Case{"eleven days back", 3, 11}, Case{"a year back", 0, 365},
                   Case{"start in the future", 0, -3}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::deleteAll();
        store("grind", 2, c.currentDay, kDay0.AddDays(-c.startDaysBack));
        launch();
        EXPECT_EQ(task->GetDaysCompleted2(), 0);
        EXPECT_EQ(task->GetCurrentDayIntoStreak(), 0);
        EXPECT_EQ(task->GetNumLettersCollected(), 0);
        EXPECT_TRUE(DailyTaskManager::WordAvailable());
        EXPECT_EQ(engine::PlayerPrefs::getString("StartingDate"), GameClock::CultureText(kDay0));
    }
}

TEST_F(DailyTaskTest, NextDayLaunchKeepsTheStreakAndTheWord) {
    // One day done in a streak begun yesterday leaves no gap, so the word and its two letters
    // carry on today.
    store("grind", 2, 1, kDay0.AddDays(-1));
    launch();
    EXPECT_EQ(task->GetCurrentWord(), "grind");
    EXPECT_EQ(task->GetNumLettersCollected(), 2);
    EXPECT_EQ(task->GetCurrentDayIntoStreak(), 1);
    EXPECT_TRUE(DailyTaskManager::WordAvailable());

    // Finished today already: the word stays but no letters run.
    engine::PlayerPrefs::deleteAll();
    // Two days done since yesterday include today, so no letter may appear before tomorrow.
    store("grind", 0, 2, kDay0.AddDays(-1));
    launch();
    EXPECT_FALSE(DailyTaskManager::WordAvailable());
}

TEST_F(DailyTaskTest, SameDayAYearLaterIsANewDay) {
    launch();
    PlayerData::SetShowingNewDailyMissionTag(false);
    // A check that compared just day and month would see no change here, so the year has to count
    // too.
    task->TimeOfLastCheck = GameClock::Now().AddDays(-365);  // 26/12/2025: same day and month
    frames(1);
    EXPECT_TRUE(PlayerData::ShowingNewDailyMissionTag()) << "no new word was picked";
    EXPECT_EQ(task->TimeOfLastCheck, GameClock::Now());

    // Within the same day nothing changes.
    PlayerData::SetShowingNewDailyMissionTag(false);
    // An hour is well past the 10 s between checks, so the check does run and finds the same date.
    GameClock::Advance(TimeSpan(1, 0, 0));
    frames(1);
    EXPECT_FALSE(PlayerData::ShowingNewDailyMissionTag());
}

TEST_F(DailyTaskTest, StoredLetterCountOutsideTheWordIsClamped) {
    store("ramp", 9, 0, kDay0);
    launch();
    // 9 is cut to 3, one less than the length of "ramp", so a letter is left to collect and the
    // word can still be finished and paid.
    EXPECT_EQ(task->GetNumLettersCollected(), 3);
    EXPECT_EQ(task->GetCurrentProgress(), "ram");
    EXPECT_TRUE(log.contains("NumLetters"));
    ASSERT_NE(task->SpawnLetter({0, 0, 40}), nullptr);
    task->AwardLetter();
    EXPECT_EQ(notes.size(), 1u);  // the last letter finishes the word

    engine::PlayerPrefs::deleteAll();
    store("ramp", -4, 0, kDay0);
    launch();
    EXPECT_EQ(task->GetNumLettersCollected(), 0);
    EXPECT_EQ(task->GetCurrentProgress(), "");
}

TEST_F(DailyTaskTest, StoredStreakDayOutsideTheStreakIsClamped) {
    // A stored 50 is cut to 5. With the start 6 days back, 5 done is fewer than 6, so a day was
    // missed and the streak restarts at 0; with it 2 days back, the 5 stay and letters are off. A
    // stored -3 becomes 0.
    struct Case {
        int stored;
        double startDaysBack;
        int day;  // after the launch's streak check
        bool letters;
    };
    for (Case c : {Case{50, 6, 0, true},     // past the streak's end: a missed day restarts it
                   Case{50, 2, 5, false},    // the five days done: letters off until the streak ends
                   Case{-3, 0, 0, true}}) {  // below the first day
        SCOPED_TRACE(std::to_string(c.stored) + " stored, streak started " + std::to_string(c.startDaysBack) + " days back");
        engine::PlayerPrefs::deleteAll();
        // Cleared for each case, so the CurrentDay message found below belongs to this launch and
        // not to the one before.
        log.clear();
        store("grind", 0, c.stored, kDay0.AddDays(-c.startDaysBack));
        launch();
        EXPECT_EQ(task->GetDaysCompleted2(), c.day);
        EXPECT_EQ(DailyTaskManager::WordAvailable(), c.letters);
        EXPECT_TRUE(log.contains("CurrentDay"));
    }
}

TEST_F(DailyTaskTest, UnreadableStreakStartRestartsTheStreak) {
    store("ramp", 1, 2, kDay0);
    // Stored dates put the day first, so this text asks for month 31 and cannot be read; the two
    // days done are dropped and the streak starts today.
    engine::PlayerPrefs::setString("StartingDate", "12/31/2026 10:00:00");
    launch();
    EXPECT_TRUE(log.contains("StartingDate"));
    EXPECT_EQ(task->GetDaysCompleted2(), 0);
    EXPECT_EQ(engine::PlayerPrefs::getString("StartingDate"), GameClock::CultureText(kDay0));
}

TEST_F(DailyTaskTest, SeededPickRepeats) {
    engine::Random::initState(7);
    launch();
    const std::string first = task->GetCurrentWord();
    // Without this the second launch would keep the stored word and match the first whatever the
    // seed gave.
    engine::PlayerPrefs::deleteAll();
    engine::Random::initState(7);
    launch();
    EXPECT_EQ(task->GetCurrentWord(), first);
}

}  // namespace
