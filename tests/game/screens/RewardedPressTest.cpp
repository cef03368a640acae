/*
 * Checks that one press for a rewarded advert is answered at most once, and only while the row it
 * was made for is still current. A scripted service stores the callbacks instead of calling them,
 * so the tests choose when each answer comes, how often, and whether the press still exists by
 * then. The press reads the current row through a function, and the fixture's row member lets a
 * test move it in between.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/NotificationController.h"
#include "game/screens/RewardedPress.h"
#include "support/EngineTest.h"

namespace {

// An advert service the test answers by hand, as late and as often as it likes.
struct ScriptedAdverts {
    // One request as the press made it. The callbacks are kept after being called, so a test can
    // deliver the same answer twice.
    struct Call {
        std::string placement;
        std::function<void()> complete, fail;
    };
    std::vector<Call> calls;
    // The returned function holds a pointer to this object, so the object has to stay in place and
    // outlive any press that uses it.
    RewardedPress::Shower shower() {
        return [this](const std::string& p, std::function<void()> c, std::function<void()> f) {
            calls.push_back({p, std::move(c), std::move(f)});
        };
    }
};

class RewardedPressTest : public EngineTest {
protected:
    void TearDown() override {
        // A press sets the static GoneForRewarded flag, which would otherwise carry over into the
        // next test.
        NotificationController::Reset();
        EngineTest::TearDown();
    }
    ScriptedAdverts adverts;
    int row = 2;
    int rewards = 0, failures = 0;
    // Counts the outcomes in the fixture, so they can still be read after the press itself is
    // gone.
    bool show(RewardedPress& press, int forRow) {
        return press.Show("TreasureChain", forRow, [this] { ++rewards; }, [this] { ++failures; });
    }
};

}  // namespace

TEST_F(RewardedPressTest, AnswerCountsOnceForThePressThatAskedOnAnUnchangedRow) {
    RewardedPress press([this] { return row; }, adverts.shower());
    ASSERT_TRUE(show(press, 2));
    EXPECT_TRUE(NotificationController::GoneForRewarded);
    EXPECT_FALSE(show(press, 2)) << "a double tap starts no second advert";
    ASSERT_EQ(adverts.calls.size(), 1u);
    adverts.calls[0].complete();
    // A repeated completion and a failure after it must both be ignored: the first answer settles
    // the press.
    adverts.calls[0].complete();
    adverts.calls[0].fail();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(RewardedPressTest, LateAnswersAreIgnored) {
    const struct {
        const char* name;
        // Takes the row by reference. Setting it to 3 changes what the press reads, while the
        // press was made for row 2.
        std::function<void(RewardedPress&, int&)> between;  // what happens before the answer
        bool answerFails;
        int rewards, failures;
    } cases[] = {
        {"row moved on", [](RewardedPress&, int& r) { r = 3; }, false, 0, 0},
        {"screen closed", [](RewardedPress& p, int&) { p.Cancel(); }, false, 0, 0},
        {"failure after the row moved", [](RewardedPress&, int& r) { r = 3; }, true, 0, 0},
        {"failure in place", [](RewardedPress&, int&) {}, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's members last through the whole loop, so they are reset for calls[0] and
        // the counts to belong to this case.
        adverts.calls.clear();
        row = 2;
        rewards = failures = 0;
        RewardedPress press([this] { return row; }, adverts.shower());
        ASSERT_TRUE(show(press, 2));
        c.between(press, row);
        c.answerFails ? adverts.calls[0].fail() : adverts.calls[0].complete();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(failures, c.failures);
        // An ignored answer still ends the wait; otherwise the button would stay dead after the
        // row moved.
        EXPECT_FALSE(press.Waiting());
    }
}

TEST_F(RewardedPressTest, AnswerAfterThePressIsGoneIsDropped) {
    std::function<void()> complete;
    {
        RewardedPress press([] { return 0; }, adverts.shower());
        ASSERT_TRUE(show(press, 0));
        // Copied out so that it can be called after the closing brace has destroyed the press. The
        // callback must then neither reach into the dead object nor pay.
        complete = adverts.calls[0].complete;
    }
    complete();
    EXPECT_EQ(rewards, 0);
}

// A new press after an answer is its own: the old answer arriving again does not pay it.
TEST_F(RewardedPressTest, RepeatedOldAnswerDoesNotPayTheNextPress) {
    RewardedPress press([this] { return row; }, adverts.shower());
    ASSERT_TRUE(show(press, 2));
    adverts.calls[0].complete();
    ASSERT_TRUE(show(press, 2));
    // The row is still 2 and the second press is waiting, so the row check alone would let this
    // through. The answer has to be matched to the press that asked.
    adverts.calls[0].complete();
    EXPECT_EQ(rewards, 1);
    adverts.calls[1].complete();
    EXPECT_EQ(rewards, 2);
}
