// The in-run HUD drawn in a real window over the street of a run: mid-run with a magnet's bar
// running, then the boost purchase over the paused run. The pictures are kept in the temp
// folder (run_hud.png, run_boost.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/screens/MenuBuyBoost.h"
#include "tests/game/ui/RunFixture.h"

namespace {

class RunScreensShots : public RunFixture {};

TEST_F(RunScreensShots, TheHudMidRunAndTheBoostPopupOverThePausedRun) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    auto window = engine::Window::create({.title = "run", .width = 540, .height = 960, .resizable = false, .vsync = false});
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

    PlayerData::SetHelmet(0);
    PlayerData::SetCoins(1200);
    StartRunPastTheMissions();
    GameData::MagnetTimeRemaining = 6.0f;  // of the first level's 8 s
    ScreenDriver::Frames(20);
    const engine::Image hudShot = shoot("run_hud.png");
    EXPECT_TRUE(near(colourAt(hudShot, hud(), "Powerups/Bar0/Track/Fill", {0.05f, 0.5f}), 0xFFBE0B))
        << "the magnet's bar fills from its left end";
    EXPECT_TRUE(near(colourAt(hudShot, hud(), "Powerups/Bar0/Icon", {0.5f, 0.2f}), 0xE63946)) << "its icon";

    Tap(hud(), "Hoverboard");
    ASSERT_EQ(Top(), menus().buyBoostMenu);
    ScreenDriver::Frames(3);
    const engine::Image boostShot = shoot("run_boost.png");
    EXPECT_TRUE(near(colourAt(boostShot, menus().buyBoostMenu, "Card/Coins", {0.05f, 0.5f}), 0xFFBE0B))
        << "the coin button: 1,200 coins pay for a hoverboard";
    EXPECT_EQ(GameData::GameState, GameState::Pause);
}

}  // namespace
