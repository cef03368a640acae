// The menu manager on the game scene the runner builds, driven through the real input: its
// creation, the run's start, pause, restart and end, the back key, focus loss, the banner
// rule, the top bar, the routines of hidden screens, and the adverts' listeners.
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/PluginInterface/KTAdMobInterface.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressionHooks.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/RiderHooks.h"
#include "game/track/RunHooks.h"
#include "engine/core/SceneManager.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/MenuResurrection.h"
#include "game/ui/TopBar.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;

class MenuManagerTest : public MenuFixture {
protected:
    // First launch, a rider tapped: the first run is under way with the HUD in front.
    void StartFirstRun() {
        LoadMain();
        WaitForTheLoading();
        ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
        ASSERT_EQ(GameData::GameState, GameState::Playing);
        ASSERT_EQ(Top(), menus().playMenu);
        // The missions overlay, then the starting boosts, before the pause button is back.
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !menus().playMenu->StartOfRunPlaying(); }, 400));
    }
    // The rider's own end of a run (the revive declined).
    // Then the result screens above the end-of-run screen (a first run's score is a new
    // best) closed one by one, as the player taps through them.
    void EndRun() {
        ASSERT_NE(GamePlayer::instance, nullptr);
        GamePlayer::instance->SendToDeathMenu();
        driver.Frames(1);
        for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i)
            ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
        ASSERT_EQ(Top(), menus().deathMenu);
    }
};

// A screen whose per-frame step closes it: the back key must then reach the screen below.
class ClosesItself : public MenuT<ClosesItself> {
public:
    static constexpr const char* kMenuName = "ClosesItself";
    int backPresses = 0;
    void OnUpdate() override { NMenuManager::Manager->PopMenu(); }
    void OnBackButtonPressed() override { ++backPresses; }
};

// A screen that closes itself with a slide-out, as the menus do: animating while it slides,
// then the pop as the finish action, then animating cleared.
class SlidesOut : public MenuT<SlidesOut> {
public:
    static constexpr const char* kMenuName = "SlidesOut";
    void OnBackButtonPressed() override {
        if (!animating) startRoutine(AnimatedHide());
    }
    engine::Routine AnimatedHide() {
        animating = true;
        co_await engine::WaitSeconds{TweenPositionTime};
        animating = false;
        NMenuManager::Manager->PopMenu();
    }
};

}  // namespace

TEST_F(MenuManagerTest, AScreenHiddenDuringItsSlideOutTakesTheBackKeyAgainWhenShownNextTime) {
    LoadMain();
    GameObject* host = GameObject::create("SlidesOut");
    auto* screen = host->addComponent<SlidesOut>();
    screen->Panel = GameObject::create("Panel", &host->transform());
    menus().PushMenu(screen);
    driver.Press(KeyCode::Escape);
    EXPECT_TRUE(screen->animating);
    // Another screen comes in front mid-slide: the hiding stops the slide and its pop.
    menus().PushMenu(menus().shopMenu);
    driver.Frames(30);
    menus().PopMenu();
    ASSERT_EQ(Top(), screen);
    EXPECT_FALSE(screen->animating) << "a slide cut short by hiding must not leave the screen deaf";
    driver.Press(KeyCode::Escape);
    driver.Frames(30);
    EXPECT_EQ(Top(), menus().mainMenu) << "the back key works again";
}

TEST_F(MenuManagerTest, AFreshDeviceCountsTheLaunchChoosesAge13AndShowsTheFirstLaunchScreen) {
    PlayerData::SetSound(0.25f);
    PlayerData::SetMusic(0.75f);
    LoadMain();
    EXPECT_EQ(StackNames(), "MenuMain");
    EXPECT_EQ(ShownNames(), "MenuMain");
    EXPECT_EQ(PlayerData::NumTimesPlayed(), 1);
    EXPECT_EQ(menus().sessionText->text(), "1");
    EXPECT_TRUE(PluginInterface::AgeVerification::HasSelectedAge());
    EXPECT_EQ(PluginInterface::AgeVerification::SelectedAge(), 13);
    EXPECT_FLOAT_EQ(GameData::OptionSoundVolume, 0.25f) << "runs are heard at the stored volumes";
    EXPECT_FLOAT_EQ(GameData::OptionMusicVolume, 0.75f);
    EXPECT_TRUE(menus().topBar->panel->activeSelf());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << (log.lines().empty() ? "" : log.lines().back().text);
}

