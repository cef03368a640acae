/*
 * Drives the shop screen through taps on its rows and header, and checks both what it displays and
 * what the profile holds afterwards. The tests load the menus, set the coins or the card ledger,
 * open the shop through the menu manager and then read the top menu. Profile, ledger and clock are
 * shared static state, so whatever a test needs is put in place before the shop is displayed. The
 * mystery card tests follow one card from its header button, free or advert, through the pick,
 * with the ledger counting what is still owed.
 */
#include <numeric>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/foundation/KTMsgBox.h"
#include "game/screens/MysteryCardLedger.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuShopTest : public StoreScreenTest {};
const std::string kRows = "Scroll/Viewport/Content/";
}  // namespace

TEST_F(MenuShopTest, ShortOfCoinsOpensThePopupOverTheShopThenABuyPaysAndCounts) {
    LoadMenus();
    // A hoverboard costs 500, so 400 coins leave a shortfall of 500 - 400 = 100, the figure the
    // popup must carry. The second round starts from 3000 and must end at 2500.
    PlayerData::SetCoins(400);
    menus().DisplayShopMenu();
    MenuShop* shop = menus().shopMenu;
    ASSERT_EQ(Top(), shop);
    EXPECT_EQ(TextAt(shop, kRows + "Helmet/OwnedBadge/Owned"), "6");

    Tap(shop, kRows + "Helmet/Buy");
    ASSERT_EQ(Top(), menus().notEnoughCoinsGemsMenu);
    EXPECT_TRUE(menus().notEnoughCoinsGemsMenu->needsCoins);
    EXPECT_EQ(menus().notEnoughCoinsGemsMenu->currencyNeeded, 100);
    EXPECT_TRUE(shop->IsPanelShowing()) << "the shop stays beneath";
    EXPECT_EQ(PlayerData::Coins(), 400);

    // The back key removes the popup alone. The refused tap left no purchase pending, so the board
    // has to be tapped again once there are coins for it.
    Back();
    ASSERT_EQ(Top(), shop);
    PlayerData::SetCoins(3000);
    Tap(shop, kRows + "Helmet/Buy");
    EXPECT_EQ(Top(), shop);
    EXPECT_EQ(PlayerData::Coins(), 2500);
    EXPECT_EQ(TextAt(shop, kRows + "Helmet/OwnedBadge/Owned"), "7");
}

TEST_F(MenuShopTest, MagnetBoughtToTheTopShowsMaxAndAFullBarThenBuysNothing) {
    LoadMenus();
    // The ladder's prices are summed from the table, so a price change does not break the test.
    // The one coin on top must survive: exactly 1 left means each price was charged once and no
    // tap past the top took anything.
    const int total = std::accumulate(PlayerData::MagnetPrices.begin(), PlayerData::MagnetPrices.end(), 0);
    PlayerData::SetCoins(total + 1);
    menus().DisplayShopMenu();
    MenuShop* shop = menus().shopMenu;
    EXPECT_EQ(TextAt(shop, kRows + "Magnet/Buy/Price"), "1,000");
    Tap(shop, "Header/PowerUps");  // the ladders are at the bottom of the list
    for (int i = 0; i < 8; ++i) Tap(shop, kRows + "Magnet/Buy");
    EXPECT_EQ(PlayerData::Coins(), 1);
    EXPECT_EQ(TextAt(shop, kRows + "Magnet/Buy/Price"), "Max");
    EXPECT_EQ(TextAt(shop, kRows + "Magnet/Level"), "<color=\"black\">Level 8</color> duration: 26 secs");
    auto* fill = ScreenDriver::Control(shop, kRows + "Magnet/Bar/Fill")->getComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    // With a single coin left, a further purchase attempt would have raised the shortfall popup,
    // so the shop still being on top shows that the maxed row ignores the tap.
    EXPECT_EQ(Top(), shop) << "no popup at the top";
}

