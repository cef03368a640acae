// The in-run HUD drawn in a real window over the street of a run: mid-run with a magnet's bar
// running, then the boost purchase over the paused run; the revive offer after a crash, and the
// pause screen with its mission panel; a new player's first tutorial prompt. The pictures are
// kept in the temp folder (run_hud.png, run_boost.png, run_revive.png, run_pause.png,
// run_tutorial_first.png) for a look by eye.
#include <cstdlib>
#include <optional>

#include "engine/ui/RectTransform.h"
#include "game/rider/GamePlayer.h"
#include "game/track/KTTile.h"
#include "game/track/stCell.h"
#include "game/ui/MenuMain.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuResurrection.h"
#include "tests/game/ui/RunFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class RunScreensShots : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        SKIP_WITHOUT_DISPLAY();
        shots_.emplace("run");
        ASSERT_TRUE(shots_->ok()) << shots_->error();
    }
    void TearDown() override {
        shots_.reset();
        RunFixture::TearDown();
    }
    std::optional<ScreenShots> shots_;
};

TEST_F(RunScreensShots, TheHudMidRunAndTheBoostPopupOverThePausedRun) {
    PlayerData::SetHelmet(0);
    PlayerData::SetCoins(1200);
    StartRunPastTheMissions();
    GameData::MagnetTimeRemaining = 6.0f;  // of the first level's 8 s
    ScreenDriver::Frames(20);
    const engine::Image hudShot = shots_->Shoot("run_hud.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(hudShot, hud(), "Powerups/Bar0/Track/Fill", {0.05f, 0.5f}), 0xFFBE0B))
        << "the magnet's bar fills from its left end";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(hudShot, hud(), "Powerups/Bar0/Icon", {0.5f, 0.2f}), 0xE63946)) << "its icon";

    Tap(hud(), "Hoverboard");
    ASSERT_EQ(Top(), menus().buyBoostMenu);
    ScreenDriver::Frames(3);
    const engine::Image boostShot = shots_->Shoot("run_boost.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(boostShot, menus().buyBoostMenu, "Card/Coins", {0.05f, 0.5f}), 0xFFBE0B))
        << "the coin button: 1,200 coins pay for a hoverboard";
    EXPECT_EQ(GameData::GameState, GameState::Pause);
}

TEST_F(RunScreensShots, TheReviveOfferAndThePauseScreenWithItsMissions) {
    PlayerData::SetRevived(true);
    PlayerData::SetGems(10);
    StartRunPastTheMissions();
    ASSERT_NE(GamePlayer::instance, nullptr);
    GamePlayer::instance->KillPlayer(false, nullptr, true);
    MenuResurrection* offer = menus().resurrectionMenu;
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return Top() == offer; }, 300));
    Wait(0.8f);  // the badge has popped in, the clock has run a little
    const engine::Image reviveShot = shots_->Shoot("run_revive.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(reviveShot, offer, "Card/SaveMe", {0.1f, 0.5f}), 0xFFBE0B)) << "the gem button";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(reviveShot, offer, "Card/Video", {0.5f, 0.1f}), 0x3A86FF)) << "the advert button";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(reviveShot, offer, "Card/Timer/Fill", {0.05f, 0.5f}), 0xFFBE0B)) << "time left";
    Tap(offer, "Card/SaveMe");
    GameData::IsInvincible = true;  // no second crash before the picture of the pause
    ASSERT_TRUE(ScreenDriver::FramesUntil(
        [] { return GamePlayer::instance->currentPlayerState == PlayerState::Running && Showing(hud(), "Pause"); }, 600));

    Tap(hud(), "Pause");
    ASSERT_EQ(Top(), menus().pauseMenu);
    Wait(0.5f);  // the buttons have slid in
    const engine::Image pauseShot = shots_->Shoot("run_pause.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(pauseShot, menus().pauseMenu, "Card/Resume", {0.1f, 0.5f}), 0xFFBE0B)) << "resume";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(pauseShot, menus().pauseMenu, "Card/Home", {0.1f, 0.5f}), 0xFF006E)) << "home";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(pauseShot, menus().pauseMenu, "Card/Missions/MissionPanel/Tab0/Body", {0.02f, 0.5f}), 0x2A3F5F))
        << "the first mission's tab";
}

// A new player's first seconds: the rider picked on the first-launch screen, the tutorial
// street under way and its first prompt over it.
TEST_F(RunScreensShots, TheFirstTutorialPromptOverTheStreet) {
    TearDown();  // a device that never played: the fixture's returning player is not wanted
    RunFixture::SetUp();
    shots_.emplace("run");
    ASSERT_TRUE(shots_->ok()) << shots_->error();
    PlayerData::SetCompletedTutorial(false);
    LoadMain();
    ScreenShots::Advance(MenuMain::FakeLoadingSeconds + 0.6f);
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    ASSERT_EQ(Top(), hud());
    ASSERT_TRUE(ScreenDriver::FramesUntil(
        [] { return GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->tileDefinition; }, 600));
    ScreenShots::Advance(0.5f);
    ASSERT_EQ(TextAt(hud(), "Tutorial/Text"), "Bike Time!");
    const engine::Image shot = shots_->Shoot("run_tutorial_first.png");
    // The prompt's white letters are drawn where its label stands.
    const engine::ui::Rect r = engine::ui::RectTransform::of(*ScreenDriver::Control(hud(), "Tutorial/Text"))->worldRect();
    int white = 0;
    for (int y = int(r.min.y); y < int(r.max().y); ++y)
        for (int x = int(r.min.x); x < int(r.max().x); ++x) {
            const glm::u8vec4 c = shot.at(x, shot.height() - 1 - y);
            if (c.r > 235 && c.g > 235 && c.b > 235) ++white;
        }
    EXPECT_GT(white, 200) << "no prompt drawn";
}

}  // namespace
