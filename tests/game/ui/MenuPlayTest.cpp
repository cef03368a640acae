// The in-run HUD on the game scene the runner builds, its buttons tapped through the real
// input: the start-of-run missions and a pause in their middle, the tutorial prompts, the
// drop-downs, the next rival, the power-up bars, the boost buttons and the resume countdown.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/Mission.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/track/KTTile.h"
#include "game/track/KTTileLoader.h"
#include "game/track/stCell.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "tests/game/ui/RunFixture.h"

namespace {

class MenuPlayTest : public RunFixture {
protected:
    // Stops the street where it is while the HUD keeps its frames: the rider neither moves
    // nor scores, so a test's values stay as set.
    static void HoldTheRun() { GameData::GameState = GameState::Pause; }
    static std::string TextAt(const std::string& path) { return RunFixture::TextAt(hud(), path); }
    static bool Showing(const std::string& path) { return RunFixture::Showing(hud(), path); }
};

TEST_F(MenuPlayTest, TheMissionsShowFirstThenTheBoostsThenThePauseButton) {
    MissionSet::SetMissionSetIndex(0);
    StartRun();
    engine::GameObject* overlay = hud()->StartOfRunHolder();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeInHierarchy()) << "the missions show while the HUD waits";
    EXPECT_FALSE(hud()->IsPanelShowing());
    auto* firstRow = overlay->transform().find("MissionA/Description");
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->gameObject().getComponent<engine::ui::Text>()->text(),
              MissionSet::GetMissionSet().missionA.Description());

    Wait(MenuPlay::kStartOfRunSeconds + 0.1f);
    EXPECT_FALSE(overlay->activeInHierarchy());
    EXPECT_TRUE(hud()->IsPanelShowing());
    EXPECT_FALSE(Showing("Pause")) << "the starting boosts stand in for it";
    EXPECT_TRUE(Showing("SuperBoost"));
    EXPECT_TRUE(Showing("BonusBlast"));
    EXPECT_TRUE(Showing("Hoverboard"));
    EXPECT_EQ(TextAt("SuperBoost/AmountBack/Amount"), "BUY") << "a new player has none";

    Wait(MenuPlay::kStartingBoostsSeconds + 0.6f);
    EXPECT_TRUE(Showing("Pause"));
    EXPECT_FALSE(Showing("SuperBoost"));
    EXPECT_FALSE(Showing("BonusBlast"));
    EXPECT_TRUE(Showing("Hoverboard")) << "the hoverboard button stays for the run";
}

// A pause by the back key in the middle of the missions: the sequence ends as it would have,
// and the HUD after the pause is the whole HUD, its pause button back.
TEST_F(MenuPlayTest, APauseDuringTheMissionsEndsThemAndTheHudComesBackWhole) {
    StartRun();
    Wait(1.0f);
    driver.Press(engine::KeyCode::Escape);
    ASSERT_EQ(Top(), menus().pauseMenu);
    EXPECT_FALSE(hud()->StartOfRunHolder()->activeInHierarchy()) << "the overlay went with the HUD";
    EXPECT_FALSE(hud()->StartOfRunPlaying());

    ASSERT_TRUE(driver.Tap(menus().pauseMenu, "Card/Resume", kSlideOutFrames)) << driver.LastError();
    EXPECT_TRUE(hud()->IsPanelShowing()) << "no second missions overlay";
    EXPECT_FALSE(hud()->StartOfRunHolder()->activeInHierarchy());
    Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    // Resumed within the first 20 m, the pause button waits for the 30 m mark.
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Showing("Pause"); }, 600));
    EXPECT_FALSE(hud()->StartOfRunHolder()->activeInHierarchy());
    ASSERT_TRUE(driver.Tap(hud(), "Pause")) << driver.LastError();
    EXPECT_EQ(Top(), menus().pauseMenu);
}

