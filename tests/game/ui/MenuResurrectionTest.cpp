// The revive offer on the game scene the runner builds, reached by the rider's own crash and
// answered by tapping its buttons through the real input: the price ladder over a run, the
// first offer on a device, the clock held under a message box, the advert and its bonus.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/MenuResurrection.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

class MenuResurrectionTest : public MenuFixture {
protected:
    static void ReturningPlayer(bool revivedBefore = true) {
        PluginInterface::AgeVerification::SetHasSelectedAge(true);
        PluginInterface::AgeVerification::SetSelectedAge(30);
        PlayerData::SetPlayedBefore(true);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetRevived(revivedBefore);
        // Home from the end-of-run screen then shows the main menu's own buttons.
        PlayerData::SetOnboardingSeenCharSelect(true);
        DailyRewardTakenToday();
    }
    void StartRun(bool revivedBefore = true) {
        if (!NMenuManager::Manager) {
            ReturningPlayer(revivedBefore);
            LoadMain();
        }
        WaitForTheLoading();
        ASSERT_TRUE(driver.Tap(menus().mainMenu2, "Normal/Play")) << driver.LastError();
        ASSERT_EQ(Top(), menus().playMenu);
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !menus().playMenu->StartOfRunPlaying(); }, 400));
    }
    void LoadWithAdverts() {
        UseInstantServices(0.5);
        ReturningPlayer();
        LoadMain();
        NMenuManager::CreateAdverts();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    }
    // The rider hits a wall: its death animation, then the offer.
    void Crash() {
        // A revive protects the rider for a while; a crash before it wears off is forgiven.
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !GameData::IsResurrectionActive; }, 1200));
        ASSERT_NE(GamePlayer::instance, nullptr);
        GamePlayer::instance->KillPlayer(false, nullptr, true);
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Top() == offer(); }, 300)) << StackNames();
    }
    // Back on the HUD with the rider riding again.
    void ExpectRevived() {
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Top() == menus().playMenu; }, 10)) << StackNames();
        ASSERT_TRUE(ScreenDriver::FramesUntil(
            [] { return GamePlayer::instance && GamePlayer::instance->currentPlayerState == PlayerState::Running; }, 120));
        EXPECT_EQ(GameData::GameState, GameState::Playing);
    }
    static MenuResurrection* offer() { return NMenuManager::Manager->resurrectionMenu; }
    static std::string TextAt(const std::string& path) { return MenuFixture::TextAt(offer(), path); }
    static bool Showing(const std::string& path) { return MenuFixture::Showing(offer(), path); }
    static bool TimerSounding() {
        AudioManager* pool = AudioManager::Manager;
        for (int i = 0; pool && i < AudioManager::MAX_AUDIO_SOURCES; ++i) {
            engine::AudioSource* s = pool->PoolSource(i);
            if (s && s->isPlaying() && s->clip() && s->clip()->name() == "GameOverTick") return true;
        }
        return false;
    }
    static void Wait(float seconds) { ScreenDriver::Frames(static_cast<int>(seconds / ScreenDriver::kFrameSeconds)); }
};

TEST_F(MenuResurrectionTest, GemPriceDoublesPerGemReviveOfTheRunOnlyAndStartsAgainNextRun) {
    LoadWithAdverts();
    StartRun();
    PlayerData::SetGems(100);
    GameData::freeRevivesLeft = 0;
    struct Step {
        const char* how;  // the button tapped
        int priceShown;
        int gemsAfter;
    } steps[] = {
        {"Card/SaveMe", 2, 98}, {"Card/Video", 4, 98}, {"Card/SaveMe", 4, 94},
        {"Card/Free", 8, 94},   {"Card/SaveMe", 8, 86},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.how);
        if (std::string(s.how) == "Card/Free") GameData::freeRevivesLeft = 1;
        Crash();
        if (std::string(s.how) != "Card/Free") { EXPECT_EQ(TextAt("Card/SaveMe/Cost"), std::to_string(s.priceShown)); }
        ASSERT_TRUE(driver.Tap(offer(), s.how)) << driver.LastError();
        if (std::string(s.how) == "Card/Video") Wait(1.0f);
        ExpectRevived();
        EXPECT_EQ(PlayerData::Gems(), s.gemsAfter);
    }
    // 16 gems asked, 86 held: shown; with 15 it is not.
    Crash();
    EXPECT_EQ(TextAt("Card/SaveMe/Cost"), "16");
    EXPECT_TRUE(Showing("Card/SaveMe"));
    ASSERT_TRUE(driver.Tap(offer(), "Card/Skip")) << driver.LastError();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return GameData::GameState == GameState::Death; }, 10));
    EXPECT_NE(Top(), offer()) << "skip ends the offer at once";

    // The next run starts at 2 again.
    while (Top() != menus().deathMenu) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
    LeaveDeathScreen("BottomNav/Home");
    StartRun();
    PlayerData::SetGems(1);
    Crash();
    EXPECT_EQ(TextAt("Card/SaveMe/Cost"), "2");
    EXPECT_FALSE(Showing("Card/SaveMe")) << "1 gem does not cover 2";
    EXPECT_TRUE(Showing("Card/Video"));
    EXPECT_FALSE(Showing("Card/Free"));
}

