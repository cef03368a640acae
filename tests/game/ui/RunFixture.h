#pragma once
// A run under way on the game scene the runner builds, started as a returning player starts
// one: the Play button of the main menu, the HUD in front.
#include "game/PluginInterface/AgeVerification.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuPlay.h"
#include "tests/game/ui/MenuFixture.h"

class RunFixture : public MenuFixture {
protected:
    // The main menu as a returning player sees it: age given, played before, tutorial done,
    // today's daily reward taken.
    void LoadMainAsAReturningPlayer() {
        PluginInterface::AgeVerification::SetHasSelectedAge(true);
        PluginInterface::AgeVerification::SetSelectedAge(30);
        PlayerData::SetPlayedBefore(true);
        PlayerData::SetCompletedTutorial(true);
        DailyRewardTakenToday();
        LoadMain();
        WaitForTheLoading();
    }
    void StartRun() {
        LoadMainAsAReturningPlayer();
        ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
        ASSERT_EQ(Top(), hud());
        ASSERT_EQ(GameData::GameState, GameState::Playing);
    }
    void StartRunPastTheMissions() {
        StartRun();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !hud()->StartOfRunPlaying(); }, 400));
    }
    // The starting boosts up and grown to full size: the one time the super boost and bonus
    // blast buttons can be tapped in a normal run.
    void StartRunWithTheBoostsUp() {
        StartRun();
        Wait(MenuPlay::kStartOfRunSeconds + 0.6f);
    }
    // Every upgrade one level short of the top of its ladder, its dearest step on offer, and
    // coins for all of them.
    static void AtTheDearestLadderSteps() {
        PlayerData::SetMagnet(6);
        PlayerData::SetDoubleJump(6);
        PlayerData::SetScoreDoubler(6);
        PlayerData::SetGlider(6);
        PlayerData::SetCoins(999999);
    }
    static MenuPlay* hud() { return NMenuManager::Manager->playMenu; }
    static void Wait(float seconds) { ScreenDriver::Frames(static_cast<int>(seconds / ScreenDriver::kFrameSeconds)); }
};