// The prompt each tutorial tile of the shipped street gives, read from the tile list the run
// controller loaded: a tile added to or renamed in the level data without a prompt decided
// here fails, as does a row here naming a tile the data does not have.
TEST_F(MenuPlayTest, TutorialTilesPromptByTheEndOfTheirName) {
    StartRunPastTheMissions();
    PlayerData::SetCompletedTutorial(false);
    HoldTheRun();
    struct Case {
        const char* tile;
        const char* text;
        const char* arrow;  // the one arrow shown, or nullptr
        bool finger;
        bool boardButton;
    };
    const std::vector<Case> shipped = {
        {"Tutorial Intro", "Bike Time!", nullptr, false, false},
        {"Tutorial Slow Swipe Left", "Swipe Left!", "Left", false, false},
        {"Tutorial Slow Swipe Right", "Swipe Right!", "Right", false, false},
        {"Tutorial Slow Jumping", "Swipe Up To Jump!", "Up", false, false},
        {"Tutorial Slow Sliding", "Swipe Down To Slide!", "Down", false, false},
        {"Tutorial Slow Swipe Left 2", "Swipe Left!", "Left", false, false},
        {"Tutorial Slow Jumping 2", "Swipe Up To Grind!", "Up", false, false},
        {"Tutorial Slow Sliding 2", "Swipe Down To Slide!", "Down", false, false},
        {"Tutorial Slow DoubleTap", "Double Tap For Hoverboard!", nullptr, true, true},
        {"Tutorial FreeMove", "Double Tap For Hoverboard!", nullptr, true, true},
        {"Tutorial Complete", "Double Tap For Hoverboard!", nullptr, true, true},
    };
    // Names a level designer may give tiles in the editor's files.
    const std::vector<Case> authored = {
        {"Tutorial Introduction", "Bike Time!", nullptr, false, false},
        {"Tutorial Grind", "", nullptr, false, false},
        {"Tutorial Coins", "Collect Coins!", nullptr, false, false},
    };
    const KTTileLoader::TileDictionary* tiles = KTTileLoader::tileList();
    ASSERT_NE(tiles, nullptr);
    for (const auto& [name, tile] : *tiles) {
        if (!name.starts_with("Tutorial")) continue;
        EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const Case& c) { return name == c.tile; }))
            << "no prompt decided for the shipped tile '" << name << "'";
    }
    auto check = [&](const Case& c, KTTile::Ref tile) {
        SCOPED_TRACE(c.tile);
        ScreenDriver::Control(hud(), "Hoverboard")->setActive(false);
        auto cell = std::make_shared<stCell>(glm::vec3(0.0f), tile->Type, nullptr);
        cell->tileDefinition = tile;
        GameData::PlayerCurrentCell = cell;
        ScreenDriver::Frames(1);
        EXPECT_TRUE(Showing("Tutorial"));
        EXPECT_EQ(TextAt("Tutorial/Text"), c.text);
        for (const char* arrow : {"Left", "Right", "Up", "Down"})
            EXPECT_EQ(Showing(std::string("Tutorial/") + arrow), c.arrow && std::string(c.arrow) == arrow) << arrow;
        EXPECT_EQ(Showing("Tutorial/Finger"), c.finger);
        EXPECT_EQ(Showing("Hoverboard"), c.boardButton);
    };
    for (const Case& c : shipped) {
        auto found = tiles->find(c.tile);
        if (found == tiles->end()) {
            ADD_FAILURE() << "'" << c.tile << "' is not a tile of the shipped level data";
            continue;
        }
        check(c, found->second);
    }
    for (const Case& c : authored) {
        auto tile = std::make_shared<KTTile>();
        tile->Name = c.tile;
        tile->Type = enCellType::Run;
        check(c, tile);
    }
    auto plain = std::make_shared<stCell>(glm::vec3(0.0f), enCellType::Run, nullptr);
    GameData::PlayerCurrentCell = plain;
    ScreenDriver::Frames(1);
    EXPECT_FALSE(Showing("Tutorial")) << "a cell without a tutorial tile hides the prompt";
    GameData::PlayerCurrentCell.reset();
}

