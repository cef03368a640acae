#include <algorithm>
#include <climits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/track/enCellType.h"
#include "game/track/stCell.h"
#include "game/ui/MenuDeath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/LeaderboardScrollItem.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuShop.h"
#include "game/ui/MenuHighScore.h"
#include "game/ui/UIBurstParticles.h"
#include "game/ui/MenuMain2.h"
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
        for (int i = 0; i < 4 && Top() != death(); ++i) ASSERT_TRUE(driver.ContinueResultScreen(Top())) << driver.LastError();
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

// The add-coins advert pays its 500 coins in one save and closes the panel as no-thanks does.
TEST_F(MenuDeathTest, TheAddCoinsAdvertPaysAndBringsInTheCards) {
    UseInstantServices();
    StartRun();
    NMenuManager::CreateAdverts();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    EndRunWith(100, 10, false);
    FramesToTallyEnd();
    const int coins = PlayerData::Coins();
    Tap(death(), "ScorePanel/Scale/AddCoins");
    ASSERT_TRUE(ScreenDriver::FramesUntil([coins] { return PlayerData::Coins() == coins + MenuDeath::kAdvertCoins; }, 120));
    engine::PlayerPrefs::reset();
    EXPECT_EQ(PlayerData::Coins(), coins + MenuDeath::kAdvertCoins) << "saved";
    EXPECT_FALSE(Showing(death(), "ScorePanel/Scale/AddCoins"));
    Wait(MenuDeath::kSlideSeconds + 0.1f);
    EXPECT_TRUE(Showing(death(), "BottomNav/Play"));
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
    if (Showing(death(), "Rank")) {
        // The league card's rows: the rivals by name and the player as "You", without a divider.
        int players = 0, rivals = 0;
        const engine::Transform& rows = ScreenDriver::Control(death(), "Rank/Rows")->transform();
        for (size_t i = 0; i < rows.childCount(); ++i) {
            engine::Transform* row = rows.child(i);
            auto* item = row->gameObject().getComponent<LeaderboardScrollItem>();
            if (!item || !row->gameObject().activeSelf()) continue;
            if (item->nameText()->text() == "You") {
                ++players;
                EXPECT_FALSE(item->splitterObj()->activeSelf());
            } else {
                ++rivals;
            }
        }
        EXPECT_EQ(players, 1);
        EXPECT_GT(rivals, 0);
    } else {
        EXPECT_TRUE(Showing(death(), "DailyWord"));
    }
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

namespace {

class MenuHighScoreTest : public RunFixture {
protected:
    static MenuHighScore* screen() { return NMenuManager::Manager->highscoreMenu; }
    static engine::AudioSource& Music() { return *GameAudioController::MusicSource(); }
    // A run that beat the best score ends (on a freshly loaded street): its screen is the
    // first in front.
    void EndRunWithABestScore(int score) {
        if (!NMenuManager::Manager) {
            StartRun();
        } else {
            LoadMain();
            WaitForTheLoading();
            Tap(menus().mainMenu2, "Normal/Play");
        }
        GameData::BestScore = 0;
        GameData::ScoreThisRun = static_cast<float>(score);
        GamePlayer::instance->SendToDeathMenu();
        ScreenDriver::Frames(1);
        ASSERT_EQ(Top(), screen()) << StackNames();
    }
};

TEST_F(MenuHighScoreTest, TheBestScoreAndTheRiderGrowingInFromTheLeft) {
    EndRunWithABestScore(123456);
    EXPECT_EQ(TextAt(screen(), "Card/Score"), GameCulture::FormatN0(static_cast<int64_t>(GameData::BestScore)));
    ASSERT_NE(screen()->playerObject, nullptr);
    EXPECT_NE(screen()->playerBikeObject, nullptr) << "the board rides with the rider";
    EXPECT_NE(screen()->playerObject->getComponentInChildren<engine::MeshRenderer>(), nullptr);
    EXPECT_LT(screen()->ModelScale(), 0.2f);
    Wait(1.0f);
    const float grown = screen()->ModelScale();
    EXPECT_GT(grown, 0.5f);
    Wait(3.0f);
    EXPECT_GE(screen()->ModelScale(), 1.0f) << "it stops once at full size";
    EXPECT_LT(screen()->ModelScale(), MenuHighScore::kTargetScale);
}

// The new best score shows with sparks thrown out of it, and they go with the screen.
TEST_F(MenuHighScoreTest, TheNewBestScoreShowsWithABurst) {
    EndRunWithABestScore(123456);
    engine::GameObject* holder = ScreenDriver::Control(screen(), "Card/Burst");
    ASSERT_NE(holder, nullptr);
    auto* burst = holder->getComponent<UIBurstParticles>();
    ASSERT_NE(burst, nullptr);
    Wait(0.1f);
    ASSERT_EQ(burst->particleList.size(), 18u);
    const glm::vec3 from = ScreenDriver::Control(screen(), "Card/Score")->transform().position();
    Wait(0.2f);  // the spread
    float farthest = 0.0f;
    for (const UIBurstParticles::Particle& p : burst->particleList) {
        ASSERT_NE(p.particleObject, nullptr);
        EXPECT_TRUE(p.particleObject->gameObject().activeInHierarchy());
        farthest = std::max(farthest, glm::distance(p.particleObject->transform().position(), from));
    }
    EXPECT_GT(farthest, 40.0f) << "thrown out of the score";
    Tap(screen(), "Card/Close");
    EXPECT_TRUE(burst->particleList.empty()) << "the screen goes, and its sparks with it";
}

// The title flashes between gold and white, one at a time, every half second.
TEST_F(MenuHighScoreTest, TheTitleFlashesGoldAndWhite) {
    EndRunWithABestScore(123456);
    EXPECT_EQ(TextAt(screen(), "Card/Title/Gold"), "NEW HIGH SCORE!");
    EXPECT_EQ(TextAt(screen(), "Card/Title/White"), "NEW HIGH SCORE!");
    int changes = 0;
    bool goldBefore = Showing(screen(), "Card/Title/Gold");
    for (int i = 0; i < 120; ++i) {  // two seconds
        ScreenDriver::Frames(1);
        const bool gold = Showing(screen(), "Card/Title/Gold");
        ASSERT_NE(gold, Showing(screen(), "Card/Title/White")) << "one face at a time, at frame " << i;
        changes += gold != goldBefore ? 1 : 0;
        goldBefore = gold;
    }
    EXPECT_GE(changes, 3);
    EXPECT_LE(changes, 4);
}

// The music comes back from silence two seconds in; leaving during the fade leaves it at
// full volume, leaving before it leaves it as it was, and music the player muted stays so.
TEST_F(MenuHighScoreTest, TheMusicFadesInAfterTwoSecondsAndIsLeftWhole) {
    struct Case {
        const char* what;
        bool mutedByPlayer;
        float closeAfter;
        float volume;  // the music's after the close
    };
    const Case cases[] = {
        {"closed before the fade", false, 1.0f, 0.3f},
        {"closed midway through the fade", false, MenuHighScore::kMusicWait + 1.0f, 1.0f},
        {"left to the end", false, MenuHighScore::kMusicWait + 2.5f, 1.0f},
        {"muted by the player", true, MenuHighScore::kMusicWait + 1.0f, 0.3f},
    };
    int best = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndRunWithABestScore(best += 100000);  // each run beats the last
        AudioManager::MusicMuted = c.mutedByPlayer;
        Music().setVolume(0.3f);
        const bool mutedBefore = Music().mute();
        Wait(c.closeAfter);
        if (c.closeAfter > MenuHighScore::kMusicWait + 0.5f && c.closeAfter < MenuHighScore::kMusicWait + 2.0f && !c.mutedByPlayer) {
            EXPECT_TRUE(screen()->Fading());
            EXPECT_LT(Music().volume(), 0.9f) << "midway";
        }
        Tap(screen(), "Card/Close");
        EXPECT_FLOAT_EQ(Music().volume(), c.volume);
        if (c.mutedByPlayer) { EXPECT_EQ(Music().mute(), mutedBefore) << "never unmuted"; }
        AudioManager::MusicMuted = false;
    }
}

}  // namespace

