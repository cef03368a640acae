// The first-launch screen, the main menu and the options window in the game scene the runner
// builds, played by tapping their controls through the real input.
#include <cmath>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Slider.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/editor/SGMain.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/GameData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionRank.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/ui/MenuPause.h"
#include "game/ui/TopBar.h"
#include "game/ui/MenuPlay.h"
#include "game/track/CutsceneCameraTransform.h"
#include "game/ui/FastToggle.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "platform/device/AppStore.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

using engine::KeyCode;

// Loads the game scene, finds controls by their path under a menu and taps them through the input
// driver, then checks the menu stack, the stored profile, the camera and the message box. Time
// passes only as frames are stepped, so each wait is chosen to fall inside or beyond a loading, a
// slide or an advert. Loading is shown once per process, which is why tests that need it afresh
// rebuild the fixture or relaunch. Relaunch drops the scene and statics and reads the saved
// profile back, which separates values in memory from values on disk.
class MainMenusTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Set after the base set-up so that this date holds. The calendar tests count on it: from
        // 10:55 to midnight is 13h 5m.
        GameClock::SetNow(DateTime(2026, 12, 29, 10, 55, 0));
    }
    // The test-play flag, the list of opened links and the screen size are shared by the whole
    // process, so they are cleared here even when a test stopped halfway.
    void TearDown() override {
        SGMain::isInTestingMode = false;
        platform::AppStore::reset();
        engine::Screen::reset();
        MenuFixture::TearDown();
    }
    // The division drops a part frame and one frame is added, so the wait is not shorter than
    // asked.
    static void Wait(float seconds) { ScreenDriver::Frames(static_cast<int>(seconds / ScreenDriver::kFrameSeconds) + 1); }
    // The main menu up, slid in, nothing else in front.
    void OpenMainMenu() {
        // Both lines must precede LoadMain: the played-before flag selects the main menu over the
        // first-launch screen, and a reward already taken keeps the daily reward window from
        // opening in front.
        PlayerData::SetPlayedBefore(true);
        DailyRewardTakenToday();
        LoadMain();
        ASSERT_EQ(StackNames(), "MenuMain2");
        Wait(MenuMain::FakeLoadingSeconds + 0.5f);
    }
    // An empty string means that no message box has been created, so a comparison fails with a
    // readable value where a null pointer would crash.
    static std::string BoxTitle() { return KTMsgBox::instance ? KTMsgBox::instance->titleLabel->text() : ""; }
    static std::string BoxText() { return KTMsgBox::instance ? KTMsgBox::instance->mainTextLabel->text() : ""; }
    // Compares the position only, not the rotation or the lens. The null check returns from this
    // helper alone; the calling test carries on.
    static void ExpectCameraAt(const CutsceneCameraTransform& pose) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 p = camera->transform().position();
        EXPECT_NEAR(glm::distance(p, pose.CamPosition), 0.0f, 1e-3f) << p.x << " " << p.y << " " << p.z;
    }
    // The next launch: a new process on the profile saved so far.
    void Relaunch() {
        // The driver comes off before the scene it acts on goes away, and is put back before the
        // new scene loads.
        driver.Uninstall();
        ResetScene();
        ResetStatics();
        engine::PlayerPrefs::reset();  // read back from the file, as a new process does
        driver.Install();
        LoadMain();
    }
};

}  // namespace

TEST_F(MainMenusTest, AFirstLaunchPicksARiderRunsAndTheNextLaunchOpensTheMainMenu) {
    LoadMain();
    MenuMain* first = menus().mainMenu;
    ASSERT_EQ(StackNames(), "MenuMain");
    EXPECT_TRUE(Showing(first, "Preloader")) << "the boot scene's bar carries on";

    // The two riders stand in the street side by side, their boards put away.
    ASSERT_NE(first->girlObject, nullptr);
    ASSERT_NE(first->boyObject, nullptr);
    EXPECT_NEAR(glm::distance(first->girlObject->transform().position(), glm::vec3(0.0f, 0.02f, -5.48f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(first->boyObject->transform().position(), glm::vec3(0.0f, 0.02f, -6.3f)), 0.0f, 1e-4f);
    EXPECT_NEAR(first->girlObject->transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(first->boyObject->transform().eulerAngles().y, 50.0f, 0.01f);
    ASSERT_NE(first->girlBikeObject, nullptr);
    EXPECT_FALSE(first->girlBikeObject->activeSelf());

    auto* bar = first->loadingBar;
    ASSERT_NE(bar, nullptr);
    // The bar starts at 0.5 and gains 0.5 over six seconds, so after three it stands at 0.5 + 0.25
    // = 0.75. The next wait of 3.1 s takes the total just past six.
    Wait(3.0f);
    EXPECT_NEAR(bar->value(), 0.75f, 0.02f) << "half to full over six seconds";
    Wait(3.1f);
    EXPECT_FALSE(Showing(first, "Preloader"));
    ExpectCameraAt(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY);

    Tap(first, "Girl");
    // Checked straight after the tap, with the run only just begun: the relaunch at the end
    // depends on these values having been saved at the moment of choosing.
    EXPECT_TRUE(PlayerData::PlayedBefore()) << "stored before the run";
    EXPECT_EQ(PlayerData::CharacterSelected(), MenuMain::GirlId);
    EXPECT_EQ(PlayerData::BikeSelected(), MenuMain::StartingBoard);
    EXPECT_EQ(PlayerData::GliderSelected(), MenuMain::GirlGlider);
    EXPECT_TRUE(CharacterData::GetDataForID(MenuMain::GirlId).IsUnlocked());
    EXPECT_TRUE(HoverboardData::GetDataForId(MenuMain::StartingBoard).IsUnlocked());
    EXPECT_EQ(StackNames(), "MenuMain MenuPlay");
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(first->girlObject, nullptr) << "the riders of the screen leave with it";

    // The pause button comes once the start-of-run missions have shown.
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return Showing(menus().playMenu, "Pause"); }, 600));
    Tap(menus().playMenu, "Pause");
    EXPECT_EQ(Top(), menus().pauseMenu);
    EXPECT_EQ(GameData::GameState, GameState::Pause);

    // The process dies in the middle of the first run: the choice was already on disk.
    Relaunch();
    // No reward was marked as taken in this test, so the menu opens the day's reward by itself.
    EXPECT_EQ(StackNames(), "MenuMain2 MenuDailyReward") << "the main menu, with the day's first reward in front";
    EXPECT_EQ(PlayerData::CharacterSelected(), MenuMain::GirlId);
}

