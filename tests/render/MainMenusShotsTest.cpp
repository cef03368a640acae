// The first-launch screen, the main menu and the options window drawn in a real window over
// the game scene the runner builds. The pictures are kept in the temp folder
// (menu_first_launch.png, menu_main.png, menu_options.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "tests/game/ui/MenuFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class MainMenusShots : public MenuFixture {};

TEST_F(MainMenusShots, FirstLaunchMainMenuAndOptionsDrawOverTheStreet) {
    // Skipped before a window is opened, so a machine without a display reports a skip and not a
    // failure.
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("menus");
    ASSERT_TRUE(shots.ok()) << shots.error();


    LoadMain();
    // Waits out the whole pretend loading plus 0.6 s, because the rider buttons sampled below
    // belong to the loaded screen.
    ScreenShots::Advance(MenuMain::FakeLoadingSeconds + 0.6f);
    const engine::Image first = shots.Shoot("menu_first_launch.png");
    // The pair is a point in fractions of the button's rect: 0.1 across and 0.5 down is near one
    // side at mid-height, and the girl's button is sampled at the mirrored 0.9. The colour is
    // packed as 0xRRGGBB, so 0xFFBE0B is 255, 190, 11.
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(first, menus().mainMenu, "Boy", {0.1f, 0.5f}), 0xFFBE0B)) << "the boy's button";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(first, menus().mainMenu, "Girl", {0.9f, 0.5f}), 0xFFBE0B)) << "the girl's button";

    DailyRewardTakenToday();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    // Tapping a rider starts a run and puts the hud on top, so the run is ended before the main
    // menu is displayed. From here on the main menu is mainMenu2, not the first-launch mainMenu.
    menus().EndGame();
    menus().DisplayMainMenu();
    ScreenShots::Advance(0.6f);
    const engine::Image main = shots.Shoot("menu_main.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(main, menus().mainMenu2, "Normal/Play", {0.05f, 0.5f}), 0xFFBE0B)) << "the play button";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(main, menus().mainMenu2, "Normal/Shop", {0.05f, 0.5f}), 0x1D2D44)) << "the shop button";

    // Opened straight from the main menu, with time to settle before the shot is taken.
    menus().DisplaySettingsMenu();
    ScreenShots::Advance(0.6f);
    const engine::Image options = shots.Shoot("menu_options.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(options, menus().settingsMenu, "Window/Sound/On", {0.5f, 0.1f}), 0x06D6A0)) << "sound on";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(options, menus().settingsMenu, "Close", {0.05f, 0.5f}), 0xFFBE0B)) << "the close button";
}

}  // namespace