// Play again sounds the screen's own "try" clip at the tap, and the run's start sound once,
// when the run starts: not the start sound twice over the restart.
TEST_F(MenuDeathTest, PlayAgainSoundsItsOwnClipAndTheRunStartOnce) {
    EndRunWith(100, 10, false);
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return death()->TallyDone(); }, 300));
    Tap(death(), "ScorePanel/Scale/NoThanks");
    Wait(MenuDeath::kSlideSeconds + 0.1f);
    GameAudioController* sounds = GameAudioController::Instance;
    AudioManager* pool = AudioManager::Manager;
    ASSERT_TRUE(sounds && pool && sounds->MenuBongoTry && sounds->runStart);
    // No audio system runs here: the one-shots' clocks stand still, so each one started
    // stays counted as playing.
    engine::AudioSource* oneShots = pool->OneShotSource();
    auto tries = [&] {
        int n = 0;
        for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i)
            n += pool->PoolSource(i)->clip() == sounds->MenuBongoTry && pool->PoolSource(i)->isPlaying();
        return n;
    };
    const int before = oneShots->oneShotsPlaying(), triesBefore = tries();
    ASSERT_TRUE(driver.Tap(death(), "BottomNav/Play", 1)) << driver.LastError();
    EXPECT_EQ(tries(), triesBefore + 1);
    ScreenDriver::Frames(static_cast<int>(MenuDeath::kHideSeconds / kFrame) + 2);
    EXPECT_EQ(Top(), hud()) << StackNames();
    const int starts = oneShots->oneShotsPlaying() - before;
    EXPECT_EQ(starts, 1) << "the run's start sound, once";
}