// While a menu loads (its first showing in a process), the buttons that slide in afterwards
// wait wholly off the screen whatever the phone's shape, and nothing of the screen takes a tap:
// a finger cannot reach the buttons away, and the ones left in view do nothing. Once loaded,
// the same buttons sit wholly on the screen and work.
TEST_F(MainMenusTest, WhileAMenuLoadsItsButtonsWaitOffTheScreenAndNoTapIsTaken) {
    // One base shape, one much taller phone and one tablet near 3:4, because a button parked just
    // off one screen could still peek in on another.
    const glm::ivec2 shapes[] = {{540, 960}, {1080, 2340}, {1536, 2048}};
    struct Case {
        bool playedBefore;  // the main menu; else the first-launch screen
        std::vector<std::string> sliding;
        const char* start;  // the button that starts a run once loaded
    } cases[] = {
        {false, {"Title", "TapToPlay", "Boy", "Girl"}, "Boy"},
        {true,
         {"Normal/Settings", "Normal/Play", "Normal/Missions", "Normal/Characters", "Normal/Shop", "Normal/FreeGems",
          "Normal/FreeCoins"},
         "Normal/Play"},
    };
    for (const glm::ivec2 shape : shapes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(shape.x) + " x " + std::to_string(shape.y) +
                         (c.playedBefore ? ", main menu" : ", first launch"));
            // A fresh fixture for each pair, since a second showing in the same process would skip
            // the loading under test.
            TearDown();
            SetUp();
            // The size has to be set after SetUp and before the scene loads, so that the menu is
            // laid out for this shape from its first frame.
            engine::Screen::setSize(shape.x, shape.y);
            if (c.playedBefore) {
                PlayerData::SetPlayedBefore(true);
                DailyRewardTakenToday();
                // An advert ready when the menu shows brings the free-stuff buttons along.
                UseInstantServices();
                // The advert must be ready before LoadMain: the free-stuff buttons are decided
                // when the menu is shown, and the list of sliding buttons expects them.
                NMenuManager::CreateAdverts();
                ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
            }
            LoadMain();
            IMenu* menu = c.playedBefore ? static_cast<IMenu*>(menus().mainMenu2) : menus().mainMenu;
            ASSERT_EQ(Top(), menu);
            ASSERT_TRUE(c.playedBefore ? menus().mainMenu2->Loading() : menus().mainMenu->Loading());
            // Brings the canvases up to date so that the rectangles read next belong to the
            // current screen size.
            engine::ui::UiSystem::get().refreshCanvases();
            const engine::ui::Rect screen{{0, 0}, glm::vec2(shape)};
            // Looks the control up at each call, so the same helper gives the parked position
            // during loading and the final one afterwards.
            auto rectOf = [menu](const std::string& path) {
                return engine::ui::RectTransform::of(*ScreenDriver::Control(menu, path))->worldRect();
            };
            for (const std::string& path : c.sliding) {
                ASSERT_TRUE(Showing(menu, path)) << path;
                EXPECT_FALSE(rectOf(path).overlaps(screen)) << path << " peeks out while loading";
            }
            // Every button of the screen, tapped as a finger would.
            std::vector<engine::GameObject*> buttons;
            // A lambda cannot name itself, so it receives itself as the first argument to walk the
            // tree. It gathers inactive buttons too; whether one can be tapped is asked just
            // before the tap.
            const auto collect = [&buttons](const auto& self, engine::Transform& t) -> void {
                if (t.gameObject().getComponent<engine::ui::Button>()) buttons.push_back(&t.gameObject());
                for (size_t i = 0; i < t.childCount(); ++i) self(self, *t.child(i));
            };
            collect(collect, menu->Panel->transform());
            // The coins-and-gems bar over the main menu belongs to the loading screen too.
            if (TopBar* bar = NMenuManager::Manager->topBar; bar && bar->panel) collect(collect, bar->panel->transform());
            int tapped = 0;
            for (engine::GameObject* b : buttons)
                if (b->activeInHierarchy() && driver.TapObject(*b)) ++tapped;
            if (c.playedBefore) {
                // Guards against an empty check: if no button could be tapped, the expectations
                // below would hold without proving anything. The first-launch screen is left out
                // because its buttons may all be parked.
                EXPECT_GT(tapped, 0) << "the league, chain and daily buttons are in view";
            }
            // A single name on the stack, that of the menu itself, means that no tap pushed a
            // screen. The lines after it cover the effects that leave the stack alone: a run, a
            // message box, an advert.
            EXPECT_EQ(StackNames(), menu->MenuName()) << "a tap while loading opened something";
            EXPECT_EQ(GameData::GameState, GameState::MainMenu);
            EXPECT_FALSE(KTMsgBox::IsShowingDialog());
            EXPECT_FALSE(PluginInterface::KTAdMobManager::Rewarded().AdvertOpen());

            WaitForTheLoading();
            for (const std::string& path : c.sliding) {
                const engine::ui::Rect r = rectOf(path);
                // The overlap of a rectangle with the screen equals the rectangle only when no
                // edge sticks out.
                EXPECT_EQ(r.intersect(screen), r) << path << " is not wholly on the screen once loaded";
            }
            Tap(menu, c.start);
            EXPECT_EQ(Top(), menus().playMenu);
        }
}

