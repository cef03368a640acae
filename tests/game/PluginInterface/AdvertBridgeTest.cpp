/*
 * Runs the rewarded, interstitial and banner adverts of KTAdMobManager against a service whose
 * answers come from PlatformSettings, and checks what the callers and listeners hear. A typical
 * test sets the answers, registers its listeners, creates the adverts, asks for a show and then
 * pumps frames, since outcomes that depend on loading or playing arrive only as time passes.
 * Callbacks write into local vectors and counters, so their order and number can be compared
 * exactly. Frame counts stand for time at 60 frames a second, and they are chosen to fall clearly
 * before or after a load, a show or a time limit.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/PluginInterface/KTAdMobData.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "platform/core/ServiceOverlay.h"
#include "support/ServicesTest.h"

using namespace PluginInterface;

namespace {
class AdvertBridgeTest : public ServicesTest {
protected:
    // Creates the adverts and lets the staggered creation finish (2.5 s of frames).
    void createAdverts() {
        KTAdMobManager::Create({});
        // 200 frames are about 3.3 s, which leaves some margin over the staggered creation.
        pump(200);
        ASSERT_EQ(KTAdMobManager::CreationStatus(), KTAdMobCreationStatus::Created);
    }
    // Shows a rewarded video and returns what the screen heard.
    std::vector<std::string> showRewarded(int frames = 400) {
        // The callbacks hold a reference to this local, so the outcome has to arrive before the
        // function returns. The default of 400 frames, about 6.7 s, outlasts the four-second wait
        // for a video; a smaller count suits only a show that fails at once.
        std::vector<std::string> heard;
        KTAdMobManager::Rewarded().Show("FreeGems", [&] { heard.push_back("complete"); },
                                        [&] { heard.push_back("fail"); });
        pump(frames);
        return heard;
    }
};
}  // namespace

TEST_F(AdvertBridgeTest, EveryRewardedShowEndsInExactlyOneOutcome) {
    struct Case {
        const char* name;
        double fillRate;
        bool online;
        bool closeEarly;
        bool failToShow;
        const char* expected;
    };
    const Case cases[] = {
        {"filled and watched to the end", 1.0, true, false, false, "complete"},
        {"closed before the reward", 1.0, true, true, false, "fail"},
        {"no fill", 0.0, true, false, false, "fail"},
        {"offline", 1.0, false, false, false, "fail"},
        {"the service can't show it", 1.0, true, false, true, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the row a fresh fixture, because the listeners below capture locals of this pass
        // and must not carry over to the next. The calls stay paired: the first TearDown() closes
        // the SetUp() made by gtest, and the last SetUp() is closed by gtest at the end.
        TearDown();
        SetUp();
        auto settings = instantSettings();
        settings.ads.fillRate = c.fillRate;
        settings.online = c.online;
        settings.ads.closeEarly = c.closeEarly;
        settings.ads.failToShow = c.failToShow;
        platform::PlatformSettings::set(settings);
        std::vector<std::string> earned;
        std::vector<bool> blocker;
        KTAdMobManager::AddListenerRewardedEarnedReward([&](const std::string& p) { earned.push_back(p); });
        KTAdMobManager::SetAdvertBlockerAction([&](bool b) { blocker.push_back(b); });
        createAdverts();
        EXPECT_EQ(showRewarded(), std::vector<std::string>{c.expected});
        // The reward reaches its own listener, apart from the caller's complete callback, and the
        // two must agree: one reward for the watched video and none for the four failures.
        EXPECT_EQ(earned.size(), std::string(c.expected) == "complete" ? 1u : 0u);
        // The same pair is expected without fill and offline, so the blocker also covers a wait in
        // which no video opens.
        EXPECT_EQ(blocker, (std::vector<bool>{true, false}));  // blocked while it showed, then freed
    }
}

// A double tap: a second show at any moment of the first one's life, against every answer
// the service can give. One show at a time: the second fails at once while the first is
// pending, the first ends once, and a reward is paid once per watched video.
TEST_F(AdvertBridgeTest, ASecondRewardedShowWhileOneIsPendingFailsAtOnce) {
    struct Answer {
        const char* name;
        double fillRate;
        double loadSeconds;
        bool closeEarly;
        bool failToShow;
        const char* outcome;  // of a show on its own
    };
    // In the last row loading takes 5 s, longer than the four-second wait, yet the outcome is
    // complete: the load is already running during createAdverts(), whose 3.3 s use up part of it.
    const Answer answers[] = {
        {"watched to the end", 1.0, 0.0, false, false, "complete"},
        {"closed before the reward", 1.0, 0.0, true, false, "fail"},
        {"the service can't show it", 1.0, 0.0, false, true, "fail"},
        {"no fill", 0.0, 0.0, false, false, "fail"},
        {"still loading when asked", 1.0, 5.0, false, false, "complete"},
    };
    enum class When { SameFrame, WhileUnderWay, AfterTheFirstEnded };
    for (const Answer& a : answers) {
        for (When when : {When::SameFrame, When::WhileUnderWay, When::AfterTheFirstEnded}) {
            SCOPED_TRACE(std::string(a.name) + ", second show " +
                         (when == When::SameFrame ? "in the same frame"
                                                  : when == When::WhileUnderWay ? "while the first is under way" : "after the first ended"));
            if (when == When::AfterTheFirstEnded && a.loadSeconds > 0) continue;  // the next video takes longer than a wait
            TearDown();
            SetUp();
            auto settings = instantSettings();
            settings.ads.fillRate = a.fillRate;
            settings.ads.loadSeconds = a.loadSeconds;
            // Half a second is 30 frames, so a video that opens is still playing when the second
            // show comes 10 frames after the first.
            settings.ads.showSeconds = 0.5;
            settings.ads.closeEarly = a.closeEarly;
            settings.ads.failToShow = a.failToShow;
            platform::PlatformSettings::set(settings);
            int earned = 0;
            std::vector<bool> blocker;
            KTAdMobManager::AddListenerRewardedEarnedReward([&](const std::string&) { ++earned; });
            KTAdMobManager::SetAdvertBlockerAction([&](bool b) { blocker.push_back(b); });
            createAdverts();

            std::vector<std::string> first, second;
            KTAdMobManager::Rewarded().Show("FreeGems", [&] { first.push_back("complete"); }, [&] { first.push_back("fail"); });
            if (when == When::WhileUnderWay) pump(10);
            if (when == When::AfterTheFirstEnded) {
                // Stops at the first outcome, whichever it is, with 400 frames as the limit so
                // that a lost callback fails the test instead of hanging it.
                for (int i = 0; i < 400 && first.empty(); ++i) pump(1);
                pump(5);
            }
            // A failure to show comes back within frames: by then the first may have ended.
            const bool firstPending = first.empty();
            // Whatever the service answers, the first show must not report inside its own Show()
            // call. Ten frames later that can't be demanded, as a refused show may have ended.
            if (when == When::SameFrame) {
                EXPECT_TRUE(firstPending);
            }
            KTAdMobManager::Rewarded().Show("FreeCoins", [&] { second.push_back("complete"); }, [&] { second.push_back("fail"); });
            // Checked before another frame is pumped, so the refusal has to arrive inside the
            // second Show() call.
            if (firstPending) {
                EXPECT_EQ(second, std::vector<std::string>{"fail"}) << "the second show must fail at once";
            }
            // Ten seconds, enough for a full four-second wait and the half-second show, so a late
            // or repeated callback would be counted too.
            pump(600);

            EXPECT_EQ(first, std::vector<std::string>{a.outcome});
            EXPECT_EQ(second, std::vector<std::string>{firstPending ? "fail" : a.outcome});
            const int completes = int(std::count(first.begin(), first.end(), "complete") +
                                      std::count(second.begin(), second.end(), "complete"));
            EXPECT_EQ(earned, completes) << "a reward for each watched show, and only one";
            const std::vector<bool> oneShow{true, false}, twoShows{true, false, true, false};
            // A refused second show leaves the blocker alone. For a video watched to the end, a
            // second show in the same frame gives complete and fail, one reward and one on-off
            // pair; a second show after the end gives two completes, two rewards and two pairs.
            EXPECT_EQ(blocker, firstPending ? oneShow : twoShows);
        }
    }
}

TEST_F(AdvertBridgeTest, ASecondInterstitialShowWhileOneIsOpenShowsNothing) {
    auto settings = instantSettings();
    // 0.3 s is 18 frames, so the third Show(), 5 frames in, still meets an open advert.
    settings.ads.showSeconds = 0.3;
    platform::PlatformSettings::set(settings);
    int opened = 0, closed = 0;
    std::vector<bool> blocker;
    KTAdMobManager::AddListenerAdvertOpening([&] { ++opened; });
    KTAdMobManager::AddListenerAdvertClosing([&] { ++closed; });
    KTAdMobManager::SetAdvertBlockerAction([&](bool b) { blocker.push_back(b); });
    createAdverts();
    KTAdMobManager::Interstitial().Show();
    KTAdMobManager::Interstitial().Show();  // the same frame
    pump(5);
    KTAdMobManager::Interstitial().Show();  // while it plays
    while (KTAdMobManager::Interstitial().IsOpen()) pump(1);
    // A second of frames after closing gives a show that had been queued time to open, which would
    // raise the count to 2.
    pump(60);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(blocker, (std::vector<bool>{true, false}));

    KTAdMobManager::Interstitial().Show();  // closed: the next one shows
    while (KTAdMobManager::Interstitial().IsOpen()) pump(1);
    pump(5);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdvertBridgeTest, RewardedGivesUpAfterFourSecondsOfWaiting) {
    auto settings = instantSettings();
    // With no fill a video doesn't become ready, so only the time limit can end the show.
    settings.ads.fillRate = 0.0;
    platform::PlatformSettings::set(settings);
    createAdverts();
    std::vector<std::string> heard;
    KTAdMobManager::Rewarded().Show("FreeCoins", [&] { heard.push_back("complete"); }, [&] { heard.push_back("fail"); });
    pump(230);  // 3.8 s: still waiting
    EXPECT_TRUE(heard.empty());
    // 250 frames in all, about 4.2 s, so the limit has to fall between the two checks.
    pump(20);
    EXPECT_EQ(heard, std::vector<std::string>{"fail"});
}

TEST_F(AdvertBridgeTest, RewardedShownWhileRewardsAreOffFailsAtOnce) {
    // A copy is changed and then stored whole with Set(), before the adverts are created.
    KTAdMobData data = KTAdMobData::Instance();
    data.useRewardedAdverts = false;
    KTAdMobData::Set(data);
    createAdverts();
    // One frame is far too short for the four-second wait, so the failure can't come from running
    // out of time.
    EXPECT_EQ(showRewarded(1), std::vector<std::string>{"fail"});
}

// A banner asked for too early is remembered, not dropped: it appears once the interstitial
// closes, without a second Show().
TEST_F(AdvertBridgeTest, BannerWaitsForAnOpenInterstitialAndShowsOnce) {
    auto settings = instantSettings();
    settings.ads.showSeconds = 0.3;  // the interstitial stays up a little
    platform::PlatformSettings::set(settings);
    std::vector<bool> labels;
    KTAdMobManager::AddListenerBannerLabel([&](bool on) { labels.push_back(on); });
    createAdverts();
    ASSERT_TRUE(KTAdMobManager::Interstitial().IsReady());
    KTAdMobManager::Interstitial().Show();
    EXPECT_TRUE(KTAdMobManager::Interstitial().IsOpen());
    KTAdMobManager::Banner().Show();
    // 3 of the interstitial's 18 frames, so it is still open when the banner is checked.
    pump(3);
    EXPECT_FALSE(KTAdMobManager::Banner().IsBannerShowing());
    while (KTAdMobManager::Interstitial().IsOpen()) pump(1);
    pump(2);
    EXPECT_TRUE(KTAdMobManager::Banner().IsBannerShowing());
    KTAdMobManager::Banner().Show();  // already showing: nothing
    pump(2);
    // The label listener hears one true for the two Show() calls: neither the time spent waiting
    // nor the repeated call adds another.
    EXPECT_EQ(labels, std::vector<bool>{true});
    KTAdMobManager::Banner().Hide();
    // No frame is pumped after Hide(), so both the state and the label must change within the
    // call.
    EXPECT_FALSE(KTAdMobManager::Banner().IsBannerShowing());
    EXPECT_EQ(labels, (std::vector<bool>{true, false}));
}

TEST_F(AdvertBridgeTest, BannerNotLoadedShowsNothingAndHeightsNeedABanner) {
    auto settings = instantSettings();
    settings.ads.fillRate = 0.0;
    platform::PlatformSettings::set(settings);
    // Asked before createAdverts() on purpose: without a banner the height is 0, and the padding
    // of 40 is not returned either.
    EXPECT_FLOAT_EQ(KTAdMobManager::Banner().GetPaddedHeight(960, 40), 0.0f);  // no banner at all
    createAdverts();
    KTAdMobManager::Banner().Show();
    pump(5);
    EXPECT_FALSE(KTAdMobManager::Banner().IsBannerShowing());
    // Once created, the banner counts towards the height even though it has no fill and isn't
    // showing, so the result exceeds the padding alone.
    EXPECT_GT(KTAdMobManager::Banner().GetPaddedHeight(960, 40), 40.0f);
}

// Needs no fixture, as the text depends only on the code. A code without a known name, such as 12,
// keeps its number in front of UNKNOWN_REASON.
TEST(AdvertErrorTexts, KnownAndUnknownCodes) {
    EXPECT_EQ(KTAdMobInterface::GetErrorCodeReason(3), "3 - NO_FILL");
    EXPECT_EQ(KTAdMobInterface::GetErrorCodeReason(10), "10 - REQUEST_ID_MISMATCH");
    EXPECT_EQ(KTAdMobInterface::GetErrorCodeReason(12), "12 - UNKNOWN_REASON");
}
