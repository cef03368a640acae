// The progress screens drawn in a real window over the game scene the runner builds: the
// daily word with two letters taken, the missions screen, the weekly league with the player
// among the rivals, then its end-of-week popup, and the missions-complete screen after it has
// renewed a finished set. The pictures are kept in the temp folder (progress_daily.png,
// progress_missions.png, progress_league_top.png (as it opens), progress_league.png, progress_league_end.png,
// progress_missions_complete.png) for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderer.h"
#include "game/profile/CharacterData.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuDailyTask.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MenuMissionsComplete.h"
#include "game/screens/MissionUI.h"
#include "tests/game/ui/MenuFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class ProgressScreensShots : public MenuFixture {};

TEST_F(ProgressScreensShots, DailyWordAndLeagueDrawOverTheStreet) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("progress");
    ASSERT_TRUE(shots.ok()) << shots.error();

    GameClock::SetNow(DateTime(2026, 12, 29, 21, 14, 30));
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    ScreenShots::Advance(0.5f);

    DailyTaskManager& task = *DailyTaskManager::Manager;
    task.m_CurrentWord = "spoke";
    task.m_WordLetterIndex = 2;
    task.CurrentDay = 1;
    task.TimeOfLastCheck = GameClock::Now();
    DailyTaskManager::SpawningLetters = true;
    menus().DisplayDailyTaskMenu();
    ScreenShots::Advance(0.6f);
    const engine::Image daily = shots.Shoot("progress_daily.png");
    EXPECT_EQ(ScreenShots::ColourAt(daily, menus().dailyTaskMenu, "Reward/Days/Day1", {0.5f, 0.35f}), glm::ivec3(6, 214, 160)) << "today's panel";
    // The daily word screen makes way for the missions screen, whose own tab is the yellow one.
    ASSERT_TRUE(driver.Tap(menus().dailyTaskMenu, "Missions")) << driver.LastError();
    ScreenShots::Advance(1.0f);
    ASSERT_EQ(menus().Top(), static_cast<IMenu*>(menus().missionsMenu));
    const engine::Image missions = shots.Shoot("progress_missions.png");
    EXPECT_EQ(ScreenShots::ColourAt(missions, menus().missionsMenu, "Missions", {0.05f, 0.5f}), glm::ivec3(255, 190, 11));
    menus().PopMenu();

    std::vector<LeaderboardController::Data>& rivals = LeaderboardController::instance->dataList;
    LeaderboardController::SetWeekBestScore(402115);
    menus().DisplayLeaderboardMenu();
    ScreenShots::Advance(0.3f);
    const engine::Image top = shots.Shoot("progress_league_top.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(top, menus().leaderboardMenu, "Scroll", {0.3f, 0.95f}), 0x8338EC))
        << "opens with the champion's band at the top";
    // Scrolled to the player's row, as the player would drag the list.
    ScreenDriver::Control(menus().leaderboardMenu, "Scroll")->getComponent<engine::ui::ScrollRect>()->setVerticalNormalizedPosition(0.3f);
    ScreenShots::Advance(0.3f);
    const engine::Image league = shots.Shoot("progress_league.png");
    const glm::ivec3 playerRow = ScreenShots::ColourAt(league, menus().leaderboardMenu, "Scroll/Viewport/Content/Silver/Player/Back", {0.3f, 0.5f});
    EXPECT_GT(playerRow.r, 200) << "the player's row stands out in yellow";
    EXPECT_LT(playerRow.b, 80);
    EXPECT_GE(rivals.size(), 3u);
    // The player's portrait is the chosen rider's league picture: its shirt where the picture has it.
    auto portrait = engine::Image::loadPng(*engine::Resources::resolve(CharacterData::GetDataForID(0).leaderboardSprite, {".png"}));
    ASSERT_TRUE(portrait) << portrait.error();
    const glm::u8vec4 shirt = portrait->at(portrait->width() / 2, int(float(portrait->height()) * 0.88f));
    EXPECT_GT(int(shirt.b), int(shirt.r) + 60) << "Kit's blue shirt at the foot of the picture";
    const glm::ivec3 drawn =
        ScreenShots::ColourAt(league, menus().leaderboardMenu, "Scroll/Viewport/Content/Silver/Player/Portrait", {0.5f, 0.12f});
    EXPECT_TRUE(ScreenShots::Near(drawn, (shirt.r << 16) | (shirt.g << 8) | shirt.b))
        << "the player's portrait in the chosen rider's shirt: " << drawn.r << "," << drawn.g << "," << drawn.b;
    // The silver header, kept last in its tier, draws its band over the top of the first row.
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(league, menus().leaderboardMenu, "Scroll/Viewport/Content/Silver/SilverHeader/Back", {0.3f, 0.06f}), 0xB9C4D0))
        << "the header over the row";

    LeaderboardController::SetOldChampionBest(rivals.front().CurrentScore());
    LeaderboardController::SetOldWeekBestScore(402115);
    menus().PopMenu();
    menus().DisplayLeaderboardMenu();
    ScreenShots::Advance(0.3f);
    ASSERT_TRUE(driver.Tap(menus().leaderboardEndMenu, "ScoreHolder/Continue")) << driver.LastError();
    ScreenShots::Advance(0.8f);
    shots.Shoot("progress_league_end.png");
}

TEST_F(ProgressScreensShots, MissionsCompleteShowsTheRenewedSet) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("progress");
    ASSERT_TRUE(shots.ok()) << shots.error();
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    ScreenShots::Advance(0.5f);

    MissionSet& set = MissionSet::GetMissionSet();
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) m->SetProgress(m->goal);
    MenuMissionsComplete* screen = menus().missionCompleteMenu;
    menus().PushMenu(screen);
    ScreenShots::Advance(4.0f);  // the slide-in and the whole renewal
    ASSERT_TRUE(screen->CanContinue());
    const engine::Image shot = shots.Shoot("progress_missions_complete.png");
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(shot, screen, "Continue", {0.05f, 0.5f}), 0xFFBE0B)) << "continue";
    EXPECT_TRUE(ScreenShots::Near(ScreenShots::ColourAt(shot, screen, "MissionPanel", {0.02f, 0.5f}), 0x1D2D44)) << "the frame is in";
}

}  // namespace
