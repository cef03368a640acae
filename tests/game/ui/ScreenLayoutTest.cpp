// Every screen of the game scene the runner builds, in each of its states, looked at as drawn
// at three phone shapes (see ScreenLayoutCheck for what counts as a fault), with the banner
// advert showing wherever a screen asks for it.
#include <climits>
#include <string>

#include "engine/render/Screen.h"
#include "game/profile/GameClock.h"
#include "game/profile/GameData.h"
#include "game/profile/LeaderboardController.h"
#include "game/rider/GamePlayer.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuDailyTask.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/StoredDate.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/ui/MenuOptions.h"
#include "game/screens/MenuShop.h"
#include "game/profile/DailyTaskManager.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/MenuMain.h"
#include "platform/device/DeviceInfo.h"
#include "tests/game/ui/RunFixture.h"
#include "tests/game/ui/ScreenLayoutCheck.h"

namespace {

// The parameter of the suite. The instances at the end fill it by position, so the order of the
// fields matters.
struct Shape {
    int width, height;
    float dpi;  // what sizes the banner advert
};

// Each test runs once per Shape. A test loads the scene, brings a screen into some state and calls
// Look, which lets it settle and reports the layout faults found in that frame.
class ScreenLayoutTest : public RunFixture, public ::testing::WithParamInterface<Shape> {
protected:
    // The shape is set before a test calls Load, so the scene is built at that size from the
    // start. The fixed clock keeps whatever depends on the date the same in every run.
    void SetUp() override {
        RunFixture::SetUp();
        engine::Screen::setSize(GetParam().width, GetParam().height);
        platform::DeviceInfo::setScreenDpi(GetParam().dpi);
        UseInstantServices();
        GameClock::SetNow(DateTime(2026, 12, 29, 10, 55, 0));
    }
    // The screen size and the device's density are static and would carry over into the next test,
    // so they are put back once the scene is gone.
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
        platform::DeviceInfo::reset();
    }
    // The scene, with the adverts created as the boot scene does once consent is answered.
    void Load(bool returning) {
        // The returning player's load also waits for the loading to finish. The plain one does
        // not, which lets FirstLaunch look at the screen while it still loads.
        if (returning) {
            LoadMainAsAReturningPlayer();
        } else {
            LoadMain();
        }
        NMenuManager::CreateAdverts();
    }
    // The screen in front, once its slides are over.
    void Look(const std::string& state, float settleSeconds = 1.2f) {
        // Checks only the frame reached after the wait, so a passing state such as a drop-down
        // needs a short settle time. Faults are reported with EXPECT, and the test goes on to its
        // later states.
        Wait(settleSeconds);
        const std::vector<std::string> faults = ScreenLayoutCheck::Faults(menus());
        EXPECT_TRUE(faults.empty()) << state << " (" << StackNames() << "):" << ScreenLayoutCheck::Describe(faults);
    }
    // Leaves the stack as it found it, so calls can follow one another. The wait after the pop
    // lets the closing screen clear before the next one opens.
    void Open(IMenu* screen, const std::string& state) {
        menus().PushMenu(screen);
        Look(state);
        menus().PopMenu();
        Wait(0.6f);
    }
    // A run that ended with a score under the best, tapped through to the end-of-run screen
    // and past its tally.
    void EndTheRun() {
        // With the best at the largest int, 123456 cannot beat it, so the run does not end in a
        // new high score.
        GameData::BestScore = INT_MAX;
        GameData::ScoreThisRun = 123456;
        GameData::CoinsCollectedOnRun = 321;
        GamePlayer::instance->SendToDeathMenu();
        ScreenDriver::Frames(1);
        // Continues past whatever result screens come first, four at most, so a screen that will
        // not close fails the check below instead of looping forever.
        for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
        ASSERT_EQ(Top(), menus().deathMenu) << StackNames();
        MenuDeath* death = menus().deathMenu;
        ASSERT_TRUE(ScreenDriver::FramesUntil([death] { return death->TallyDone(); }, 400));
        Look("the end-of-run screen's tally", 0.2f);
        // Dismissing the tally starts the slide to the final layout, which is why callers add
        // kSlideSeconds to their settle time.
        Tap(death, "ScorePanel/Scale/NoThanks");
    }
};

