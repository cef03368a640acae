/*
 * Fills two equal prize lists from CardPrizeTable and a list of seven token kinds, then draws from
 * them by weight. The draw works on lists of WeightedInterface pointers into those vectors, so the
 * vectors must not grow or be reassigned after construction. Whether any token can still be
 * received decides which prize list is used.
 */
#include "game/profile/CardRewardsManager.h"

#include "game/profile/BubblesBikeToken.h"
#include "game/profile/BubblesToken.h"
#include "game/profile/CardPrizeTable.h"
#include "game/profile/CoreyBikeToken.h"
#include "game/profile/CoreyToken.h"
#include "game/profile/EricaBikeToken.h"
#include "game/profile/EricaToken.h"
#include "game/profile/GetRandomFromWeightedList.h"
#include "game/profile/SantaToken.h"

CardRewardsManager* CardRewardsManager::Instance = nullptr;

CardRewardsManager::CardRewardsManager() {
    cardRewards.reserve(CardPrizeTable::Rows.size());
    cardRewardsNoTokens.reserve(CardPrizeTable::Rows.size());
    for (const auto& row : CardPrizeTable::Rows) {
        cardRewards.emplace_back(row.reward, row.weight);
        cardRewardsNoTokens.emplace_back(row.reward, row.weight);
    }
    // Each Make replaces that kind's Instance, so Instance and this list refer to the same new
    // object.
    characterBikeTokens.emplace_back(EricaToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(CoreyToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(BubblesToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(EricaBikeToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(CoreyBikeToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(BubblesBikeToken::Make(), 0.0f);
    characterBikeTokens.emplace_back(SantaToken::Make(), 0.0f);

    // Pointers are taken only once the vectors are full; growing a vector moves its elements and
    // would leave earlier pointers dangling.
    for (auto& r : cardRewards) cardView_.push_back(&r);
    for (auto& r : cardRewardsNoTokens) cardNoTokensView_.push_back(&r);
    for (auto& t : characterBikeTokens) tokenView_.push_back(&t);
    Instance = this;
}

CardRewardsManager::~CardRewardsManager() {
    // When a newer manager has taken over, destroying the older one must leave Instance alone.
    if (Instance == this) Instance = nullptr;
}

const CardRewards& CardRewardsManager::GetRandomCardReward() {
    // The result refers into this manager's vectors, so it must not be kept beyond the manager's
    // life.
    auto& view = CanGetToken() ? cardView_ : cardNoTokensView_;
    // The table is never empty and its weights are above 0, so the draw always gives a row.
    return *static_cast<CardRewards*>(GetRandomFromWeightedList::GetRandomItem(view));
}

bool CardRewardsManager::CanGetToken() const {
    for (const auto& t : characterBikeTokens) {
        if (t.token->CanReceive()) return true;
    }
    return false;
}

TokenRewards* CardRewardsManager::GetRandomTokenReward() {
    // With the constructor's weights of 0 the total is 0 and the result is null; a token can be
    // drawn once some weight is raised through SetChance.
    if (GetRandomFromWeightedList::GetTotalWeight(tokenView_) <= 0.0f) return nullptr;
    return static_cast<TokenRewards*>(GetRandomFromWeightedList::GetRandomItem(tokenView_));
}

void CardRewardsManager::Reset() {
    // Only the pointer is cleared; the manager itself is not destroyed.
    Instance = nullptr;
    EricaToken::Instance.reset();
    CoreyToken::Instance.reset();
    BubblesToken::Instance.reset();
    EricaBikeToken::Instance.reset();
    CoreyBikeToken::Instance.reset();
    BubblesBikeToken::Instance.reset();
    SantaToken::Instance.reset();
}
