// The progress screens drawn in a real window over the game scene the runner builds: the
// daily word with two letters taken, the missions screen, the weekly league with the player
// among the rivals, then its end-of-week popup. The pictures are kept in the temp folder
// (progress_daily.png, progress_missions.png, progress_league.png, progress_league_end.png)
// for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderer.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuDailyTask.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/screens/MenuMissions.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class ProgressScreensShots : public MenuFixture {};

TEST_F(ProgressScreensShots, DailyWordAndLeagueDrawOverTheStreet) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    auto window = engine::Window::create({.title = "progress", .width = 540, .height = 960, .resizable = false, .vsync = false});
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
    auto advance = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine::Engine::get().step(0.1f);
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
    // The colour drawn at a point of a control (fractions of its rect, from its lower left).
    auto colourAt = [](const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        if (!part) return glm::ivec3(-1);
        const engine::ui::Rect r = engine::ui::RectTransform::of(*part)->worldRect();
        const glm::vec2 p = r.min + r.size * at;
        const glm::u8vec4 c = shot.at(int(p.x), shot.height() - 1 - int(p.y));
        return glm::ivec3(c.r, c.g, c.b);
    };

    GameClock::SetNow(DateTime(2026, 12, 29, 21, 14, 30));
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    advance(0.5f);

    DailyTaskManager& task = *DailyTaskManager::Manager;
    task.m_CurrentWord = "spoke";
    task.m_WordLetterIndex = 2;
    task.CurrentDay = 1;
    task.TimeOfLastCheck = GameClock::Now();
    DailyTaskManager::SpawningLetters = true;
    menus().DisplayDailyTaskMenu();
    advance(0.6f);
    const engine::Image daily = shoot("progress_daily.png");
    EXPECT_EQ(colourAt(daily, menus().dailyTaskMenu, "Reward/Days/Day1", {0.5f, 0.35f}), glm::ivec3(6, 214, 160)) << "today's panel";
    // The daily word screen makes way for the missions screen, whose own tab is the yellow one.
    ASSERT_TRUE(driver.Tap(menus().dailyTaskMenu, "Missions")) << driver.LastError();
    advance(1.0f);
    ASSERT_EQ(menus().Top(), static_cast<IMenu*>(menus().missionsMenu));
    const engine::Image missions = shoot("progress_missions.png");
    EXPECT_EQ(colourAt(missions, menus().missionsMenu, "Missions", {0.05f, 0.5f}), glm::ivec3(255, 190, 11));
    menus().PopMenu();

    std::vector<LeaderboardController::Data>& rivals = LeaderboardController::instance->dataList;
    LeaderboardController::SetWeekBestScore(402115);
    menus().DisplayLeaderboardMenu();
    advance(0.3f);
    // Scrolled to the player's row, as the player would drag the list.
    ScreenDriver::Control(menus().leaderboardMenu, "Scroll")->getComponent<engine::ui::ScrollRect>()->setVerticalNormalizedPosition(0.3f);
    advance(0.3f);
    const engine::Image league = shoot("progress_league.png");
    const glm::ivec3 playerRow = colourAt(league, menus().leaderboardMenu, "Scroll/Viewport/Content/Silver/Player/Back", {0.3f, 0.5f});
    EXPECT_GT(playerRow.r, 200) << "the player's row stands out in yellow";
    EXPECT_LT(playerRow.b, 80);
    EXPECT_GE(rivals.size(), 3u);

    LeaderboardController::SetOldChampionBest(rivals.front().CurrentScore());
    LeaderboardController::SetOldWeekBestScore(402115);
    menus().PopMenu();
    menus().DisplayLeaderboardMenu();
    advance(0.3f);
    ASSERT_TRUE(driver.Tap(menus().leaderboardEndMenu, "ScoreHolder/Continue")) << driver.LastError();
    advance(0.8f);
    shoot("progress_league_end.png");
}

}  // namespace