// Every screen has started (and bound its buttons) by the time the first run crashes; the
// first offer must still be the free one.
TEST_F(MenuResurrectionTest, TheFirstOfferOnADeviceIsFreeCannotBeDeclinedAndIsSavedOnceTaken) {
    StartRun(false);
    Crash();
    EXPECT_TRUE(Showing("Card/Free"));
    EXPECT_FALSE(Showing("Card/SaveMe"));
    EXPECT_FALSE(Showing("Card/Video"));
    EXPECT_FALSE(Showing("Card/Skip"));
    Wait(MenuResurrection::kOfferSeconds + 1.0f);
    EXPECT_EQ(TextAt("Card/Timer/Count"), "0");
    driver.Press(engine::KeyCode::Escape);
    EXPECT_EQ(Top(), offer()) << "neither the clock nor back ends the first offer";
    EXPECT_FALSE(PlayerData::Revived());
    ASSERT_TRUE(driver.Tap(offer(), "Card/Free")) << driver.LastError();
    ExpectRevived();
    engine::PlayerPrefs::reset();  // read back from disk
    EXPECT_TRUE(PlayerData::Revived());
}

TEST_F(MenuResurrectionTest, AFreeReviveTakenTwiceWhileWaitingBehindABoxSpendsOne) {
    StartRun();
    GameData::freeRevivesLeft = 2;
    Crash();
    ASSERT_TRUE(Showing("Card/Free"));
    auto* free = ScreenDriver::Control(offer(), "Card/Free")->getComponent<engine::ui::Button>();
    // A box comes up as the finger lifts: the revive waits behind it, and the button's click
    // can arrive a second time meanwhile.
    KTMsgBox::Show("Mission Complete", "Ride 500m");
    driver.Frames(1);
    ASSERT_TRUE(KTMsgBox::IsShowingDialog());
    free->onClick.invoke();
    free->onClick.invoke();
    EXPECT_EQ(Top(), offer()) << "the revive waits for the box: " << StackNames();
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonOk->gameObject())) << driver.LastError();
    ExpectRevived();
    EXPECT_EQ(GameData::freeRevivesLeft, 1);
}

TEST_F(MenuResurrectionTest, AMessageBoxHoldsTheClockAndSilencesTheTimer) {
    StartRun();
    Crash();
    EXPECT_TRUE(TimerSounding());
    Wait(1.1f);
    EXPECT_EQ(TextAt("Card/Timer/Count"), "2");
    KTMsgBox::Show("Notice", "Something happened");
    Wait(5.0f);
    EXPECT_EQ(Top(), offer()) << "the clock stood still";
    EXPECT_EQ(TextAt("Card/Timer/Count"), "2");
    EXPECT_FALSE(TimerSounding());
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonOk->gameObject())) << driver.LastError();
    EXPECT_TRUE(TimerSounding());
    Wait(1.0f);
    EXPECT_EQ(Top(), offer());
    Wait(1.0f);
    EXPECT_NE(Top(), offer()) << "the rest of the time ran out";
    EXPECT_EQ(GameData::GameState, GameState::Death);
}

TEST_F(MenuResurrectionTest, TheAdvertGivesTheBonusItsIconShowedOnlyWhileTheOfferIsOpen) {
    struct Case {
        uint32_t seed;
        bool declineWhileAdvertRuns;
    } cases[] = {{1, false}, {2, false}, {3, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seed) + (c.declineWhileAdvertRuns ? " declined" : ""));
        TearDown();
        SetUp();
        LoadWithAdverts();
        StartRun();
        engine::Random::initState(c.seed);
        Crash();
        const auto reward = offer()->rewardType;
        const std::string glyph = TextAt("Card/Video/RewardIcon/Glyph");
        ASSERT_TRUE(driver.Tap(offer(), "Card/Video")) << driver.LastError();
        if (c.declineWhileAdvertRuns) {
            // The back key is the advert's while it runs; the offer declined by its own handler
            // meanwhile must still not revive when the advert's answer comes late.
            driver.Press(engine::KeyCode::Escape);
            ASSERT_EQ(Top(), offer()) << "the back key reached the offer under the advert";
            offer()->OnBackButtonPressed();
            ScreenDriver::Frames(1);
            ASSERT_EQ(GameData::GameState, GameState::Death);
            const int multiplier = GameData::PickupMultipier;
            const float magnet = GameData::MagnetTimeRemaining, doubler = GameData::ScoreMultiplierTimeRemaining;
            Wait(1.0f);
            EXPECT_EQ(GameData::PickupMultipier, multiplier);
            EXPECT_EQ(GameData::MagnetTimeRemaining, magnet);
            EXPECT_EQ(GameData::ScoreMultiplierTimeRemaining, doubler);
            EXPECT_NE(Top(), menus().playMenu) << "no revive after the run ended";
            continue;
        }
        Wait(1.0f);
        ExpectRevived();
        switch (reward) {
            case MenuResurrection::ResRewardType::Hoverboard:
                ASSERT_NE(GamePlayer::instance->helmetController, nullptr);
                EXPECT_TRUE(GamePlayer::instance->helmetController->isActive);
                break;
            case MenuResurrection::ResRewardType::Magnet:
                EXPECT_GT(GameData::MagnetTimeRemaining, 0.0f);
                break;
            case MenuResurrection::ResRewardType::ScoreDoubler:
                EXPECT_EQ(GameData::PickupMultipier, 2);
                break;
        }
        EXPECT_FALSE(glyph.empty() && reward != MenuResurrection::ResRewardType::Hoverboard) << glyph;
    }
}

}  // namespace
