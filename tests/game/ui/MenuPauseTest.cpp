// The pause screen and its mission panel on the game scene the runner builds, tapped through
// the real input: the run held with its sounds, resume through the HUD's countdown, settings,
// home after its question (the quit run's mystery box left behind), the tutorial's
// resume-only screen, and the panel's skips and the renewal of a finished set with the ways
// it can be cut short.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/MissionRank.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/PlayerPowerups.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MissionUI.h"
#include "game/track/PowerUpObject.h"
#include "game/track/PowerupPlacement.h"
#include "game/track/csVelmor.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

// Drives the pause screen by taps and back presses on a loaded game scene, checking the screen
// stack, the texts on show and the saved values. A test first sets the stored state it needs, then
// calls ReturningPlayerRuns to load the scene and start a run, then Pause. After that it taps
// controls by path and runs frames, since screens, countdowns and adverts move on only as frames
// pass. Message boxes are answered through AnswerBox, and the mission panel is reached through its
// host, the pause screen. Tests that ask what was saved drop the in-memory state and read it
// again.
class MenuPauseTest : public MenuFixture {
protected:
    // The player flags go in before LoadMain, so the scene comes up for a player who has already
    // played. A failed ASSERT in here leaves only this helper, as gtest's fatal checks return from
    // the current function; the calling test runs on.
    void ReturningPlayerRuns(bool tutorialDone = true, bool adverts = false) {
        if (adverts) UseInstantServices(0.5);
        PluginInterface::AgeVerification::SetHasSelectedAge(true);
        PluginInterface::AgeVerification::SetSelectedAge(30);
        PlayerData::SetPlayedBefore(true);
        PlayerData::SetCompletedTutorial(tutorialDone);
        PlayerData::SetRevived(true);
        DailyRewardTakenToday();
        LoadMain();
        if (adverts) {
            NMenuManager::CreateAdverts();
            // The advert has to be ready before the run starts. The wait is bounded at 120 frames,
            // so one that never loads fails here.
            ASSERT_TRUE(
                ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
        }
        WaitForTheLoading();
        ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
        // Two waits in a row: the opening of the run must be over, and then the Pause button must
        // be on show, because Pause() taps it at once.
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !menus().playMenu->StartOfRunPlaying(); }, 400));
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Showing(menus().playMenu, "Pause"); }, 600));
    }
    // Needs the HUD's Pause button on show. Checking the top of the stack here keeps later taps
    // from failing for a less obvious reason.
    void Pause() {
        ASSERT_TRUE(driver.Tap(menus().playMenu, "Pause")) << driver.LastError();
        ASSERT_EQ(Top(), pause());
    }
    static MenuPause* pause() { return NMenuManager::Manager->pauseMenu; }
    static MissionUI* panel() { return NMenuManager::Manager->pauseMenu->missionUi; }
    static std::string TextAt(const std::string& path) { return MenuFixture::TextAt(pause(), path); }
    // Tabs count from 0 and stand for missions A, B and C in that order: Tab(2, "Skip") gives
    // "Card/Missions/MissionPanel/Tab2/Body/Skip".
    static std::string Tab(int i, const std::string& part) {
        return "Card/Missions/MissionPanel/Tab" + std::to_string(i) + "/Body/" + part;
    }
    // Returns false when no box is showing, so ASSERT_TRUE around it catches a question that was
    // never asked as well as a missed tap.
    bool AnswerBox(bool yes) {
        if (!KTMsgBox::IsShowingDialog()) return false;
        return driver.TapObject((yes ? KTMsgBox::instance->buttonYes : KTMsgBox::instance->buttonNo)->gameObject());
    }
    // The cast drops any part of a frame, so the wait can fall just short of the time asked: were
    // a frame 0.02 s, 0.05 s would run 2 frames, not 2.5. Add a margin when waiting for something
    // to end.
    static void Wait(float seconds) { ScreenDriver::Frames(static_cast<int>(seconds / ScreenDriver::kFrameSeconds)); }
    // Fills the missions only; the panel takes no part until a test calls Show on it.
    static void FinishCurrentSet() {
        MissionSet& set = MissionSet::GetMissionSet();
        for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) m->SetProgress(m->goal);
    }
};

