/*
 * Covers the character and bike tokens: their store keys, their maxima, how an amount closes a
 * token, and how the card rewards draw from them. Amounts and the can-receive flag go through the
 * preferences store, so a token object made later sees what an earlier one wrote.
 * CardRewardsManager fills the static token instances that other code counts on, and these stay
 * when the manager goes.
 */
#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/BubblesBikeToken.h"
#include "game/profile/BubblesToken.h"
#include "game/profile/CoreyBikeToken.h"
#include "game/profile/CoreyToken.h"
#include "game/profile/EricaBikeToken.h"
#include "game/profile/EricaToken.h"
#include "game/profile/ProgressionTest.h"
#include "game/profile/SantaToken.h"

namespace {

using TokensTest = ProgressionTest;

TEST_F(TokensTest, KindsKeysAndMaxima) {
    CardRewardsManager manager;
    ASSERT_EQ(manager.characterBikeTokens.size(), 7u);
    using TT = Tokens::TokenType;
    // The position in characterBikeTokens is part of the contract: the loop pairs each index with
    // this list.
    const TT order[] = {TT::ERICA, TT::COREY, TT::BUBBLES, TT::ERICA_BIKE, TT::COREY_BIKE, TT::BUBBLES_BIKE, TT::SANTA};
    int maxSum = 0;
    std::set<std::string> keys;
    for (size_t i = 0; i < 7; ++i) {
        const auto& t = *manager.characterBikeTokens[i].token;
        EXPECT_EQ(t.Token(), order[i]);
        EXPECT_EQ(manager.characterBikeTokens[i].chance, 0.0f);
        EXPECT_TRUE(t.CanReceive());
        EXPECT_EQ(t.CurrentTokens(), 0);
        maxSum += t.MaxTokens();
        keys.insert(t.TokenAmount());
        keys.insert(t.TokenCanReceive());
    }
    EXPECT_EQ(maxSum, 50 + 2 + 500 + 25 + 100 + 250 + 100);
    // Seven tokens with two keys each make 14. A smaller set would mean that two tokens share a
    // store entry and overwrite each other.
    EXPECT_EQ(keys.size(), 14u);
    EXPECT_EQ(EricaToken::Instance->TokenAmount(), "EricaTokens");
    EXPECT_EQ(BubblesBikeToken::Instance->TokenCanReceive(), "BubblesBikeTokensCanReceive");
    EXPECT_EQ(CardRewardsManager::Instance, &manager);
}

TEST_F(TokensTest, ReachingTheMaximumClosesTheTokenForGood) {
    auto corey = CoreyToken::Make();
    corey->SetCurrentTokens(1);
    EXPECT_TRUE(corey->CanReceive());
    // The maximum is 2, so 1 leaves the token open and 5 closes it.
    corey->SetCurrentTokens(5);
    EXPECT_FALSE(corey->CanReceive());
    // The closed flag is stored apart from the amount, so going back to 0 doesn't open the token
    // again.
    corey->SetCurrentTokens(0);
    EXPECT_FALSE(corey->CanReceive());
    EXPECT_EQ(CoreyToken::Make()->CurrentTokens(), 0);
}

TEST_F(TokensTest, EditedAmountReadsZero) {
    auto erica = EricaToken::Make();
    erica->SetCurrentTokens(20);
    EXPECT_EQ(erica->CurrentTokens(), 20);
    // Writes to the store directly, past SetCurrentTokens. The read gives 0, neither the new 999
    // nor the earlier 20.
    engine::PlayerPrefs::setString("EricaTokens", "999");
    EXPECT_EQ(erica->CurrentTokens(), 0);
}

TEST_F(TokensTest, ChristmasPresentsCountToOneHundredThenStop) {
    // The count stops at the maximum of 100, so the last 50 calls change nothing.
    for (int i = 0; i < 150; ++i) SantaToken::CountPresent();
    ASSERT_TRUE(SantaToken::Instance);
    EXPECT_EQ(SantaToken::Instance->CurrentTokens(), 100);
    EXPECT_FALSE(SantaToken::Instance->CanReceive());
}

TEST_F(TokensTest, TokenInstanceOutlivesTheCardScreen) {
    { CardRewardsManager screen; }
    // Leaving the scope clears the manager's own static pointer, while the token's instance
    // remains and can still count a present.
    EXPECT_EQ(CardRewardsManager::Instance, nullptr);
    ASSERT_TRUE(SantaToken::Instance);
    SantaToken::CountPresent();
    EXPECT_EQ(SantaToken::Instance->CurrentTokens(), 1);
}

TEST_F(TokensTest, TableChoiceFollowsTheTokens) {
    CardRewardsManager manager;
    EXPECT_TRUE(manager.CanGetToken());
    EXPECT_EQ(manager.GetRandomTokenReward(), nullptr);  // every token weighs 0
    // Filling each token to its own maximum closes them all through the same path as in play.
    for (auto& t : manager.characterBikeTokens) t.token->SetCurrentTokens(t.token->MaxTokens());
    EXPECT_FALSE(manager.CanGetToken());
    ASSERT_EQ(manager.cardRewardsNoTokens.size(), manager.cardRewards.size());
    for (size_t i = 0; i < manager.cardRewards.size(); ++i) {
        EXPECT_EQ(manager.cardRewardsNoTokens[i].Reward, manager.cardRewards[i].Reward);
        EXPECT_EQ(manager.cardRewardsNoTokens[i].chance, manager.cardRewards[i].chance);
    }
    // A fixed seed makes the draw repeatable.
    engine::Random::initState(5);
    const auto& prize = manager.GetRandomCardReward();
    EXPECT_NE(prize.Reward, CardRewards::RewardType::characterToken);

    // A token that can be received weighs its chance.
    manager.characterBikeTokens[0].token->SetCanReceive(true);
    // The other six tokens are closed and have a chance of 0, so the first is the single possible
    // prize whatever number is drawn.
    manager.characterBikeTokens[0].SetChance(2.0f);
    EXPECT_EQ(manager.GetRandomTokenReward(), &manager.characterBikeTokens[0]);
}

}  // namespace
