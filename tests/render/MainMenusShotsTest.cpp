// The first-launch screen, the main menu and the options window drawn in a real window over
// the game scene the runner builds. The pictures are kept in the temp folder
// (menu_first_launch.png, menu_main.png, menu_options.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class MainMenusShots : public MenuFixture {};

TEST_F(MainMenusShots, FirstLaunchMainMenuAndOptionsDrawOverTheStreet) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    auto window = engine::Window::create({.title = "menus", .width = 540, .height = 960, .resizable = false, .vsync = false});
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

    LoadMain();
    advance(MenuMain::FakeLoadingSeconds + 0.6f);
    const engine::Image first = shoot("menu_first_launch.png");
    EXPECT_TRUE(near(colourAt(first, menus().mainMenu, "Boy", {0.1f, 0.5f}), 0xFFBE0B)) << "the boy's button";
    EXPECT_TRUE(near(colourAt(first, menus().mainMenu, "Girl", {0.9f, 0.5f}), 0xFFBE0B)) << "the girl's button";

    DailyRewardTakenToday();
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    menus().EndGame();
    menus().DisplayMainMenu();
    advance(0.6f);
    const engine::Image main = shoot("menu_main.png");
    EXPECT_TRUE(near(colourAt(main, menus().mainMenu2, "Normal/Play", {0.05f, 0.5f}), 0xFFBE0B)) << "the play button";
    EXPECT_TRUE(near(colourAt(main, menus().mainMenu2, "Normal/Shop", {0.05f, 0.5f}), 0x1D2D44)) << "the shop button";

    menus().DisplaySettingsMenu();
    advance(0.6f);
    const engine::Image options = shoot("menu_options.png");
    EXPECT_TRUE(near(colourAt(options, menus().settingsMenu, "Window/Sound/On", {0.5f, 0.1f}), 0x06D6A0)) << "sound on";
    EXPECT_TRUE(near(colourAt(options, menus().settingsMenu, "Close", {0.05f, 0.5f}), 0xFFBE0B)) << "the close button";
}

}  // namespace
