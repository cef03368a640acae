// The high-score screen with the run's rider drawn in it, and the end-of-run screen after its
// tally with the cards in (once with the card that offers the next rider), drawn in a real
// window over the game scene the runner builds. The pictures are kept in the temp folder
// (end_high_score.png, end_of_run.png, end_unlock_card.png) for a look by eye.
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/screens/StoredDate.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/MenuMain2.h"
#include "tests/game/ui/RunFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class EndOfRunShots : public RunFixture {
protected:
    void TearDown() override {
        PluginInterface::KTFirebaseManager::Reset();
        RunFixture::TearDown();
    }
};

TEST_F(EndOfRunShots, HighScoreWithItsRiderThenTheEndOfRunScreenAfterTheTally) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("end of run");
    ASSERT_TRUE(shots.ok()) << shots.error();

    // How many sampled pixels of the part differ from the plain card colour behind it.
    auto drawnIn = [&](const engine::Image& shot, const IMenu* menu, const std::string& path, int background) {
        int drawn = 0;
        for (float x = 0.1f; x < 1.0f; x += 0.1f)
            for (float y = 0.1f; y < 1.0f; y += 0.1f) drawn += ScreenShots::Near(ScreenShots::ColourAt(shot, menu, path, {x, y}), background) ? 0 : 1;
        return drawn;
    };

    LoadMainAsAReturningPlayer();
    ScreenDriver::FramesUntil([] { return !menus().mainMenu2->animating; }, 120);
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    ScreenShots::Advance(1.0f);
    GameData::BestScore = 0;
    GameData::ScoreThisRun = 1234567;
    GameData::CoinsCollectedOnRun = 321;
    GamePlayer::instance->SendToDeathMenu();
    ScreenDriver::Frames(1);
    ASSERT_EQ(Top(), menus().highscoreMenu) << StackNames();
    ScreenShots::Advance(2.0f);
    const engine::Image high = shots.Shoot("end_high_score.png");
    EXPECT_GT(drawnIn(high, menus().highscoreMenu, "Card/Character", 0x1D2D44), 10) << "the rider is drawn on the card";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(high, menus().highscoreMenu, "Card/Close", {0.05f, 0.5f}), 0xFFBE0B)) << "continue";

    for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
    ASSERT_EQ(Top(), menus().deathMenu) << StackNames();
    ScreenShots::Advance(3.0f);  // the pop, the count, the best score's hold and the coins
    ASSERT_TRUE(menus().deathMenu->TallyDone());
    ASSERT_TRUE(driver.Tap(menus().deathMenu, "ScorePanel/Scale/NoThanks")) << driver.LastError();
    ScreenShots::Advance(MenuDeath::kSlideSeconds + 0.2f);
    const engine::Image end = shots.Shoot("end_of_run.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(end, menus().deathMenu, "BottomNav/Play", {0.05f, 0.5f}), 0xFFBE0B)) << "play again";
    // The street above the rider's head, against the rider's middle.
    const glm::ivec3 street = ScreenShots::ColourAt(end, menus().deathMenu, "Character", {0.5f, 0.97f});
    int body = 0;
    for (float y = 0.3f; y < 0.75f; y += 0.1f) {
        const glm::ivec3 c = ScreenShots::ColourAt(end, menus().deathMenu, "Character", {0.5f, y});
        body += std::abs(c.r - street.r) + std::abs(c.g - street.g) + std::abs(c.b - street.b) > 40 ? 1 : 0;
    }
    EXPECT_GE(body, 4) << "the rider stands beside the cards";
}

// Today's free gems taken and the first listed board owned: the card beside the rider offers
// the next locked rider, shown by its own picture as the fetched remote value asks.
TEST_F(EndOfRunShots, TheUnlockCardShowsTheNextRidersPicture) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("unlock card");
    ASSERT_TRUE(shots.ok()) << shots.error();
    UseInstantServices();
    platform::PlatformSettings services = platform::PlatformSettings::get();
    services.analytics.remoteValues = {{"KnownCharacter", true}};
    platform::PlatformSettings::set(services);

    StoredDate::Write(MenuDeath::kLastGemCollectionKey, GameClock::Today());
    LoadMainAsAReturningPlayer();
    HoverboardData::GetDataForId(MenuDeath::knownItemsArray[0].itemId).Unlock();
    PluginInterface::KTFirebaseManager::Create(NorvashRemoteConfig::Instance());  // as the boot scene does
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return NorvashRemoteConfig::EndOfLevelKnownCharacter(); }, 120));
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    ScreenShots::Advance(1.0f);
    GameData::BestScore = 9000000;
    GameData::ScoreThisRun = 4321;
    GamePlayer::instance->SendToDeathMenu();
    for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
    ASSERT_EQ(Top(), menus().deathMenu) << StackNames();
    ScreenShots::Advance(3.0f);
    ASSERT_TRUE(driver.Tap(menus().deathMenu, "ScorePanel/Scale/NoThanks")) << driver.LastError();
    ScreenShots::Advance(MenuDeath::kSlideSeconds + 0.2f);
    const engine::Image end = shots.Shoot("end_unlock_card.png");

    const MenuDeath::KnownItem& rider = MenuDeath::knownItemsArray[1];
    ASSERT_TRUE(rider.isCharacter);
    EXPECT_EQ(MenuDeath::FirstLockedItem(), &rider);
    ASSERT_TRUE(Showing(menus().deathMenu, "KnownChar")) << "the card names its rider";
    auto picture = engine::ui::Sprite::load(CharacterData::GetDataForID(rider.itemId).charSprite);
    ASSERT_TRUE(picture);
    auto* image = ScreenDriver::Control(menus().deathMenu, "KnownChar/Sprite")->getComponent<engine::ui::Image>();
    EXPECT_EQ(image->sprite(), *picture);
    // The picture's own colours where it stands, against the card behind it.
    const glm::ivec3 card = ScreenShots::ColourAt(end, menus().deathMenu, "KnownChar", {0.5f, 0.03f});
    int drawn = 0;
    for (float x = 0.2f; x < 0.85f; x += 0.1f)
        for (float y = 0.2f; y < 0.85f; y += 0.1f)
            drawn += ScreenShots::Near(ScreenShots::ColourAt(end, menus().deathMenu, "KnownChar/Sprite", {x, y}),
                                       (card.r << 16) | (card.g << 8) | card.b)
                         ? 0
                         : 1;
    EXPECT_GT(drawn, 8) << "of 49 points of the picture";
}

}  // namespace
