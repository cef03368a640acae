// The in-run HUD drawn in a real window over the street of a run: mid-run with a magnet's bar
// running, then the boost purchase over the paused run; the revive offer after a crash, and the
// pause screen with its mission panel. The pictures are kept in the temp folder (run_hud.png,
// run_boost.png, run_revive.png, run_pause.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/rider/GamePlayer.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuResurrection.h"
#include "tests/game/ui/RunFixture.h"

namespace {

// A real window drawing the game scene, with the picture of the next frame on request.
class RunScreensShots : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        auto window = engine::Window::create({.title = "run", .width = 540, .height = 960, .resizable = false, .vsync = false});
        ASSERT_TRUE(window) << window.error();
        window_ = std::move(*window);
        auto renderer = engine::GlRenderer::create();
        ASSERT_TRUE(renderer) << renderer.error();
        renderer_ = std::move(*renderer);
        system_ = std::make_unique<engine::RenderSystem>(*renderer_, window_.get());
        system_->addPass(&ui_);
        system_->addPass(&engine::ParticlePass::get(), engine::ParticlePass::kOrder);
        engine::Engine::get().addSystem(system_.get(), engine::RenderSystem::kOrder);
    }
    void TearDown() override {
        if (system_) {
            engine::Engine::get().removeSystem(system_.get());
            system_->removePass(&engine::ParticlePass::get());
        }
        RunFixture::TearDown();
    }
    static glm::ivec3 colourAt(const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        if (!part) return glm::ivec3(-1);
        const engine::ui::Rect r = engine::ui::RectTransform::of(*part)->worldRect();
        const glm::vec2 p = r.min + r.size * at;
        const glm::u8vec4 c = shot.at(int(p.x), shot.height() - 1 - int(p.y));
        return glm::ivec3(c.r, c.g, c.b);
    }
    static bool near(glm::ivec3 c, int hex) {
        const glm::ivec3 want((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
        return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24;
    }
    engine::Image shoot(const char* name) {
        const auto file = std::filesystem::temp_directory_path() / name;
        system_->requestScreenshot(file);
        ScreenDriver::Frames(1);
        EXPECT_TRUE(system_->screenshotStatus()) << system_->screenshotStatus().error();
        std::printf("screenshot: %s\n", file.c_str());
        auto shot = engine::Image::loadPng(file);
        EXPECT_TRUE(shot) << shot.error();
        return shot ? std::move(*shot) : engine::Image();
    }

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::RenderSystem> system_;
    engine::ui::UiRenderer ui_;
};

TEST_F(RunScreensShots, TheHudMidRunAndTheBoostPopupOverThePausedRun) {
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

TEST_F(RunScreensShots, TheReviveOfferAndThePauseScreenWithItsMissions) {
    PlayerData::SetRevived(true);
    PlayerData::SetGems(10);
    StartRunPastTheMissions();
    ASSERT_NE(GamePlayer::instance, nullptr);
    GamePlayer::instance->KillPlayer(false, nullptr, true);
    MenuResurrection* offer = menus().resurrectionMenu;
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return Top() == offer; }, 300));
    Wait(0.8f);  // the badge has popped in, the clock has run a little
    const engine::Image reviveShot = shoot("run_revive.png");
    EXPECT_TRUE(near(colourAt(reviveShot, offer, "Card/SaveMe", {0.1f, 0.5f}), 0xFFBE0B)) << "the gem button";
    EXPECT_TRUE(near(colourAt(reviveShot, offer, "Card/Video", {0.5f, 0.1f}), 0x3A86FF)) << "the advert button";
    EXPECT_TRUE(near(colourAt(reviveShot, offer, "Card/Timer/Fill", {0.05f, 0.5f}), 0xFFBE0B)) << "time left";
    Tap(offer, "Card/SaveMe");
    GameData::IsInvincible = true;  // no second crash before the picture of the pause
    ASSERT_TRUE(ScreenDriver::FramesUntil(
        [] { return GamePlayer::instance->currentPlayerState == PlayerState::Running && Showing(hud(), "Pause"); }, 600));

    Tap(hud(), "Pause");
    ASSERT_EQ(Top(), menus().pauseMenu);
    Wait(0.5f);  // the buttons have slid in
    const engine::Image pauseShot = shoot("run_pause.png");
    EXPECT_TRUE(near(colourAt(pauseShot, menus().pauseMenu, "Card/Resume", {0.1f, 0.5f}), 0xFFBE0B)) << "resume";
    EXPECT_TRUE(near(colourAt(pauseShot, menus().pauseMenu, "Card/Home", {0.1f, 0.5f}), 0xFF006E)) << "home";
    EXPECT_TRUE(near(colourAt(pauseShot, menus().pauseMenu, "Card/Missions/MissionPanel/Tab0/Body", {0.02f, 0.5f}), 0x2A3F5F))
        << "the first mission's tab";
}

}  // namespace
