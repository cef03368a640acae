/*
 * Serves configuration values by id, from the database's defaults before set-up and from the
 * analytics client after it. OnSetUp runs a chain in which each step starts from the answer to the
 * one before: install defaults, fetch, activate, then reload the database. Results hop to the main
 * thread before they touch the bridge. A fetch that is pending, throttled or failed ends the chain
 * with a log line, without a reload.
 */
#include "game/PluginInterface/KTFirebaseRemoteConfig.h"

#include "engine/core/Log.h"
#include "game/PluginInterface/KTFirebaseData.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/PluginInterface/KTRemoteConfigDataBase.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "platform/analytics/AnalyticsClient.h"

namespace PluginInterface {

namespace {
// Continuations of the client come back on its thread; the bridge carries on on the main one.
template <typename F>
void onMainThread(F&& f) {
    RuntimeUtility::AddThreadSafeAction(std::forward<F>(f));
}
}  // namespace

// An empty RemoteConfigDataFile stands for "no value": it is returned without a database, and
// after set-up for an id that has no key or a key the client has no value for.
RemoteConfigDataFile KTFirebaseRemoteConfig::GetValue(int id) const {
    if (!data_) return {};
    if (!setUp_) return data_->DefaultValue(id);
    const auto& keys = data_->ConfigKeys();
    auto key = keys.find(id);
    if (key == keys.end()) return {};
    auto value = platform::AnalyticsClient::getValue(key->second);
    return value ? RemoteConfigDataFile::FromText(*value) : RemoteConfigDataFile{};
}

// The database argument is ignored; the lookup uses the one this object was built with.
RemoteConfigDataFile KTFirebaseRemoteConfig::GetValue(const KTRemoteConfigDataBase&, int id) { return GetValue(id); }

void KTFirebaseRemoteConfig::OnSetUp() {
    // Switches GetValue from the database to the client at once, before the defaults and the fetch
    // have been answered.
    setUp_ = true;
    hasFetched_ = false;
    if (!data_) return;
    std::map<std::string, std::string> defaults;
    // Each default passes through RemoteConfigDataFile, so the client receives it as text, the
    // form GetValue later parses with FromText.
    for (const auto& [key, value] : data_->ConfigDefaults()) defaults[key] = RemoteConfigDataFile::FromDefault(value).StringValue();
    // The normal expiry is 12 x 3600 = 43200, twelve hours in seconds; 0 leaves no age at which an
    // earlier fetch still counts as fresh.
    const double expiry = KTFirebaseData::Instance().instantFetchConfig ? 0.0 : 12.0 * 3600.0;
    // The continuations find the bridge afresh: it may be gone by the time the client answers.
    platform::AnalyticsClient::setDefaults(std::move(defaults), [expiry] {
        platform::AnalyticsClient::fetch(expiry, [](platform::AnalyticsClient::FetchStatus status,
                                                    const std::string& throttledUntil) {
            // Both values are captured by copy, since throttledUntil is a reference that may not
            // outlive the client's call.
            onMainThread([status, throttledUntil] {
                using S = platform::AnalyticsClient::FetchStatus;
                switch (status) {
                    case S::Success:
                        // Fetched values take effect only once activated, so the reload waits for
                        // this answer. The flag it brings is not used, and the reload follows
                        // either way.
                        platform::AnalyticsClient::activate([](bool) {
                            onMainThread([] {
                                KTFirebaseRemoteConfig* self = KTFirebaseManager::RemoteConfig();
                                if (!self) return;
                                // The reload is handed over as an action of its own, which looks
                                // the bridge up again and tests its database, because neither is
                                // captured and the bridge may be gone when it runs.
                                RuntimeUtility::AddThreadSafeAction([] {
                                    KTFirebaseRemoteConfig* rc = KTFirebaseManager::RemoteConfig();
                                    if (rc && rc->data_) rc->data_->ReloadData();
                                });
                                // Reached only through a successful fetch and its activation, so
                                // after the other outcomes it stays false as OnSetUp left it.
                                self->hasFetched_ = true;
                            });
                        });
                        break;
                    case S::Pending:
                        engine::Log::info("KTFirebaseManager:: RemoteConfig: Latest Fetch call still pending.");
                        break;
                    case S::Throttled:
                        engine::Log::info("KTFirebaseManager:: RemoteConfig: Fetch throttled until " + throttledUntil);
                        break;
                    case S::Failure:
                        engine::Log::info("KTFirebaseManager:: RemoteConfig: Fetch failed for unknown reason");
                        break;
                }
            });
        });
    });
}

}  // namespace PluginInterface