// A new player as the game meets one: the rider picked on the first-launch screen, the
// tutorial street under way, its first prompt up two seconds in.
TEST_F(MenuPlayTest, AFirstLaunchTutorialOpensWithItsFirstPrompt) {
    PlayerData::SetCompletedTutorial(false);  // as on a device that never played
    LoadMain();
    ASSERT_EQ(Top(), menus().mainMenu);
    Wait(MenuMain::FakeLoadingSeconds + 0.5f);
    ASSERT_TRUE(driver.Tap(menus().mainMenu, "Boy")) << driver.LastError();
    ASSERT_EQ(Top(), hud());
    // The street starts on its plain start cell; the first tutorial tile comes within seconds.
    ASSERT_TRUE(ScreenDriver::FramesUntil(
        [] { return GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->tileDefinition; }, 600));
    ScreenDriver::Frames(1);  // the HUD's update after the rider's
    EXPECT_EQ(GameData::PlayerCurrentCell->tileDefinition->Name, "Tutorial Intro");
    EXPECT_TRUE(Showing("Tutorial"));
    EXPECT_EQ(TextAt("Tutorial/Text"), "Bike Time!");
}

// The hoverboard button is hidden at the start of the tutorial run; when a tile brings it up,
// it shows the stock the rider has, not what it last showed.
TEST_F(MenuPlayTest, TheTutorialsHoverboardButtonComesUpWithTheStock) {
    struct Case {
        const char* tile;
        int stock;
        const char* shown;
    } cases[] = {
        {"Tutorial Slow DoubleTap", 6, "6"},
        {"Tutorial Complete", 3, "3"},
        {"Tutorial Slow DoubleTap", 0, "BUY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " with " + std::to_string(c.stock));
        TearDown();
        SetUp();
        PlayerData::SetCompletedTutorial(false);
        LoadMain();
        Wait(MenuMain::FakeLoadingSeconds + 0.5f);
        ASSERT_TRUE(driver.Tap(menus().mainMenu, "Girl")) << driver.LastError();
        ASSERT_EQ(Top(), hud());
        HoldTheRun();
        ASSERT_FALSE(Showing("Hoverboard"));
        GameData::SetHelmetQuantity(c.stock);
        const KTTileLoader::TileDictionary* tiles = KTTileLoader::tileList();
        ASSERT_NE(tiles, nullptr);
        auto found = tiles->find(c.tile);
        ASSERT_NE(found, tiles->end());
        auto cell = std::make_shared<stCell>(glm::vec3(0.0f), found->second->Type, nullptr);
        cell->tileDefinition = found->second;
        GameData::PlayerCurrentCell = cell;
        ScreenDriver::Frames(1);
        ASSERT_TRUE(Showing("Hoverboard"));
        EXPECT_EQ(TextAt("Hoverboard/AmountBack/Amount"), c.shown);
        GameData::PlayerCurrentCell.reset();
    }
}

TEST_F(MenuPlayTest, TwoNotificationsInOneFrameShowOneAfterTheOtherFourSecondsApart) {
    StartRunPastTheMissions();
    HoldTheRun();  // the drop-downs keep the game's clock, which stands in a pause only for the rider
    menus().SendNotification("Mission Complete", "first");
    menus().SendNotification("Daily Task Complete", "second");
    Wait(0.5f);
    EXPECT_TRUE(Showing("Notification"));
    EXPECT_EQ(TextAt("Notification/Title"), "Mission Complete");
    Wait(3.3f);  // 3.8 s
    EXPECT_EQ(TextAt("Notification/Title"), "Mission Complete") << "the second does not replace the first";
    Wait(0.5f);  // 4.3 s
    EXPECT_TRUE(Showing("Notification"));
    EXPECT_EQ(TextAt("Notification/Title"), "Daily Task Complete");
    Wait(4.0f);
    EXPECT_FALSE(Showing("Notification")) << "the queue is empty";
}

TEST_F(MenuPlayTest, ADailyWordDropDownShowsTheCollectedLettersOverTheWholeWord) {
    StartRunPastTheMissions();
    ASSERT_NE(DailyTaskManager::Manager, nullptr);
    DailyTaskManager::Manager->m_CurrentWord = "wheel";
    DailyTaskManager::Manager->m_WordLetterIndex = 2;
    menus().SendLetterNotification();
    EXPECT_TRUE(Showing("Notification"));
    EXPECT_EQ(TextAt("Notification/Title"), "");
    EXPECT_EQ(TextAt("Notification/WordBack"), "WHEEL");
    EXPECT_EQ(TextAt("Notification/WordFront"), "WH<color=#00000000>EEL");
}

// A player who has hoverboards and never rode one is told how, until 50 m.
TEST_F(MenuPlayTest, TheHoverboardHintShowsUntilFiftyMetres) {
    PlayerData::SetHelmet(2);
    StartRun();
    ASSERT_FALSE(PlayerData::HasUsedHoverboard());
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return hud()->IsPanelShowing(); }, 400));
    ASSERT_LT(GameData::DistanceThisRun, 50);
    EXPECT_TRUE(Showing("Tutorial"));
    EXPECT_EQ(TextAt("Tutorial/Text"), "Double Tap For Hoverboard!");
    EXPECT_TRUE(Showing("Tutorial/Finger"));
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return GameData::DistanceThisRun >= 50; }, 1200));
    ScreenDriver::Frames(1);
    EXPECT_FALSE(Showing("Tutorial"));
}