TEST_F(MainMenusTest, TheMainMenuAfterARunHoldsTheCameraAtItsPose) {
    // Home well into a run, and home while the camera still eases to the run's start.
    for (float seconds : {2.0f, 0.2f}) {
        SCOPED_TRACE(seconds);
        TearDown();
        SetUp();
        // Without this the reward window would come up over the main menu on the way home, and the
        // check of the top menu would fail.
        DailyRewardTakenToday();
        LoadMain();
        WaitForTheLoading();
        Tap(menus().mainMenu, "Boy");
        Wait(seconds);
        // The run ends first and the menu is shown second. A camera move left over from the run
        // would then pull the camera off the menu's pose during the following 1.5 s.
        menus().EndGame();  // as the home buttons end a run
        menus().DisplayMainMenu();
        Wait(1.5f);
        ASSERT_EQ(Top(), menus().mainMenu2);
        ExpectCameraAt(CutsceneCameraTransform::HXR2_MAINMENU);
        EXPECT_FALSE(GameData::inCutscene);
    }
}

TEST_F(MainMenusTest, EachRiderButtonChoosesItsRiderAndOnlyTheFirstTapCounts) {
    struct Case {
        const char* tap;
        const char* second;  // tapped straight after, in the same showing
        int character;
        int glider;  // the glider selection stays for the boy
    } cases[] = {
        {"Boy", nullptr, MenuMain::BoyId, 7},
        {"Girl", nullptr, MenuMain::GirlId, MenuMain::GirlGlider},
        {"Boy", "Girl", MenuMain::BoyId, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + (c.second ? std::string(" then ") + c.second : ""));
        TearDown();
        SetUp();
        // A value put in before the scene loads, so the cases can tell a glider left alone from
        // one that was set: it stays 7 for the boy and is replaced for the girl.
        PlayerData::SetGliderSelected(7);
        LoadMain();
        WaitForTheLoading();
        ASSERT_TRUE(driver.Tap(menus().mainMenu, c.tap, 0)) << driver.LastError();
        // The result is dropped on purpose. Whether or not the second tap lands, the rider chosen
        // first must stand.
        if (c.second) (void)driver.Tap(menus().mainMenu, c.second, 0);
        ScreenDriver::Frames(2);
        EXPECT_EQ(PlayerData::CharacterSelected(), c.character);
        EXPECT_EQ(PlayerData::GliderSelected(), c.glider);
        EXPECT_EQ(PlayerData::BikeSelected(), MenuMain::StartingBoard);
        EXPECT_EQ(StackNames(), "MenuMain MenuPlay");
    }
}

// Hiding a screen stops its routines: the loading cut short does not move the camera or
// slide the buttons in behind the screen in front; the next showing does both at once.
TEST_F(MainMenusTest, AFirstLaunchScreenHiddenMidLoadingSlidesInWhenShownAgain) {
    LoadMain();
    MenuMain* first = menus().mainMenu;
    Wait(1.0f);
    menus().PushMenu(menus().shopMenu);
    const glm::vec3 before = engine::Camera::main()->transform().position();
    // One second of the loading has run, so six more reach past its end. A routine still alive
    // behind the shop would have moved the camera by then.
    Wait(6.0f);
    EXPECT_EQ(engine::Camera::main()->transform().position(), before) << "no camera move behind the shop";
    menus().PopMenu();
    EXPECT_FALSE(Showing(first, "Preloader")) << "no second loading in one process";
    Wait(0.5f);
    // The half second leaves time for the slide-in; the camera has to reach the pose although the
    // loading was not played to its end.
    ExpectCameraAt(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY);
    ASSERT_NE(first->girlObject, nullptr) << "the riders are built again for the new showing";
    Tap(first, "Boy");
    EXPECT_EQ(Top(), menus().playMenu);
}

