/*
 * Checks the weighted draw behind the card prizes: the table's order and total, the index picked
 * at the edges of the weight range, and each prize's share over many seeded draws. The fixture
 * copies the table into CardRewards rows and gives the picker pointers to them, so a test can
 * change a chance and leave the table alone.
 */
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/profile/CardPrizeTable.h"
#include "game/profile/GetRandomFromWeightedList.h"
#include "game/profile/ProgressionTest.h"

namespace {

struct CardDrawTest : ProgressionTest {
    void SetUp() override {
        ProgressionTest::SetUp();
        for (const auto& row : CardPrizeTable::Rows) rows.emplace_back(row.reward, row.weight);
        // The pointers are taken once rows is full; growing rows after this could move its
        // elements and leave list dangling.
        for (auto& r : rows) list.push_back(&r);
    }
    std::vector<CardRewards> rows;
    std::vector<WeightedInterface*> list;
};

TEST_F(CardDrawTest, PrizeTableHasOneRowPerPrizeAndWeighsOneHundred) {
    ASSERT_EQ(CardPrizeTable::Rows.size(), 23u);
    double total = 0;
    for (size_t i = 0; i < CardPrizeTable::Rows.size(); ++i) {
        // The enum value equals the row index, so the seeded draw test can count by prize and
        // compare by row.
        EXPECT_EQ(int(CardPrizeTable::Rows[i].reward), int(i));
        total += CardPrizeTable::Rows[i].weight;
    }
    EXPECT_NEAR(total, 100.0, 1e-4);
    EXPECT_NEAR(GetRandomFromWeightedList::GetTotalWeight(list), 100.0f, 1e-3f);
}

TEST_F(CardDrawTest, WalkBoundaries) {
    using T = CardRewards::RewardType;
    auto rewardAt = [&](double r) { return rows[size_t(GetRandomFromWeightedList::PickIndex(list, r))].Reward; };
    EXPECT_EQ(rewardAt(0.0), T::coins250k);
    EXPECT_EQ(rewardAt(0.0099), T::coins250k);
    EXPECT_EQ(rewardAt(0.0101), T::coins10k);
    EXPECT_EQ(rewardAt(99.99), T::helmets1);
    // A draw at or past the total (round-off) is the commonest prize, not the jackpot.
    EXPECT_EQ(rewardAt(100.0), T::helmets1);
    EXPECT_EQ(rewardAt(100.5), T::helmets1);

    // The fallback skips rows that cannot be drawn.
    rows.back().SetChance(0.0f);
    EXPECT_EQ(rewardAt(100.0), T::helmets2);
    // Nothing drawable at all.
    for (auto& r : rows) r.SetChance(0.0f);
    EXPECT_EQ(GetRandomFromWeightedList::PickIndex(list, 0.0), -1);
    // With no drawable row PickIndex gives -1, while GetRandomItem still hands back the first
    // item; it gives null for an empty list.
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(list), list.front());
    EXPECT_TRUE(log.contains("every chance is 0"));
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem({}), nullptr);
}

TEST_F(CardDrawTest, SeededDrawsFollowTheWeights) {
    engine::Random::initState(20261226);
    constexpr int kDraws = 400000;
    std::array<int, 23> counts{};
    for (int i = 0; i < kDraws; ++i) {
        auto* item = static_cast<CardRewards*>(GetRandomFromWeightedList::GetRandomItem(list));
        ++counts[size_t(item->Reward)];
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        const double p = CardPrizeTable::Rows[i].weight / 100.0;
        const double expected = p * kDraws;
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        // Five standard deviations of a binomial count, plus 2 of slack. A weight of 0.01 expects
        // 40 hits with a sigma of about 6.3, so 7 to 73 pass.
        EXPECT_NEAR(counts[i], expected, 5 * sigma + 2) << "row " << i;
    }
}

}  // namespace
