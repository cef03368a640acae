/*
 * Plays the treasure chain screen: opening the current step, collecting its prize from the claim
 * panel, and the move to the next step. The chain's position, end date and header live in the
 * saved preferences, so tests that start further along write those keys before the menus load. The
 * current step sits in card Item0, and the cards after it are locked. A step goes through opening,
 * crediting on collect, and an animation that has to finish before the screen takes the back key
 * or another step.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/TreasureChain.h"
#include "game/ui/UIBurstParticles.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuTreasureChainTest : public StoreScreenTest {};
}  // namespace

TEST_F(MenuTreasureChainTest, FirstStepTakenByTappingCreditedWhenThePanelClosesAndTheChainMovesOn) {
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    ASSERT_EQ(Top(), chain);
    // With days left the timer reads days and hours; under an hour it reads minutes and seconds,
    // as the closing test below shows with 45m 0s.
    EXPECT_EQ(TextAt(chain, "Card/Timer"), "19d 13h");
    EXPECT_EQ(TextAt(chain, "Card/Chain/Item0/StepBadge/Step"), "1");
    // Items count from 0 and badges from 1, so Item2 is step 3. That is the step the advert test
    // reaches by storing index 2.
    EXPECT_TRUE(Showing(chain, "Card/Chain/Item2/Watch")) << "step 3 is an advert's";

    Tap(chain, "Card/Chain/Item1/Free");
    EXPECT_FALSE(Showing(chain, "Claim")) << "only the first card can be taken";
    // Read before the step is opened, so the same baseline serves both checks: no change while the
    // panel is up, then 500 more on collect.
    const int coins = PlayerData::Coins();
    Tap(chain, "Card/Chain/Item0/Free");
    ASSERT_TRUE(Showing(chain, "Claim"));
    EXPECT_EQ(TextAt(chain, "Claim/Panel/Cells/Cell0/Amount"), "500");
    EXPECT_EQ(PlayerData::Coins(), coins) << "nothing is credited until the panel closes";
    engine::GameObject* sparks = ScreenDriver::Control(chain, "Claim/Panel/Burst");
    ASSERT_NE(sparks, nullptr);
    // The particles are counted a tenth of a second in, while the burst is still alive.
    Wait(0.1f);
    EXPECT_EQ(sparks->getComponent<UIBurstParticles>()->particleList.size(), 18u) << "the step's prize shows with a burst";

    Tap(chain, "Claim/Panel/Collect");
    EXPECT_EQ(PlayerData::Coins(), coins + 500);
    // The prize is already credited here, but the panel is still animating away. The key must be
    // swallowed, or the screen would close halfway through the move to the next step.
    Back();
    EXPECT_EQ(Top(), chain) << "the back key waits for the claim to finish";
    // Long enough for the claim animation to end. Item0 then carries badge 2, as the cards shift
    // along and the first place is again the one that can be opened.
    Wait(2.6f);
    EXPECT_FALSE(Showing(chain, "Claim"));
    EXPECT_EQ(TextAt(chain, "Card/Chain/Item0/StepBadge/Step"), "2");
    Back();
    EXPECT_EQ(Top(), menus().mainMenu2);
    EXPECT_TRUE(PlayerData::OnboardingSeenTreasureChain());
}

// Only the first card can be opened: the others' buttons are greyed, not live-looking.
TEST_F(MenuTreasureChainTest, TheLockedCardsButtonsAreGreyed) {
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Both buttons are read on each card, whichever of the two its step displays, so a locked
        // card cannot keep a live button of the other kind.
        for (const char* button : {"Free", "Watch"}) {
            auto* control = ScreenDriver::Control(chain, "Card/Chain/Item" + std::to_string(i) + "/" + button)
                                ->getComponent<engine::ui::Button>();
            EXPECT_EQ(control->interactable(), i == 0) << button;
        }
    }
}

// The first step pays one reward: its cell stands in the middle of the claim panel.
TEST_F(MenuTreasureChainTest, ASingleRewardIsCentredInTheClaimPanel) {
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    Tap(chain, "Card/Chain/Item0/Free");
    ASSERT_TRUE(Showing(chain, "Claim/Panel/Cells/Cell0"));
    ASSERT_FALSE(Showing(chain, "Claim/Panel/Cells/Cell1"));
    // Positions are read straight after the panel opens, so the layout is brought up to date
    // first; otherwise the rectangles could be those from before the cell was placed.
    engine::ui::UiSystem::get().refreshCanvases();
    auto middle = [&](const char* path) { return engine::ui::RectTransform::of(*ScreenDriver::Control(chain, path))->worldRect().center().x; };
    // Half a unit of tolerance absorbs rounding in the layout.
    EXPECT_NEAR(middle("Claim/Panel/Cells/Cell0"), middle("Claim/Panel"), 0.5f);
}

TEST_F(MenuTreasureChainTest, BackKeyWithThePanelOpenCreditsTheStepLikeItsButton) {
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    Tap(chain, "Card/Chain/Item0/Free");
    // Taken with the panel already open, which is sound because opening a step credits nothing.
    const int coins = PlayerData::Coins();
    Back();
    EXPECT_EQ(PlayerData::Coins(), coins + 500);
    // The index moves on with the credit itself, without waiting for the animation. The key
    // collects and does not also close the screen.
    EXPECT_EQ(TreasureChain::CurrentIndex(), 1);
    EXPECT_EQ(Top(), chain);
}

// Watched to the end, the advert's step is marked in the save before its panel opens: a kill
// then leaves the step open without another advert.
TEST_F(MenuTreasureChainTest, AdvertStepOpensWhenTheAdvertPaysAndStaysOpened) {
    engine::PlayerPrefs::setInt(TreasureChain::IndexKey, 2);
    LoadMenusWithAdverts();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    ASSERT_TRUE(Showing(chain, "Card/Chain/Item0/Watch"));
    Tap(chain, "Card/Chain/Item0/Watch");
    // The panel opens only when the advert has answered, so the test polls for it.
    ASSERT_TRUE(ScreenDriver::FramesUntil([chain] { return Showing(chain, "Claim"); }, 240));
    EXPECT_TRUE(TreasureChain::CurrentStepOpened());
    const int gems = PlayerData::Gems();
    Tap(chain, "Claim/Panel/Collect");
    EXPECT_EQ(PlayerData::Gems(), gems + 1);
    // The opened mark belongs to the step just collected. Left set, it would let the next step be
    // taken as already opened.
    EXPECT_FALSE(TreasureChain::CurrentStepOpened());
}

TEST_F(MenuTreasureChainTest, ScreenClosesItselfWhenThePeriodRunsOut) {
    // The timer's 45 minutes to an end at 11:40:00 put the fixture's clock at 10:55:00 on the
    // 29th.
    engine::PlayerPrefs::setString(TreasureChain::EndDateKey, GameClock::TicksText(DateTime(2026, 12, 29, 11, 40, 0)));
    engine::PlayerPrefs::setInt(TreasureChain::HeaderKey, 2);
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    EXPECT_EQ(TextAt(chain, "Card/Timer"), "45m 0s");
    // The clock is set to the end itself, not past it: zero time left already counts as run out.
    GameClock::SetNow(DateTime(2026, 12, 29, 11, 40, 0));
    // The open screen has to notice by itself, so it gets a little over a second of frames and no
    // input.
    Wait(1.2f);
    EXPECT_EQ(Top(), menus().mainMenu2) << "closed once the time ran out";
    GameClock::SetNow(DateTime(2026, 12, 29, 11, 40, 1));
    menus().DisplayTreasureChainMenu();
    // The stored header was 2, so reading 0 shows that a new period replaced the old one when the
    // screen was displayed.
    EXPECT_EQ(TreasureChain::CurrentHeaderIndex(), 0) << "the next show starts the next period";
}

// Coins a step pays fly from their cell of the claim panel to the top bar's counter, each
// reaching it; a step without coins sends none.
TEST_F(MenuTreasureChainTest, TheCoinsAStepPaysFlyToTheTopBarsCounter) {
    struct Case {
        const char* what;
        // The chain index, from 0, expected when the case begins. The cases share one screen and
        // run in order: the second is reached only because the first collected step 0.
        int step;
        // The number of coin pictures in flight, not the amount paid: a prize of 500 coins sends
        // 12.
        size_t coins;
    };
    LoadMenus();
    menus().DisplayTreasureChainMenu();
    MenuTreasureChain* chain = menus().treasureChainMenu;
    for (const Case& c : {Case{"500 coins", 0, 12u}, Case{"a Bonus Blast", 1, 0u}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(TreasureChain::CurrentIndex(), c.step);
        Tap(chain, "Card/Chain/Item0/Free");
        EXPECT_EQ(FollowTheCoins().flown, 0u) << "nothing flies before the claim";
        Tap(chain, "Claim/Panel/Collect");
        const CoinFlight flight = FollowTheCoins();
        EXPECT_EQ(flight.flown, c.coins);
        EXPECT_EQ(flight.reached, c.coins) << "each reaches the counter";
        // A step without coins has no starting point to compare.
        if (c.coins) {
            EXPECT_EQ(flight.from, PartAt(chain, "Claim/Panel/Cells/Cell0/Icon"));
        }
        // The next case taps Item0 again, which works only once this claim's animation has ended.
        ASSERT_TRUE(ScreenDriver::FramesUntil([chain] { return !chain->animating; }, 240));
    }
}