// A launch count at the top of its range wrapped negative at the next launch.
TEST_F(MenuManagerTest, ALaunchCountAtTheTopStaysThere) {
    PlayerData::SetNumTimesPlayed(std::numeric_limits<int>::max());
    LoadMain();
    EXPECT_EQ(PlayerData::NumTimesPlayed(), std::numeric_limits<int>::max());
    EXPECT_EQ(menus().sessionText->text(), "2147483647");
}

TEST_F(MenuManagerTest, OnceARiderIsChosenTheFirstLaunchScreenHandsOverToTheMainMenu) {
    PluginInterface::AgeVerification::SetHasSelectedAge(true);
    PluginInterface::AgeVerification::SetSelectedAge(30);
    PlayerData::SetPlayedBefore(true);
    DailyRewardTakenToday();
    LoadMain();
    EXPECT_EQ(StackNames(), "MenuMain2") << "the main menu alone: its quit answer quits";
    EXPECT_EQ(ShownNames(), "MenuMain2");
    EXPECT_EQ(PluginInterface::AgeVerification::SelectedAge(), 30) << "a chosen age is kept";
}

TEST_F(MenuManagerTest, ARunStartsPausesResumesAfterTheCountdownRestartsAndGoesHome) {
    DailyRewardTakenToday();
    StartFirstRun();
    EXPECT_TRUE(PlayerData::PlayedBefore()) << "stored before the run";
    EXPECT_EQ(StackNames(), "MenuMain MenuPlay");
    EXPECT_EQ(ShownNames(), "MenuPlay");

    ASSERT_TRUE(driver.Tap(menus().playMenu, "Pause")) << driver.LastError();
    EXPECT_EQ(StackNames(), "MenuMain MenuPlay MenuPause");
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    ASSERT_TRUE(driver.Tap(menus().pauseMenu, "Card/Resume", kSlideOutFrames)) << driver.LastError();
    EXPECT_EQ(ShownNames(), "MenuPlay");
    EXPECT_EQ(GameData::GameState, GameState::Pause) << "the countdown runs first";
    driver.Frames(static_cast<int>(3 * MenuPlay::kCountdownDigitSeconds * 60) + 2);
    EXPECT_EQ(GameData::GameState, GameState::Playing);

    EndRun();
    EXPECT_EQ(StackNames(), "MenuMain MenuDeath");
    EXPECT_EQ(ShownNames(), "MenuDeath");
    LeaveDeathScreen("BottomNav/Play");
    EXPECT_EQ(StackNames(), "MenuMain MenuPlay");
    EXPECT_EQ(GameData::GameState, GameState::Playing);

    EndRun();
    // Home from the end-of-run screen points a player who never opened the rider select at
    // it; this one has, so the main menu's own buttons are up.
    PlayerData::SetOnboardingSeenCharSelect(true);
    LeaveDeathScreen("BottomNav/Home");
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_EQ(StackNames(), "MenuMain2");
    EXPECT_EQ(ShownNames(), "MenuMain2");
    driver.Frames(20);  // the buttons take taps once they have nearly slid in
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    EXPECT_EQ(StackNames(), "MenuMain2 MenuPlay");
}

TEST_F(MenuManagerTest, TheBackKeyReachesTheScreenInFrontOncePerFrame) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;  // pressed in the same frame
        bool messageBox;
        const char* stack;  // after the keys, from main, shop, options
    } cases[] = {
        {"Escape closes the front screen", {KeyCode::Escape}, false, "MenuMain MenuShop"},
        {"P does the same", {KeyCode::P}, false, "MenuMain MenuShop"},
        {"both in one frame are one back action", {KeyCode::Escape, KeyCode::P}, false, "MenuMain MenuShop"},
        {"a message box does not hold it back", {KeyCode::Escape}, true, "MenuMain MenuShop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LoadMain();
        menus().PushMenu(menus().shopMenu);
        menus().PushMenu(menus().settingsMenu);
        driver.Frames(30);  // the options window takes the back key once it has slid in
        if (c.messageBox) {
            KTMsgBox::Show("Hello", "A box is up");
            driver.Frames(1);
            ASSERT_TRUE(KTMsgBox::IsShowingDialog());
        }
        for (KeyCode k : c.keys) driver.Press(k, -1);
        driver.Frames(30);  // and closes after sliding out
        EXPECT_EQ(StackNames(), c.stack);
    }
}

