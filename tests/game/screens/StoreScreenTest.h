#pragma once
// The store and reward screens in the game scene the runner builds, played by tapping their
// controls through the real input. The device has played before (so the main menu is the
// first screen) and the clock stands at a fixed local time.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/ui/Image.h"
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
#include "game/ui/TopBar.h"
#include "game/ui/UIBurstParticles.h"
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

    // The coins flying to the top bar's counter, followed until they are gone: how many flew,
    // how many were drawn within 40 px of the counter, and where they came from.
    struct CoinFlight {
        size_t flown = 0;
        size_t reached = 0;
        const engine::Transform* from = nullptr;
    };
    static CoinFlight FollowTheCoins() {
        CoinFlight seen;
        UIBurstParticles* flight = menus().topBar ? menus().topBar->coinFlight : nullptr;
        const engine::Transform* counter = menus().topBar ? menus().topBar->GetCoinsTransform() : nullptr;
        if (!flight || !counter) {
            ADD_FAILURE() << "the top bar has no coin flight or no coin counter";
            return seen;
        }
        seen.flown = flight->particleList.size();
        seen.from = seen.flown ? flight->startPoint() : nullptr;
        std::vector<float> nearest(seen.flown, 1e9f);
        for (int frame = 0; frame < 200 && !flight->particleList.empty(); ++frame) {
            for (size_t i = 0; i < flight->particleList.size() && i < nearest.size(); ++i) {
                const UIBurstParticles::Particle& p = flight->particleList[i];
                if (!p.particleObject || !p.particleObject->gameObject().activeInHierarchy()) continue;
                nearest[i] = std::min(nearest[i], glm::distance(p.particleObject->transform().position(), counter->position()));
            }
            ScreenDriver::Frames(1);
        }
        for (float d : nearest) seen.reached += d < 40.0f ? 1 : 0;
        return seen;
    }
    static const engine::Transform* PartAt(const IMenu* menu, const std::string& path) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        return part ? &part->transform() : nullptr;
    }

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
