// The menu manager's stack on the game scene the runner builds: what each operation does to
// the stack and to which screens are shown, the result screens after a run in the order the
// player meets them, and the music each screen asks for when the stack shows it.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/foundation/GameAudioController.h"
#include "game/screens/MenuMissionsComplete.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

// Adds a count read from the log, because ShownNames only tells that a screen is visible. It can't
// tell whether the manager showed it again: closing an overlay leaves MenuMain visible before and
// after.
class MenuStackTest : public MenuFixture {
protected:
    // How often the stack has shown the screen (the manager logs every show).
    size_t TimesShown(const IMenu* menu) const {
        // This has to match the manager's log text letter for letter. If the wording there
        // changes, the count stays at 0 and the checks on reShown fail.
        const std::string line = std::string("NMenuManager: ") + menu->MenuName() + " shown";
        size_t n = 0;
        for (const auto& l : log.lines()) n += l.text == line;
        return n;
    }
};

// One row of the table: before brings the stack from MenuMain alone to the starting point, op is
// the single operation under test, and the remaining fields are what must hold after op.
struct StackCase {
    const char* name;
    std::function<void(NMenuManager&)> before;
    std::function<void(NMenuManager&)> op;
    const char* stack;  // bottom first
    const char* shown;  // in the manager's field order
    const char* reShown = nullptr;  // a screen the op shows (again); nullptr: the op shows none
};

}  // namespace

TEST_F(MenuStackTest, EachOperationChangesTheStackAndTheShownScreensAsTheRulesSay) {
    auto nothing = [](NMenuManager&) {};
    // Rows omit reShown when no count is to be compared. The repeated pushes show that only the
    // top of the stack blocks a push: with Shop on top a second Shop is ignored, but with Options
    // above it Shop goes in again and the stack holds it twice.
    const StackCase cases[] = {
        {"push hides the screen in front", nothing, [](NMenuManager& m) { m.PushMenu(m.shopMenu); },
         "MenuMain MenuShop", "MenuShop", "MenuShop"},
        {"push of the top screen does nothing", [](NMenuManager& m) { m.PushMenu(m.shopMenu); },
         [](NMenuManager& m) { m.PushMenu(m.shopMenu); }, "MenuMain MenuShop", "MenuShop"},
        {"a deeper screen can be pushed again",
         [](NMenuManager& m) { m.PushMenu(m.shopMenu), m.PushMenu(m.settingsMenu); },
         [](NMenuManager& m) { m.PushMenu(m.shopMenu); }, "MenuMain MenuShop MenuOptions MenuShop", "MenuShop", "MenuShop"},
        {"an overlay leaves the screen below visible", nothing,
         [](NMenuManager& m) { m.PushMenuNoHide(m.notEnoughCoinsGemsMenu); }, "MenuMain MenuNotEnoughCoinsGems",
         "MenuMain MenuNotEnoughCoinsGems", "MenuNotEnoughCoinsGems"},
        {"an overlay of the top screen does nothing", [](NMenuManager& m) { m.PushMenuNoHide(m.notEnoughCoinsGemsMenu); },
         [](NMenuManager& m) { m.PushMenuNoHide(m.notEnoughCoinsGemsMenu); }, "MenuMain MenuNotEnoughCoinsGems",
         "MenuMain MenuNotEnoughCoinsGems"},
        {"closing an overlay shows the screen below again", [](NMenuManager& m) { m.PushMenuNoHide(m.notEnoughCoinsGemsMenu); },
         [](NMenuManager& m) { m.PopMenu(); }, "MenuMain", "MenuMain", "MenuMain"},
        {"a queued screen is neither shown nor hides the front", nothing,
         [](NMenuManager& m) { m.PushDontShowMenu(m.deathMenu); }, "MenuMain MenuDeath", "MenuMain"},
        {"queueing the top screen does not push it twice", [](NMenuManager& m) { m.PushDontShowMenu(m.deathMenu); },
         [](NMenuManager& m) { m.PushDontShowMenu(m.deathMenu); }, "MenuMain MenuDeath", "MenuMain"},
        {"pop shows the screen revealed", [](NMenuManager& m) { m.PushMenu(m.shopMenu); },
         [](NMenuManager& m) { m.PopMenu(); }, "MenuMain", "MenuMain", "MenuMain"},
        {"pop without showing leaves nothing shown", [](NMenuManager& m) { m.PushMenu(m.playMenu); },
         [](NMenuManager& m) { m.PopMenu(false); }, "MenuMain", ""},
        {"pop of an empty stack does nothing", [](NMenuManager& m) { m.PopMenu(false); },
         [](NMenuManager& m) { m.PopMenu(); }, "", ""},
        {"home empties the stack for the main menu",
         [](NMenuManager& m) { m.PushMenu(m.playMenu), m.PushMenu(m.pauseMenu), m.PushMenu(m.settingsMenu); },
         [](NMenuManager& m) { m.DisplayMainMenu(); }, "MenuMain2", "MenuMain2", "MenuMain2"},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the first row and runs TearDown after the last,
        // so tearing down first keeps the pairs balanced and gives each row a scene of its own.
        TearDown();
        SetUp();
        // Set before the scene loads, as the expected stacks all count on MenuMain being the only
        // screen at the start.
        DailyRewardTakenToday();
        LoadMain();
        ASSERT_EQ(StackNames(), "MenuMain");
        c.before(menus());
        // Counted after before has run, since that step may have shown the same screen already: in
        // the row that pushes a deeper screen again, Shop has been shown once by then and op must
        // add one more.
        const size_t shownBefore = c.reShown ? TimesShown(MenuByName(c.reShown)) : 0;
        const std::string stackBefore = StackNames();
        c.op(menus());
        EXPECT_EQ(StackNames(), c.stack);
        EXPECT_EQ(ShownNames(), c.shown);
        if (c.reShown) { EXPECT_EQ(TimesShown(MenuByName(c.reShown)), shownBefore + 1) << c.reShown << " was not shown"; }
        // Holds for the empty stack too: PopMenu(false) takes the last screen off without a quit,
        // and popping the empty stack asks for none either.
        EXPECT_FALSE(engine::Engine::get().quitRequested());
    }
}