TEST_F(MenuManagerTest, TheBackKeyGoesToTheScreenInFrontAfterItsFrameStep) {
    LoadMain();
    menus().PushMenu(menus().shopMenu);
    GameObject* host = GameObject::create("ClosesItself");
    auto* closes = host->addComponent<ClosesItself>();
    closes->Panel = GameObject::create("Panel", &host->transform());
    menus().PushMenu(closes);
    driver.Press(KeyCode::Escape, 0);
    EXPECT_EQ(closes->backPresses, 0);
    EXPECT_EQ(StackNames(), "MenuMain") << "the step closed its screen, the back key the shop";
    menus().PopMenu(false);
    driver.Press(KeyCode::Escape);  // an empty stack: nothing to tell, nothing breaks
    EXPECT_TRUE(menus().menuStack.empty());
}

TEST_F(MenuManagerTest, LosingFocusPausesARunOnlyWhenNothingElseHoldsTheScreen) {
    struct Case {
        const char* name;
        std::function<void(MenuManagerTest&)> before;
        bool pauses;
    } cases[] = {
        {"a run with the HUD in front", [](MenuManagerTest&) {}, true},
        {"not playing", [](MenuManagerTest&) { GameData::GameState = GameState::MainMenu; }, false},
        {"a message box is up",
         [](MenuManagerTest& t) {
             KTMsgBox::Show("Hello", "A box is up");
             (void)t;
             ScreenDriver::Frames(1);
         },
         false},
        {"the shortfall popup is up", [](MenuManagerTest&) { NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(true, 5); },
         false},
        {"the revive offer is up", [](MenuManagerTest&) { NMenuManager::Manager->OpenResurrectionMenu(); }, false},
        {"a focus loss paused it already", [](MenuManagerTest&) { NMenuManager::Manager->paused = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartFirstRun();
        c.before(*this);
        const std::string before = StackNames();
        engine::Engine::get().notifyFocus(false);
        if (c.pauses) {
            EXPECT_EQ(Top(), menus().pauseMenu);
            EXPECT_TRUE(menus().paused);
            EXPECT_EQ(GameData::GameState, GameState::Pause);
            engine::Engine::get().notifyFocus(true);
            EXPECT_FALSE(menus().paused);
        } else {
            EXPECT_EQ(StackNames(), before);
        }
    }
}

TEST_F(MenuManagerTest, TheTopBarKeepsItsCountsWhileHiddenAndItsCountersOpenTheShortfallPopup) {
    StartFirstRun();
    TopBar& bar = *menus().topBar;
    ASSERT_FALSE(bar.panel->activeSelf()) << "the HUD has no bar";
    PlayerData::SetCoins(12345);
    PlayerData::SetGems(1234567);
    EXPECT_EQ(bar.coinsText->text(), "12,345");
    EXPECT_EQ(bar.gemsText->text(), "1,234,567");

    // Over a screen without the bar the popup has none; over one with it, it keeps it.
    menus().DisplayNotEnoughCoinsGemsMenu(false, 50);
    EXPECT_FALSE(menus().notEnoughCoinsGemsMenu->requiresTopBar);
    EXPECT_FALSE(bar.panel->activeSelf());
    menus().PopMenu();
    EndRun();
    ASSERT_TRUE(bar.panel->activeSelf());
    ASSERT_TRUE(driver.TapObject(bar.coinsButton->gameObject())) << driver.LastError();
    EXPECT_EQ(Top(), menus().notEnoughCoinsGemsMenu);
    EXPECT_TRUE(menus().notEnoughCoinsGemsMenu->needsCoins);
    EXPECT_EQ(menus().notEnoughCoinsGemsMenu->currencyNeeded, -1);
    EXPECT_TRUE(menus().notEnoughCoinsGemsMenu->requiresTopBar);
    EXPECT_EQ(ShownNames(), "MenuDeath MenuNotEnoughCoinsGems") << "an overlay";
    ASSERT_TRUE(driver.Tap(menus().notEnoughCoinsGemsMenu, "Card/Close")) << driver.LastError();
    ASSERT_TRUE(driver.TapObject(bar.gemsButton->gameObject())) << driver.LastError();
    EXPECT_FALSE(menus().notEnoughCoinsGemsMenu->needsCoins);
}

TEST_F(MenuManagerTest, HidingAScreenStopsItsRoutinesAndFreezesItsSlideButNotOtherScreens) {
    StartFirstRun();
    // The revive offer times out by itself after a few seconds while it shows.
    menus().OpenResurrectionMenu();
    IMenu* offer = menus().resurrectionMenu;
    engine::GameObject* card = ScreenDriver::Control(offer, "Card");
    ASSERT_NE(card, nullptr);
    auto* rect = engine::ui::RectTransform::of(*card);
    KTUtility::TweenAnchoredPositionEaseInOut(card, IMenu::TweenPositionTime, {0, 600});
    driver.Frames(6);
    const glm::vec2 midSlide = rect->anchoredPosition();
    ASSERT_GT(midSlide.y, 0.0f);
    ASSERT_LT(midSlide.y, 600.0f);
    // Another screen in front hides the offer (the run stands still meanwhile).
    GameData::GameState = GameState::Pause;
    menus().PushMenu(menus().shopMenu);
    driver.Frames(static_cast<int>((MenuResurrection::kOfferSeconds + 1) * 60));
    EXPECT_EQ(Top(), menus().shopMenu) << "the hidden offer's timer did not end the run";
    EXPECT_EQ(rect->anchoredPosition(), midSlide) << "the slide stays where the hiding left it";
    // Only the hidden screen's routines stop: the HUD's countdown runs on behind the shop.
    menus().SetPlayResumeCountdown();
    driver.Frames(static_cast<int>(3 * MenuPlay::kCountdownDigitSeconds * 60) + 2);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

TEST_F(MenuManagerTest, TheBannerFollowsTheScreenInFront) {
    struct Case {
        const char* name;
        bool online;
        bool bannerBefore;
        const char* screen;  // MenuMain2 asks for the banner, MenuPlay does not
        bool showingAfter;
    } cases[] = {
        {"asked for and online: shown", true, false, "MenuMain2", true},
        {"not asked for: the banner left by the screen before goes", true, true, "MenuPlay", false},
        {"asked for offline: it goes too", false, true, "MenuMain2", false},
        {"not asked for, no banner: nothing", true, false, "MenuPlay", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        UseInstantServices();
        LoadMain();
        NMenuManager::CreateAdverts();
        auto& banner = PluginInterface::KTAdMobManager::Banner();
        ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return banner.IsLoaded(); }, 120));
        if (c.bannerBefore) {
            banner.Show();
            ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return banner.IsBannerShowing(); }, 10));
        }
        auto settings = platform::PlatformSettings::get();
        settings.online = c.online;
        platform::PlatformSettings::set(settings);
        menus().PushMenu(MenuByName(c.screen));
        driver.Frames(3);
        EXPECT_EQ(banner.IsBannerShowing(), c.showingAfter);
        EXPECT_EQ(menus().bannerAdLabel->activeSelf(), c.showingAfter) << "the label shows with the banner";
    }
}