TEST_F(MenuPauseTest, PauseHoldsTheRunAndItsSoundsAndADoubleResumeTapStartsOneCountdown) {
    ReturningPlayerRuns();
    GameAudioController::PlayGameOverTimer();  // any looping sound of the run
    Pause();
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    // Both values are read after the pause and compared exactly a second later, so even one frame
    // of running on would show.
    const float timer = GameData::PlayerTimer;
    const int distance = GameData::DistanceThisRun;
    Wait(1.0f);
    EXPECT_EQ(GameData::PlayerTimer, timer);
    EXPECT_EQ(GameData::DistanceThisRun, distance);
    // The whole pool is walked, since the looping sound may sit in any source; empty slots are
    // skipped.
    for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i)
        if (engine::AudioSource* s = AudioManager::Manager->PoolSource(i)) { EXPECT_FALSE(s->isPlaying()) << "source " << i; }
    EXPECT_EQ(TextAt(Tab(0, "Description")), MissionSet::GetMissionSet().missionA.Description());
    EXPECT_TRUE(Showing(pause(), "Card/Home"));
    EXPECT_TRUE(Showing(pause(), "Card/Settings"));

    // Only 2 frames run after the first tap, so the second lands while the screen is still
    // leaving. Were it to pop again, MenuPlay would be gone from the stack checked below.
    ASSERT_TRUE(driver.Tap(pause(), "Card/Resume", 2)) << driver.LastError();
    ASSERT_TRUE(driver.Tap(pause(), "Card/Resume", kSlideOutFrames)) << driver.LastError();
    EXPECT_EQ(StackNames(), "MenuMain2 MenuPlay") << "one pop, the HUD stays";
    EXPECT_EQ(GameData::GameState, GameState::Pause) << "the countdown first";
    // Three digits of the countdown and a little over, as Wait rounds down to whole frames.
    Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_TRUE(Showing(menus().playMenu, "Pause"));
}

TEST_F(MenuPauseTest, HomeAsksFirstThenLeavesTheMainMenuAloneWithoutTheRunsEnd) {
    ReturningPlayerRuns();
    Pause();
    ASSERT_TRUE(driver.Tap(pause(), "Card/Home")) << driver.LastError();
    ASSERT_TRUE(KTMsgBox::instance->CurrentMessage());
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->title, "MAIN MENU");
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->message, "Are you sure you want to go back to the menu?");
    ASSERT_TRUE(AnswerBox(false));
    Wait(0.5f);
    EXPECT_EQ(Top(), pause()) << "No leaves the screen as it was";
    EXPECT_EQ(GameData::GameState, GameState::Pause);

    ASSERT_TRUE(driver.Tap(pause(), "Card/Home")) << driver.LastError();
    ASSERT_TRUE(AnswerBox(true));
    // Looked at on every frame of the way home: a result screen that came and went would be missed
    // by the checks at the end.
    std::string shownOnTheWay;
    for (int i = 0; i < kSlideOutFrames + 30; ++i) {
        ScreenDriver::Frames(1);
        if (ShownNames().find("MenuDeath") != std::string::npos) shownOnTheWay = ShownNames();
    }
    EXPECT_EQ(StackNames(), "MenuMain2");
    EXPECT_EQ(ShownNames(), "MenuMain2");
    EXPECT_EQ(shownOnTheWay, "") << "no end-of-run screen";
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
}

