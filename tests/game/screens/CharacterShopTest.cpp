/*
 * Checks what the shop offers for fixed rider and board rows, what a purchase or a watched advert
 * changes, and when the notification dots light. The tests set ownership and balances through
 * Unlock() and PlayerData, call the shop, then read the selection and the balances back from
 * PlayerData. Where a change has to last, restart() stands between the call and the reads. Riders
 * and boards go through the same shop calls, but buying a board also passes the glider to select
 * with it.
 */
#include "game/screens/CharacterShop.h"
#include "tests/game/screens/StoreTest.h"

namespace {
using Outcome = StoreInventory::Outcome;
using Offer = CharacterShop::Offer;
class CharacterShopTest : public StoreTest {
protected:
    static const CharacterData::Data& rider(int id) { return CharacterData::GetDataForID(id); }
    static const HoverboardData::Data& board(int id) { return HoverboardData::GetDataForId(id); }
};
}  // namespace

TEST_F(CharacterShopTest, PanelOffersFollowOwnershipAndPrice) {
    rider(0).Unlock();
    rider(1).Unlock();
    // Riders 0 and 1 are both owned, so the selection alone separates Equipped from Equip. The
    // other rows are still locked, and their offer comes from how they are obtained.
    PlayerData::SetCharacterSelected(1);
    const struct {
        int id;
        Offer offer;
    } riders[] = {{1, Offer::Equipped}, {0, Offer::Equip}, {2, Offer::Adverts}, {14, Offer::DailyReward},
                  {3, Offer::Buy}, {5, Offer::Buy}};
    for (const auto& r : riders) EXPECT_EQ(CharacterShop::OfferFor(rider(r.id)), r.offer) << r.id;
    EXPECT_EQ(CharacterShop::OfferFor(board(26)), Offer::DailyReward);
    EXPECT_EQ(CharacterShop::OfferFor(board(2)), Offer::Adverts);
    EXPECT_EQ(CharacterShop::OfferFor(board(21)), Offer::Buy);
}

TEST_F(CharacterShopTest, GemPricedBoardShortfallThenPurchaseUnlocksSelectsAndPaysInOneSave) {
    const auto& nimbus = board(4);  // -15: fifteen gems
    ASSERT_EQ(nimbus.price, -15);
    PlayerData::SetGems(13);
    // The negative price is an amount of gems: 15 needed against 13 held leaves shortBy at 2, and
    // the refused purchase must leave the board locked.
    const auto short_ = CharacterShop::EquipOrBuy(nimbus, CharacterShop::GliderForBoard(4, 0));
    EXPECT_EQ(short_.outcome, Outcome::ShortOfGems);
    EXPECT_EQ(short_.shortBy, 2);
    EXPECT_FALSE(nimbus.IsUnlocked());

    PlayerData::SetGems(15);
    ASSERT_TRUE(CharacterShop::EquipOrBuy(nimbus, CharacterShop::GliderForBoard(4, 0)).done());
    restart();
    EXPECT_TRUE(board(4).IsUnlocked());
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 4);
    // GliderForBoard(4, 0) gives 8, so the purchase selects the board and its matching glider
    // together.
    EXPECT_EQ(PlayerData::GliderSelected(), 8);
    EXPECT_EQ(CharacterShop::OfferFor(board(4)), Offer::Equipped);
}

TEST_F(CharacterShopTest, CoinPricedRiderAndOwnedRowsEquipWithoutPaying) {
    PlayerData::SetCoins(5200);
    ASSERT_TRUE(CharacterShop::EquipOrBuy(rider(3)).done());
    // Rider 3 costs 5,000 coins, so 5,200 leaves 200. Equipping the owned rider 0 next must leave
    // that 200 alone.
    EXPECT_EQ(PlayerData::Coins(), 200);
    rider(0).Unlock();
    ASSERT_TRUE(CharacterShop::EquipOrBuy(rider(0)).done());
    EXPECT_EQ(PlayerData::Coins(), 200);
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(CharacterShop::EquipOrBuy(rider(2)).outcome, Outcome::Refused) << "adverts only";
}