// The two riders of the first-launch screen stand side by side as the camera sees them: no
// part of one rider or its bike is drawn over the other's. Each rider's triangles are projected
// through the menu camera and marked on a grid of 4 px cells of the 540 x 960 screen.
TEST_F(MainMenusTest, TheFirstLaunchRidersStandApartOnTheScreen) {
    LoadMain();
    Wait(MenuMain::FakeLoadingSeconds + 0.5f);
    MenuMain* screen = menus().mainMenu;
    ASSERT_TRUE(screen->boyObject && screen->girlObject);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    constexpr int kCell = 4;
    // On the 540 x 960 screen this gives 135 columns and 240 rows.
    const int columns = engine::Screen::width() / kCell, rows = engine::Screen::height() / kCell;
    // Returns one flag per grid cell, set when a triangle of the rider covers the cell's centre.
    // Depth is ignored, so a part hidden behind the other rider still counts and shows up as an
    // overlap.
    auto silhouette = [&](engine::GameObject& rider) {
        std::vector<char> cells(size_t(columns * rows), 0);
        std::vector<engine::MeshRenderer*> parts;
        rider.getComponentsInChildren(parts);
        for (engine::MeshRenderer* part : parts) {
            // Parts that are switched off or have no mesh are not seen by the player, so they must
            // not add cells.
            if (!part->gameObject().activeInHierarchy() || !part->mesh()) continue;
            const glm::mat4& m = part->transform().localToWorldMatrix();
            const auto& v = part->mesh()->vertices();
            const auto& idx = part->mesh()->indices();
            // Steps through the index list three at a time; the k + 2 bound leaves out an
            // incomplete triple at the end.
            for (size_t k = 0; k + 2 < idx.size(); k += 3) {
                glm::vec2 p[3];
                for (int c = 0; c < 3; ++c)
                    p[c] = glm::vec2(camera->worldToScreenPoint(glm::vec3(m * glm::vec4(v[idx[k + size_t(c)]].position, 1.0f))));
                const glm::vec2 lo = glm::min(p[0], glm::min(p[1], p[2])), hi = glm::max(p[0], glm::max(p[1], p[2]));
                // The sign tells on which side of the line from a to b the point q lies; 0 means
                // on the line.
                auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
                // Only cells inside the triangle's bounding box are tried. The limits are clamped
                // to the grid, so a triangle partly off the screen cannot index outside the array.
                for (int y = std::max(0, int(lo.y) / kCell); y <= std::min(rows - 1, int(hi.y) / kCell); ++y)
                    for (int x = std::max(0, int(lo.x) / kCell); x <= std::min(columns - 1, int(hi.x) / kCell); ++x) {
                        // The cell's centre in pixels: column 10 gives (10 + 0.5) * 4 = 42.
                        const glm::vec2 q{(float(x) + 0.5f) * kCell, (float(y) + 0.5f) * kCell};
                        const float a = side(p[0], p[1], q), b = side(p[1], p[2], q), c = side(p[2], p[0], q);
                        // The point is inside when all three signs agree. Accepting both signs
                        // lets triangles wound either way count, and a point on an edge belongs to
                        // the triangle.
                        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) cells[size_t(y * columns + x)] = 1;
                    }
            }
        }
        return cells;
    };
    const std::vector<char> boy = silhouette(*screen->boyObject), girl = silhouette(*screen->girlObject);
    int both = 0, boyCells = 0, girlCells = 0;
    for (size_t i = 0; i < boy.size(); ++i) {
        both += boy[i] && girl[i];
        boyCells += boy[i];
        girlCells += girl[i];
    }
    // Two empty silhouettes would also share no cell, so each rider must first cover more than 500
    // cells, which is 8,000 pixels.
    EXPECT_GT(boyCells, 500);
    EXPECT_GT(girlCells, 500);
    EXPECT_EQ(both, 0) << "cells of 4 px drawn by both riders";
}

TEST_F(MainMenusTest, TheCountdownShowsTheTwoLargestUnitsLeft) {
    // Smaller units are dropped, not rounded: 3 days 23:59:59 reads "3d 23h". Below a minute only
    // seconds remain, and a negative time reads as "0s". A zero in the second place is kept, as in
    // "1h 0m".
    struct Case {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan(2, 0, 0), "1d 2h"},
        {TimeSpan::FromDays(3) + TimeSpan(23, 59, 59), "3d 23h"},
        {TimeSpan(23, 59, 59), "23h 59m"},
        {TimeSpan(1, 0, 0), "1h 0m"},
        {TimeSpan(0, 59, 30), "59m 30s"},
        {TimeSpan(0, 1, 0), "1m 0s"},
        {TimeSpan(0, 0, 59), "59s"},
        {TimeSpan(0, 0, 45), "45s"},
        {TimeSpan(0, 0, 0), "0s"},
        {TimeSpan(0, 0, -5), "0s"},  // the clock already past the target
    };
    for (const Case& c : cases) EXPECT_EQ(MenuMain2::CountdownText(c.left), c.text) << c.text;
}

