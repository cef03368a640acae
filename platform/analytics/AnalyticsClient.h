#pragma once
// The simulated analytics and remote-configuration client. Events are appended as JSON lines
// to analytics.jsonl in the data folder; remote values come from platform.json's
// "analytics.remoteValues". Whether the client is available and how a fetch ends follow the
// "analytics" object. Continuations come on the service thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsClient {
public:
    enum class FetchStatus { Success, Pending, Throttled, Failure };

    static void checkDependencies(std::function<void(bool available, const std::string& status)> done);
    static void setDefaults(std::map<std::string, std::string> defaults, std::function<void()> done);
    static void fetch(double cacheExpirySeconds, std::function<void(FetchStatus status, const std::string& throttledUntil)> done);
    static void activate(std::function<void(bool activated)> done);
    // The activated remote value, else the default; nullopt for a key with neither.
    static std::optional<std::string> getValue(const std::string& key);
    static void logEvent(const std::string& name, const nlohmann::json& parameters);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void setCrashReportKey(const std::string& name, const std::string& value);

    // Events written to the file so far in this process (tests).
    static int eventsLogged();
    static void reset();
};

}  // namespace platform