// The box of a quit run was never paid by the result screens: the next run may find one
// again and ends without the old box's card.
TEST_F(MenuPauseTest, AMysteryBoxTakenInARunLeftFromThePauseIsNotCarriedIntoTheNextRun) {
    ReturningPlayerRuns();
    GamePlayer::instance->playerPowerups->Collect(PowerUpType::MysteryBox);
    // Without the flag set in the first run there would be nothing to carry over, and the rest
    // would prove nothing.
    ASSERT_TRUE(GameData::GotMysteryBoxThisRun);
    Pause();
    ASSERT_TRUE(driver.Tap(pause(), "Card/Home")) << driver.LastError();
    ASSERT_TRUE(AnswerBox(true));
    ScreenDriver::Frames(kSlideOutFrames + 30);
    ASSERT_EQ(StackNames(), "MenuMain2");

    ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    // A run that nothing ends, with the day's word done so its letter slots give boxes, and
    // every roll passing: what is waited for is the street's letter slots, not luck.
    GameData::IsInvincible = true;
    DailyTaskManager::SpawningLetters = false;
    // The upper bound is ignored: a roll from 0 to 100 gives 0.
    PowerupPlacement::Range = [](int min, int) { return min; };
    const auto boxOnTheTrack = [] {
        for (const auto& cell : csVelmor::Instance->m_cells)
            for (const auto& pickup : cell->powerUps)
                if (pickup->type == PowerUpType::MysteryBox) return true;
        return false;
    };
    // 60 * 120 is 7,200 frames. The wait ends when a box is on the track, not when one is taken.
    EXPECT_TRUE(ScreenDriver::FramesUntil(boxOnTheTrack, 60 * 120)) << "no mystery box in two minutes";

    GamePlayer::instance->SendToDeathMenu();
    ScreenDriver::Frames(1);
    EXPECT_EQ(StackNames().find("MenuMysteryCard"), std::string::npos) << StackNames();
}

TEST_F(MenuPauseTest, TheTutorialRunOffersOnlyResumeAndSettingsComeBackToThePause) {
    // With the tutorial not done, the pause screen must hide Home and Settings.
    ReturningPlayerRuns(false);
    Pause();
    EXPECT_TRUE(Showing(pause(), "Card/Resume"));
    EXPECT_FALSE(Showing(pause(), "Card/Home"));
    EXPECT_FALSE(Showing(pause(), "Card/Settings"));
    // Set while still paused, so that the next pause is an ordinary one with Settings on offer.
    PlayerData::SetCompletedTutorial(true);
    driver.Press(engine::KeyCode::Escape, kSlideOutFrames);
    EXPECT_EQ(Top(), menus().playMenu) << "back resumes";
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Showing(menus().playMenu, "Pause"); }, 600));
    Pause();
    ScreenDriver::Frames(kSlideOutFrames);  // the button slides in from off the screen
    ASSERT_TRUE(driver.Tap(pause(), "Card/Settings", kSlideOutFrames)) << driver.LastError();
    EXPECT_EQ(Top(), menus().settingsMenu);
    // Close is tapped only once the settings screen has stopped moving.
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !menus().settingsMenu->animating; }, 60));
    ASSERT_TRUE(driver.Tap(menus().settingsMenu, "Close")) << driver.LastError();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Top() == pause(); }, 120)) << StackNames();
    ScreenDriver::Frames(kSlideOutFrames);
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    // Being on top of the stack does not show that the buttons came back, so the resting position
    // is checked too.
    auto* resume = engine::ui::RectTransform::of(*ScreenDriver::Control(pause(), "Card/Resume"));
    EXPECT_EQ(resume->anchoredPosition(), glm::vec2(0, 0)) << "the buttons slid back in";
}