TEST_F(MenuManagerTest, AdvertsAreCreatedOnceAndMuteTheMusicWhileOpenAndPlayTheRewardSound) {
    UseInstantServices(0.5);
    LoadMain();
    using PluginInterface::KTAdMobManager;
    NMenuManager::CreateAdverts();
    EXPECT_NE(KTAdMobManager::CreationStatus(), PluginInterface::KTAdMobCreationStatus::NotCreated);
    NMenuManager::CreateAdverts();  // a later consent answer: only the consent is passed on
    auto* bridge = PluginInterface::KTAdMobInterface::Instance;
    EXPECT_EQ(bridge->fullscreenAdvertOpening.size(), 1u);
    EXPECT_EQ(bridge->fullscreenAdvertClosing.size(), 1u);
    EXPECT_EQ(bridge->bannerLabelAction.size(), 1u);
    auto& rewarded = KTAdMobManager::Rewarded();
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return rewarded.IsReady(); }, 120));

    engine::AudioSource* music = GameAudioController::MusicSource();
    ASSERT_FALSE(music->mute());
    engine::AudioSource* effects = AudioManager::Manager->gameObject().getComponent<engine::AudioSource>();
    const int soundingBefore = effects->oneShotsPlaying();
    bool rewardGiven = false;
    rewarded.Show("FreeGems", [&] { rewardGiven = true; }, [] {});
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return music->mute(); }, 30)) << "muted while the advert is open";
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return !music->mute(); }, 120)) << "back when it closes";
    EXPECT_TRUE(rewardGiven);
    EXPECT_EQ(effects->oneShotsPlaying(), soundingBefore + 1) << "the reward sound, once";
}