TEST_F(MainMenusTest, TheDailyRewardButtonFollowsTheCalendar) {
    using P = MenuMain2::DailyPicture;
    // The same date as the clock set in SetUp; the two have to change together.
    const DateTime today(2026, 12, 29);
    // The picture depends on the number of claims and, after the sixth, on whether it was made
    // today. On that day the board picture and countdown stay; from the next day the final picture
    // shows without a countdown, and the button leads to the rider select.
    struct Case {
        const char* name;
        int day;  // claims made
        bool claimedToday;
        P picture;
        bool countdown;
        bool opensCalendar;  // else the rider select on the final board
    } cases[] = {
        {"first days", 1, true, P::Character, true, true},
        {"later days", 4, false, P::Board, true, true},
        {"sixth claimed today", 6, true, P::Board, true, true},
        {"sixth claimed earlier", 6, false, P::Final, false, false},
        {"cycle done", 7, false, P::Final, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerData::SetPlayedBefore(true);
        PlayerData::SetCompletedTutorial(false);  // the menu would open a due reward itself
        // The calendar state is written straight to the preferences under its own keys, before
        // LoadMain, because the menu reads it when shown.
        engine::PlayerPrefs::setInt(DailyRewardCalendar::DayKey, c.day);
        StoredDate::Write(DailyRewardCalendar::LastDateKey, c.claimedToday ? today : today.AddDays(-1));
        LoadMain();
        MenuMain2* menu = menus().mainMenu2;
        ASSERT_EQ(Top(), menu);
        Wait(MenuMain::FakeLoadingSeconds + 1.5f);
        EXPECT_EQ(menu->dailyPicture, c.picture);
        EXPECT_EQ(Showing(menu, "Normal/DailyReward/Countdown"), c.countdown);
        if (c.countdown) {
            // The target is the midnight after the clock's date. The game clock does not advance
            // with the frames stepped above, so the text still counts from 10:55.
            EXPECT_EQ(menu->dailyRewardTarget, DateTime(2026, 12, 30));
            EXPECT_EQ(TextAt(menu, "Normal/DailyReward/Countdown"), "13h 5m") << "from 10:55";
        }
        Tap(menu, "Normal/DailyReward");
        Wait(0.5f);
        if (c.opensCalendar) {
            EXPECT_EQ(Top(), menus().dailyRewardMenu);
        } else {
            EXPECT_EQ(Top(), menus().characterSelectMenu);
            EXPECT_TRUE(menus().characterSelectMenu->boardsSelected) << "opened on the final board";
        }
    }
}

TEST_F(MainMenusTest, AtMidnightTheCountdownShowsTheMenuAgainWhichOpensTheNewDaysReward) {
    // Three seconds before midnight. The clock holds still while the menu loads, so the countdown
    // still reads "3s" afterwards.
    GameClock::SetNow(DateTime(2026, 12, 29, 23, 59, 57));
    OpenMainMenu();
    MenuMain2* menu = menus().mainMenu2;
    EXPECT_EQ(TextAt(menu, "Normal/DailyReward/Countdown"), "3s");
    // Moves the clock to 00:00:01 on the next day. A little over a second of frames then gives the
    // countdown time to notice.
    GameClock::Advance(TimeSpan(0, 0, 4));
    Wait(1.1f);
    EXPECT_EQ(StackNames(), "MenuMain2 MenuDailyReward");
}

TEST_F(MainMenusTest, TheMainMenuShowsTheScoresAndOpensEveryScreen) {
    OpenMainMenu();
    MenuMain2* menu = menus().mainMenu2;
    // Written while the menu is already up, so the labels are still those of the earlier showing
    // until the shop is pushed and popped.
    PlayerData::SetBestScore(12345.0f);
    LeaderboardController::SetWeekBestScore(2500);
    MissionRank::SetCurrentRankMultiplier(4);
    menus().PushMenu(menus().shopMenu);
    menus().PopMenu();  // every showing writes the scores afresh
    EXPECT_EQ(TextAt(menu, "Normal/Scores/Best"), "12,345");
    EXPECT_EQ(TextAt(menu, "Normal/Scores/WeekBest"), "2,500");
    // The label is one more than the stored rank multiplier: 4 is shown as 5.
    EXPECT_EQ(TextAt(menu, "Normal/Scores/Multiplier"), "5");
    ExpectCameraAt(CutsceneCameraTransform::HXR2_MAINMENU);

    struct Case {
        const char* button;
        // A function instead of a pointer, because the table is built from constants and the menu
        // is looked up in the manager when the case runs.
        IMenu* (*opens)(NMenuManager&);
        bool slidesOut;  // the sliding buttons leave first; the league and chain open at once
    } cases[] = {
        {"Normal/Settings", [](NMenuManager& m) -> IMenu* { return m.settingsMenu; }, true},
        {"Normal/Missions", [](NMenuManager& m) -> IMenu* { return m.missionsMenu; }, true},
        {"Normal/Characters", [](NMenuManager& m) -> IMenu* { return m.characterSelectMenu; }, true},
        {"Normal/Shop", [](NMenuManager& m) -> IMenu* { return m.shopMenu; }, true},
        {"Normal/Leaderboard", [](NMenuManager& m) -> IMenu* { return m.leaderboardMenu; }, false},
        {"Normal/TreasureChain", [](NMenuManager& m) -> IMenu* { return m.treasureChainMenu; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_EQ(Top(), menu);
        // Each return to the menu starts its slide-in again, and a tap too early in it is ignored,
        // so the next button has to wait.
        Wait(0.5f);
        Tap(menu, c.button);
        if (c.slidesOut) {
            EXPECT_EQ(Top(), menu) << "still sliding out";
            Wait(0.5f);
        }
        EXPECT_EQ(Top(), c.opens(menus()));
        menus().PopMenu();
    }
    Wait(0.5f);
    Tap(menu, "Normal/Play");
    EXPECT_EQ(StackNames(), "MenuMain2 MenuPlay");
}

TEST_F(MainMenusTest, AnOnboardingPlayerIsOfferedOnlyTheRidersUntilASecondRiderIsUnlocked) {
    // Puts the player in the onboarding state before the menu is shown; the menu then swaps its
    // normal buttons for the tutorial group.
    PlayerData::SetHasBeenForcedToMainMenu(true);
    OpenMainMenu();
    MenuMain2* menu = menus().mainMenu2;
    EXPECT_TRUE(Showing(menu, "Tutorial/Characters"));
    EXPECT_FALSE(Showing(menu, "Normal"));
    Tap(menu, "Tutorial/Characters");
    Wait(0.5f);
    EXPECT_EQ(Top(), menus().characterSelectMenu);
    menus().PopMenu();

    // Two unlocks make the second rider the condition asks for. The menu looks at this only when
    // shown, so the shop is pushed and popped to refresh it.
    CharacterData::GetDataForID(MenuMain::GirlId).UnlockAndSelect();
    CharacterData::GetDataForID(MenuMain::BoyId).UnlockAndSelect();
    menus().PushMenu(menus().shopMenu);
    menus().PopMenu();
    EXPECT_TRUE(PlayerData::OnboardingSeenCharSelect());
    EXPECT_TRUE(Showing(menu, "Normal"));
    EXPECT_FALSE(Showing(menu, "Tutorial"));
}

TEST_F(MainMenusTest, SlidingButtonsIgnoreTapsEarlyInTheSlideIn) {
    OpenMainMenu();
    MenuMain2* menu = menus().mainMenu2;
    menus().PushMenu(menus().shopMenu);
    menus().PopMenu();
    // Makes sure the tap below really falls within the slide; without it the test could pass for
    // another reason.
    ASSERT_TRUE(menu->animating);
    (void)driver.Tap(menu, "Normal/Shop", 0);
    // Long enough for a slide-out to have finished, so a tap wrongly accepted would have opened
    // the shop by now. The league button then shows that taps work again.
    Wait(0.6f);
    EXPECT_EQ(Top(), menu) << "a tap within the first 0.3 s does nothing";
    Tap(menu, "Normal/Leaderboard");
    EXPECT_EQ(Top(), menus().leaderboardMenu);
}

TEST_F(MainMenusTest, FreeGemsAndCoinsArePaidOnceWithTheirAdvertAndSaved) {
    struct Case {
        const char* button;
        int gems;
        int coins;
        const char* message;
    } cases[] = {
        {"Normal/FreeGems", MenuMain2::FreeGems, 0, "You earned 3 Gems!"},
        {"Normal/FreeCoins", 0, MenuMain2::FreeCoins, "You earned 1000 Coins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        UseInstantServices();
        OpenMainMenu();
        MenuMain2* menu = menus().mainMenu2;
        // The services are installed but no adverts have been created yet. Creating them does not
        // bring the button in by itself; the menu has to be shown again, which the push and pop
        // below do.
        EXPECT_FALSE(Showing(menu, c.button)) << "no advert loaded when the menu was shown";
        NMenuManager::CreateAdverts();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
        menus().PushMenu(menus().shopMenu);
        menus().PopMenu();
        Wait(0.5f);
        // Taken just before the tap, so the payout is measured as a difference and the starting
        // balance does not matter.
        const int gems = PlayerData::Gems(), coins = PlayerData::Coins();
        Tap(menu, c.button);
        (void)driver.Tap(menu, c.button);  // a second tap while the advert plays
        ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return PlayerData::Gems() != gems || PlayerData::Coins() != coins; }, 120));
        // Leaves time for a second payout to arrive. The exact sums below would then be too high.
        Wait(0.5f);
        EXPECT_EQ(PlayerData::Gems(), gems + c.gems);
        EXPECT_EQ(PlayerData::Coins(), coins + c.coins);
        EXPECT_EQ(BoxTitle(), "CONGRATULATIONS");
        EXPECT_EQ(BoxText(), c.message);
        EXPECT_GT(GameData::TimeSinceLastAd, 0.0f) << "the interstitial pacing counts from here";
        // Nothing else in the test asks for a save, so the balances read back must have been
        // stored with the payout.
        Relaunch();
        EXPECT_EQ(PlayerData::Gems(), gems + c.gems) << "on disk with the advert's completion";
        EXPECT_EQ(PlayerData::Coins(), coins + c.coins);
    }
}

TEST_F(MainMenusTest, AFailedAdvertGivesNothingAndSaysSo) {
    UseInstantServices();
    // Works on a copy and puts it back whole, so the other settings stay as UseInstantServices
    // left them. Only showing fails: the advert still loads and reports ready, which the test
    // needs to get a button to tap.
    platform::PlatformSettings s = platform::PlatformSettings::get();
    s.ads.failToShow = true;
    platform::PlatformSettings::set(s);
    OpenMainMenu();
    MenuMain2* menu = menus().mainMenu2;
    NMenuManager::CreateAdverts();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    menus().PushMenu(menus().shopMenu);
    menus().PopMenu();
    Wait(0.5f);
    const int gems = PlayerData::Gems();
    Tap(menu, "Normal/FreeGems");
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return BoxTitle() == "ADVERT FAILED"; }, 120)) << BoxTitle();
    EXPECT_EQ(BoxText(), "Something went wrong with the advert, please try again later.");
    // The flag must be lowered on the failure path as well, or the game would go on believing the
    // player is away at an advert.
    EXPECT_FALSE(NotificationController::GoneForRewarded);
    EXPECT_EQ(PlayerData::Gems(), gems);
}