TEST_F(MenuPauseTest, ACoinSkipIsPaidOnceAndAShortfallAsksForTheMissingCoins) {
    MissionSet::SetMissionSetIndex(0);  // A: a coin skip for 1,200
    struct Case {
        int coins;
        // The two sides of the price: 1,200 coins pay exactly and leave 0, while 1,199 fall short
        // by 1, which is the amount the shortage screen must name.
        bool skipped;
    } cases[] = {{1200, true}, {1199, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Each case gets a fresh scene. The first pass tears down what gtest had set up, and
        // gtest's own teardown answers the last SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        ReturningPlayerRuns();
        PlayerData::SetCoins(c.coins);
        Pause();
        Mission& a = MissionSet::GetMissionSet().missionA;
        ASSERT_TRUE(a.skipIsCoins);
        EXPECT_NE(TextAt(Tab(0, "Skip/Cost")).find("1,200"), std::string::npos) << TextAt(Tab(0, "Skip/Cost"));
        ASSERT_TRUE(driver.Tap(pause(), Tab(0, "Skip"))) << driver.LastError();
        EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->message,
                  "Are you sure you want to skip this mission for 1,200 Coins?");
        ASSERT_TRUE(AnswerBox(true));
        // The shortage shows only after Yes to the question; the coins and the mission must then
        // be untouched.
        if (!c.skipped) {
            EXPECT_EQ(Top(), menus().notEnoughCoinsGemsMenu);
            EXPECT_EQ(menus().notEnoughCoinsGemsMenu->currencyNeeded, 1);
            EXPECT_EQ(PlayerData::Coins(), c.coins);
            EXPECT_LT(a.Progress(), a.goal);
            continue;
        }
        EXPECT_EQ(PlayerData::Coins(), 0);
        EXPECT_TRUE(Showing(pause(), Tab(0, "Complete")));
        EXPECT_FALSE(Showing(pause(), Tab(0, "Skip"))) << "nothing left to pay for";
        engine::PlayerPrefs::reset();  // what reached the disk
        // The mission set is dropped along with the prefs and fetched anew below, so the finished
        // mission must come from the save, not from memory.
        MissionSet::Reset();
        EXPECT_EQ(PlayerData::Coins(), 0);
        EXPECT_GE(MissionSet::GetMissionSet().missionA.Progress(), MissionSet::GetMissionSet().missionA.goal);
    }
}

TEST_F(MenuPauseTest, AnAdvertSkipAnsweredAfterTheSetChangedSkipsNothing) {
    MissionSet::SetMissionSetIndex(0);  // C: an advert skip
    ReturningPlayerRuns(true, true);
    Pause();
    ASSERT_TRUE(Showing(pause(), Tab(2, "SkipVideo")));
    ASSERT_TRUE(driver.Tap(pause(), Tab(2, "SkipVideo"))) << driver.LastError();
    ASSERT_TRUE(AnswerBox(true));
    // Taken before the index moves, so it still names the mission the advert was asked for.
    Mission& pressedFor = MissionSet::GetMissionSet().missionC;
    // The set moves on while the advert plays.
    MissionSet::SetMissionSetIndex(1);
    MissionSet& now = MissionSet::GetMissionSet();
    // Copied as plain numbers, because now refers to the live set and would show any change on
    // both sides.
    const float before[] = {now.missionA.Progress(), now.missionB.Progress(), now.missionC.Progress()};
    // Must outlast the advert's answer, or the checks below would pass before anything could go
    // wrong.
    Wait(1.5f);
    EXPECT_LT(pressedFor.Progress(), pressedFor.goal) << "the old set's mission is not skipped either";
    const float after[] = {now.missionA.Progress(), now.missionB.Progress(), now.missionC.Progress()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

TEST_F(MenuPauseTest, AGoalOfNothingShowsDoneNotABrokenBar) {
    ReturningPlayerRuns();
    Pause();
    // The goal is 0, so progress divided by goal would be 0/0, which is NaN in floating point;
    // hence the check on the slider.
    Mission empty(90, Mission::Type::CollectCoins, 0, false, 100, true);
    MissionTabObject& tab = panel()->missionTabs[0];
    tab.UpdateWithMission(empty, true);
    EXPECT_TRUE(Showing(pause(), Tab(0, "Complete")));
    EXPECT_FALSE(Showing(pause(), Tab(0, "Skip")));
    EXPECT_FALSE(std::isnan(tab.progressSlider->value()));
}

// The missions screens show the panel with renewal allowed; here it stands on the pause
// screen, the one host in the scene so far.
TEST_F(MenuPauseTest, AFinishedSetIsRenewedTabByTabAndPaysTheRankRewardInTheSameSave) {
    MissionSet::SetMissionSetIndex(0);
    ReturningPlayerRuns();
    // Starting from 0 makes the final balance the reward itself, so a second payment would show as
    // double.
    PlayerData::SetCoins(0);
    Pause();
    FinishCurrentSet();
    // The description, rank and reward are read before Show, which moves the set on at once.
    const std::string oldA = MissionSet::GetMissionSet().missionA.Description();
    const int rank = MissionRank::CurrentRank();
    const int reward = MissionRank::rankRewards[size_t(rank)];
    panel()->Show(true);
    EXPECT_TRUE(panel()->animating);
    EXPECT_EQ(TextAt(Tab(0, "Description")), oldA) << "the old mission first";
    // Ranks count from 0 and the badge from 1: rank 0 reads "1" before the renewal and "2" after
    // it.
    EXPECT_EQ(TextAt("Card/Missions/MissionPanel/LeftBadge/CurrentLevel"), std::to_string(rank + 1)) << "the old rank";
    // No frame has run since Show, so the data is already renewed while the panel still shows the
    // old mission; the animation only catches up with it.
    EXPECT_EQ(MissionSet::MissionSetIndex(), 1);

    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !panel()->animating; }, 400));
    MissionSet& next = MissionSet::GetMissionSet();
    EXPECT_EQ(TextAt(Tab(0, "Description")), next.missionA.Description());
    EXPECT_EQ(TextAt(Tab(2, "Description")), next.missionC.Description());
    EXPECT_EQ(TextAt("Card/Missions/MissionPanel/LeftBadge/CurrentLevel"), std::to_string(rank + 2));
    // The new set starts with none of its three missions done.
    EXPECT_EQ(TextAt("Card/Missions/MissionPanel/ProgressToNext"), "0/3");
    EXPECT_EQ(PlayerData::Coins(), reward) << "paid once";

    // One save held the new set, the rank and its reward.
    ASSERT_TRUE(driver.Tap(pause(), "Card/Resume", kSlideOutFrames)) << driver.LastError();
    engine::PlayerPrefs::reset();
    MissionSet::Reset();
    EXPECT_EQ(PlayerData::Coins(), reward);
    EXPECT_EQ(MissionRank::CurrentRank(), rank + 1);
    EXPECT_EQ(MissionSet::MissionSetIndex(), 1);
}

