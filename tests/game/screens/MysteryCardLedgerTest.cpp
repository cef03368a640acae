/*
 * Tests the ledger behind the mystery cards without any screen: when the free card is due, how
 * many cards are owed, and what each prize adds. Buying, taking the free card and earning one in a
 * run all add to a single owed count, and redeeming takes one off and pays the given reward. The
 * tests call restart between steps to check that the count and the date come back from the save. A
 * redeem with nothing owed is refused, so a card has to be owed before a prize can be paid.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/screens/MysteryCardLedger.h"
#include "tests/game/screens/StoreTest.h"

namespace {
using RT = CardRewards::RewardType;
using Outcome = StoreInventory::Outcome;
class MysteryCardLedgerTest : public StoreTest {};
}  // namespace

TEST_F(MysteryCardLedgerTest, FreeCardComesBackAtLocalMidnightAndWhenTheDateGoesBack) {
    EXPECT_TRUE(MysteryCardLedger::FreeCardDue());
    ASSERT_TRUE(MysteryCardLedger::TakeFreeCard().done());
    EXPECT_FALSE(MysteryCardLedger::FreeCardDue());
    // The last second of the same day. The card was taken hours earlier and is still not due; one
    // second later, at midnight, it is.
    setNow(DateTime(2026, 12, 29, 23, 59, 59));
    restart();
    EXPECT_FALSE(MysteryCardLedger::FreeCardDue()) << "stamped and saved with the card";
    setNow(DateTime(2026, 12, 30, 0, 0, 0));
    EXPECT_TRUE(MysteryCardLedger::FreeCardDue());
    // The dates are compared for being different, not for being later. A stamp from a clock that
    // ran ahead therefore cannot lock the free card until that date comes round.
    setNow(DateTime(2026, 12, 28, 12, 0, 0));
    EXPECT_TRUE(MysteryCardLedger::FreeCardDue()) << "any other date, the device clock set back included";
}

TEST_F(MysteryCardLedgerTest, UnreadableStoredDateReadsAsNoCardTaken) {
    // The stored text should be a tick count. The list tries a word, a negative number and a
    // twenty-digit one, which is beyond the 64-bit range of about 9.2 quintillion; each must fall
    // back to the minimum date and not throw.
    for (const char* text : {"yesterday", "-5", "99999999999999999999", ""}) {
        engine::PlayerPrefs::setString(MysteryCardLedger::LastDateTimeKey, text);
        EXPECT_TRUE(MysteryCardLedger::FreeCardDue()) << text;
        EXPECT_EQ(MysteryCardLedger::LastDateTime(), DateTime::MinValue()) << text;
    }
    // The key now holds an integer where text is expected. The card stays due, and the log has to
    // name the key.
    engine::PlayerPrefs::setInt(MysteryCardLedger::LastDateTimeKey, 5);
    EXPECT_TRUE(MysteryCardLedger::FreeCardDue()) << "a value of another type";
    EXPECT_TRUE(log_.contains("MysteryLastDateTime"));
}

// Paid for, then the game is killed before a card is picked: the card is still there.
TEST_F(MysteryCardLedgerTest, CardPaidForIsOwedAfterARestartAndPaysOnce) {
    // Exactly the price of one card: 500 - 500 = 0, and the free card then adds a second one owed
    // at no cost.
    PlayerData::SetCoins(500);
    ASSERT_TRUE(MysteryCardLedger::BuyCard().done());
    ASSERT_TRUE(MysteryCardLedger::TakeFreeCard().done());
    restart();
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 2);

    ASSERT_TRUE(MysteryCardLedger::Redeem(RT::coins2k).done());
    ASSERT_TRUE(MysteryCardLedger::Redeem(RT::gems5).done());
    // The third redeem must fail before it pays. Had it paid, the coins after the restart would
    // read 252,000 and not 2,000.
    EXPECT_EQ(MysteryCardLedger::Redeem(RT::coins250k).outcome, Outcome::Refused) << "no card left";
    restart();
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
    EXPECT_EQ(PlayerData::Coins(), 2000);
    // The 5 gems won come on top of the 10 the profile began with.
    EXPECT_EQ(PlayerData::Gems(), 15);
}

TEST_F(MysteryCardLedgerTest, PrizesShowTheirLineAndReachTheProfileAndTheRun) {
    const struct {
        RT reward;
        const char* amount;
        const char* text;
        // The rise expected in each stock, not its total, since the cases run on one profile and
        // earlier prizes stay in it.
        int coins, gems, boosts, blasts, boards;
    } cases[] = {
        {RT::helmets1, "x1", "YOU WON\n1 HOVERBOARDS!", 0, 0, 0, 0, 1},
        {RT::coins250k, "x250k", "YOU WON\n250,000 COINS!", 250000, 0, 0, 0, 0},
        {RT::gems1, "x1", "YOU WON\n1 GEM!", 0, 1, 0, 0, 0},
        {RT::headStart3, "x3", "YOU WON\n3 SUPER BOOSTS!", 0, 0, 3, 0, 0},
        {RT::bonusBlast1, "x1", "YOU WON\n1 BONUS BLAST!", 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto prize = MysteryCardLedger::PrizeFor(c.reward);
        ASSERT_TRUE(prize);
        // The amount is a C string, so its characters are compared; plain equality would compare
        // addresses.
        EXPECT_STREQ(prize->amountText, c.amount);
        EXPECT_EQ(MysteryCardLedger::PrizeText(*prize), c.text);
        const int coins = PlayerData::Coins(), gems = PlayerData::Gems();
        const int boosts = PlayerData::SuperBoost(), blasts = PlayerData::DeathRocket(), boards = PlayerData::Helmet();
        // Each case needs a card of its own, as the redeem below uses it up.
        MysteryCardLedger::OweEarnedCard();
        ASSERT_TRUE(MysteryCardLedger::Redeem(c.reward).done());
        EXPECT_EQ(PlayerData::Coins() - coins, c.coins);
        EXPECT_EQ(PlayerData::Gems() - gems, c.gems);
        EXPECT_EQ(PlayerData::SuperBoost() - boosts, c.boosts);
        EXPECT_EQ(PlayerData::DeathRocket() - blasts, c.blasts);
        EXPECT_EQ(PlayerData::Helmet() - boards, c.boards);
        // The run keeps its own counts of the boosts. A prize has to reach those as well as the
        // profile, or a board just won could not be used in the next run.
        EXPECT_EQ(GameData::HelmetQuantity(), PlayerData::Helmet());
        EXPECT_EQ(GameData::SuperBoostQuantity(), PlayerData::SuperBoost());
        EXPECT_EQ(GameData::DeathRocketQuantity(), PlayerData::DeathRocket());
    }
    // The token draws nothing and gives nothing, but still pays off its card.
    EXPECT_FALSE(MysteryCardLedger::PrizeFor(RT::characterToken));
    MysteryCardLedger::OweEarnedCard();
    const int coins = PlayerData::Coins();
    // Redeeming succeeds although there is no prize to give; refusing would leave the card owed
    // for good.
    ASSERT_TRUE(MysteryCardLedger::Redeem(RT::characterToken).done());
    EXPECT_EQ(PlayerData::Coins(), coins);
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 0);
}

// A card the run earned is one more owed, beside any paid for before a kill.
TEST_F(MysteryCardLedgerTest, EarnedCardIsOwedBesideOnesPaidFor) {
    // Enough for the bought card alone. The earned one costs nothing, so the count is 1 + 1 = 2,
    // read back after the restart.
    PlayerData::SetCoins(500);
    ASSERT_TRUE(MysteryCardLedger::BuyCard().done());
    MysteryCardLedger::OweEarnedCard();
    restart();
    EXPECT_EQ(MysteryCardLedger::CardsOwed(), 2);
}
