// The boost purchase over a paused run and the coins-or-gems shortfall popup, on the game
// scene the runner builds, their buttons tapped through the real input: the offers, paying
// with coins or an advert, a failed advert, an answer after the popup closed, and the
// shortfall counted down advert by advert.
#include <string>

#include "game/PluginInterface/KTAdMobManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/KTMsgBox.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "platform/core/PlatformSettings.h"
#include "tests/game/ui/RunFixture.h"

namespace {

// Fixture for the popups over a run. Adverts are set up in two steps: UseAdverts chooses how the
// services behave before the scene is loaded, and CreateAdverts makes them and waits for one to
// load afterwards. The tests that need several profiles call TearDown and SetUp themselves, which
// means repeating both steps for each round.
class RunPopupsTest : public RunFixture {
protected:
    // The services answering at once, a rewarded advert loaded; an advert that stays up for
    // `showSeconds` before it answers.
    void UseAdverts(double showSeconds = 0, bool failToShow = false) {
        // The instant services go in first, then their settings are read back and only failToShow
        // is changed. In the other order the flag could be overwritten.
        UseInstantServices(showSeconds);
        auto settings = platform::PlatformSettings::get();
        settings.ads.failToShow = failToShow;
        platform::PlatformSettings::set(settings);
    }
    void CreateAdverts() {
        NMenuManager::CreateAdverts();
        // A failed assertion here returns from this helper only; the calling test runs on and
        // fails at its own checks.
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    }
    // A profile without boosts (a new one starts with hoverboards), so each button sells.
    static void NoBoosts() {
        PlayerData::SetSuperBoost(0);
        PlayerData::SetDeathRocket(0);
        PlayerData::SetHelmet(0);
    }
    // Both popups are looked up through the manager on each call, so no pointer is kept from a
    // scene that a TearDown has replaced.
    static MenuBuyBoost* popup() { return NMenuManager::Manager->buyBoostMenu; }
    static MenuNotEnoughCoinsGems* shortfall() { return NMenuManager::Manager->notEnoughCoinsGemsMenu; }
};

TEST_F(RunPopupsTest, EachOfferSaysWhatItSellsAndACoinPurchaseFiresItAtOnce) {
    struct Case {
        const char* button;
        const char* title;
        const char* description;
        const char* price;
        // The price label as a number, for the sum on the profile: 3000 - 2500 leaves 500 after a
        // boost, and 3000 - 500 leaves 2500 after the hoverboards.
        int cost;
        const char* video;
        int storedAfter;  // bought and kept in the save
        int runStockAfter;  // the run's count once it has used one
    } cases[] = {
        {"SuperBoost", "Super Boost", "Use to skip ahead and start at a higher speed", "2,500", 2500, "Get 1", 1, 0},
        {"BonusBlast", "Bonus Blast", "Ride a rocket and gain 10% extra score when you crash", "2,500", 2500, "Get 1", 1, 0},
        {"Hoverboard", "Hoverboard", "Protect yourself by double tapping to activate when running!", "500", 500, "Get 3", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each offer needs a fresh run, because the purchase before it left a boost active and its
        // coins spent.
        TearDown();
        SetUp();
        PlayerData::SetCoins(3000);
        NoBoosts();
        StartRunWithTheBoostsUp();
        Tap(hud(), c.button);
        ASSERT_EQ(Top(), popup());
        EXPECT_EQ(GameData::GameState, GameState::Pause) << "the popup pauses the run";
        EXPECT_TRUE(hud()->Panel->activeSelf()) << "an overlay: the HUD stays under it";
        EXPECT_EQ(TextAt(popup(), "Card/Title"), c.title);
        EXPECT_EQ(TextAt(popup(), "Card/Description"), c.description);
        EXPECT_EQ(TextAt(popup(), "Card/Amount"), "You have: 0");
        EXPECT_EQ(TextAt(popup(), "Card/Coins/Price"), c.price);
        EXPECT_EQ(TextAt(popup(), "Card/Video/Label"), c.video);

        // Buying closes the popup, resumes the run and fires the boost in this one tap, so nothing
        // is waited for before the checks below.
        Tap(popup(), "Card/Coins");
        EXPECT_NE(Top(), popup());
        EXPECT_EQ(Top(), hud());
        EXPECT_EQ(GameData::GameState, GameState::Playing) << "bought: the run goes on at once, no countdown";
        EXPECT_EQ(PlayerData::Coins(), 3000 - c.cost);
        // Made a string so that the comparisons below are by text; two char pointers would be
        // compared by address.
        const std::string button = c.button;
        const int stored = button == "SuperBoost"   ? PlayerData::SuperBoost()
                           : button == "BonusBlast" ? PlayerData::DeathRocket()
                                                    : PlayerData::Helmet();
        const int run = button == "SuperBoost"   ? GameData::m_SuperBoostQuantity
                        : button == "BonusBlast" ? GameData::m_DeathRocketQuantity
                                                 : GameData::m_HelmetQuantity;
        // The two counts differ by the one in use. For the hoverboard, 3 are stored and 3 - 1 = 2
        // remain in the run; for the other two, 1 is stored and none remains.
        EXPECT_EQ(stored, c.storedAfter);
        EXPECT_EQ(run, c.runStockAfter) << "one used the moment it was bought";
        if (button == "SuperBoost") {
            EXPECT_TRUE(GameData::IsSuperBoosting);
        }
        if (button == "BonusBlast") {
            EXPECT_TRUE(GameData::ShouldDeathRocket);
        }
        if (button == "Hoverboard") {
            EXPECT_GT(GameData::HelmetTimeRemaining, 0) << "the board is on";
            // The HUD shows the run's count, not the stored 3.
            EXPECT_EQ(TextAt(hud(), "Hoverboard/AmountBack/Amount"), "2");
        }
    }
}

TEST_F(RunPopupsTest, ShortOfCoinsTheCoinButtonIsHiddenAndClosingResumesAfterTheCountdown) {
    // One coin below the hoverboard's 500, the nearest miss.
    PlayerData::SetCoins(499);
    NoBoosts();
    StartRunPastTheMissions();
    Tap(hud(), "Hoverboard");
    ASSERT_EQ(Top(), popup());
    EXPECT_FALSE(Showing(popup(), "Card/Coins"));
    // Calls the handler directly, past the hidden button. The handler has to check the coins
    // itself, or this would take a purchase the profile cannot pay for.
    popup()->CoinsOnClick();  // a press that still arrives
    EXPECT_EQ(PlayerData::Coins(), 499);
    EXPECT_EQ(Top(), popup());

    Tap(popup(), "Card/Close");
    EXPECT_EQ(Top(), hud());
    EXPECT_EQ(GameData::GameState, GameState::Pause) << "closed: the countdown first";
    // Three countdown digits and a margin of a tenth of a second. Closing without buying gives the
    // player this time to get ready, unlike a purchase.
    Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(GameData::m_HelmetQuantity, 0);
}

TEST_F(RunPopupsTest, AWatchedAdvertGivesTheBoostAndAFailedOneLeavesThePopupAndTheRunResumable) {
    // With no show time the advert answers at once, so the popup gives the boost and closes within
    // the 120 frames polled below.
    UseAdverts();
    NoBoosts();
    StartRunPastTheMissions();
    CreateAdverts();
    Tap(hud(), "Hoverboard");
    ASSERT_EQ(Top(), popup());
    Tap(popup(), "Card/Video");
    ASSERT_TRUE(ScreenDriver::FramesUntil([this] { return Top() == hud(); }, 120));
    // The advert gives 3 boards, the same number the coins buy.
    EXPECT_EQ(PlayerData::Helmet(), 3) << "saved";
    EXPECT_EQ(GameData::GameState, GameState::Playing);

    TearDown();
    SetUp();
    // The advert still loads, so CreateAdverts passes as before; it fails only when it is to be
    // shown.
    UseAdverts(0, true);
    NoBoosts();
    StartRunPastTheMissions();
    CreateAdverts();
    Tap(hud(), "Hoverboard");
    Tap(popup(), "Card/Video");
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return KTMsgBox::IsShowingDialog(); }, 120));
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->title, "AN ERROR OCCURRED") << "the box writes titles in capitals";
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->message,
              "Something went wrong with the advert, please try again later.");
    // A failed advert leaves the popup open and the run paused, so the player can try again, pay
    // with coins or close it.
    EXPECT_EQ(Top(), popup());
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    // The message box lies over the popup and has to be dismissed before the close button can be
    // tapped.
    ASSERT_TRUE(driver.TapObject(KTMsgBox::instance->buttonOk->gameObject())) << driver.LastError();
    Tap(popup(), "Card/Close");
    Wait(3 * MenuPlay::kCountdownDigitSeconds + 0.1f);
    EXPECT_EQ(GameData::GameState, GameState::Playing) << "the run resumes after a failed advert";
    // Still none: the failure neither gave the boards nor left a reward waiting to arrive when the
    // run resumed.
    EXPECT_EQ(PlayerData::Helmet(), 0);
}

