// The store and reward screens drawn in a real window over the game scene the runner builds:
// the shop, the mystery card turned over, the treasure chain, the daily reward calendar and
// character select with its rider turning in the preview. The pictures are kept in the temp
// folder (store_shop.png, store_card.png, store_chain.png, store_daily.png, store_riders.png)
// for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/ui/MenuMain.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class StoreScreensShots : public MenuFixture {};

TEST_F(StoreScreensShots, EachScreenDrawsItsPartsOverTheStreet) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    auto window = engine::Window::create({.title = "store", .width = 540, .height = 960, .resizable = false, .vsync = false});
    ASSERT_TRUE(window) << window.error();
    auto renderer = engine::GlRenderer::create();
    ASSERT_TRUE(renderer) << renderer.error();
    engine::RenderSystem system(**renderer, window->get());
    engine::ui::UiRenderer ui;
    system.addPass(&ui);
    system.addPass(&engine::ParticlePass::get(), engine::ParticlePass::kOrder);
    engine::Engine::get().addSystem(&system, engine::RenderSystem::kOrder);
    struct Detach {
        engine::RenderSystem& system;
        ~Detach() {
            engine::Engine::get().removeSystem(&system);
            system.removePass(&engine::ParticlePass::get());
        }
    } detach{system};

    // Drawing in software is slow: waits go by in tenths of a second.
    auto advance = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine::Engine::get().step(0.1f);
    };
    LoadMain();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    menus().EndGame();
    advance(0.5f);
    PlayerData::SetCoins(12345);

    auto shoot = [&](const char* name) {
        const auto file = std::filesystem::temp_directory_path() / name;
        system.requestScreenshot(file);
        ScreenDriver::Frames(1);
        EXPECT_TRUE(system.screenshotStatus()) << system.screenshotStatus().error();
        std::printf("screenshot: %s\n", file.c_str());
        auto shot = engine::Image::loadPng(file);
        EXPECT_TRUE(shot) << shot.error();
        return shot ? std::move(*shot) : engine::Image();
    };

    menus().DisplayShopMenu();
    advance(0.2f);
    shoot("store_shop.png");

    ASSERT_TRUE(driver.Tap(menus().shopMenu, "Header/FreeCard")) << driver.LastError();
    advance(1.5f);
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "Cards/Slot0/Card")) << driver.LastError();
    advance(1.2f);
    shoot("store_card.png");
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "TapToContinue")) << driver.LastError();
    advance(0.5f);
    menus().PopMenu();

    menus().DisplayTreasureChainMenu();
    advance(1.0f);
    shoot("store_chain.png");
    menus().PopMenu();

    menus().DisplayDailyRewardMenu();
    advance(0.2f);
    shoot("store_daily.png");
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "Card/Claim")) << driver.LastError();
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "ClaimPanel/Collect")) << driver.LastError();
    menus().PopMenu();

    PlayerData::SetOnboardingSeenCharSelect(true);
    PlayerData::SetOnboardingSeenTreasureChain(true);
    menus().DisplayCharacterSelect();
    advance(0.5f);
    shoot("store_riders.png");
}

}  // namespace
