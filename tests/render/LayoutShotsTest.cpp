// The screens the layout check looks at, drawn in a real 540 x 960 window over the game scene the
// runner builds: the first prompt of the tutorial run, the end-of-run screen with its league card,
// the shop at its dearest prices, rider select and a popup over the main menu. The pictures are
// kept in the temp folder (layout_tutorial.png, layout_end_of_run.png, layout_shop.png,
// layout_riders.png, layout_popup.png) for a look by eye.
#include <climits>
#include <cstdlib>
#include <optional>

#include "engine/ui/Text.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain.h"
#include "tests/game/ui/RunFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class LayoutShots : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        SKIP_WITHOUT_DISPLAY();
        shots_.emplace("layout");
        ASSERT_TRUE(shots_->ok()) << shots_->error();
    }
    void TearDown() override {
        shots_.reset();
        RunFixture::TearDown();
    }
    // Every sampled point of the part (fractions of its rect) drawn in exactly this colour.
    static int PointsNotIn(const engine::Image& shot, const IMenu* menu, const std::string& path, int hex) {
        const glm::ivec3 want((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
        int off = 0;
        for (float y = 0.05f; y < 1.0f; y += 0.1f) {
            const glm::ivec3 c = ScreenShots::ColourAt(shot, menu, path, {0.03f, y});
            off += std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) > 6 ? 1 : 0;
        }
        return off;
    }
    std::optional<ScreenShots> shots_;
};

TEST_F(LayoutShots, TheTutorialsFirstPromptOverTheStreet) {
    LoadMain();
    ScreenShots::Advance(7.0f);  // the first-launch screen has loaded
    Tap(menus().mainMenu, "Boy");
    ASSERT_EQ(Top(), hud()) << StackNames();
    ScreenShots::Advance(MenuPlay::kStartOfRunSeconds + 1.0f);  // the run's missions have gone
    const engine::Image shot = shots_->Shoot("layout_tutorial.png");
    ASSERT_TRUE(Showing(hud(), "Tutorial/Text"));
    // The white letters carry a dark rim wherever they cross the street or the rider.
    int letters = 0, rim = 0;
    for (float x = 0.02f; x < 1.0f; x += 0.01f)
        for (float y = 0.05f; y < 1.0f; y += 0.05f) {
            const glm::ivec3 c = ScreenShots::ColourAt(shot, hud(), "Tutorial/Text", {x, y});
            letters += ScreenShots::Near(c, 0xFFFFFF) ? 1 : 0;
            rim += ScreenShots::Near(c, 0x1D2D44) ? 1 : 0;
        }
    EXPECT_GT(letters, 20);
    EXPECT_GT(rim, letters / 2) << "of " << letters << " points on the letters";
}

TEST_F(LayoutShots, TheEndOfRunScreenWithItsLeagueCard) {
    LoadMainAsAReturningPlayer();
    ScreenShots::Advance(7.0f);
    Tap(menus().mainMenu2, "Normal/Play");
    ScreenShots::Advance(1.0f);
    DailyTaskManager::SpawningLetters = false;
    GameData::BestScore = INT_MAX;
    GameData::ScoreThisRun = 123456;
    GameData::CoinsCollectedOnRun = 321;
    GamePlayer::instance->SendToDeathMenu();
    ScreenDriver::Frames(1);
    for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
    ScreenShots::Advance(3.0f);
    ASSERT_TRUE(menus().deathMenu->TallyDone());
    Tap(menus().deathMenu, "ScorePanel/Scale/NoThanks");
    ScreenShots::Advance(MenuDeath::kSlideSeconds + 0.5f);
    ASSERT_TRUE(Showing(menus().deathMenu, "Rank"));
    shots_->Shoot("layout_end_of_run.png");
}

TEST_F(LayoutShots, TheShopAtItsDearestPricesAndRiderSelect) {
    AtTheDearestLadderSteps();
    LoadMainAsAReturningPlayer();
    ScreenShots::Advance(7.0f);
    menus().DisplayShopMenu();
    ScreenShots::Advance(0.6f);
    Tap(menus().shopMenu, "Header/PowerUps");
    ScreenShots::Advance(0.4f);
    shots_->Shoot("layout_shop.png");
    menus().PopMenu();
    ScreenShots::Advance(0.6f);
    menus().DisplayCharacterSelect();
    ScreenShots::Advance(1.0f);
    shots_->Shoot("layout_riders.png");
}

// The card is solid: the yellow PLAY button and the street under the dimming do not show
// through its edge.
TEST_F(LayoutShots, APopupsCardHidesTheScreenUnderIt) {
    LoadMainAsAReturningPlayer();
    ScreenShots::Advance(7.0f);
    menus().DisplayNotEnoughCoinsGemsMenu(false, -1);
    ScreenShots::Advance(1.0f);
    const engine::Image shot = shots_->Shoot("layout_popup.png");
    EXPECT_EQ(PointsNotIn(shot, menus().notEnoughCoinsGemsMenu, "Card", 0x1D2D44), 0) << "of 10 points down the card's edge";
}

}  // namespace