// The free card is dealt, and the shop it returns to offers the advert's card instead until
// the next local day.
TEST_F(MenuShopTest, FreeCardOnceADayThenTheAdvertsCard) {
    LoadMenus();
    menus().DisplayShopMenu();
    MenuShop* shop = menus().shopMenu;
    ASSERT_TRUE(Showing(shop, "Header/FreeCard"));
    EXPECT_FALSE(Showing(shop, "Header/VideoCard"));
    Tap(shop, "Header/FreeCard");
    PickCardAndContinue();
    ASSERT_EQ(Top(), shop);
    EXPECT_FALSE(Showing(shop, "Header/FreeCard"));
    EXPECT_TRUE(Showing(shop, "Header/VideoCard"));
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);

    // The shop is closed while the date changes and then displayed again, so this covers the
    // header as drawn on opening, not a shop left open over midnight. One second into the 30th is
    // enough, because the date counts and not 24 hours since the last card.
    menus().PopMenu();
    GameClock::SetNow(DateTime(2026, 12, 30, 0, 0, 1));
    menus().DisplayShopMenu();
    EXPECT_TRUE(Showing(shop, "Header/FreeCard"));
    EXPECT_FALSE(Showing(shop, "Header/VideoCard"));
}

TEST_F(MenuShopTest, AdvertCardIsDealtWhenTheAdvertPaysAndUnavailableSaysSo) {
    LoadMenus();
    // Taking the free card makes the header offer the advert's card. It also leaves a card owed,
    // which the shop would deal as soon as it is in front, so it is redeemed before the shop
    // opens.
    MysteryCardLedger::TakeFreeCard();
    MysteryCardLedger::Redeem(CardRewards::RewardType::coins200);
    menus().DisplayShopMenu();
    MenuShop* shop = menus().shopMenu;
    Tap(shop, "Header/VideoCard");
    // Both pointers are checked first, since the lines below dereference them.
    ASSERT_TRUE(KTMsgBox::instance && KTMsgBox::instance->CurrentMessage());
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->title, "VIDEO UNAVAILABLE");
    EXPECT_EQ(KTMsgBox::instance->CurrentMessage()->message, "No video available, please try again later.");
    EXPECT_EQ(Top(), shop);
}

TEST_F(MenuShopTest, AdvertCardAfterTheAdvertPlays) {
    LoadMenusWithAdverts();
    MysteryCardLedger::TakeFreeCard();
    MysteryCardLedger::Redeem(CardRewards::RewardType::coins200);
    menus().DisplayShopMenu();
    Tap(menus().shopMenu, "Header/VideoCard");
    // The advert answers some frames after the tap, so the test polls for the card screen, for up
    // to 240 frames.
    ASSERT_TRUE(ScreenDriver::FramesUntil([this] { return Top() == menus().mysteryCarMenu; }, 240));
    // The advert's card is owed from the moment it is earned until one is picked, so a kill on the
    // card screen would not lose it.
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 1);
}

// Paid for, then the game was killed before the pick: the shop deals the card owed.
TEST_F(MenuShopTest, CardOwedFromBeforeARestartIsDealtWhenTheShopIsInFront) {
    // Written before the menus load, the way a value left by an earlier session would be found.
    engine::PlayerPrefs::setInt(MysteryCardLedger::CardsOwedKey, 1);
    LoadMenus();
    menus().DisplayShopMenu();
    ScreenDriver::Frames(2);
    ASSERT_EQ(Top(), menus().mysteryCarMenu);
    const int coins = PlayerData::Coins(), gems = PlayerData::Gems(), boards = PlayerData::Helmet();
    PickCardAndContinue();
    EXPECT_EQ(Top(), menus().shopMenu);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
    // The test does not fix which prize the pick gives, so a rise in any one of the five stocks is
    // accepted.
    EXPECT_TRUE(PlayerData::Coins() > coins || PlayerData::Gems() > gems || PlayerData::Helmet() > boards ||
                PlayerData::SuperBoost() > 0 || PlayerData::DeathRocket() > 0)
        << "the prize was given";
}
