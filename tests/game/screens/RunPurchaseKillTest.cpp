// A boost bought in the middle of a run, the game killed at each write of the save: the
// restart finds the coins and the boost as they were, or both changed, never the coins paid
// without the boost. The run itself stores its stocks only when it ends, so the purchase
// cannot wait for that.
#include <sstream>

#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MenuBuyBoost.h"
#include "support/KillBetweenWrites.h"
#include "tests/game/screens/StoreTest.h"

namespace {

std::string stored() {
    std::ostringstream s;
    s << "coins=" << PlayerData::Coins() << " boosts=" << PlayerData::SuperBoost() << " boards=" << PlayerData::Helmet()
      << " blasts=" << PlayerData::DeathRocket();
    return s.str();
}

class RunPurchaseKillTest : public StoreTest {};

TEST_F(RunPurchaseKillTest, CoinsAndTheBoughtBoostReachTheSaveTogether) {
    struct Case {
        BuyBoostType type;
        const char* after;  // a board ridden before buying boards stays used; other stocks wait for the run end
    } cases[] = {
        {BuyBoostType::Hoverboard, "coins=9500 boosts=1 boards=4 blasts=1"},
        {BuyBoostType::Superboost, "coins=7500 boosts=2 boards=2 blasts=1"},
        {BuyBoostType::BonusBlast, "coins=7500 boosts=1 boards=2 blasts=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlayerData::SetCoins(10000);
        PlayerData::SetSuperBoost(1);
        PlayerData::SetHelmet(2);
        PlayerData::SetDeathRocket(1);
        saveAndRestart();
        const KillReport report = killBetweenWrites(
            file_, [this] { restart(); },
            [&c] {
                GameData::LoadSavedData();  // the run's start
                GameData::SetHelmetQuantity(GameData::m_HelmetQuantity - 1);  // a board ridden
                (void)MenuBuyBoost::Buy(c.type, MenuBuyBoost::PriceOf(c.type));
            },
            stored);
        EXPECT_EQ(report.before, "coins=10000 boosts=1 boards=2 blasts=1");
        EXPECT_EQ(report.after, c.after);
        for (const std::string& state : report.distinct())
            EXPECT_TRUE(state == report.before || state == report.after) << "a kill left " << state;
    }
}

}  // namespace
