// The daily word and missions screens in the game scene the runner builds, on a fixed clock.
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/ui/Image.h"
#include "game/profile/DailyTaskManager.h"
#include "game/screens/MenuDailyTask.h"
#include "game/profile/MissionSet.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MissionUI.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {

const std::string kHidden = "<color=#00000000>";

class MenuDailyTaskTest : public StoreScreenTest {
protected:
    // The main menu up with today's word set to `word`, `collected` letters of it taken.
    DailyTaskManager& LoadWithWord(const std::string& word, int collected) {
        LoadMenus();
        DailyTaskManager& task = *DailyTaskManager::Manager;
        task.m_CurrentWord = word;
        task.m_WordLetterIndex = collected;
        task.TimeOfLastCheck = GameClock::Now();  // today's word, checked just now
        DailyTaskManager::SpawningLetters = true;
        return task;
    }
    MenuDailyTask* Open() {
        menus().DisplayDailyTaskMenu();
        Wait(IMenu::TweenPositionTime);
        return menus().dailyTaskMenu;
    }
    static std::string Countdown(const MenuDailyTask* screen) {
        return TextAt(screen, "WordPanel/Word/TimeLeft") + " / " + TextAt(screen, "WordPanel/DayComplete/TimeLeftLarge");
    }
};

}  // namespace

TEST_F(MenuDailyTaskTest, TheFrontLabelShowsOnlyTheCollectedLettersOverTheWholeWord) {
    DailyTaskManager& task = LoadWithWord("spoke", 2);
    MenuDailyTask* screen = Open();
    ASSERT_EQ(Top(), screen);
    EXPECT_TRUE(Showing(screen, "WordPanel/Word"));
    EXPECT_FALSE(Showing(screen, "WordPanel/DayComplete"));
    EXPECT_EQ(TextAt(screen, "WordPanel/Word/Back"), "SPOKE");
    EXPECT_EQ(TextAt(screen, "WordPanel/Word/Front"), "SP" + kHidden + "OKE");
    EXPECT_FALSE(PlayerData::ShowingNewDailyMissionTag()) << "the new-word badge goes once the word was seen";

    // A count the word cannot hold (an edited save) still puts the tag inside the text.
    const struct {
        int collected;
        std::string front;
    } cases[] = {{0, kHidden + "SPOKE"}, {5, "SPOKE" + kHidden}, {-3, kHidden + "SPOKE"}, {9, "SPOKE" + kHidden}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collected);
        task.m_WordLetterIndex = c.collected;
        screen->Show();
        EXPECT_EQ(TextAt(screen, "WordPanel/Word/Front"), c.front);
        EXPECT_EQ(TextAt(screen, "WordPanel/Word/Back"), "SPOKE");
    }
}

TEST_F(MenuDailyTaskTest, DayPanelsTickTheFinishedDaysAndMarkToday) {
    DailyTaskManager& task = LoadWithWord("spoke", 0);
    task.CurrentDay = 2;
    DailyTaskManager::SpawningLetters = false;
    MenuDailyTask* screen = Open();
    EXPECT_TRUE(Showing(screen, "WordPanel/DayComplete"));
    EXPECT_FALSE(Showing(screen, "WordPanel/Word"));
    for (int day = 0; day < MenuDailyTask::DayPanels; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Showing(screen, "Reward/Days/Day" + std::to_string(day) + "/Tick"), day < 2);
        auto* back = ScreenDriver::Control(screen, "Reward/Days/Day" + std::to_string(day))->getComponent<engine::ui::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->color().g > 0.8f, day == 2) << "today's panel alone is green";
    }
}

// The countdown reads the calendar every second: over midnight it starts the next day's,
// and a clock set back an hour by hand reads the wall clock's time to midnight.
TEST_F(MenuDailyTaskTest, CountdownToMidnightFollowsTheCalendar) {
    LoadWithWord("spoke", 1);
    MenuDailyTask* screen = Open();
    const struct {
        DateTime now;
        const char* shown;
    } steps[] = {
        {DateTime(2026, 12, 29, 23, 59, 58), "00:00:02"},
        {DateTime(2026, 12, 30, 0, 0, 1), "23:59:59"},
        {DateTime(2026, 10, 25, 1, 59, 59), "22:00:01"},
        {DateTime(2026, 10, 25, 1, 0, 3), "22:59:57"},  // the clock set back an hour
        {DateTime(2026, 10, 25, 12, 30, 9), "11:29:51"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.shown);
        GameClock::SetNow(s.now);
        ScreenDriver::Frames(2);
        EXPECT_EQ(Countdown(screen), std::string(s.shown) + " / " + s.shown);
    }
    // Midnight itself is a whole day to go, not none.
    GameClock::SetNow(DateTime(2026, 12, 31, 0, 0, 0));
    ScreenDriver::Frames(2);
    EXPECT_EQ(TextAt(screen, "WordPanel/Word/TimeLeft"), "24:00:00");
}

