// Coin sets, coin curves and the global coin settings: where the coins go, what the views
// hear, and the counts that used to divide by zero or end a load.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EditorDataFixture.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGCoinCurveData.h"
#include "game/editor/SGCoinSetData.h"

namespace {

// Checks where coin sets and coin curves place their coins and how the shared coin settings drive
// them. The layout tests build data objects directly, change them through setters or
// SGCoinSettings::Apply, and read the result back from CoinPositions. The settings are static, so
// one Apply also moves the coins of objects that already exist, which register as listeners.
// SetEvents writes its callbacks into a journal that several observers can share, so a single list
// shows the order across all of them.
struct SetEvents : SGCoinSetData::Observer {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void OnCoinSetDataPositionChanged(const glm::vec3&) override { journal->push_back(name + ":position"); }
    void OnCoinSetDataCurveChanged(bool) override { journal->push_back(name + ":curve"); }
    void OnCoinSetDataLaneOffsetChanged(float) override { journal->push_back(name + ":x"); }
    void RebuildCoinMeshes() override { journal->push_back(name + ":rebuild"); }
};

// Compares with a tolerance because coordinates come from divisions such as 8 / 3, which a float
// can't hold exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// An empty list counts as finite, so callers have to check the number of coins separately.
bool AllFinite(const std::vector<glm::vec3>& positions) {
    for (const glm::vec3& p : positions) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning void.
// A parse error is recorded as a failure and the caller goes on with an empty document.
engine::JsonDocument Parse(const std::string& text) {
    auto doc = engine::JsonDocument::parse(text);
    EXPECT_TRUE(doc.ok()) << doc.error();
    return doc ? *doc : engine::JsonDocument();
}

class SGCoinDataTest : public EditorDataFixture {};

TEST_F(SGCoinDataTest, StraightSetRunsFromItsPositionToTheCoinLengthAhead) {
    SGCoinSetData set;
    ASSERT_EQ(set.CoinPositions().size(), 4u);
    ExpectNear(set.CoinPositions().front(), {0.0f, 0.5f, 0.0f});
    ExpectNear(set.CoinPositions().back(), {0.0f, 0.5f, 8.0f});

    set.SetXOffset(1.5f);
    ASSERT_EQ(set.CoinPositions().size(), 4u);
    // The offset is spread over the three gaps between four coins, not added to each coin: 1.5 / 3
    // gives 0.5 per step, so coin 2 stands at x = 1.0 and z = 5.33.
    for (int i = 0; i < 4; ++i) ExpectNear(set.CoinPositions()[size_t(i)], {0.5f * float(i), 0.5f, 8.0f / 3.0f * float(i)});
}

TEST_F(SGCoinDataTest, CurvedSetBulgesByTheGlobalHeightAndEndsWhereTheStraightOneDoes) {
    SGCoinSetData set;
    set.SetCurved(true);
    // The arc comes back down to the base height of 0.5 at its far end; only the coins in between
    // are raised.
    ExpectNear(set.CoinPositions().back(), {0.0f, 0.5f, 8.0f});
    EXPECT_GT(set.CoinPositions()[1].y, 0.9f);
    const float before = set.CoinPositions()[1].y;
    // Only the height differs from the start values here, so the extra rise of coin 1 comes from
    // the new height alone, and it reaches a set that was curved beforehand.
    ASSERT_TRUE(SGCoinSettings::Apply(2.0f, 8.0f, 4));
    EXPECT_GT(set.CoinPositions()[1].y, before + 0.5f);
}

TEST_F(SGCoinDataTest, CountOffsetThatLeavesNoCoinIsStoredAsZeroAndOneCoinStandsAtTheStart) {
    SGCoinSetData set;
    // Four coins per set minus four leaves none, so the setter falls back to 0. The next call, -3,
    // is the lowest offset that still leaves a coin.
    set.SetCoinNumOffset(-4);
    EXPECT_EQ(set.CoinNumOffset(), 0);
    set.SetCoinNumOffset(-3);
    EXPECT_EQ(set.CoinNumOffset(), -3);
    // One coin used to be spaced by 1 / (1 - 1): its position came out NaN and went to file.
    ASSERT_EQ(set.CoinPositions().size(), 1u);
    ExpectNear(set.CoinPositions()[0], {0.0f, 0.5f, 0.0f});
    EXPECT_EQ(set.ConstructJSONString(), "\"0.00,0.50,0.00\"");
}

TEST_F(SGCoinDataTest, NegativeCountInADocumentShowsNoCoinsInsteadOfEndingTheLoad) {
    // Reading a document doesn't apply the setter's fallback to 0: 4 - 9 gives -5 coins, which has
    // to be laid out as an empty list. The parsed document is a temporary that is gone after this
    // statement, while the set is used further on.
    auto set = SGCoinSetData::FromJSON(Parse("{\"CoinNumOffset\":\"-9\"}").root());
    ASSERT_TRUE(set.ok()) << set.error();
    EXPECT_EQ((*set)->CoinNumOffset(), -9);  // kept as the designer wrote it
    EXPECT_TRUE((*set)->CoinPositions().empty());
    EXPECT_EQ((*set)->ConstructJSONString(), "");
}

TEST_F(SGCoinDataTest, GlobalSettingsReachEverySetAndRefuseASetOfNoCoins) {
    SGCoinSetData a;
    SGCoinSetData b;
    // Neither set is touched directly; both lay themselves out again because Apply notifies them.
    ASSERT_TRUE(SGCoinSettings::Apply(0.8f, 12.0f, 6));
    EXPECT_EQ(a.CoinPositions().size(), 6u);
    ExpectNear(b.CoinPositions().back(), {0.0f, 0.5f, 12.0f});

    // A refused Apply must leave the earlier values standing, so the count is still the 6 set
    // above and not the start value of 4.
    for (int perSet : {0, -2}) {
        EXPECT_FALSE(SGCoinSettings::Apply(0.8f, 12.0f, perSet)) << perSet;
        EXPECT_EQ(SGCoinSettings::CoinNumberPerSpawn, 6);
    }
    EXPECT_FALSE(SGCoinSettings::Apply(NAN, 12.0f, 4));
    EXPECT_EQ(a.CoinPositions().size(), 6u);
}

TEST_F(SGCoinDataTest, ADestroyedSetNoLongerListensToTheSettings) {
    const size_t before = SGCoinSettings::ListenerCount();
    {
        SGCoinSetData set;
        // The copy has to register itself as well: if it only copied the data, the count below
        // would rise by 2 instead of 3.
        SGCoinSetData copy(set);
        SGCoinCurveData curve;
        EXPECT_EQ(SGCoinSettings::ListenerCount(), before + 3);
    }
    EXPECT_EQ(SGCoinSettings::ListenerCount(), before);
    EXPECT_TRUE(SGCoinSettings::Apply(1.0f, 9.0f, 5));  // would call into freed sets
}

TEST_F(SGCoinDataTest, ViewsHearRealChangesInSubscriptionOrder) {
    std::vector<std::string> journal;
    SetEvents first;
    first.journal = &journal;
    first.name = "first";
    // Copies the journal pointer along with the rest, so both observers append to the same vector.
    // They are declared before the set and therefore outlive it.
    SetEvents second = first;
    second.name = "second";
    SGCoinSetData set;
    set.SubscribedEditorCoinSets.Subscribe(&first);
    set.SubscribedEditorCoinSets.Subscribe(&second);

    set.SetPosition({0.0f, 0.5f, 0.000001f});  // closer than 0.00001: no change
    // Setting the value already held and setting NaN are both ignored without a callback, as is
    // switching to the current curve state.
    set.SetXOffset(0.0f);
    set.SetXOffset(NAN);
    set.SetCurved(false);
    EXPECT_TRUE(journal.empty());

    set.SetPosition({1.5f, 0.5f, 0.0f});
    set.SetCurved(true);
    set.SetCoinNumOffset(2);
    // A count change sends two rounds: every observer hears the rebuild before any hears the
    // position. That order lets a view have the right number of meshes before it places them. The
    // move and the curve switch send one round each.
    const std::vector<std::string> expected{"first:position", "second:position", "first:curve",    "second:curve",
                                            "first:rebuild",  "second:rebuild",  "first:position", "second:position"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SGCoinDataTest, CurveCountsFollowTheSpeedAndASingleCoinIsFinite) {
    struct Case {
        float speed;
        int minCoins, maxCoins;
        size_t coins;
    };
    // The count is the minimum plus a share of the range, cut to an integer. At speed 0.4 the
    // share is 0.1, so 6 + 0.6 gives 6; at 0.8 it is 1.1, so 6 + 6.6 gives 12. Equal limits leave
    // no range, and the speed stops mattering.
    const Case cases[] = {
        {0.4f, 6, 12, 6},   // a tenth of the range, truncated
        {0.8f, 6, 12, 12},  // 6 + 6.6 truncated
        {0.8f, 6, 6, 6},
        {0.4f, 1, 1, 1},    // divided by zero before
        {0.4f, -5, -5, 0},  // no coins rather than an error
    };
    for (const Case& c : cases) {
        SGCoinCurveData curve;
        curve.SetCurrentSpeed(c.speed);
        curve.SetMinCoins(c.minCoins);
        curve.SetMaxCoins(c.maxCoins);
        EXPECT_EQ(curve.CoinPositions().size(), c.coins) << c.speed << " " << c.minCoins << ".." << c.maxCoins;
        EXPECT_TRUE(AllFinite(curve.CoinPositions()));
    }
}

TEST_F(SGCoinDataTest, CurveFromCentreStartsHalfItsLengthBack) {
    SGCoinCurveData curve;
    ExpectNear(curve.CoinPositions().front(), {0.0f, 0.5f, 0.0f});
    ExpectNear(curve.CoinPositions().back(), {0.0f, 0.5f, 10.0f});
    curve.SetFromCenter(true);
    // The default curve is 10 long, so centring moves its start from 0 to -5.
    ExpectNear(curve.CoinPositions().front(), {0.0f, 0.5f, -5.0f});
    curve.SetJumpType(CoinCurveJumpType::SPRING);
    // SPRING changes the length too: a centred end at 12.5 means a curve 25 long.
    ExpectNear(curve.CoinPositions().back(), {0.0f, 0.5f, 12.5f});
}

TEST_F(SGCoinDataTest, SettingsFileKeepsTheCoinSettingsAcrossARestart) {
    ASSERT_TRUE(SGCoinSettings::Apply(1.25f, 10.0f, 5));
    ASSERT_TRUE(SGCoinSettings::Save(folder));
    // Puts the start values back in memory, so the values checked after Load can only have come
    // from the file.
    SGCoinSettings::Reset();
    EXPECT_EQ(SGCoinSettings::CoinNumberPerSpawn, 4);
    ASSERT_TRUE(SGCoinSettings::Load(folder));
    EXPECT_EQ(SGCoinSettings::CoinHeightCurve, 1.25f);
    EXPECT_EQ(SGCoinSettings::CoinLength, 10.0f);
    EXPECT_EQ(SGCoinSettings::CoinNumberPerSpawn, 5);
}

TEST_F(SGCoinDataTest, BadSettingsFileNamesTheKeyAndChangesNothing) {
    // The rows fail at different stages: a text that is no number, a fraction where a whole number
    // is needed, a readable count that is out of range, and JSON that breaks off. The last has no
    // key to blame, so the message names the file.
    const struct {
        const char* text;
        const char* names;
    } cases[] = {
        {"{\"CoinLength\":\"long\"}", "CoinLength"},
        {"{\"CoinNumberPerSpawn\":\"1.5\"}", "CoinNumberPerSpawn"},
        {"{\"CoinNumberPerSpawn\":0}", "Coins Per Set"},
        {"{\"CoinLength\":", "EditorCoinSettings.json"},
    };
    for (const auto& c : cases) {
        Write(folder / "EditorCoinSettings.json", c.text);
        auto status = SGCoinSettings::Load(folder);
        ASSERT_FALSE(status) << c.text;
        EXPECT_NE(status.error().find(c.names), std::string::npos) << status.error();
        // These are the start values; a failed load must not leave some of the settings changed.
        EXPECT_EQ(SGCoinSettings::CoinLength, 8.0f);
        EXPECT_EQ(SGCoinSettings::CoinNumberPerSpawn, 4);
    }
    // A missing file counts as success, unlike a damaged one.
    std::filesystem::remove(folder / "EditorCoinSettings.json");
    EXPECT_TRUE(SGCoinSettings::Load(folder));  // a new editor: start values
}

}  // namespace
