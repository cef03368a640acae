#include <climits>
#include <string>

#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/track/enCellType.h"
#include "game/track/stCell.h"
#include "game/ui/MenuDeath.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuShop.h"
#include "game/ui/MenuHighScore.h"
#include "tests/game/ui/RunFixture.h"

namespace {

class MenuDeathTest : public RunFixture {
protected:
    // A run ended by the rider with these results; the result screens above the end-of-run
    // screen are tapped through. Frames counted from here are the end-of-run screen's.
    void EndRunWith(int score, int coins, bool highScore) {
        if (!NMenuManager::Manager || Top() != hud()) StartRun();
        GameData::BestScore = highScore ? 0 : INT_MAX;
        GamePlayer::instance->SendToDeathMenu();
        GameData::ScoreThisRun = static_cast<float>(score);
        GameData::CoinsCollectedOnRun = coins;
        GameData::HitHighscore = highScore;
        ScreenDriver::Frames(1);
        for (int i = 0; i < 4 && Top() != death(); ++i) Tap(Top(), "Card/Close");
        ASSERT_EQ(Top(), death());
    }
    static MenuDeath* death() { return NMenuManager::Manager->deathMenu; }
    void Back() { driver.Press(engine::KeyCode::Escape); }
    // Frames until the tally has counted everything and offered its two buttons.
    static int FramesToTallyEnd(int limit = 600) {
        int frames = 0;
        while (!death()->TallyDone() && frames < limit) {
            ScreenDriver::Frames(1);
            ++frames;
        }
        return frames;
    }
};

constexpr float kFrame = ScreenDriver::kFrameSeconds;
// The frames of the result screen's close button that the end-of-run screen already runs.
constexpr int kTapFrames = 2;

TEST_F(MenuDeathTest, TheTallyCountsTheScoreInTwoThirdsOfASecondWhateverItIs) {
    struct Case {
        int score, coins;
        const char* scoreText;
        const char* coinText;
        float minSeconds, maxSeconds;  // from the screen in front to both buttons up
    };
    const Case cases[] = {
        // The pop alone: nothing to count.
        {0, 0, "0", "0", MenuDeath::kPopSeconds, MenuDeath::kPopSeconds + 3 * kFrame},
        // A frame a point for a small score.
        {5, 0, "5", "0", MenuDeath::kPopSeconds + 3 * kFrame, MenuDeath::kPopSeconds + 8 * kFrame},
        {1000000, 0, "1,000,000", "0", MenuDeath::kPopSeconds + 0.64f, MenuDeath::kPopSeconds + 0.72f},
        {1000000, 1234, "1,000,000", "1,234", MenuDeath::kPopSeconds + 1.3f, MenuDeath::kPopSeconds + 1.42f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreText);
        EndRunWith(c.score, c.coins, false);
        EXPECT_FALSE(Showing(death(), "ScorePanel/Scale/NoThanks"));
        const float seconds = static_cast<float>(FramesToTallyEnd()) * kFrame;
        EXPECT_GE(seconds, c.minSeconds - kTapFrames * kFrame);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_EQ(TextAt(death(), "ScorePanel/Scale/Score"), c.scoreText);
        EXPECT_EQ(TextAt(death(), "ScorePanel/Scale/Coins"), c.coinText);
        EXPECT_TRUE(Showing(death(), "ScorePanel/Scale/NoThanks"));
        EXPECT_TRUE(Showing(death(), "ScorePanel/Scale/AddCoins"));
        EXPECT_FALSE(Showing(death(), "BottomNav")) << "the bottom bar waits for the panel to close";
        LeaveDeathScreen("BottomNav/Play");
        ASSERT_EQ(Top(), hud()) << StackNames();
    }
}

TEST_F(MenuDeathTest, TheMillionCountsUpAndSnapsToTheExactScoreAtTheEnd) {
    EndRunWith(1000000, 0, false);
    ScreenDriver::Frames(static_cast<int>(MenuDeath::kPopSeconds / kFrame) + 20);
    const std::string midway = death()->ShownScore();
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1,000,000");
    FramesToTallyEnd();
    EXPECT_EQ(death()->ShownScore(), "1,000,000");
}

// Crashing through a broken bridge leaves the rider's cell a broken bridge for good: the hold
// on a new best score still ends after its 0.6 s and the coins are counted.
TEST_F(MenuDeathTest, TheHighScoreHoldEndsAfterACrashOnABrokenBridge) {
    EndRunWith(0, 0, true);
    // The best score's own screen is not in the way: the end-of-run screen is shown.
    GameData::PlayerCurrentCell = stCell::Create(glm::vec3(0.0f), enCellType::Broken_Bridge, nullptr);
    const float seconds = static_cast<float>(FramesToTallyEnd()) * kFrame;
    EXPECT_GE(seconds, MenuDeath::kPopSeconds + MenuDeath::kHighScoreHold - kTapFrames * kFrame);
    EXPECT_LE(seconds, MenuDeath::kPopSeconds + MenuDeath::kHighScoreHold + 4 * kFrame);
    GameData::PlayerCurrentCell.reset();
}

TEST_F(MenuDeathTest, TheBackKeyWaitsForTheCardsThenGoesHome) {
    EndRunWith(100, 10, false);
    Back();
    EXPECT_EQ(Top(), death()) << "pressing back during the tally does nothing";
    FramesToTallyEnd();
    Back();
    EXPECT_EQ(Top(), death()) << "nor before the cards are in";
    LeaveDeathScreen("BottomNav/Home");
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_TRUE(PlayerData::HasBeenForcedToMainMenu());
    EXPECT_EQ(Top(), static_cast<IMenu*>(menus().mainMenu2)) << StackNames();
}

TEST_F(MenuDeathTest, NoThanksBringsInTheBarTheCardsAndTheRider) {
    EndRunWith(100, 10, false);
    FramesToTallyEnd();
    Tap(death(), "ScorePanel/Scale/NoThanks");
    Wait(MenuDeath::kSlideSeconds + 0.1f);
    EXPECT_TRUE(Showing(death(), "BottomNav/Play"));
    EXPECT_TRUE(Showing(death(), "FreeGem")) << "the gems are not taken yet today";
    EXPECT_TRUE(Showing(death(), "Rank") || Showing(death(), "DailyWord"));
    EXPECT_TRUE(Showing(death(), "Character"));
    EXPECT_EQ(ScreenDriver::Control(death(), "Character")->transform().childCount() > 0, true) << "the rider is drawn";
    EXPECT_TRUE(Showing(death(), "HomeTutorial")) << "never gone home from here";
    // The riders button, and back: the cards come back without a tally.
    Tap(death(), "BottomNav/Riders");
    Wait(MenuDeath::kHideSeconds + 0.1f);
    EXPECT_EQ(Top(), static_cast<IMenu*>(menus().characterSelectMenu));
    menus().PopMenu();
    EXPECT_EQ(Top(), death());
    EXPECT_TRUE(death()->TallyDone());
    EXPECT_FALSE(Showing(death(), "ScorePanel/Scale/NoThanks"));
    EXPECT_FALSE(Showing(death(), "ScorePanel/Scale/AddCoins"));
    Wait(MenuDeath::kSlideSeconds + 0.1f);
    Tap(death(), "BottomNav/Shop");
    EXPECT_EQ(Top(), static_cast<IMenu*>(menus().shopMenu));
}

}  // namespace