namespace {

// The process's time zone for one test: UK time, summer time from the last Sunday of March
// at 01:00 to the last Sunday of October at 02:00 (a rule, so no zone files are needed).
class UkTime {
public:
    UkTime() {
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
        tzset();
    }
    ~UkTime() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

}  // namespace

// A day whose clocks go back is 25 hours long: the countdown starts at 25 hours and runs down
// evenly through the change; one whose clocks go forward starts at 23. Read by the screen from
// the clock as the machine's zone gives it.
TEST_F(MenuDailyTaskTest, CountdownToMidnightRunsEvenlyThroughAChangeOfClocks) {
    const UkTime zone;
    GameClock::SetInstant(DateTime(2026, 10, 24, 23, 0, 0));  // 00:00 on Sunday, summer time
    LoadWithWord("spoke", 1);
    MenuDailyTask* screen = Open();
    const struct {
        DateTime utc;
        const char* shown;
    } steps[] = {
        {DateTime(2026, 10, 24, 23, 0, 1), "24:59:59"},   // 00:00:01 summer time
        {DateTime(2026, 10, 25, 0, 59, 59), "23:00:01"},  // 01:59:59 summer time
        {DateTime(2026, 10, 25, 1, 0, 3), "22:59:57"},    // 01:00:03 again, winter time
        {DateTime(2026, 10, 25, 23, 59, 58), "00:00:02"},
        {DateTime(2026, 10, 26, 0, 0, 1), "23:59:59"},    // Monday, an ordinary day
        {DateTime(2026, 3, 29, 0, 30, 0), "22:30:00"},    // 00:30 before the clocks go forward
        {DateTime(2026, 3, 29, 1, 30, 7), "21:29:53"},    // 02:30:07 summer time
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.shown);
        GameClock::SetInstant(s.utc);
        ScreenDriver::Frames(2);
        EXPECT_EQ(Countdown(screen), std::string(s.shown) + " / " + s.shown);
    }
}

TEST_F(MenuDailyTaskTest, MissionsButtonSwapsTheScreenAfterItsSlideAndBackPops) {
    LoadWithWord("spoke", 1);
    MenuDailyTask* screen = Open();
    Tap(screen, "Missions");
    EXPECT_EQ(Top(), screen) << "still sliding out";
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), static_cast<IMenu*>(menus().missionsMenu));
    EXPECT_FALSE(screen->IsPanelShowing());
    menus().PopMenu();
    EXPECT_EQ(Top(), menus().mainMenu2) << "the daily task screen was replaced, not covered";

    Open();
    Tap(screen, "Back");
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), menus().mainMenu2);
}

// The two tabs swap places: the daily word tab of the missions screen replaces it, and back
// from there goes to the screen below, not to the missions screen.
TEST_F(MenuDailyTaskTest, TheMissionsScreensDailyWordTabReplacesIt) {
    LoadWithWord("spoke", 1);
    menus().DisplayMissionsMenu();
    MenuMissions* missions = menus().missionsMenu;
    Back();
    EXPECT_EQ(Top(), static_cast<IMenu*>(missions)) << "no leaving while the bottom row slides in";
    Wait(IMenu::TweenPositionTime);
    Tap(missions, "DailyTask");
    EXPECT_EQ(Top(), static_cast<IMenu*>(missions)) << "still sliding out";
    Wait(IMenu::TweenPositionTime);
    ASSERT_EQ(Top(), menus().dailyTaskMenu);
    Wait(IMenu::TweenPositionTime);
    Back();
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), menus().mainMenu2);
}

// Shown with a finished set, the missions screen renews it on the spot and cannot be left
// until the renewal is over.
TEST_F(MenuDailyTaskTest, TheMissionsScreenRenewsAFinishedSetBeforeItCanBeLeft) {
    LoadMenus();
    MissionSet::SetMissionSetIndex(0);
    MissionSet& set = MissionSet::GetMissionSet();
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) m->SetProgress(m->goal);
    menus().DisplayMissionsMenu();
    MenuMissions* missions = menus().missionsMenu;
    ASSERT_NE(missions->missionUi, nullptr);
    EXPECT_TRUE(missions->missionUi->animating);
    EXPECT_EQ(MissionSet::MissionSetIndex(), 1);
    Wait(1.0f);
    Tap(missions, "Back");
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), static_cast<IMenu*>(missions)) << "back is ignored while the set renews";
    ASSERT_TRUE(ScreenDriver::FramesUntil([missions] { return !missions->missionUi->animating; }, 400));
    Tap(missions, "Back");
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), menus().mainMenu2);
}
