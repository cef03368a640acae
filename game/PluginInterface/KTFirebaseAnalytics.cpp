/*
 * Sends events to the analytics client, or holds them until OnSetUp opens the way. Both LogEvent
 * overloads wrap their value in a one-entry JSON object and meet in Log, which either sends or
 * queues. OnSetUp empties the queue and may then send a device event, limited to one in thirty
 * days by a date kept in the preferences.
 */
#include "game/PluginInterface/KTFirebaseAnalytics.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "game/PluginInterface/KTFirebaseData.h"
#include "game/foundation/DateTime.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/device/DeviceInfo.h"

namespace PluginInterface {

namespace {
constexpr const char* kLastHardwareEvent = "KTFirebaseLastHardwareEvent";

// Parts are written without padding, so 5 March 2024 becomes "2024:3:5"; parseDate reads the
// numbers back at any width.
std::string dateText(const DateTime& d) {
    return std::to_string(d.Year()) + ":" + std::to_string(d.Month()) + ":" + std::to_string(d.Day());
}

// Reads "year:month:day"; nullopt for anything else, so a bad stored value sends the event again.
std::optional<DateTime> parseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char c1 = 0, c2 = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &y, &c1, &m, &c2, &d) != 5 || c1 != ':' || c2 != ':') return std::nullopt;
    // Checked before construction, so a well-formed but impossible date such as 2024:2:31 counts
    // as no date.
    if (!DateTime::IsValid(y, m, d)) return std::nullopt;
    return DateTime(y, m, d);
}
}  // namespace

void KTFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName, double value) {
    Log(category, nlohmann::json{{paramName, value}});
}

// A separate overload keeps whole numbers as JSON integers instead of turning them into floating
// point.
void KTFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName, int64_t value) {
    Log(category, nlohmann::json{{paramName, value}});
}

void KTFirebaseAnalytics::Log(const std::string& name, nlohmann::json parameters) {
    if (setUp_) {
        platform::AnalyticsClient::logEvent(name, parameters);
        return;
    }
    if (KTFirebaseData::Instance().verboseLogging)
        engine::Log::info("KTFirebaseManager: Analytics: Not set up. Queueing event [" + name + "]");
    // At the cap the newest event is dropped and the earlier ones stay: with 256 waiting, the
    // 257th is lost. The warning is logged once per object, not once per lost event.
    if (queue_.size() >= kMaxQueuedEvents) {
        if (!warnedFull_) {
            engine::Log::warning("KTFirebaseManager: Analytics: queue full; events are dropped until set-up completes");
            warnedFull_ = true;
        }
        return;
    }
    queue_.push_back({name, std::move(parameters)});
}

// The waiting events go out in the order they were logged, ahead of the device event. With setUp_
// raised, later events bypass the queue.
void KTFirebaseAnalytics::OnSetUp() {
    setUp_ = true;
    for (auto& e : queue_) platform::AnalyticsClient::logEvent(e.name, e.parameters);
    queue_.clear();
    if (KTFirebaseData::Instance().triggerHardwareEvent) SendHardwareEventIfDue();
}

void KTFirebaseAnalytics::SendHardwareEventIfDue() {
    const DateTime today = DateTime::Today();
    if (auto last = parseDate(engine::PlayerPrefs::getString(kLastHardwareEvent, "")))
        if ((today - *last).Ticks() < TimeSpan::TicksPerDay * 30) return;
    platform::AnalyticsClient::logEvent(
        "DeviceInfo", nlohmann::json{{"item_category", platform::DeviceInfo::model()},
                                     {"item_category2", "OpenGL 3.3"},
                                     {"item_category3", "unknown"},
                                     {"item_category4", std::to_string(engine::Screen::width()) + "x" +
                                                            std::to_string(engine::Screen::height())}});
    // Written after the event is handed over; this date is what starts the next thirty-day wait.
    engine::PlayerPrefs::setString(kLastHardwareEvent, dateText(today));
}

}  // namespace PluginInterface