TEST_F(CharacterShopTest, BoardsChooseTheirGlider) {
    const int gliders[] = {0, 1, 2, 6, 8};
    // Boards 0 to 4 have a glider of their own. The fallback 3 is not among those five values, so
    // a board that wrongly fell back to it would show.
    for (int id = 0; id < 5; ++id) EXPECT_EQ(CharacterShop::GliderForBoard(id, 3), gliders[id]);
    // Ids on either side of that range, 5 and -1, return the glider passed in.
    EXPECT_EQ(CharacterShop::GliderForBoard(5, 3), 3);
    EXPECT_EQ(CharacterShop::GliderForBoard(-1, 3), 3);
}

// Each watched advert is saved as it is counted, so a kill never takes one back; the last one
// unlocks and selects the row.
TEST_F(CharacterShopTest, AdvertsCountTowardsARowAcrossRestartsAndTheLastUnlocksIt) {
    const int price = rider(2).price;
    // Stops one advert short of the price, so the row must still be locked after each pass; the
    // advert after the loop is the one that unlocks it.
    for (int watched = 1; watched < price; ++watched) {
        ASSERT_TRUE(CharacterShop::AddAdvert(rider(2)).done());
        restart();
        EXPECT_EQ(rider(2).VideoProgress(), watched);
        EXPECT_FALSE(rider(2).IsUnlocked());
    }
    ASSERT_TRUE(CharacterShop::AddAdvert(rider(2)).done());
    restart();
    EXPECT_TRUE(rider(2).IsUnlocked());
    EXPECT_EQ(CharacterShop::OfferFor(rider(2)), Offer::Equipped);
    EXPECT_EQ(CharacterShop::AddAdvert(rider(2)).outcome, Outcome::Refused);

    // Board 2 would bring glider 2 if it were bought through GliderForBoard, so a 6 that survives
    // shows that the adverts leave the glider alone.
    PlayerData::SetGliderSelected(6);
    for (int i = 0; i < board(2).price; ++i) ASSERT_TRUE(CharacterShop::AddAdvert(board(2)).done());
    EXPECT_EQ(PlayerData::BikeSelected(), 2);
    EXPECT_EQ(PlayerData::GliderSelected(), 6) << "the advert path keeps the glider";
}

TEST_F(CharacterShopTest, DotsLightForAffordableRowsButNeverTheDailyRewardsOnes) {
    PlayerData::SetCoins(0);
    PlayerData::SetGems(1000);  // covers rider 14 (60 gems) and board 26 (100 gems)
    // With these rows owned, only the daily reward row and the advert rows remain locked. The gems
    // would cover the daily one, so a lit dot would mean it was counted as affordable.
    for (const auto& r : CharacterData::characterDataList)
        if (r.id != 14 && !r.priceIsVideos) r.Unlock();
    for (const auto& b : HoverboardData::dataList)
        if (b.id != 26 && !b.priceIsVideos) b.Unlock();
    EXPECT_FALSE(CharacterShop::ShowCharacterNotifDot());
    EXPECT_FALSE(CharacterShop::ShowBoardNotifDot());

    engine::PlayerPrefs::deleteAll();
    PlayerData::Reset();
    EXPECT_TRUE(CharacterShop::ShowCharacterNotifDot()) << "a free rider not claimed yet";
    // A free row lights the dot by itself, so riders 0 and 1 are claimed first; from here on the
    // balance decides for riders.
    for (int id : {0, 1}) rider(id).Unlock();
    for (int id : {0, 5}) board(id).Unlock();
    // One coin under the price keeps the dot dark, and the exact price lights it.
    PlayerData::SetCoins(4999);
    PlayerData::SetGems(0);
    EXPECT_FALSE(CharacterShop::ShowCharacterNotifDot()) << "Mara costs 5,000";
    PlayerData::SetCoins(5000);
    EXPECT_TRUE(CharacterShop::ShowCharacterNotifDot());
    EXPECT_TRUE(CharacterShop::ShowBoardNotifDot()) << "Comet costs 2,500";
    PlayerData::SetCoins(0);
    PlayerData::SetGems(25);
    EXPECT_TRUE(CharacterShop::ShowCharacterNotifDot()) << "Pip costs 25 gems";
}