TEST_F(MenuManagerTest, TheShippedTemplatesPutEveryButtonOnScreenAndTheBarAcrossTheTop) {
    LoadMain();
    const engine::ui::Rect screen = menus().uiCanvasRect->worldRect();
    auto inside = [&](const engine::ui::Rect& r) {
        return r.min.x >= screen.min.x - 0.5f && r.min.y >= screen.min.y - 0.5f && r.max().x <= screen.max().x + 0.5f &&
               r.max().y <= screen.max().y + 0.5f;
    };
    for (IMenu* menu : menus().AllMenus()) {
        SCOPED_TRACE(menu->MenuName());
        menus().DisplayMainMenu();
        menus().PushMenu(menu);
        driver.Frames(65);  // where the buttons rest once their screen has slid in (1 s at most)
        engine::ui::UiSystem::get().refreshCanvases();
        std::vector<engine::ui::Button*> buttons;
        menu->Panel->getComponentsInChildren(buttons);
        for (engine::ui::Button* b : buttons) {
            const engine::ui::Rect r = engine::ui::RectTransform::of(b->gameObject())->worldRect();
            // A row of a scroll view may lie beyond its window, which is then what must be on
            // the screen: the row is scrolled to.
            const engine::ui::Rect* shown = &r;
            engine::ui::Rect window;
            for (engine::Transform* t = b->transform().parent(); t; t = t->parent())
                if (t->gameObject().getComponent<engine::ui::Mask>()) {
                    window = engine::ui::RectTransform::of(t->gameObject())->worldRect();
                    shown = &window;
                    break;
                }
            EXPECT_TRUE(inside(*shown)) << b->gameObject().name() << " is off the screen";
            EXPECT_GE(r.height(), 72.0f * screen.height() / 1138.0f) << b->gameObject().name() << " is too small to tap";
        }
    }
    TopBar& bar = *menus().topBar;
    bar.SetUp(true);
    engine::ui::UiSystem::get().refreshCanvases();
    const engine::ui::Rect coins = engine::ui::RectTransform::of(bar.coinsButton->gameObject())->worldRect();
    const engine::ui::Rect gems = engine::ui::RectTransform::of(bar.gemsButton->gameObject())->worldRect();
    EXPECT_TRUE(inside(coins) && inside(gems));
    EXPECT_GT(coins.min.y, screen.max().y - screen.height() * 0.15f) << "the bar is at the top";
    EXPECT_LT(coins.max().x, gems.min.x) << "coins on the left, gems on the right";
}

// The editor's test play leaves the game scene and comes back: nothing may still point at the
// menus of the scene that is gone.
TEST_F(MenuManagerTest, LeavingTheGameSceneLeavesNothingPointingAtItsMenus) {
    LoadMain();
    engine::SceneManager::registerScene("Elsewhere", [] { GameObject::create("Marker"); });
    ASSERT_TRUE(engine::SceneManager::loadScene("Elsewhere").ok());
    driver.Frames(2);
    EXPECT_EQ(NMenuManager::Manager, nullptr);
    EXPECT_EQ(RunMenus::Current(), nullptr);
    EXPECT_FALSE(RunHooks::UpdateCoinDisplay);
    EXPECT_FALSE(RiderHooks::TapGlider);
    EXPECT_FALSE(ProgressionHooks::SendNotification);
    EXPECT_FALSE(KTMsgBox::CoinCounterTransform);
    // The gone top bar hears no more coin changes (it would write into freed labels).
    PlayerData::SetCoins(77);
    PlayerData::SetGems(3);
    LoadMain();
    EXPECT_EQ(menus().topBar->coinsText->text(), "77");
}
