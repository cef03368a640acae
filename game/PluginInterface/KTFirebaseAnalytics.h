#pragma once
// The analytics part of the analytics bridge. Events logged before set-up wait in a queue and
// are sent in order once it completes; the queue is capped, so a launch whose set-up never
// completes can't grow it without end.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace PluginInterface {

class KTFirebaseAnalytics {
public:
    static constexpr size_t kMaxQueuedEvents = 256;

    void LogEvent(const std::string& category, const std::string& paramName, double value);
    void LogEvent(const std::string& category, const std::string& paramName, int64_t value);

    // Called by the bridge once set-up completes: sends the queue, then the device event.
    void OnSetUp();
    bool IsSetUp() const { return setUp_; }
    size_t QueuedEvents() const { return queue_.size(); }

private:
    void Log(const std::string& name, nlohmann::json parameters);
    void SendHardwareEventIfDue();

    struct Event {
        std::string name;
        nlohmann::json parameters;
    };
    std::vector<Event> queue_;
    bool setUp_ = false;
    bool warnedFull_ = false;
};

}  // namespace PluginInterface
