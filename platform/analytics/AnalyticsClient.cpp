/*
 * Keeps remote values in three maps behind one lock: setDefaults fills defaults, fetch fills
 * fetched, and only activate copies fetched into active, where getValue looks first. A fetched
 * value therefore stays invisible to getValue until activate is called. Events take another path:
 * logEvent appends each one to the file and counts it once written. Results reach the caller's
 * continuation through ServiceThread, with the lock released.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/core/DataFolder.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceThread.h"

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> userProperties;
    int events = 0;
};
State& state() {
    // Created on first use and never deleted, so a task still running while the process exits
    // finds a live mutex and maps.
    static State* s = new State();
    return *s;
}

// Remote values arrive as text, whatever JSON type platform.json gave them.
std::string asText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
}  // namespace

void AnalyticsClient::checkDependencies(std::function<void(bool, const std::string&)> done) {
    const auto& s = PlatformSettings::get();
    // Availability is copied now, so a settings change during the delay doesn't alter the answer.
    ServiceThread::post(s.callbackDelaySeconds, [done = std::move(done), available = s.analytics.available] {
        done(available, available ? "Available" : "UnavailableOther");
    });
}

void AnalyticsClient::setDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
    {
        std::lock_guard lock(state().mutex);
        // Replaces the whole map: a default from an earlier call that isn't in the new one is
        // gone.
        state().defaults = std::move(defaults);
    }
    ServiceThread::post(0, std::move(done));
}

void AnalyticsClient::fetch(double, std::function<void(FetchStatus, const std::string&)> done) {
    const auto& s = PlatformSettings::get();
    ServiceThread::post(s.analytics.fetchDelaySeconds, [done = std::move(done)] {
        const auto& settings = PlatformSettings::get();
        FetchStatus status = FetchStatus::Success;
        // The settings are read when the answer is due, not when it was asked for. Being offline
        // wins over the configured outcome, so "success" still fails without a connection.
        if (!settings.online || settings.analytics.fetch == "failure") status = FetchStatus::Failure;
        else if (settings.analytics.fetch == "throttled") status = FetchStatus::Throttled;
        else if (settings.analytics.fetch == "pending") status = FetchStatus::Pending;
        if (status == FetchStatus::Success) {
            std::lock_guard lock(state().mutex);
            // Cleared first so that a key no longer in remoteValues disappears; the other outcomes
            // leave the previous fetch in place. A JSON true is stored as the text true, and a
            // string without its JSON quotes.
            state().fetched.clear();
            for (const auto& [key, value] : settings.analytics.remoteValues.items()) state().fetched[key] = asText(value);
        }
        done(status, status == FetchStatus::Throttled ? "in one hour" : "");
    });
}

void AnalyticsClient::activate(std::function<void(bool)> done) {
    bool changed;
    {
        std::lock_guard lock(state().mutex);
        // Compared before the copy overwrites active. After a fetch that brought new values the
        // first call reports true and a second one false.
        changed = state().active != state().fetched;
        state().active = state().fetched;
    }
    ServiceThread::post(0, [done = std::move(done), changed] { done(changed); });
}

std::optional<std::string> AnalyticsClient::getValue(const std::string& key) {
    std::lock_guard lock(state().mutex);
    if (auto it = state().active.find(key); it != state().active.end()) return it->second;
    if (auto it = state().defaults.find(key); it != state().defaults.end()) return it->second;
    return std::nullopt;
}

void AnalyticsClient::logEvent(const std::string& name, const nlohmann::json& parameters) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    char stamp[32];
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    nlohmann::json line{{"time", stamp}, {"event", name}, {"parameters", parameters}};
    // Held across the append and the count, so lines from several threads don't mix and the count
    // matches the lines written.
    std::lock_guard lock(state().mutex);
    const auto file = engine::DataFolder::path() / "analytics.jsonl";
    if (engine::Status written = engine::FileWrite::appendInFolder(file, line.dump() + "\n"); !written) {
        engine::Log::error("AnalyticsClient: " + written.error() + "; the event is not kept");
        return;
    }
    ++state().events;
}

void AnalyticsClient::setUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(state().mutex);
    state().userProperties[name] = value;
}

void AnalyticsClient::setCrashReportKey(const std::string& name, const std::string& value) {
    engine::Log::info("AnalyticsClient: crash-report key " + name + " = " + value);
}

int AnalyticsClient::eventsLogged() {
    std::lock_guard lock(state().mutex);
    return state().events;
}

void AnalyticsClient::reset() {
    // Clears memory only: lines already in analytics.jsonl stay there while the count restarts at
    // 0.
    std::lock_guard lock(state().mutex);
    state().defaults.clear();
    state().fetched.clear();
    state().active.clear();
    state().userProperties.clear();
    state().events = 0;
}

}  // namespace platform