// The hint's own routine takes it down at 50 m; a pause before then stops that routine, and
// the HUD after the pause must not keep the hint up for the rest of the run.
TEST_F(MenuPlayTest, APauseDuringTheHoverboardHintStillTakesItDown) {
    PlayerData::SetHelmet(2);
    StartRun();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return hud()->IsPanelShowing(); }, 400));
    ASSERT_TRUE(Showing("Tutorial"));
    driver.Press(engine::KeyCode::Escape);
    ASSERT_EQ(Top(), menus().pauseMenu);
    ASSERT_TRUE(driver.Tap(menus().pauseMenu, "Card/Resume")) << driver.LastError();
    Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return GameData::DistanceThisRun >= 60; }, 1200));
    EXPECT_FALSE(Showing("Tutorial"));
}

TEST_F(MenuPlayTest, TheNextRivalIsTheWeakestStillAheadAndAnEqualScorePasses) {
    StartRunPastTheMissions();
    LeaderboardController* league = LeaderboardController::instance;
    ASSERT_NE(league, nullptr);
    ASSERT_GE(league->dataList.size(), 3u);
    const int n = static_cast<int>(league->dataList.size());
    for (int i = 0; i < n; ++i) league->dataList[size_t(i)].SetCurrentScore((n - i) * 100);  // strongest first
    struct Case {
        float score;
        int rival;  // index in the league, or -1: the panel hides
    } cases[] = {{0, n - 1}, {150, n - 2}, {200, n - 3}, {float(n * 100) - 1, 0}, {float(n * 100), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        driver.Press(engine::KeyCode::Escape);
        ASSERT_EQ(Top(), menus().pauseMenu);
        GameData::ScoreThisRun = c.score;
        ASSERT_TRUE(driver.Tap(menus().pauseMenu, "Card/Resume", kSlideOutFrames)) << driver.LastError();
        if (c.rival < 0) {
            EXPECT_FALSE(Showing("NextScore"));
        } else {
            const auto& rival = league->dataList[size_t(c.rival)];
            EXPECT_TRUE(Showing("NextScore"));
            EXPECT_EQ(TextAt("NextScore/Name"), rival.name);
            EXPECT_EQ(TextAt("NextScore/Points"), "New Target!");
            Wait(0.3f);  // the slide in
            EXPECT_EQ(TextAt("NextScore/Points"), GameCulture::FormatN0(int64_t(rival.CurrentScore() - c.score)));
        }
        Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
        ASSERT_EQ(GameData::GameState, GameState::Playing);
    }
}

TEST_F(MenuPlayTest, PowerUpBarsSortByTheShareLeftAndTiesKeepTheirOrder) {
    StartRunPastTheMissions();
    HoldTheRun();
    PlayerData::SetMagnet(0);       // 8 s
    PlayerData::SetDoubleJump(0);   // 10 s
    PlayerData::SetScoreDoubler(0);  // 10 s
    using T = PowerUpType;
    struct Case {
        const char* name;
        float magnet, board, jump, score;
        int magnetLevel;
        std::vector<std::pair<T, float>> bars;  // the shown bars, first first
    } cases[] = {
        {"a magnet at half", 4, 0, 0, 0, 0, {{T::Magnet, 0.5f}}},
        {"the hoverboard ahead of the magnet", 2.4f, 27, 0, 0, 0, {{T::Helmet, 0.9f}, {T::Magnet, 0.3f}}},
        {"the magnet overtakes", 7.2f, 15, 0, 0, 0, {{T::Magnet, 0.9f}, {T::Helmet, 0.5f}}},
        {"equal shares keep double jump, magnet, hoverboard, multiplier", 4, 15, 5, 5, 0,
         {{T::DoubleJump, 0.5f}, {T::Magnet, 0.5f}, {T::Helmet, 0.5f}, {T::ScoreMultiplier, 0.5f}}},
        {"a level past the table reads its last length", 12.75f, 0, 0, 0, 40, {{T::Magnet, 0.5f}}},
        {"nothing running hides every bar", -10000, 0, -1000, -10000, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::SetMagnet(c.magnetLevel);
        GameData::MagnetTimeRemaining = c.magnet;
        GameData::HelmetTimeRemaining = c.board;
        GameData::DoubleJumpTimeRemaining = c.jump;
        GameData::ScoreMultiplierTimeRemaining = c.score;
        ScreenDriver::Frames(1);
        for (size_t i = 0; i < 4; ++i) {
            const std::string bar = "Powerups/Bar" + std::to_string(i);
            SCOPED_TRACE(bar);
            ASSERT_EQ(Showing(bar), i < c.bars.size());
            if (i >= c.bars.size()) continue;
            EXPECT_EQ(hud()->powerupvalues()[i].type, c.bars[i].first);
            auto* fill = ScreenDriver::Control(hud(), bar + "/Track/Fill")->getComponent<engine::ui::Image>();
            EXPECT_NEAR(fill->fillAmount(), c.bars[i].second, 1e-4);
        }
    }
    GameData::HelmetTimeRemaining = 0;
}

// Each row a fresh run, its starting boosts tapped while they are up.
TEST_F(MenuPlayTest, BoostButtonsSpendOneOpenThePurchaseOrDoNothing) {
    // A mission set with a mission that counts super boosts, so a spent one is seen counting.
    auto boostMission = []() -> Mission* {
        MissionSet& set = MissionSet::GetMissionSet();
        for (Mission* m : {&set.missionA, &set.missionB, &set.missionC})
            if (m->type == Mission::Type::UseSuperBoost) return m;
        return nullptr;
    };
    int setWithBoostMission = -1;
    for (int i = 0; i < MissionSet::SetCount && setWithBoostMission < 0; ++i) {
        MissionSet::SetMissionSetIndex(i);
        if (boostMission()) setWithBoostMission = i;
    }
    ASSERT_GE(setWithBoostMission, 0) << "no mission counts super boosts";
    struct Case {
        const char* name;
        const char* button;
        int stock;
        bool active;
        int stockAfter;
        bool opensPurchase;
        const char* countAfter;
    } cases[] = {
        {"super boost while boosting: nothing", "SuperBoost", 2, true, 2, false, "2"},
        {"super boost with none: the purchase, nothing spent", "SuperBoost", 0, false, 0, true, "BUY"},
        {"super boost: one spent", "SuperBoost", 2, false, 1, false, "1"},
        {"the last bonus blast: 0, not BUY", "BonusBlast", 1, false, 0, false, "0"},
        {"bonus blast armed: nothing", "BonusBlast", 1, true, 1, false, "1"},
        {"hoverboard with none: the purchase", "Hoverboard", 0, false, 0, true, "BUY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MissionSet::SetMissionSetIndex(setWithBoostMission);
        const std::string button = c.button;
        if (button == "SuperBoost") PlayerData::SetSuperBoost(c.stock);
        if (button == "BonusBlast") PlayerData::SetDeathRocket(c.stock);
        if (button == "Hoverboard") PlayerData::SetHelmet(c.stock);
        StartRunWithTheBoostsUp();
        if (button == "SuperBoost") GameData::IsSuperBoosting = c.active;
        if (button == "BonusBlast") GameData::ShouldDeathRocket = c.active;
        const float progressBefore = boostMission()->Progress();
        ASSERT_TRUE(driver.Tap(hud(), button)) << driver.LastError();
        const int stock = button == "SuperBoost"   ? GameData::m_SuperBoostQuantity
                          : button == "BonusBlast" ? GameData::m_DeathRocketQuantity
                                                   : GameData::m_HelmetQuantity;
        EXPECT_EQ(stock, c.stockAfter);
        EXPECT_EQ(TextAt(button + "/AmountBack/Amount"), c.countAfter);
        EXPECT_EQ(Top() == menus().buyBoostMenu, c.opensPurchase);
        if (button == "SuperBoost" && !c.active && c.stock > 0) {
            EXPECT_TRUE(GameData::IsSuperBoosting);
            EXPECT_TRUE(GameData::SpawnBoostTiles);
            EXPECT_FLOAT_EQ(boostMission()->Progress(), progressBefore + 1) << "the mission counts the boost";
        }
        if (button == "BonusBlast" && !c.active) { EXPECT_TRUE(GameData::ShouldDeathRocket); }
    }
}

// The countdown keeps the run paused for 2.1 s and hands it back once, whatever asks for a
// second countdown meanwhile.
TEST_F(MenuPlayTest, TheResumeCountdownAloneRestartsTheRunOnceAfterThreeDigits) {
    StartRunPastTheMissions();
    ASSERT_TRUE(driver.Tap(hud(), "Pause")) << driver.LastError();
    ASSERT_TRUE(driver.Tap(menus().pauseMenu, "Card/Resume", 0)) << driver.LastError();
    // The frames since the countdown's request, made as the pause screen's slide-out ends.
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return Top() == hud(); }, kSlideOutFrames));
    int frame = 0;
    std::vector<std::string> digits;
    int playingAt = -1;
    while (frame < 200 && playingAt < 0) {
        if (frame == 60) menus().SetPlayResumeCountdown();  // the boost popup's close, say
        ScreenDriver::Frames(1);
        ++frame;
        if (Showing("Countdown") && (digits.empty() || digits.back() != TextAt("Countdown")))
            digits.push_back(TextAt("Countdown"));
        if (GameData::GameState == GameState::Playing) playingAt = frame;
        else EXPECT_EQ(GameData::GameState, GameState::Pause) << "frame " << frame;
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
    // One frame's wait, then 2.1 s of 60 Hz frames: no earlier, and no second countdown after.
    EXPECT_GE(playingAt, 1 + 126);
    EXPECT_LE(playingAt, 1 + 128);
    EXPECT_FALSE(Showing("Countdown"));
    EXPECT_TRUE(Showing("Pause")) << "past 20 m the pause button comes back";
    Wait(1.0f);
    EXPECT_FALSE(Showing("Countdown")) << "no second countdown runs on";
    EXPECT_FALSE(hud()->CountingDown());
}

TEST_F(MenuPlayTest, SixteenTapsOnAHillFillTheMeterAndTheGlideDrainsIt) {
    StartRunPastTheMissions();
    menus().ShowGliderDisplay();
    GameData::GliderPower = 0;
    GameData::GliderLevel = 40;  // past the table: its last length
    for (int i = 0; i < 15; ++i) menus().TapGlider(PlayerState::OnHill);
    menus().UpdateGliderDisplay(PlayerState::OnHill, 0);
    EXPECT_FALSE(Showing("Glider/MaxBoost"));
    menus().TapGlider(PlayerState::OnHill);
    menus().UpdateGliderDisplay(PlayerState::OnHill, 0);
    EXPECT_FLOAT_EQ(hud()->GliderFill(), 1.0f);
    EXPECT_TRUE(Showing("Glider/MaxBoost"));
    const float glide = GameData::BaseGlider + PlayerData::GliderLengths.back();
    menus().UpdateGliderDisplay(PlayerState::Flying, glide / 2);
    EXPECT_NEAR(hud()->GliderFill(), 0.5f, 1e-5);
    EXPECT_FALSE(Showing("Glider/MaxBoost"));

    // Taps on flat ground count for nothing: running clears the power.
    menus().TapGlider(PlayerState::Running);
    menus().UpdateGliderDisplay(PlayerState::Running, 0);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0.0f);
}

}  // namespace
