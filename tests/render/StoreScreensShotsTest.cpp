// The store and reward screens drawn in a real window over the game scene the runner builds:
// the shop, the mystery card turned over, the treasure chain, the daily reward calendar and
// character select with its rider, then a board, in the preview. The pictures are kept in the
// temp folder (store_shop.png, store_card.png, store_chain.png, store_daily.png,
// store_riders.png, store_boards.png; the shop scrolled to its ladders in store_upgrades.png) for a
// look by eye.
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

    // The colour drawn at a point of a control (fractions of its rect, from its lower left).
    auto colourAt = [](const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        if (!part) return glm::ivec3(-1);
        const engine::ui::Rect r = engine::ui::RectTransform::of(*part)->worldRect();
        const glm::vec2 p = r.min + r.size * at;
        const glm::u8vec4 c = shot.at(int(p.x), shot.height() - 1 - int(p.y));
        return glm::ivec3(c.r, c.g, c.b);
    };
    auto near = [](glm::ivec3 c, int hex) {
        const glm::ivec3 want((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
        return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24;
    };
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
    const engine::Image shop = shoot("store_shop.png");
    EXPECT_TRUE(near(colourAt(shop, menus().shopMenu, "Scroll/Viewport/Content/Helmet/Buy", {0.05f, 0.5f}), 0xFFBE0B))
        << "the hoverboard's buy button";
    EXPECT_TRUE(near(colourAt(shop, menus().shopMenu, "Scroll/Viewport/Content/Helmet", {0.45f, 0.1f}), 0xEDEDED))
        << "its row";
    ASSERT_TRUE(driver.Tap(menus().shopMenu, "Header/PowerUps")) << driver.LastError();
    shoot("store_upgrades.png");

    ASSERT_TRUE(driver.Tap(menus().shopMenu, "Header/FreeCard")) << driver.LastError();
    advance(1.5f);
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "Cards/Slot0/Card")) << driver.LastError();
    advance(1.2f);
    const engine::Image card = shoot("store_card.png");
    EXPECT_TRUE(near(colourAt(card, menus().mysteryCarMenu, "Cards/Slot0/Card/Face", {0.5f, 0.95f}), 0xEDEDED))
        << "the picked card shows its face";
    ASSERT_TRUE(driver.Tap(menus().mysteryCarMenu, "TapToContinue")) << driver.LastError();
    advance(0.5f);
    menus().PopMenu();

    menus().DisplayTreasureChainMenu();
    advance(1.0f);
    const engine::Image chain = shoot("store_chain.png");
    EXPECT_TRUE(near(colourAt(chain, menus().treasureChainMenu, "Card/Chain/Item0/Back", {0.3f, 0.9f}), 0xD7263D))
        << "the first step's card";
    menus().PopMenu();

    menus().DisplayDailyRewardMenu();
    advance(0.2f);
    const engine::Image daily = shoot("store_daily.png");
    EXPECT_TRUE(near(colourAt(daily, menus().dailyRewardMenu, "Card/Days/Day0/Back", {0.05f, 0.5f}), 0x06D6A0))
        << "today's cell";
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "Card/Claim")) << driver.LastError();
    ASSERT_TRUE(driver.Tap(menus().dailyRewardMenu, "ClaimPanel/Collect")) << driver.LastError();
    menus().PopMenu();

    PlayerData::SetOnboardingSeenCharSelect(true);
    PlayerData::SetOnboardingSeenTreasureChain(true);
    menus().DisplayCharacterSelect();
    advance(0.5f);
    const engine::Image riders = shoot("store_riders.png");
    ASSERT_TRUE(driver.Tap(menus().characterSelectMenu, "Tabs/Boards")) << driver.LastError();
    advance(0.5f);
    const engine::Image boards = shoot("store_boards.png");
    // The preview draws the model looked at: the rider and the board leave different pixels.
    int changed = 0;
    for (float x = 0.1f; x < 0.9f; x += 0.02f)
        for (float y = 0.1f; y < 0.9f; y += 0.02f)
            if (!near(colourAt(riders, menus().characterSelectMenu, "Preview", {x, y}),
                      [&] {
                          const glm::ivec3 c = colourAt(boards, menus().characterSelectMenu, "Preview", {x, y});
                          return (c.r << 16) | (c.g << 8) | c.b;
                      }()))
                ++changed;
    EXPECT_GT(changed, 100) << "of 1600 points of the preview";
}

}  // namespace
