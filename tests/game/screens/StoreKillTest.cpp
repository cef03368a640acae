// Every purchase and claim of the store screens killed at each write of the save: the restart
// finds the old state or the new one, never currency gone without its prize or a prize twice.
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"
#include "game/screens/CharacterShop.h"
#include "game/screens/DailyRewardCalendar.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/screens/ShopCatalogue.h"
#include "game/screens/TreasureChain.h"
#include "support/KillBetweenWrites.h"
#include "tests/game/screens/StoreTest.h"

namespace {

using Prefs = engine::PlayerPrefs;

// Every stored value a store screen pays from or gives to.
std::string profileState() {
    std::ostringstream s;
    s << "coins=" << PlayerData::Coins() << " gems=" << PlayerData::Gems() << " boosts=" << PlayerData::SuperBoost()
      << " boards=" << PlayerData::Helmet() << " blasts=" << PlayerData::DeathRocket()
      << " levels=" << PlayerData::Magnet() << PlayerData::DoubleJump() << PlayerData::ScoreDoubler()
      << PlayerData::Glider() << " rider=" << PlayerData::CharacterSelected() << " board=" << PlayerData::BikeSelected()
      << " glider=" << PlayerData::GliderSelected() << " owned=";
    for (const auto& r : CharacterData::characterDataList) s << r.IsUnlocked() << r.VideoProgress();
    s << '/';
    for (const auto& b : HoverboardData::dataList) s << b.IsUnlocked() << b.VideoProgress();
    s << " cards=" << MysteryCardLedger::CardsOwed() << " cardDate=" << Prefs::getString(MysteryCardLedger::LastDateTimeKey)
      << " chain=" << Prefs::getInt(TreasureChain::IndexKey) << ',' << Prefs::getInt(TreasureChain::HeaderKey) << ','
      << Prefs::getString(TreasureChain::EndDateKey) << ',' << Prefs::getInt(TreasureChain::OpenedKey, -1)
      << " daily=" << Prefs::getInt(DailyRewardCalendar::DayKey) << ','
      << Prefs::getString(DailyRewardCalendar::LastDateKey);
    return s.str();
}

class StoreKillTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PlayerData::SetCoins(100000);
        PlayerData::SetGems(200);
    }
    // Kills `action` at each of its writes; every state found must be one of `allowed`
    // (besides the state before and the state after).
    KillReport killEach(const std::function<void()>& action, std::vector<std::string> between = {}) {
        saveAndRestart();
        KillReport report = killBetweenWrites(file_, [this] { restart(); }, action, profileState);
        EXPECT_FALSE(report.states.empty()) << "the action wrote nothing";
        EXPECT_NE(report.before, report.after) << "the action changed nothing";
        between.push_back(report.before);
        between.push_back(report.after);
        for (const std::string& state : report.distinct())
            EXPECT_NE(std::find(between.begin(), between.end(), state), between.end())
                << "a kill left\n  " << state << "\nbefore:\n  " << report.before << "\nafter:\n  " << report.after;
        return report;
    }
};

}  // namespace

// The table is only worth something if it sees a fault: a purchase that saves its payment
// and its prize apart leaves the coins gone without the hoverboard at one kill point.
TEST_F(StoreKillTest, TableCatchesAPaymentSavedApartFromItsPrize) {
    saveAndRestart();
    const KillReport report = killBetweenWrites(
        file_, [this] { restart(); },
        [] {
            PlayerData::SetCoins(PlayerData::Coins() - 500);
            (void)PlayerData::SaveAll();
            PlayerData::SetHelmet(PlayerData::Helmet() + 1);
            (void)PlayerData::SaveAll();
        },
        profileState);
    const auto states = report.distinct();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], report.before);
    EXPECT_NE(states[1], report.after);
    EXPECT_NE(states[1].find("coins=99500"), std::string::npos) << states[1];
    EXPECT_NE(states[1].find("boards=6"), std::string::npos) << states[1];
}

TEST_F(StoreKillTest, ShopPurchases) {
    for (ShopItemType type : {ShopItemType::Helmet, ShopItemType::SuperBoost, ShopItemType::BonusBlast,
                              ShopItemType::Magnet, ShopItemType::Glider, ShopItemType::MysteryCard}) {
        SCOPED_TRACE(static_cast<int>(type));
        killEach([type] { ShopCatalogue::Buy(type); });
    }
}

// Paying and picking are two saves: between them the card is owed, which is a state the
// restart offers again, not a loss.
TEST_F(StoreKillTest, MysteryCardPaidThenPicked) {
    // The state between the two saves, made here once and then put back to the start.
    ShopCatalogue::Buy(ShopItemType::MysteryCard);
    const std::string owed = profileState();
    Prefs::deleteAll();
    PlayerData::Reset();
    PlayerData::SetCoins(100000);
    PlayerData::SetGems(200);
    killEach(
        [] {
            ShopCatalogue::Buy(ShopItemType::MysteryCard);
            MysteryCardLedger::Redeem(CardRewards::RewardType::helmets5);
        },
        {owed});
}

TEST_F(StoreKillTest, FreeCardAndItsPick) {
    killEach([] { MysteryCardLedger::TakeFreeCard(); });
    killEach([] { MysteryCardLedger::Redeem(CardRewards::RewardType::coins10k); });
}

TEST_F(StoreKillTest, TreasureChainSteps) {
    killEach([] { TreasureChain::Claim(); });  // free step 0
    Prefs::setInt(TreasureChain::IndexKey, 2);
    killEach([] { TreasureChain::MarkOpened(2); });
    killEach([] { TreasureChain::Claim(); });  // the opened advert step
}

// The period roll is one save however many periods have passed: ten years write no more
// than one period.
TEST_F(StoreKillTest, TreasureChainPeriodRollWritesOnce) {
    const DateTime end(2026, 12, 1);
    Prefs::setString(TreasureChain::EndDateKey, GameClock::TicksText(end));
    const auto onePeriod = killEach([end] { TreasureChain::RollPeriod(end.AddDays(1)); });
    restart();
    Prefs::setString(TreasureChain::EndDateKey, GameClock::TicksText(end));
    const auto tenYears = killEach([end] { TreasureChain::RollPeriod(end.AddDays(3650)); });
    EXPECT_EQ(tenYears.states.size(), onePeriod.states.size());
}

TEST_F(StoreKillTest, DailyRewardClaims) {
    killEach([] { DailyRewardCalendar::Claim(); });  // day 1: coins
    Prefs::setString(DailyRewardCalendar::LastDateKey, "0");
    Prefs::setInt(DailyRewardCalendar::DayKey, 2);
    killEach([] { DailyRewardCalendar::Claim(); });  // day 3: the rider
    Prefs::setString(DailyRewardCalendar::LastDateKey, "0");
    Prefs::setInt(DailyRewardCalendar::DayKey, 6);
    killEach([] { DailyRewardCalendar::Claim(); });  // day 7: the board
}

TEST_F(StoreKillTest, RiderAndBoardPurchasesAndAdverts) {
    killEach([] { CharacterShop::EquipOrBuy(CharacterData::GetDataForID(5)); });  // gems
    killEach([] { CharacterShop::EquipOrBuy(HoverboardData::GetDataForId(3), 6); });  // coins
    killEach([] { CharacterShop::AddAdvert(CharacterData::GetDataForID(2)); });
}
