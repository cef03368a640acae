#pragma once
// The game scene "main" exactly as the runner builds it, with the screen driver's finger on
// it: every screen, the top bar and the menu manager up, the first screen shown.
#include <filesystem>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/ads/AdService.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceClock.h"
#include "platform/core/ServiceThread.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/foundation/DrawingSettings.h"
#include "game/profile/GameClock.h"
#include "game/profile/PlayerData.h"
#include "game/screens/DailyRewardCalendar.h"
#include "game/screens/StoredDate.h"
#include "game/ui/IMenu.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/NMenuManager.h"
#include "support/ScreenDriver.h"
#include "tests/game/GameSceneFixture.h"

class MenuFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        // Choosing a rider and counting launches flush the store: every test starts on a
        // device that never played.
        ForgetSavedProfile();
        GameSceneFixture::SetUp();
        PluginInterface::AgeVerification::Reset();
        driver.Install();
    }
    void TearDown() override {
        driver.Uninstall();
        GameSceneFixture::TearDown();
        ResetServices();
        ForgetSavedProfile();
    }
    static void ForgetSavedProfile() {
        std::error_code ec;
        std::filesystem::remove(engine::DataFolder::path() / "prefs.sqlite", ec);
        engine::PlayerPrefs::reset();
    }
    // The phone services answering at the start of the next frame, as the boot scene sets
    // them up (the advert tests need them).
    static void UseInstantServices(double showSeconds = 0) {
        platform::PlatformSettings s;
        s.callbackDelaySeconds = 0;
        s.ads.loadSeconds = 0;
        s.ads.showSeconds = showSeconds;
        s.analytics.fetchDelaySeconds = 0;
        s.consent.answerSeconds = 0;
        platform::PlatformSettings::set(s);
        platform::ServiceClock::install();
        PluginInterface::RuntimeUtility::Create();
    }
    static void ResetServices() {
        platform::ServiceThread::reset();
        PluginInterface::KTAdMobManager::Reset();
        PluginInterface::KTConsentManagement::Reset();  // a form left up would hold the back key
        PluginInterface::RuntimeUtility::Reset();
        PluginInterface::AgeVerification::Reset();
        platform::AdService::reset();
        platform::PlatformSettings::reset();
    }
    // The scene, and frames until its first screen is up.
    void LoadMain(const char* scene = GameSceneInventory::kMainScene) {
        ScreenDriver::LoadGameScene(scene, 3);
        ASSERT_NE(NMenuManager::Manager, nullptr);
    }
    // The first showing of the menus in a process carries the boot scene's bar on for six
    // seconds and takes no tap meanwhile: frames until it is over and the buttons have slid
    // in, as a player waits for them.
    static void WaitForTheLoading() {
        const auto loaded = [] {
            const NMenuManager& m = menus();
            return !(m.mainMenu->IsPanelShowing() && m.mainMenu->Loading()) &&
                   !(m.mainMenu2->IsPanelShowing() && m.mainMenu2->Loading());
        };
        ASSERT_TRUE(ScreenDriver::FramesUntil(loaded, 600)) << "the menus still load";
        ScreenDriver::Frames(kSlideOutFrames);  // the slide-in takes as long as a slide-out
    }
    // Today's daily reward taken already, so the main menu does not open the calendar by
    // itself (as it does on the first main menu of a day); stored, for a later launch too.
    static void DailyRewardTakenToday() {
        StoredDate::Write(DailyRewardCalendar::LastDateKey, GameClock::Today());
        (void)PlayerData::SaveAll();
    }
    // The end-of-run screen as a player leaves it: the tally, "No thanks", the bottom bar in,
    // then the bottom bar's button at `path` ("BottomNav/Play") and its slide-away.
    void LeaveDeathScreen(const std::string& path) {
        MenuDeath* death = NMenuManager::Manager->deathMenu;
        ASSERT_TRUE(ScreenDriver::FramesUntil([death] { return death->TallyDone(); }, 300));
        ASSERT_TRUE(driver.Tap(death, "ScorePanel/Scale/NoThanks")) << driver.LastError();
        ScreenDriver::Frames(static_cast<int>(MenuDeath::kSlideSeconds / ScreenDriver::kFrameSeconds) + 2);
        ASSERT_TRUE(driver.Tap(death, path, static_cast<int>(MenuDeath::kHideSeconds / ScreenDriver::kFrameSeconds) + 2))
            << driver.LastError();
    }
    static NMenuManager& menus() { return *NMenuManager::Manager; }
    // The text drawn by the control at `path` of `menu`, or a note that there is none.
    static std::string TextAt(const IMenu* menu, const std::string& path) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        auto* text = part ? part->getComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    // Whether the control at `path` of `menu` is there and active.
    static bool Showing(const IMenu* menu, const std::string& path) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        return part && part->activeInHierarchy();
    }
    // A tap on the control at `path` of `menu` through the real input; fails the test when it
    // cannot be tapped.
    void Tap(const IMenu* menu, const std::string& path) { ASSERT_TRUE(driver.Tap(menu, path)) << driver.LastError(); }
    static IMenu* Top() { return NMenuManager::Manager->Top(); }
    // Names of the stack, bottom first: readable in a failure.
    static std::string StackNames() {
        std::string out;
        for (IMenu* m : NMenuManager::Manager->menuStack) out += std::string(out.empty() ? "" : " ") + m->MenuName();
        return out;
    }
    static IMenu* MenuByName(const std::string& name) {
        for (IMenu* m : NMenuManager::Manager->AllMenus())
            if (name == m->MenuName()) return m;
        ADD_FAILURE() << "no screen " << name;
        return nullptr;
    }
    static std::string ShownNames() {
        std::string out;
        for (IMenu* m : NMenuManager::Manager->AllMenus())
            if (m->IsPanelShowing()) out += std::string(out.empty() ? "" : " ") + m->MenuName();
        return out;
    }

    // Frames a screen's 0.4 s slide-out takes before its action (a pop, a push) runs.
    static constexpr int kSlideOutFrames = static_cast<int>(IMenu::TweenPositionTime * 60) + 2;

    ScreenDriver driver;
};
