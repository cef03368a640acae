#include "game/screens/DailyRewardCalendar.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuDailyRewardTest : public StoreScreenTest {};
}  // namespace

TEST_F(MenuDailyRewardTest, DueClaimKeepsTheScreenUntilTakenThenItCloses) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    ASSERT_EQ(StackNames(), "MenuMain2 MenuDailyReward") << "the main menu opens a due reward by itself";
    EXPECT_EQ(TextAt(daily, "Card/Days/Day0/DayText"), "Today");
    EXPECT_EQ(TextAt(daily, "Card/Days/Day6/DayText"), "Day 7");
    EXPECT_FALSE(Showing(daily, "Card/Close"));
    Back();
    EXPECT_EQ(Top(), daily) << "no leaving with a claim due";

    const int coins = PlayerData::Coins();
    Tap(daily, "Card/Claim");
    ASSERT_TRUE(Showing(daily, "ClaimPanel"));
    EXPECT_EQ(TextAt(daily, "ClaimPanel/Reward"), "500");
    EXPECT_EQ(PlayerData::Coins(), coins) << "nothing until the second button";
    Back();
    EXPECT_EQ(Top(), daily);

    Tap(daily, "ClaimPanel/Collect");
    EXPECT_EQ(PlayerData::Coins(), coins + 500);
    EXPECT_FALSE(Showing(daily, "ClaimPanel"));
    EXPECT_TRUE(Showing(daily, "Card/Days/Day0/Claimed"));
    EXPECT_EQ(TextAt(daily, "Card/Days/Day0/DayText"), "Today");
    EXPECT_FALSE(DailyRewardCalendar::ClaimDue()) << "the main menu's test agrees";
    Tap(daily, "Card/Close");
    EXPECT_EQ(Top(), menus().mainMenu2);

    GameClock::SetNow(DateTime(2026, 12, 30, 0, 0, 5));
    menus().DisplayDailyRewardMenu();
    EXPECT_EQ(TextAt(daily, "Card/Days/Day1/DayText"), "Today");
    EXPECT_TRUE(Showing(daily, "Card/Claim"));
}
