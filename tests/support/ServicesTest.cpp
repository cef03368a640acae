/*
 * Gives each test phone services that start from reset statics and answer without delay, and
 * resets them again afterwards. SetUp works from the bottom up: engine, services, settings, clock,
 * then the main-thread dispatcher. TearDown resets the services before the engine, and pump steps
 * the frames in which answers arrive.
 */
#include "support/ServicesTest.h"

#include "game/PluginInterface/AgeVerification.h"
#include "game/PluginInterface/KTAdMobData.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTBaseDefaults.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/KTConsentManagementData.h"
#include "game/PluginInterface/KTFirebaseData.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/PluginInterface/KTNotificationsManagerData.h"
#include "game/PluginInterface/RemoteConfigValueSource.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/ServiceClock.h"
#include "platform/core/ServiceOverlay.h"
#include "platform/core/ServiceThread.h"
#include "platform/notifications/NotificationService.h"
#include "support/TestDataFolder.h"

namespace {
// Runs on both sides of a test, so it must also work when nothing has been created yet.
void resetServices() {
    using namespace PluginInterface;
    platform::ServiceThread::reset();
    KTAdMobManager::Reset();
    KTConsentManagement::Reset();
    KTFirebaseManager::Reset();
    KTNotificationsManager::Reset();
    RuntimeUtility::Reset();
    AgeVerification::Reset();
    RemoteConfigValueSource::Reset();
    KTAdMobData::Reset();
    KTBaseDefaults::Reset();
    KTConsentManagementData::Reset();
    KTFirebaseData::Reset();
    KTNotificationsManagerData::Reset();
    platform::ServiceOverlay::install(nullptr);
    platform::AdService::reset();
    platform::AnalyticsClient::reset();
    platform::NotificationService::reset();
    platform::PlatformSettings::reset();
    // Resetting statics does not touch what was saved, so the files go too. The error code keeps a
    // failed removal from throwing.
    std::error_code ec;
    for (const char* f : {"consent.json", "notifications.json", "analytics.jsonl"})
        std::filesystem::remove(testDataFolder() / f, ec);
}
}  // namespace

// Starts from the default settings and changes only the delays.
platform::PlatformSettings ServicesTest::instantSettings() {
    platform::PlatformSettings s;
    s.callbackDelaySeconds = 0;
    s.ads.loadSeconds = 0;
    s.ads.showSeconds = 0;
    s.analytics.fetchDelaySeconds = 0;
    s.consent.answerSeconds = 0;
    return s;
}

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    resetServices();
    // Has to follow resetServices, which puts the platform settings back and would undo the zero
    // delays.
    platform::PlatformSettings::set(instantSettings());
    // Installed after the base SetUp, because resetting the engine drops its systems.
    platform::ServiceClock::install();
    PluginInterface::RuntimeUtility::Create();
}

void ServicesTest::TearDown() {
    resetServices();
    EngineTest::TearDown();
}

void ServicesTest::pump(int n, float dt) {
    // The service clock lets due answers arrive at the start of each frame.
    frames(n, dt);
}