TEST_F(MainMenusTest, TheBackKeyAsksToQuitOrInATestPlayToReturnToTheEditor) {
    // The quit question names the selected rider, so one is chosen to make the expected text
    // definite.
    PlayerData::SetCharacterSelected(MenuMain::GirlId);
    OpenMainMenu();
    driver.Press(KeyCode::Escape);
    EXPECT_EQ(BoxTitle(), "ARE YOU SURE?");
    EXPECT_EQ(BoxText(), CharacterData::GetDataForID(MenuMain::GirlId).name +
                             " still needs your help!\nAre you sure you want to quit?");
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonNo->gameObject())) << driver.LastError();
    Wait(0.5f);
    EXPECT_EQ(Top(), menus().mainMenu2);
    EXPECT_FALSE(engine::Engine::get().quitRequested());

    // Raised while the menu is already open: the back key looks at the flag when pressed, not when
    // the menu is shown.
    SGMain::isInTestingMode = true;
    driver.Press(KeyCode::Escape);
    EXPECT_EQ(BoxTitle(), "RETURN TO EDITOR?");
    EXPECT_EQ(BoxText(), "You want to return to the Level Editor?");
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonYes->gameObject())) << driver.LastError();
    // The scene change is not finished within the tap itself, so a few frames pass before the
    // active scene is read.
    ScreenDriver::Frames(3);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Editor");
}

