/*
 * Buys upgrades, consumables and mystery cards through ShopCatalogue and compares the result in
 * three places: the stored profile, the run state in GameData and the texts the shop shows. Tables
 * pair an item type with the getters or pointers to read, so one loop serves several items. The
 * tests set the coins first, because the outcome of a purchase depends on the balance. Where
 * saving matters they call restart() without saving themselves, so a value still there afterwards
 * was written by the purchase.
 */
#include <numeric>

#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/screens/ShopCatalogue.h"
#include "tests/game/screens/StoreTest.h"

namespace {

using T = ShopItemType;
using Outcome = StoreInventory::Outcome;

class ShopCatalogueTest : public StoreTest {};

// One upgrade with seven rungs, where prices[n] is paid to go from stored level n to n + 1. The
// level is reached through a getter and a pointer rather than copied, so each check reads the
// value as it stands after the purchase.
struct LadderCase {
    T type;
    const std::array<int, 7>* prices;
    int (*stored)();
    int* runLevel;
    const char* topLevelText;
};

// The text counts from one and the stored level from zero: a stored 0 reads as Level 1, and a
// stored 7, after the last rung, as Level 8.
const LadderCase kLadders[] = {
    {T::Magnet, &PlayerData::MagnetPrices, PlayerData::Magnet, &GameData::MagnetLevel,
     "<color=\"black\">Level 8</color> duration: 26 secs"},
    {T::DoubleJump, &PlayerData::DoubleJumpPrices, PlayerData::DoubleJump, &GameData::DoubleJumpLevel,
     "<color=\"black\">Level 8</color> duration: 32 secs"},
    {T::ScoreDoubler, &PlayerData::ScoreDoublerPrices, PlayerData::ScoreDoubler, &GameData::ScoreDoublerLevel,
     "<color=\"black\">Level 8</color> duration: 32 secs"},
    {T::Glider, &PlayerData::GliderPrices, PlayerData::Glider, &GameData::GliderLevel,
     "<color=\"black\">Level 8</color> duration: 21 secs"},
};

}  // namespace

TEST_F(ShopCatalogueTest, FreshProfileRowsReadAsTheShopShowsThem) {
    const struct {
        T type;
        const char* price;
        const char* level;
    } rows[] = {
        {T::Magnet, "1,000", "<color=\"black\">Level 1</color> duration: 8 secs"},
        {T::DoubleJump, "500", "<color=\"black\">Level 1</color> duration: 10 secs"},
        {T::ScoreDoubler, "750", "<color=\"black\">Level 1</color> duration: 10 secs"},
        {T::Glider, "750", "<color=\"black\">Level 1</color> duration: 3 secs"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ShopCatalogue::UpgradePriceText(r.type), r.price);
        EXPECT_EQ(ShopCatalogue::UpgradeFill(r.type), 0.0f);
        EXPECT_EQ(ShopCatalogue::UpgradeLevelText(r.type), r.level);
    }
    EXPECT_EQ(ShopCatalogue::ConsumablePriceText(T::SuperBoost), "2,500");
    EXPECT_EQ(ShopCatalogue::ConsumablePriceText(T::Helmet), "500");
    EXPECT_EQ(ShopCatalogue::ConsumablePriceText(T::BonusBlast), "2,500");
    EXPECT_EQ(ShopCatalogue::ConsumablePriceText(T::MysteryCard), "500");
    EXPECT_EQ(ShopCatalogue::OwnedCountText(T::MysteryCard), "0");
    EXPECT_EQ(ShopCatalogue::OwnedCountText(T::Helmet), "6") << "a new player's hoverboards";
}

// Each ladder bought to its top with exactly its price: every level pays its own rung, lands
// in the profile and the run state, and the top level buys nothing more.
TEST_F(ShopCatalogueTest, EachLadderClimbsToItsTopAndStopsThere) {
    for (const LadderCase& c : kLadders) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The exact sum of the rungs means the seventh purchase is made with a balance equal to
        // its price, so a shop that asked for even one coin more than the price would fail there.
        PlayerData::SetCoins(std::accumulate(c.prices->begin(), c.prices->end(), 0));
        for (int level = 0; level < 7; ++level) {
            const int before = PlayerData::Coins();
            ASSERT_TRUE(ShopCatalogue::Buy(c.type).done());
            EXPECT_EQ(before - PlayerData::Coins(), (*c.prices)[static_cast<size_t>(level)]);
            EXPECT_EQ(c.stored(), level + 1);
            EXPECT_EQ(*c.runLevel, level + 1);
        }
        EXPECT_EQ(PlayerData::Coins(), 0);
        EXPECT_EQ(ShopCatalogue::UpgradePriceText(c.type), "Max");
        EXPECT_EQ(ShopCatalogue::UpgradeFill(c.type), 1.0f);
        EXPECT_EQ(ShopCatalogue::UpgradeLevelText(c.type), c.topLevelText);

        // With far more coins than a rung costs, the refusal can only come from the level being at
        // its top, not from a shortfall.
        PlayerData::SetCoins(1'000'000);
        EXPECT_EQ(ShopCatalogue::Buy(c.type).outcome, Outcome::AtTop);
        EXPECT_EQ(PlayerData::Coins(), 1'000'000);
        restart();
        EXPECT_EQ(c.stored(), 7) << "each purchase was saved";
    }
}

