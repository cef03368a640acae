/*
 * Drives the plugin bridges (main-thread dispatcher, analytics and remote config, consent,
 * notifications, age) against platform services whose answers the tests script. Most tests edit
 * the result of instantSettings, install it with PlatformSettings::set, call a bridge, then pump
 * frames so that its asynchronous work can finish. Checks made before the pump pin the state while
 * work is pending, and those after it pin the outcome. Results are read back through the bridges,
 * PlayerPrefs, the log or the analytics file, so the number and place of the pumps matter.
 */
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/PluginInterface/AgeVerification.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/notifications/NotificationService.h"
#include "support/ServicesTest.h"
#include "support/TestDataFolder.h"

using namespace PluginInterface;

namespace {
class ServiceBridgesTest : public ServicesTest {};

// Reads the file afresh on each call. A file that doesn't exist yet gives an empty list, just as
// an empty one does, so "nothing sent" needs no special case.
std::vector<std::string> analyticsLines() {
    std::ifstream in(testDataFolder() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST_F(ServiceBridgesTest, DispatcherRunsEveryThreadsActionsOnTheMainThreadInOrder) {
    constexpr int kThreads = 4, kEach = 2500;
    const auto mainThread = std::this_thread::get_id();
    // One list per posting thread, because order is promised only within a thread; actions of
    // different threads may interleave. No lock is needed as long as the actions run on the main
    // thread, which offMain checks.
    std::vector<std::vector<int>> seen(kThreads);
    bool offMain = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                RuntimeUtility::AddThreadSafeAction([&, t, i] {
                    offMain = offMain || std::this_thread::get_id() != mainThread;
                    seen[t].push_back(i);
                });
        });
    // Frames run while the threads post: each frame takes what has arrived so far.
    for (int i = 0; i < 5; ++i) frames(1);
    // Joining first means all 4 x 2500 actions are posted before the last frame, which must then
    // drain whatever the earlier five left. With the order swapped, late actions could miss the
    // size check.
    for (auto& th : threads) th.join();
    frames(1);
    EXPECT_FALSE(offMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(ServiceBridgesTest, DispatcherMissingIsAnError) {
    RuntimeUtility::Reset();
    try {
        RuntimeUtility::AddThreadSafeAction([] {});
        // FAIL returns from the test without throwing, so the handler below sees only the
        // dispatcher's own error.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("RuntimeUtility.Create()"), std::string::npos);
    }
}

TEST_F(ServiceBridgesTest, AnalyticsQueuesUntilSetUpThenSendsInOrder) {
    KTFirebaseManager::Create(NorvashRemoteConfig::Instance());
    ASSERT_NE(KTFirebaseManager::RemoteConfig(), nullptr);  // there as soon as Create returns
    KTFirebaseManager::Analytics()->LogEvent("Runs", "value", int64_t{1});
    KTFirebaseManager::Analytics()->LogEvent("FirstRunTime", "value", 12.5);
    // No frame has run since Create, so both events must still be waiting in the queue.
    EXPECT_TRUE(analyticsLines().empty());
    pump(3);
    const auto lines = analyticsLines();
    // At least two, since set-up may add events of its own; the queued ones must still come first.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Runs\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"FirstRunTime\""), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::getString("KTFirebaseUniqueRefId").size(), 32u);
}

TEST_F(ServiceBridgesTest, AnalyticsQueueIsCappedWhenSetUpNeverCompletes) {
    auto s = instantSettings();
    // Has to be in force before Create, so that set-up fails and the queue never gets to drain.
    s.analytics.available = false;
    platform::PlatformSettings::set(s);
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    KTFirebaseManager::Create(NorvashRemoteConfig::Instance());
    pump(2);
    for (int i = 0; i < 1000; ++i) KTFirebaseManager::Analytics()->LogEvent("Runs", "value", int64_t{i});
    // The sink is a local, so it is unhooked before it goes out of scope.
    engine::Log::removeSink(&log);
    EXPECT_EQ(KTFirebaseManager::Analytics()->QueuedEvents(), KTFirebaseAnalytics::kMaxQueuedEvents);
    EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies"));
    // One warning for the whole capture, failed set-up and 1000 events included: dropped events
    // must not log one each.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
}

TEST_F(ServiceBridgesTest, RemoteValuesAfterAFetchAndDefaultsWithoutOne) {
    struct Case {
        const char* fetch;
        bool online;
        bool fetched;
        bool knownCharacter;
    };
    // Only a successful fetch while online delivers the remote value. The third row would succeed
    // but for being offline, so it must end on the default, false.
    const Case cases[] = {{"success", true, true, true}, {"failure", true, false, false}, {"success", false, false, false},
                          {"throttled", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fetch) + (c.online ? " online" : " offline"));
        // The fixture is already set up when the body starts, so each row tears it down first and
        // begins with fresh state. The last row's set-up is left to the framework's own TearDown.
        TearDown();
        SetUp();
        auto s = instantSettings();
        s.analytics.fetch = c.fetch;
        s.online = c.online;
        s.analytics.remoteValues = {{"KnownCharacter", true}};
        platform::PlatformSettings::set(s);
        KTFirebaseManager::Create(NorvashRemoteConfig::Instance());
        EXPECT_FALSE(NorvashRemoteConfig::EndOfLevelKnownCharacter());  // the default before set-up
        pump(6);
        EXPECT_EQ(KTFirebaseManager::RemoteConfig()->HasFetched(), c.fetched);
        EXPECT_EQ(NorvashRemoteConfig::EndOfLevelKnownCharacter(), c.knownCharacter);
    }
}

TEST_F(ServiceBridgesTest, ConsentFormIsAskedOnceAndItsDismissalReachesTheListeners) {
    int dismissed = 0;
    KTConsentManagement::AddListenerOnConsentDismissed([&] { ++dismissed; });
    EXPECT_FALSE(KTConsentManagement::ShouldShowConsentForm());  // first call creates the service
    pump(2);
    EXPECT_TRUE(KTConsentManagement::ShouldShowConsentForm());
    EXPECT_FALSE(KTConsentManagement::CanRequestAds());
    EXPECT_EQ(engine::PlayerPrefs::getInt("IsInEU"), 1);
    auto s = instantSettings();
    // Keeps the form up briefly, so the second ShowConsentForm arrives while the first is still
    // open. The single dismissal counted below shows that it opened no second form.
    s.consent.answerSeconds = 0.05;
    platform::PlatformSettings::set(s);
    KTConsentManagement::ShowConsentForm();
    KTConsentManagement::ShowConsentForm();
    EXPECT_TRUE(KTConsentManagement::ConsentFormShowing());
    while (KTConsentManagement::ConsentFormShowing()) pump(1);
    pump(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(KTConsentManagement::CanRequestAds());
    EXPECT_FALSE(KTConsentManagement::ShouldShowConsentForm());
}

TEST_F(ServiceBridgesTest, NotificationPermissionAndScheduling) {
    using P = KTNotificationsManager::PermissionStatus;
    auto s = instantSettings();
    s.notifications.answer = "denied";
    platform::PlatformSettings::set(s);
    KTNotificationsManager::Create();
    const auto when = DateTime::Now().AddDays(1);
    KTNotificationsManager::ScheduleBasicNotification(0, KTNotificationChannel::defaultChannel(), when, "Come back", "now");
    EXPECT_TRUE(platform::NotificationService::scheduled().empty());  // not granted: nothing
    KTNotificationsManager::RequestNotificationPermission();
    EXPECT_EQ(KTNotificationsManager::GetNotificationsPermissionStatus(), KTNotificationsPermissionStatus::InProgress);
    pump(2);
    EXPECT_EQ(KTNotificationsManager::StoredPermission(), P::Denied);

    s.notifications.answer = "granted";  // denied may be asked again
    platform::PlatformSettings::set(s);
    KTNotificationsManager::RequestNotificationPermission();
    pump(2);
    EXPECT_EQ(KTNotificationsManager::GetNotificationsPermissionStatus(), KTNotificationsPermissionStatus::Authorised);
    KTNotificationsManager::ScheduleBasicNotificationRepeating(3, KTNotificationChannel::defaultChannel(), when,
                                                               TimeSpan::FromDays(1), "Daily", "reward");
    const auto scheduled = platform::NotificationService::scheduled();
    // Just the repeating one: the request made before permission was dropped, not kept until the
    // grant.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].id, 3);
    // One day is 24 x 3600 = 86400 s; the 2 s margin covers the time spent since "when" was taken.
    EXPECT_NEAR(static_cast<double>(scheduled[0].secondsFromNow), 86400.0, 2.0);
    EXPECT_DOUBLE_EQ(scheduled[0].repeatDays, 1.0);
    KTNotificationsManager::CancelAllNotifications();
    EXPECT_TRUE(platform::NotificationService::scheduled().empty());

    // Stored directly to start from a refusal that is final. The platform would still answer
    // "granted", yet the request must leave the stored value alone.
    engine::PlayerPrefs::setInt("KTNotificationsPermission", static_cast<int>(P::DeniedAndDontAskAgain));
    KTNotificationsManager::RequestNotificationPermission();
    EXPECT_EQ(KTNotificationsManager::StoredPermission(), P::DeniedAndDontAskAgain);
}

TEST_F(ServiceBridgesTest, AgeChangesNotifyOnlyWhenTheAgeChanges) {
    int updates = 0;
    AgeVerification::AddListenerAgeUpdated([&] { ++updates; });
    EXPECT_EQ(AgeVerification::SelectedAge(), 13);  // the built-in default
    AgeVerification::SetSelectedAge(13);
    EXPECT_EQ(updates, 0);
    // From here the getter reports the stored age instead of the default, so it drops from 13 to
    // 0. That makes the same SetSelectedAge(13), ignored above as no change, a real change from 0
    // that notifies once.
    AgeVerification::SetHasSelectedAge(true);
    EXPECT_EQ(AgeVerification::SelectedAge(), 0);  // fresh install: nothing stored yet
    AgeVerification::SetSelectedAge(13);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(AgeVerification::IsUnderage());
}