// However the chain is cut short, the host can close and the panel shows where it ended.
TEST_F(MenuPauseTest, ARenewalCutShortLeavesThePanelClosableAtItsFinalValues) {
    struct Case {
        const char* name;
        bool resumeTapped;  // else the run comes back under the panel
    } cases[] = {{"the host hides midway", true}, {"the run comes back under it", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MissionSet::SetMissionSetIndex(0);
        ReturningPlayerRuns();
        Pause();
        FinishCurrentSet();
        const int rank = MissionRank::CurrentRank();
        panel()->Show(true);
        Wait(1.0f);  // the first tab is sliding, the second bouncing
        // If the chain were already over, nothing would be cut short and the case would pass for
        // no reason.
        ASSERT_TRUE(panel()->animating);
        if (c.resumeTapped) {
            ASSERT_TRUE(driver.Tap(pause(), "Card/Resume", kSlideOutFrames)) << driver.LastError();
        }
        else
            GameData::GameState = GameState::Playing;
        // The panel gets two frames to notice that the run is back.
        ScreenDriver::Frames(2);
        EXPECT_FALSE(panel()->animating) << "the host would never close";
        MissionSet& next = MissionSet::GetMissionSet();
        // The second tab was caught in mid-bounce, so its text must have jumped to the new
        // mission.
        EXPECT_EQ(TextAt(Tab(1, "Description")), next.missionB.Description());
        EXPECT_EQ(TextAt("Card/Missions/MissionPanel/LeftBadge/CurrentLevel"), std::to_string(rank + 2));
        for (int i = 0; i < 3; ++i) {
            const MissionTabObject& tab = panel()->missionTabs[size_t(i)];
            // A tab stopped on its way could stay shifted or scaled, so all three must be back at
            // their start position and at full size.
            EXPECT_EQ(engine::ui::RectTransform::of(*tab.parentObject)->anchoredPosition(), glm::vec2(tab.startPos)) << i;
            EXPECT_EQ(tab.parentObject->transform().localScale(), glm::vec3(1.0f)) << i;
        }
    }
}

}  // namespace