TEST_F(ShopCatalogueTest, ConsumablesPayAndRaiseTheStoredAndTheRunStock) {
    const struct {
        T type;
        int (*stored)();
        int (*run)();
    } rows[] = {
        {T::SuperBoost, PlayerData::SuperBoost, GameData::SuperBoostQuantity},
        {T::Helmet, PlayerData::Helmet, GameData::HelmetQuantity},
        {T::BonusBlast, PlayerData::DeathRocket, GameData::DeathRocketQuantity},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // Enough for one of the dearest item here: a SuperBoost at 2,500 leaves 500, a Helmet at
        // 500 leaves 2,500.
        PlayerData::SetCoins(3000);
        const int owned = r.stored();
        ASSERT_TRUE(ShopCatalogue::Buy(r.type).done());
        EXPECT_EQ(PlayerData::Coins(), 3000 - ShopCatalogue::ConsumablePrice(r.type));
        EXPECT_EQ(r.stored(), owned + 1);
        EXPECT_EQ(r.run(), owned + 1);
        restart();
        EXPECT_EQ(r.stored(), owned + 1);
        EXPECT_EQ(PlayerData::Coins(), 3000 - ShopCatalogue::ConsumablePrice(r.type));
    }
}

TEST_F(ShopCatalogueTest, ShortfallSaysHowManyCoinsAreMissingAndChangesNothing) {
    // One balance serves all four items because a refused purchase takes nothing. The shortfall is
    // price less coins: 500 - 400 = 100 for the board and the card, 2,500 - 400 = 2,100 for the
    // boost, 1,000 - 400 = 600 for the magnet.
    PlayerData::SetCoins(400);
    for (T type : {T::Helmet, T::SuperBoost, T::Magnet, T::MysteryCard}) {
        const auto result = ShopCatalogue::Buy(type);
        EXPECT_EQ(result.outcome, Outcome::ShortOfCoins);
        EXPECT_EQ(result.shortBy, type == T::SuperBoost ? 2100 : type == T::Magnet ? 600 : 100);
    }
    EXPECT_EQ(PlayerData::Coins(), 400);
    EXPECT_EQ(PlayerData::Helmet(), 6);
    EXPECT_EQ(PlayerData::Magnet(), 0);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
}

// The run state is only loaded when a run starts: a purchase made before the first run of a
// launch must raise the stored level and stock, not the run state's zero.
TEST_F(ShopCatalogueTest, PurchaseBeforeTheFirstRunBuildsOnTheStoredValues) {
    PlayerData::SetMagnet(5);
    PlayerData::SetHelmet(9);
    PlayerData::SetCoins(60000);
    saveAndRestart();
    // Proves that the restart left the run state unloaded; had it held 5 already, the purchases
    // below would not tell the two sources apart.
    ASSERT_EQ(GameData::MagnetLevel, 0);
    ASSERT_TRUE(ShopCatalogue::Buy(T::Magnet).done());
    ASSERT_TRUE(ShopCatalogue::Buy(T::Helmet).done());
    EXPECT_EQ(PlayerData::Magnet(), 6);
    EXPECT_EQ(GameData::MagnetLevel, 6);
    EXPECT_EQ(PlayerData::Helmet(), 10);
    EXPECT_EQ(GameData::HelmetQuantity(), 10);
    // From stored level 5 the magnet costs its sixth rung, 50,000, which leaves 9,500 after the
    // board. Starting from the run state's 0 would have charged the first rung, 1,000.
    EXPECT_EQ(PlayerData::Coins(), 60000 - 50000 - 500);
}

// Pins the exact switch: 99 is still drawn at full size and 100 is the first count at 0.7.
TEST_F(ShopCatalogueTest, ThreeDigitCountsAreDrawnSmaller) {
    PlayerData::SetSuperBoost(99);
    EXPECT_EQ(ShopCatalogue::OwnedCountScale(T::SuperBoost), 1.0f);
    PlayerData::SetSuperBoost(100);
    EXPECT_EQ(ShopCatalogue::OwnedCountScale(T::SuperBoost), 0.7f);
    EXPECT_EQ(ShopCatalogue::OwnedCountText(T::SuperBoost), "100");
}

// The mission moves at payment: no card has been picked yet when Progress() is read, and the card
// is still owed.
TEST_F(ShopCatalogueTest, PaidCardIsOwedAndCountedForTheCardMissions) {
    Mission& mission = useSetWith(Mission::Type::GetMysteryCards);
    PlayerData::SetCoins(700);
    ASSERT_TRUE(ShopCatalogue::Buy(T::MysteryCard).done());
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 1);
    EXPECT_EQ(mission.Progress(), 1.0f);
}