// Here the pop keeps its default argument. Taking the last screen off this way is what ends the
// game, unlike PopMenu(false) in the table above.
TEST_F(MenuStackTest, ClosingTheLastScreenQuitsThroughTheEngineAndNothingElse) {
    LoadMain();
    menus().PopMenu();
    EXPECT_TRUE(menus().menuStack.empty());
    EXPECT_TRUE(engine::Engine::get().quitRequested()) << "the runner's loop ends on the engine's quit";
    EXPECT_EQ(ShownNames(), "");
}

// The screens are queued in the reverse of the order they are seen, because the stack is left from
// the top: Death goes in first and is reached last.
TEST_F(MenuStackTest, TheResultScreensOfARunShowHighScoreFirstAndTheDeathScreenLast) {
    LoadMain();
    WaitForTheLoading();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    ASSERT_EQ(Top(), menus().playMenu);
    // The rider's run end, as it asks the menus.
    RunMenus& asked = menus();
    // Takes the play screen off without showing the main menu under it, which would otherwise
    // appear before the results.
    asked.PopMenu(false);
    asked.PushDontShowMenu(RunMenus::Screen::Death);
    asked.PushDontShowMenu(RunMenus::Screen::MissionComplete);
    asked.PushDontShowMenu(RunMenus::Screen::MysteryCard);
    asked.PushDontShowMenu(RunMenus::Screen::Highscore);
    // Queueing shows nothing, so this call is what brings up the high score, the last one queued.
    asked.ShowTopMenu();
    Frames(1, ScreenDriver::kFrameSeconds);
    const IMenu* order[] = {menus().highscoreMenu, menus().mysteryCarMenu, menus().missionCompleteMenu};
    for (const IMenu* screen : order) {
        SCOPED_TRACE(screen->MenuName());
        EXPECT_EQ(Top(), screen);
        EXPECT_EQ(ShownNames(), screen->MenuName());
        if (screen == menus().mysteryCarMenu) {
            // The card screen is left by picking a card and then its continue button.
            ScreenDriver::Frames(90);
            ASSERT_TRUE(driver.Tap(screen, "Cards/Slot1/Card")) << driver.LastError();
            ScreenDriver::Frames(70);
            ASSERT_TRUE(driver.Tap(screen, "TapToContinue", 30)) << driver.LastError();
            // The card screen has been left by its own button, so the shared continue step below
            // must not run for it.
            continue;
        }
        ASSERT_TRUE(driver.ContinueResultScreen(screen)) << driver.LastError();
    }
    // Death is checked after the loop because the test does not continue past it. MenuMain remains
    // below, as only the play screen was popped at the run's end.
    EXPECT_EQ(Top(), menus().deathMenu);
    EXPECT_EQ(ShownNames(), "MenuDeath");
    EXPECT_EQ(StackNames(), "MenuMain MenuDeath");
}

// Mute goes off for play, on for pause, off for options and on again once options closes. The last
// step matters most: pause is not pushed a second time, so its music setting must also be applied
// when a pop reveals it.
TEST_F(MenuStackTest, AMutingScreenShownByAPopMutesTheMusicAgain) {
    LoadMain();
    engine::AudioSource* music = GameAudioController::MusicSource();
    ASSERT_NE(music, nullptr);
    menus().PushMenu(menus().playMenu);
    EXPECT_FALSE(music->mute());
    menus().PushMenu(menus().pauseMenu);
    EXPECT_TRUE(music->mute()) << "pause mutes";
    menus().PushMenu(menus().settingsMenu);
    EXPECT_FALSE(music->mute()) << "options play music";
    driver.Frames(30);  // the window slides in, then takes its close button
    ASSERT_TRUE(driver.Tap(menus().settingsMenu, "Close", 30)) << driver.LastError();
    EXPECT_EQ(Top(), menus().pauseMenu);
    EXPECT_TRUE(music->mute()) << "back on the pause screen";
}