TEST_P(ScreenLayoutTest, FirstLaunch) {
    Load(false);
    ASSERT_EQ(Top(), menus().mainMenu) << StackNames();
    Look("the first-launch screen while it loads", 0.5f);
    Look("the first-launch screen", 8.0f);
    Tap(menus().mainMenu, "Boy");
    ASSERT_EQ(Top(), hud()) << StackNames();
    Look("the tutorial run's missions", 1.0f);
    Look("the tutorial run's first prompt", MenuPlay::kStartOfRunSeconds);
    menus().DisplayBuyBoostMenu(BuyBoostType::BonusBlast);
    Look("the boost purchase popup over the tutorial's prompt");
}

TEST_P(ScreenLayoutTest, ReturningPlayersMenus) {
    Load(true);
    Look("the main menu while it loads", 0.5f);
    Look("the main menu", 8.0f);
    Open(menus().settingsMenu, "options");
    Open(menus().missionsMenu, "missions");
    Open(menus().dailyTaskMenu, "the daily word");
    // Not opened through Open, because the reward popup has to be tapped while the league is still
    // in front.
    menus().DisplayLeaderboardMenu();
    Look("the league");
    Tap(menus().leaderboardMenu, "Scroll/Viewport/Content/Gold/GoldHeader/Info");
    Look("the league's reward popup");
    Tap(menus().leaderboardMenu, "RewardPopup/Close");
    menus().PopMenu();
    Wait(0.6f);
    Open(menus().dailyRewardMenu, "the daily reward");
    Open(menus().treasureChainMenu, "the treasure chain");
    // The first argument chooses the currency: false asks for gems here, true for coins in the
    // shop test.
    menus().DisplayNotEnoughCoinsGemsMenu(false, -1);
    Look("the gems popup over the main menu");
    menus().PopMenu();
}

TEST_P(ScreenLayoutTest, TheLeaguesEndOfWeekPopup) {
    Load(true);
    LeaderboardController::SetWeekBestScore(882991);
    // Opens the league two seconds before its seven days are up. Advancing three seconds then
    // lands one second past the end, so the week runs out while the player is looking at the list.
    GameClock::SetNow(LeaderboardController::StartDate().AddDays(7) - TimeSpan(0, 0, 2));
    menus().DisplayLeaderboardMenu();
    Wait(0.5f);
    GameClock::Advance(TimeSpan(0, 0, 3));
    MenuLeaderboardEnd* end = menus().leaderboardEndMenu;
    ASSERT_TRUE(ScreenDriver::FramesUntil([end] { return Top() == end; }, 180)) << StackNames();
    Look("the league's end-of-week popup");
    Tap(end, "ScoreHolder/Continue");
    Look("the league's end-of-week reward");
}

TEST_P(ScreenLayoutTest, ShopAtItsHighestPrices) {
    // The levels and coins are set before the scene loads, so the shop starts out with them.
    AtTheDearestLadderSteps();
    Load(true);
    menus().DisplayShopMenu();
    Look("the shop");
    Tap(menus().shopMenu, "Header/PowerUps");
    // Makes sure the long price is really on show. If the ladder changed, the layout could pass on
    // a shorter text without anyone noticing.
    ASSERT_EQ(TextAt(menus().shopMenu, "Scroll/Viewport/Content/Magnet/Buy/Price"), "75,000");
    Look("the shop at its ladders");
    menus().DisplayNotEnoughCoinsGemsMenu(true, 75000);
    Look("the coins popup over the shop");
}

TEST_P(ScreenLayoutTest, RiderAndBoardSelect) {
    Load(true);
    menus().DisplayCharacterSelect();
    Look("rider select on its first visit");
    MenuCharacterSelect* select = menus().characterSelectMenu;
    // Either rider may be the one on offer at the first visit, so the test taps whichever is
    // showing.
    Tap(select, Showing(select, "Tutorial/Boy") ? "Tutorial/Boy" : "Tutorial/Girl");
    Look("rider select on its first visit with a rider picked");
    Tap(select, "Tutorial/Buy");
    Look("rider select");
    Tap(menus().characterSelectMenu, "Tabs/Boards");
    Look("board select");
}

