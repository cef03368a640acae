#pragma once
// The store and reward screens in the game scene the runner builds, played by tapping their
// controls through the real input. The device has played before (so the main menu is the
// first screen) and the clock stands at a fixed local time.
#include <string>

#include "game/PluginInterface/KTAdMobManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/ui/MenuMain2.h"
#include "tests/game/ui/MenuFixture.h"

class StoreScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameClock::SetNow(DateTime(2026, 12, 29, 10, 55, 0));
    }
    // The main menu up, the street behind it; with a daily reward due, the calendar opened
    // over it by itself.
    void LoadMenus(bool dailyRewardDue = false) {
        PlayerData::SetPlayedBefore(true);
        if (!dailyRewardDue) DailyRewardTakenToday();
        LoadMain();
    }
    // Adverts created and one loaded, the services answering at once.
    void LoadMenusWithAdverts() {
        UseInstantServices();
        LoadMenus();
        NMenuManager::CreateAdverts();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    }
    // Seconds of game time in frames of the driver's length.
    static void Wait(float seconds) { ScreenDriver::Frames(static_cast<int>(seconds / ScreenDriver::kFrameSeconds) + 1); }
    void Back() { driver.Press(engine::KeyCode::Escape); }

    // Deals, picks `card` and leaves by the continue button.
    void PickCardAndContinue(int card = 1) {
        MenuMysteryCard* screen = menus().mysteryCarMenu;
        ASSERT_EQ(Top(), screen);
        ASSERT_TRUE(ScreenDriver::FramesUntil([screen] { return screen->canClick; }, 120));
        Tap(screen, "Cards/Slot" + std::to_string(card) + "/Card");
        ASSERT_TRUE(ScreenDriver::FramesUntil([screen] { return Showing(screen, "TapToContinue"); }, 90));
        Tap(screen, "TapToContinue");
        Wait(0.4f);
    }
};
