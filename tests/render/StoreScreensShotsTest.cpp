// The store and reward screens drawn in a real window over the game scene the runner builds:
// the shop, the mystery card turned over, the treasure chain, the daily reward calendar and
// character select with its rider, then a board, in the preview. The pictures are kept in the
// temp folder (store_shop.png, store_card.png, store_chain.png, store_daily.png,
// store_riders.png, store_boards.png; the shop scrolled to its ladders in store_upgrades.png; the
// daily reward's claim panel opening and open, and its coins flying, in store_daily_opening.png,
// store_daily_claim.png and store_daily_coins.png; the rider held in a drag to the right and
// settled back in store_riders_dragged.png and store_riders_settled.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/ui/MenuMain.h"
#include "tests/game/ui/MenuFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class StoreScreensShots : public MenuFixture {};

TEST_F(StoreScreensShots, EachScreenDrawsItsPartsOverTheStreet) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("store");
    ASSERT_TRUE(shots.ok()) << shots.error();

    LoadMain();
    WaitForTheLoading();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    menus().EndGame();
    ScreenShots::Advance(0.5f);
    PlayerData::SetCoins(12345);


    menus().DisplayShopMenu();
    ScreenShots::Advance(0.2f);
    const engine::Image shop = shots.Shoot("store_shop.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(shop, menus().shopMenu, "Scroll/Viewport/Content/Helmet/Buy", {0.05f, 0.5f}), 0xFFBE0B))
        << "the hoverboard's buy button";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(shop, menus().shopMenu, "Scroll/Viewport/Content/Helmet", {0.45f, 0.1f}), 0xEDEDED))
        << "its row";
    ASSERT_TRUE(driver.Tap(menus().shopMenu, "Header/PowerUps")) << driver.LastError();
    shots.Shoot("store_upgrades.png");

    ASSERT_TRUE(driver.Tap(menus().shopMenu, "Header/FreeCard")) << driver.LastError();
    ScreenShots::Advance(1.5f);
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "Cards/Slot0/Card")) << driver.LastError();
    ScreenShots::Advance(1.2f);
    const engine::Image card = shots.Shoot("store_card.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(card, menus().mysteryCarMenu, "Cards/Slot0/Card/Face", {0.5f, 0.95f}), 0xEDEDED))
        << "the picked card shows its face";
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "TapToContinue")) << driver.LastError();
    ScreenShots::Advance(0.5f);
    menus().PopMenu();

    menus().DisplayTreasureChainMenu();
    ScreenShots::Advance(1.0f);
    const engine::Image chain = shots.Shoot("store_chain.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(chain, menus().treasureChainMenu, "Card/Chain/Item0/Back", {0.3f, 0.9f}), 0xD7263D))
        << "the first step's card";
    menus().PopMenu();

    menus().DisplayDailyRewardMenu();
    ScreenShots::Advance(0.2f);
    const engine::Image daily = shots.Shoot("store_daily.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(daily, menus().dailyRewardMenu, "Card/Days/Day0/Back", {0.05f, 0.5f}), 0x06D6A0))
        << "today's cell";
    // The claim panel's veil fades in: the week's prize strip under it is still bright as it
    // opens, and a third of its own brightness once the veil is at its 0xAA alpha.
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "Card/Claim")) << driver.LastError();
    const glm::ivec3 opening = ScreenShots::ColourAt(shots.Shoot("store_daily_opening.png"), menus().dailyRewardMenu,
                                                     "Card/Days/Day6/Back", {0.9f, 0.1f});
    EXPECT_GT(opening.r, 190) << "the veil starts clear: " << opening.r;
    ScreenShots::Advance(0.3f);
    const engine::Image claim = shots.Shoot("store_daily_claim.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(claim, menus().dailyRewardMenu, "Card/Days/Day6/Back", {0.9f, 0.1f}), 0x553F04))
        << "under the whole veil";
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "ClaimPanel/Collect")) << driver.LastError();
    ScreenShots::Advance(0.6f);
    shots.Shoot("store_daily_coins.png");  // on their way to the counter
    menus().PopMenu();

    PlayerData::SetOnboardingSeenCharSelect(true);
    PlayerData::SetOnboardingSeenTreasureChain(true);
    menus().DisplayCharacterSelect();
    ScreenShots::Advance(0.5f);
    const engine::Image riders = shots.Shoot("store_riders.png");
    // Held at the end of a drag to the right, the rider is drawn to the right of the middle
    // (half the finger's way), and back in the middle a moment after the lift.
    // The middle of the bike's red frame, in the preview's lower half (the rider waves above).
    const auto bikeX = [](const engine::Image& shot) {
        const engine::ui::Rect r =
            engine::ui::RectTransform::of(*ScreenDriver::Control(menus().characterSelectMenu, "Preview"))->worldRect();
        double sum = 0;
        int n = 0;
        for (int y = int(r.min.y); y < int(r.center().y); ++y)
            for (int x = int(r.min.x); x < int(r.max().x); ++x) {
                const glm::u8vec4 c = shot.at(x, shot.height() - 1 - y);
                if (c.r > 150 && c.g < 80 && c.b < 110) {
                    sum += x;
                    ++n;
                }
            }
        return n > 50 ? float(sum / n) : NAN;
    };
    ASSERT_TRUE(driver.DragAndHold(menus().characterSelectMenu, "Preview", glm::vec2(120.0f, 0.0f))) << driver.LastError();
    const engine::Image dragged = shots.Shoot("store_riders_dragged.png");
    driver.Lift(0);
    ScreenShots::Advance(1.0f);
    const engine::Image settled = shots.Shoot("store_riders_settled.png");
    EXPECT_NEAR(bikeX(dragged) - bikeX(riders), 60.0f, 8.0f);
    EXPECT_NEAR(bikeX(settled), bikeX(riders), 5.0f) << "the pose differs a little";
    ASSERT_TRUE(driver.Tap(menus().characterSelectMenu, "Tabs/Boards")) << driver.LastError();
    ScreenShots::Advance(0.5f);
    const engine::Image boards = shots.Shoot("store_boards.png");
    // The preview draws the model looked at: the rider and the board leave different pixels.
    int changed = 0;
    for (float x = 0.1f; x < 0.9f; x += 0.02f)
        for (float y = 0.1f; y < 0.9f; y += 0.02f)
            if (!ScreenShots::Near(ScreenShots::ColourAt(riders, menus().characterSelectMenu, "Preview", {x, y}),
                      [&] {
                          const glm::ivec3 c = ScreenShots::ColourAt(boards, menus().characterSelectMenu, "Preview", {x, y});
                          return (c.r << 16) | (c.g << 8) | c.b;
                      }()))
                ++changed;
    EXPECT_GT(changed, 100) << "of 1600 points of the preview";
}

}  // namespace