TEST_P(ScreenLayoutTest, ARunWithItsDropDownsAndPopups) {
    Load(true);
    // StartRun is not used because it would load the scene again by itself, after Load has already
    // done so and created the adverts.
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    Look("the run's missions", 0.5f);
    Wait(MenuPlay::kStartOfRunSeconds + 0.6f);
    Look("the run");
    GameData::GameState = GameState::Pause;  // the rider holds still; the drop-downs keep the clock
    menus().SendNotification("Mission Complete", "Collect 500 coins in one run");
    Look("the run with a mission's drop-down", 0.6f);
    // Gives the first drop-down time to leave, so the next one is looked at alone.
    Wait(4.0f);
    DailyTaskManager::Manager->m_CurrentWord = "wheel";
    // Index 2 in a five-letter word puts it partway, so the drop-down is seen with the word
    // neither untouched nor complete.
    DailyTaskManager::Manager->m_WordLetterIndex = 2;
    menus().SendLetterNotification();
    Look("the run with the daily word's drop-down", 0.6f);
    Wait(4.0f);
    menus().DisplayBuyBoostMenu(BuyBoostType::Superboost);
    Look("the boost purchase popup over the run");
    menus().PopMenu();
    menus().DisplayPauseMenu();
    Look("the pause screen");
    menus().PopMenu();
    Wait(0.6f);
    menus().OpenResurrectionMenu();
    Look("the revive offer");
}

TEST_P(ScreenLayoutTest, TheRunsResultScreens) {
    Load(true);
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    Wait(1.0f);
    // The reverse of EndTheRun: a best of 0 is beaten by 1234567, so the high score screen comes
    // first.
    GameData::BestScore = 0;
    GameData::ScoreThisRun = 1234567;
    GameData::CoinsCollectedOnRun = 321;
    GamePlayer::instance->SendToDeathMenu();
    ScreenDriver::Frames(1);
    ASSERT_EQ(Top(), menus().highscoreMenu) << StackNames();
    Look("the high score", 2.5f);
    menus().DisplayMissionCompleteMenu(false);
    Look("missions complete", 1.5f);
}

TEST_P(ScreenLayoutTest, TheMysteryCard) {
    Load(true);
    menus().DisplayMenuMysteryCard();
    Look("the mystery card's three cards", 1.5f);
    Tap(menus().mysteryCarMenu, "Cards/Slot0/Card");
    Look("the mystery card turned over", 1.5f);
}

TEST_P(ScreenLayoutTest, TheResultScreensWithAndWithoutALeagueCard) {
    for (const bool word : {false, true}) {
        SCOPED_TRACE(word ? "a daily word running" : "no daily word");
        if (word) {
            // The second pass needs a fresh scene. The first uses the one the framework has just
            // set up.
            TearDown();
            SetUp();
        }
        Load(true);
        ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
        Wait(1.0f);
        // Set before the run ends, as it decides whether the end-of-run screen carries the daily
        // word or the league card.
        DailyTaskManager::SpawningLetters = word;
        EndTheRun();
        Look(word ? "the end-of-run screen with the daily word" : "the end-of-run screen with its league card",
             MenuDeath::kSlideSeconds + 1.2f);
    }
}

// With today's free gems taken, the card beside the rider offers the next locked rider or board.
TEST_P(ScreenLayoutTest, TheEndOfRunScreenWithItsUnlockCard) {
    // Today comes from the clock fixed in SetUp, so the stored day matches the day on which the
    // run ends.
    StoredDate::Write(MenuDeath::kLastGemCollectionKey, GameClock::Today());
    Load(true);
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    Wait(1.0f);
    EndTheRun();
    Look("the end-of-run screen with its unlock card", MenuDeath::kSlideSeconds + 1.2f);
}

// The shapes are 9:16, 9:19.5 and 3:4, from a small phone through a tall one to a nearly square
// screen.
INSTANTIATE_TEST_SUITE_P(ScreenLayout, ScreenLayoutTest,
                         ::testing::Values(Shape{540, 960, 240}, Shape{1080, 2340, 420}, Shape{1536, 2048, 320}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // Gives names such as 540x960. Names must be unique in the suite, so
                             // two shapes of equal size and different density would need the
                             // density added here.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