TEST_F(MainMenusTest, YesToTheFirstLaunchQuitQuestionQuitsAfterTheSlideOut) {
    LoadMain();
    Wait(MenuMain::FakeLoadingSeconds + 0.5f);
    driver.Press(KeyCode::Escape);
    EXPECT_EQ(BoxText(), CharacterData::GetDataForID(MenuMain::BoyId).name +
                             " still needs your help!\nAre you sure you want to quit?")
        << "no rider chosen yet: the first rider's name";
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonYes->gameObject())) << driver.LastError();
    EXPECT_FALSE(engine::Engine::get().quitRequested()) << "the buttons slide out first";
    // Covers the slide-out that runs between the answer and the quit request.
    Wait(0.5f);
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    EXPECT_FALSE(MenuMain::ShownMenuBefore) << "a return to the menus loads again";
}

// The first launch's layout answers a test play's back key as the later one does.
TEST_F(MainMenusTest, InATestPlayTheFirstLaunchBackKeysOfferTheWayBackToTheEditor) {
    // Both keys count as back. The rounds share one fixture, so the second starts from the editor
    // scene and relies on the return having cleared the test-play flag, which the end of each
    // round checks.
    for (KeyCode key : {KeyCode::Escape, KeyCode::P}) {
        SCOPED_TRACE(int(key));
        LoadMain();
        Wait(MenuMain::FakeLoadingSeconds + 0.5f);
        ASSERT_EQ(StackNames(), "MenuMain");
        SGMain::isInTestingMode = true;
        driver.Press(key);
        EXPECT_EQ(BoxTitle(), "RETURN TO EDITOR?");
        EXPECT_EQ(BoxText(), "You want to return to the Level Editor?");
        ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonYes->gameObject())) << driver.LastError();
        ScreenDriver::Frames(3);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Editor");
        EXPECT_FALSE(SGMain::isInTestingMode);
        EXPECT_FALSE(engine::Engine::get().quitRequested());
    }
}

// Saves that cannot be written are told to a player in a window once, in a message box, not
// at every save; each later save still tries, and the first one that works is on disk.
TEST_F(MainMenusTest, SavesThatFailAreToldOnceAndTriedAgainAtEachSave) {
    PlayerData::SetTellsPlayerOfFailedSaves(true);
    OpenMainMenu();
    Tap(menus().mainMenu2, "Normal/Settings");
    Wait(1.0f);
    MenuOptions* options = menus().settingsMenu;
    ASSERT_EQ(Top(), options);
    // A folder where the save file goes: no save can be written, as on a full disk.
    const std::filesystem::path file = engine::DataFolder::path() / "prefs.sqlite";
    // The file has to go first, since a directory cannot be created over it.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);

    Tap(options, "Window/Sound");
    Wait(0.5f);
    EXPECT_EQ(BoxTitle(), PlayerData::kSavesFailTitle);
    EXPECT_EQ(KTMsgBox::instance->mainTextLabel->text(), PlayerData::kSavesFailText);
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonOk->gameObject())) << driver.LastError();
    Wait(0.5f);
    // The second tap switches the sound on again and its save fails too, this time without a box.
    Tap(options, "Window/Sound");
    Wait(0.5f);
    EXPECT_FALSE(KTMsgBox::IsShowingDialog()) << "told once, not at every save";

    // Removes the empty folder, so the path is free for a file again. The third tap leaves the
    // sound muted: off, on, off. Only that last state can be on disk, as the two saves before it
    // failed.
    std::filesystem::remove(file);
    Tap(options, "Window/Sound");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the next save after the disk came back";
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());
    Relaunch();
    EXPECT_TRUE(AudioManager::MusicMuted) << "the last switch was stored";
}

