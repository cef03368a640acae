#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/ui/UIBurstParticles.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuMysteryCardTest : public StoreScreenTest {
protected:
    // The card screen dealt over the shop for today's free card.
    MenuMysteryCard* OpenFreeCard() {
        LoadMenus();
        menus().DisplayShopMenu();
        EXPECT_TRUE(driver.Tap(menus().shopMenu, "Header/FreeCard")) << driver.LastError();
        return menus().mysteryCarMenu;
    }
    static glm::vec2 SlotAt(MenuMysteryCard* screen, int i) {
        return engine::ui::RectTransform::of(*ScreenDriver::Control(screen, "Cards/Slot" + std::to_string(i)))
            ->anchoredPosition();
    }
};
}  // namespace

TEST_F(MenuMysteryCardTest, DealtCardsWaitForTheDealAndTheScreenForThePrize) {
    MenuMysteryCard* screen = OpenFreeCard();
    ASSERT_EQ(Top(), screen);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 1);
    Wait(0.5f);
    ASSERT_TRUE(Showing(screen, "Cards/Slot0/Card"));
    Tap(screen, "Cards/Slot0/Card");
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 1) << "a tap during the deal picks nothing";
    Back();
    EXPECT_EQ(Top(), screen) << "no leaving before the prize";

    Wait(0.8f);
    ASSERT_TRUE(screen->canClick);
    const glm::vec2 middle = SlotAt(screen, 1);
    Tap(screen, "Cards/Slot2/Card");
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0) << "the prize is in the save at the pick";
    EXPECT_EQ(TextAt(screen, "Prize").rfind("YOU WON\n", 0), 0u) << TextAt(screen, "Prize");
    Tap(screen, "Cards/Slot1/Card");
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
    Back();
    Wait(0.5f);
    EXPECT_EQ(Top(), screen) << "the prize shows for a second first";
    const glm::vec2 moved = SlotAt(screen, 2);
    EXPECT_NEAR(moved.x, middle.x, 0.5f) << "a side card moves to the middle";
    EXPECT_NEAR(moved.y, middle.y, 0.5f);

    Wait(0.6f);
    ASSERT_TRUE(Showing(screen, "TapToContinue"));
    Back();
    Wait(0.4f);
    EXPECT_EQ(Top(), menus().shopMenu);
}

TEST_F(MenuMysteryCardTest, MiddleCardStaysWhereItIs) {
    MenuMysteryCard* screen = OpenFreeCard();
    ASSERT_TRUE(ScreenDriver::FramesUntil([screen] { return screen->canClick; }, 120));
    const glm::vec2 before = SlotAt(screen, 1);
    Tap(screen, "Cards/Slot1/Card");
    Wait(0.5f);
    EXPECT_EQ(SlotAt(screen, 1), before);
}

// The run's mystery box shows the screen with no card paid for: the card owes itself, so a
// kill before the pick still leaves it to be dealt, and a card owed from before is not taken
// by it but dealt by the shop afterwards.
TEST_F(MenuMysteryCardTest, CardTheRunEarnedIsOwedUntilPickedBesideOneOwedBefore) {
    engine::PlayerPrefs::setInt(MysteryCardLedger::CardsOwedKey, 1);
    LoadMenus();
    menus().PushMenu(menus().mysteryCarMenu);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 2);
    PickCardAndContinue(0);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 1);
    menus().DisplayShopMenu();
    ScreenDriver::Frames(2);
    ASSERT_EQ(Top(), menus().mysteryCarMenu);
    PickCardAndContinue(2);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
    EXPECT_EQ(Top(), menus().shopMenu);
}

// The picked card's prize shows with a burst of sparks out of its picture, and only that card's.
TEST_F(MenuMysteryCardTest, ThePrizeShowsWithABurstOutOfItsPicture) {
    MenuMysteryCard* screen = OpenFreeCard();
    Wait(1.3f);
    ASSERT_TRUE(screen->canClick);
    auto burstOf = [&](int slot) {
        engine::GameObject* o = ScreenDriver::Control(screen, "Cards/Slot" + std::to_string(slot) + "/Card/Face/Burst");
        return o ? o->getComponent<UIBurstParticles>() : nullptr;
    };
    ASSERT_NE(burstOf(0), nullptr);
    EXPECT_TRUE(burstOf(0)->particleList.empty()) << "nothing before the pick";
    Tap(screen, "Cards/Slot0/Card");
    Wait(0.5f);  // the card turns to its face
    UIBurstParticles* burst = burstOf(0);
    ASSERT_EQ(burst->particleList.size(), 14u);
    for (const UIBurstParticles::Particle& p : burst->particleList) {
        ASSERT_NE(p.particleObject, nullptr);
        EXPECT_TRUE(p.particleObject->gameObject().activeInHierarchy());
        EXPECT_EQ(p.particleObject->sprite(), burst->particleSprite);
    }
    EXPECT_TRUE(burstOf(1)->particleList.empty()) << "the cards not picked stay shut";
    Wait(2.5f);
    EXPECT_TRUE(burst->particleList.empty()) << "the sparks are gone once the burst is over";
}
// Coins won fly out of the turned card's picture to the top bar's counter, each reaching it;
// any other prize sends none. Dealt until both kinds have come up.
TEST_F(MenuMysteryCardTest, CoinsWonFlyToTheTopBarsCounter) {
    MenuMysteryCard* screen = OpenFreeCard();
    bool sawCoins = false, sawOther = false;
    for (int deal = 0; deal < 16 && !(sawCoins && sawOther); ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        if (deal > 0) menus().DisplayMenuMysteryCard();
        ASSERT_TRUE(ScreenDriver::FramesUntil([screen] { return screen->canClick; }, 120));
        Tap(screen, "Cards/Slot0/Card");
        const std::string prize = TextAt(screen, "Prize");
        const bool coins = prize.find("COINS!") != std::string::npos;
        (coins ? sawCoins : sawOther) = true;
        EXPECT_EQ(FollowTheCoins().flown, 0u) << "nothing flies before the face shows";
        Wait(0.2f);
        const CoinFlight flight = FollowTheCoins();
        EXPECT_EQ(flight.flown, coins ? 12u : 0u) << prize;
        EXPECT_EQ(flight.reached, flight.flown) << "each reaches the counter";
        if (coins) {
            EXPECT_EQ(flight.from, PartAt(screen, "Cards/Slot0/Card/Face/Icon"));
        }
        ASSERT_TRUE(ScreenDriver::FramesUntil([screen] { return Showing(screen, "TapToContinue"); }, 90));
        Tap(screen, "TapToContinue");
        Wait(0.4f);
    }
    EXPECT_TRUE(sawCoins && sawOther) << "the draws gave one kind only";
}