// The advert was still up when the popup closed: its answer comes into a run that has moved
// on, and gives nothing.
TEST_F(RunPopupsTest, AnAdvertAnswerAfterThePopupClosedGivesNothing) {
    // The advert stays up for a second, which leaves time to close the popup under it.
    UseAdverts(1.0);
    PlayerData::SetCoins(0);
    NoBoosts();
    StartRunPastTheMissions();
    CreateAdverts();
    Tap(hud(), "Hoverboard");
    Tap(popup(), "Card/Video");
    // Called on the popup itself, not sent as a key press, so it arrives even with the advert in
    // front.
    popup()->OnBackButtonPressed();  // the phone's back key, reaching the game under the advert
    ASSERT_EQ(Top(), hud());
    // Well past the advert's one second, so its answer has come by the time the counts are read. A
    // reward given late would show up in the save, in the run's count or as an active board.
    Wait(2.5f);
    EXPECT_EQ(PlayerData::Helmet(), 0);
    EXPECT_EQ(GameData::m_HelmetQuantity, 0);
    EXPECT_LE(GameData::HelmetTimeRemaining, 0);
    EXPECT_EQ(Top(), hud());
}

TEST_F(RunPopupsTest, TheShortfallCountsDownAdvertByAdvertAndEachPrizeIsSaved) {
    struct Case {
        bool coins;
        // What is missing when the popup opens. With -1 there is no shortfall to count down: the
        // bubble stays hidden and the title offers more instead.
        int needed;
        const char* title;
        // An advert pays 1000 coins or 3 gems. For 1500 coins, the first leaves 1500 - 1000 = 500
        // and the second covers it; for 4 gems, 4 - 3 = 1 is left after the first. With no
        // shortfall, one advert is enough.
        int advertsToClose;
        const char* afterFirst;  // the bubble after one advert, when still open
    } cases[] = {
        {true, 1500, "Not Enough Coins!", 2, "You need <color=\"yellow\">500</color> more coins"},
        {false, 4, "Not Enough Gems!", 2, "You need <color=\"yellow\">1</color> more gems"},
        {true, -1, "Get More Coins!", 1, nullptr},
        {false, -1, "Get More Gems!", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TearDown();
        SetUp();
        UseAdverts();
        PluginInterface::AgeVerification::SetHasSelectedAge(true);
        PlayerData::SetPlayedBefore(true);
        LoadMain();
        CreateAdverts();
        // Opened directly from the main scene with the case's figures, with no purchase behind it,
        // so the balance is whatever a new profile holds.
        menus().DisplayNotEnoughCoinsGemsMenu(c.coins, c.needed);
        ASSERT_EQ(Top(), shortfall());
        EXPECT_EQ(TextAt(shortfall(), "Card/Title"), c.title);
        EXPECT_EQ(Showing(shortfall(), "Card/Bubble"), c.needed > 0);
        if (c.needed > 0) {
            EXPECT_EQ(TextAt(shortfall(), "Card/Bubble/Needed"),
                      std::string("You need <color=\"yellow\">") + (c.coins ? "1,500" : "4") + "</color> more " +
                          (c.coins ? "coins" : "gems"));
        }
        // Only the button for the missing currency is offered, so an advert cannot pay the other
        // one.
        EXPECT_EQ(Showing(shortfall(), "Card/Coins"), c.coins);
        EXPECT_EQ(Showing(shortfall(), "Card/Gems"), !c.coins);
        // The balance before any advert, which the loop's running total is added to.
        const int before = c.coins ? PlayerData::Coins() : PlayerData::Gems();
        for (int i = 0; i < c.advertsToClose; ++i) {
            // The popup must still be up before each advert; closing early would leave the rest of
            // the shortfall unpaid.
            ASSERT_EQ(Top(), shortfall()) << "advert " << i;
            Tap(shortfall(), c.coins ? "Card/Coins" : "Card/Gems");
            // The total paid so far, not this advert's share: the second coin advert makes it (1 +
            // 1) * 1000 = 2000.
            const int paid = (i + 1) * (c.coins ? 1000 : 3);
            ASSERT_TRUE(ScreenDriver::FramesUntil(
                [&] { return (c.coins ? PlayerData::Coins() : PlayerData::Gems()) == before + paid; }, 120));
            engine::PlayerPrefs::reset();  // what a restart reads: the prize is on disk
            EXPECT_EQ(c.coins ? PlayerData::Coins() : PlayerData::Gems(), before + paid);
            // Only a case that needs a second advert has a text here. After a single sufficient
            // advert the popup is closing, so there is no bubble to read.
            if (i == 0 && c.afterFirst) {
                EXPECT_EQ(TextAt(shortfall(), "Card/Bubble/Needed"), c.afterFirst);
            }
        }
        // In the 1500 case the two adverts paid 2000, so covering the shortfall with some to spare
        // closes the popup just as an exact match would.
        EXPECT_NE(Top(), shortfall()) << "covered: it closes";
    }
}

}  // namespace