TEST_F(MainMenusTest, TheOptionsSoundSwitchMutesEverythingTogetherAndIsStored) {
    OpenMainMenu();
    Tap(menus().mainMenu2, "Normal/Settings");
    Wait(0.5f);
    MenuOptions* options = menus().settingsMenu;
    ASSERT_EQ(Top(), options);
    Wait(0.5f);
    EXPECT_TRUE(options->soundToggle->IsOn());
    EXPECT_EQ(TextAt(options, "Window/Version"), std::string("v") + build_info::kVersion);

    Tap(options, "Window/Sound");
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    Tap(options, "Window/Sound");
    EXPECT_FALSE(AudioManager::MusicMuted);
    EXPECT_FLOAT_EQ(GameAudioController::MusicSource()->volume(), AudioManager::UnMutedMusicVolume);
    EXPECT_FLOAT_EQ(AudioManager::Manager->OneShotSource()->volume(), 1.0f);
    // Leaves the switch off, so the change made to the audio manager below happens behind its back
    // and the next showing has something to correct.
    Tap(options, "Window/Sound");

    // Shown again, the switch reads the audio manager without running its handler.
    Tap(options, "Close");
    Wait(0.5f);
    ASSERT_EQ(Top(), menus().mainMenu2);
    // Music on and effects muted is a mix the switch itself does not produce. It lets the test
    // tell a switch that was merely redrawn from one whose handler ran.
    AudioManager::Manager->MuteMusic(false);
    AudioManager::SFXMuted = true;  // a handler run would unmute the effects
    menus().DisplaySettingsMenu();
    EXPECT_TRUE(options->soundToggle->IsOn());
    EXPECT_TRUE(AudioManager::SFXMuted);
    // Back to muted, the state expected after the relaunch.
    AudioManager::Manager->MuteMusic(true);
    menus().PopMenu();

    Relaunch();
    EXPECT_TRUE(AudioManager::MusicMuted) << "the switch was stored";
}

TEST_F(MainMenusTest, TheOptionsCloseOnlyAfterSlidingAndOpenThePrivacyPage) {
    OpenMainMenu();
    // Pushed directly, without the button's slide-out, so the key press below falls at the start
    // of the options' own slide-in.
    menus().PushMenu(menus().settingsMenu);
    MenuOptions* options = menus().settingsMenu;
    driver.Press(KeyCode::Escape);
    Wait(0.5f);
    EXPECT_EQ(Top(), options) << "the back key waits for the slide-in";
    // Before the consent service has answered, the player may still change the choice.
    EXPECT_TRUE(PluginInterface::KTConsentManagement::CanUpdateConsentStatus());
    Tap(options, "Window/Privacy");
    EXPECT_EQ(platform::AppStore::openedLinks(), std::vector<std::string>{MenuOptions::PrivacyPolicyUrl});
    driver.Press(KeyCode::Escape);
    EXPECT_EQ(Top(), options) << "closing slides out first";
    Wait(0.5f);
    EXPECT_EQ(Top(), menus().mainMenu2);
}

// The form has no close of its own: the back key waits for its answer and leaves the options
// standing, then is theirs again.
TEST_F(MainMenusTest, TheBackKeyWhileTheConsentFormIsUpLeavesTheOptionsAsTheyWere) {
    using PluginInterface::KTConsentManagement;
    UseInstantServices();
    platform::PlatformSettings settings = platform::PlatformSettings::get();
    // The form answers by itself after one second. That keeps it up through both key presses and
    // the half-second wait, and lets it close well within the frame limit further down.
    settings.consent.answerSeconds = 1.0;
    platform::PlatformSettings::set(settings);
    OpenMainMenu();
    menus().PushMenu(menus().settingsMenu);
    MenuOptions* options = menus().settingsMenu;
    Wait(0.5f);
    ASSERT_TRUE(KTConsentManagement::CanUpdateConsentStatus());
    Tap(options, "Window/Consent");
    ASSERT_TRUE(KTConsentManagement::ConsentFormShowing());
    for (KeyCode key : {KeyCode::Escape, KeyCode::P}) driver.Press(key);
    Wait(0.5f);
    EXPECT_EQ(StackNames(), "MenuMain2 MenuOptions");
    // The stack alone would not show this: closing slides first and pops later, so a slide just
    // begun has to be asked for separately.
    EXPECT_FALSE(options->animating) << "the options began to slide away under the form";
    EXPECT_TRUE(KTConsentManagement::ConsentFormShowing());

    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !KTConsentManagement::ConsentFormShowing(); }, 120));
    // The same key that was ignored under the form must now close the options, so the block cannot
    // outlast the form.
    driver.Press(KeyCode::Escape);
    Wait(0.5f);
    EXPECT_EQ(Top(), menus().mainMenu2);
}

TEST_F(MainMenusTest, TheMusicSliderHandlerTakesAVolumeAndRefusesWhatIsNotANumber) {
    OpenMainMenu();
    MenuOptions* options = menus().settingsMenu;
    engine::AudioSource* music = GameAudioController::MusicSource();
    ASSERT_NE(music, nullptr);
    // Values are held between 0 and 1: 2 becomes 1 and -1 becomes 0. NaN and infinity both give
    // silence, so infinity is not treated as a very loud 1. The final 0.8 shows that a refused
    // value does not stop later ones from being taken.
    struct Case {
        float value;
        float volume;
    } cases[] = {{0.3f, 0.3f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {INFINITY, 0.0f}, {0.8f, 0.8f}};
    for (const Case& c : cases) {
        // The handler is called directly with the options closed, because a slider could not be
        // dragged to NaN or infinity.
        options->OnMusicSliderChanged(c.value);
        EXPECT_FLOAT_EQ(music->volume(), c.volume) << c.value;
    }
    // The sink gathers messages over all the cases, so this shows that at least one refusal was
    // logged, not which one.
    EXPECT_TRUE(log.contains("not a number"));
}
