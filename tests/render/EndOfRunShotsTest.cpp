// The high-score screen with the run's rider drawn in it, and the end-of-run screen after its
// tally with the cards in, drawn in a real window over the game scene the runner builds. The
// pictures are kept in the temp folder (end_high_score.png, end_of_run.png) for a look by eye.
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/MenuMain2.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class EndOfRunShots : public MenuFixture {};

TEST_F(EndOfRunShots, HighScoreWithItsRiderThenTheEndOfRunScreenAfterTheTally) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    auto window = engine::Window::create({.title = "end of run", .width = 540, .height = 960, .resizable = false, .vsync = false});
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
    // How many sampled pixels of the part differ from the plain card colour behind it.
    auto drawnIn = [&](const engine::Image& shot, const IMenu* menu, const std::string& path, int background) {
        int drawn = 0;
        for (float x = 0.1f; x < 1.0f; x += 0.1f)
            for (float y = 0.1f; y < 1.0f; y += 0.1f) drawn += near(colourAt(shot, menu, path, {x, y}), background) ? 0 : 1;
        return drawn;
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

    PluginInterface::AgeVerification::SetHasSelectedAge(true);
    PluginInterface::AgeVerification::SetSelectedAge(30);
    PlayerData::SetPlayedBefore(true);
    PlayerData::SetCompletedTutorial(true);
    DailyRewardTakenToday();
    LoadMain();
    ScreenDriver::FramesUntil([] { return !menus().mainMenu2->animating; }, 120);
    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    advance(1.0f);
    GameData::BestScore = 0;
    GameData::ScoreThisRun = 1234567;
    GameData::CoinsCollectedOnRun = 321;
    GamePlayer::instance->SendToDeathMenu();
    ScreenDriver::Frames(1);
    ASSERT_EQ(Top(), menus().highscoreMenu) << StackNames();
    advance(2.0f);
    const engine::Image high = shoot("end_high_score.png");
    EXPECT_GT(drawnIn(high, menus().highscoreMenu, "Card/Character", 0x1D2D44), 10) << "the rider is drawn on the card";
    EXPECT_TRUE(near(colourAt(high, menus().highscoreMenu, "Card/Close", {0.05f, 0.5f}), 0xFFBE0B)) << "continue";

    for (int i = 0; i < 4 && Top() != menus().deathMenu; ++i) ASSERT_TRUE(driver.Tap(Top(), "Card/Close")) << driver.LastError();
    ASSERT_EQ(Top(), menus().deathMenu) << StackNames();
    advance(3.0f);  // the pop, the count, the best score's hold and the coins
    ASSERT_TRUE(menus().deathMenu->TallyDone());
    ASSERT_TRUE(driver.Tap(menus().deathMenu, "ScorePanel/Scale/NoThanks")) << driver.LastError();
    advance(MenuDeath::kSlideSeconds + 0.2f);
    const engine::Image end = shoot("end_of_run.png");
    EXPECT_TRUE(near(colourAt(end, menus().deathMenu, "BottomNav/Play", {0.05f, 0.5f}), 0xFFBE0B)) << "play again";
    // The street above the rider's head, against the rider's middle.
    const glm::ivec3 street = colourAt(end, menus().deathMenu, "Character", {0.5f, 0.97f});
    int body = 0;
    for (float y = 0.3f; y < 0.75f; y += 0.1f) {
        const glm::ivec3 c = colourAt(end, menus().deathMenu, "Character", {0.5f, y});
        body += std::abs(c.r - street.r) + std::abs(c.g - street.g) + std::abs(c.b - street.b) > 40 ? 1 : 0;
    }
    EXPECT_GE(body, 4) << "the rider stands beside the cards";
}

}  // namespace
