/*
 * Turns the LogEvent overloads into one name and one parameter text, and hands both to a local
 * client that logs them when verboseLogging is on. Events sent before Create or after Reset are
 * dropped without an error.
 */
#include "game/PluginInterface/Telemon/TelemonManager.h"

#include "engine/core/Log.h"
#include "game/PluginInterface/Telemon/TelemonData.h"

namespace Telemon {

namespace {
// The desktop client: there is no metrics service here, so events are only shown in the log.
class ManagerClientLocal {
public:
    ManagerClientLocal() { verbose("Telemon: local client created"); }
    void LogEvent(const std::string& name, const std::string& parameters) {
        verbose("Telemon: event " + name + " [" + parameters + "]");
    }

private:
    static void verbose(const std::string& line) {
        // The setting is looked up for each line, so the client follows a reload of the settings.
        if (Data::TelemonData::Instance().verboseLogging()) engine::Log::info(line);
    }
};

// Holds the sole client, null until Create. As a function-local static it is built on first use
// and doesn't depend on the order in which other statics are initialised.
std::unique_ptr<ManagerClientLocal>& managerInstance() {
    static std::unique_ptr<ManagerClientLocal> m;
    return m;
}

void forward(const std::string& name, const std::string& parameters) {
    // Before Create there is no manager to forward to.
    if (auto& m = managerInstance()) m->LogEvent(name, parameters);
}

// Writes the id as its number: Level with the value "12" gives "6=12".
std::string named(TLParameterName p, const std::string& value) { return std::to_string(static_cast<int>(p)) + "=" + value; }
}  // namespace

void TelemonManager::Create() {
    if (Data::TelemonData::Instance().verboseLogging()) engine::Log::info("Telemon: creating the manager");
    // A second Create keeps the current client, though the line above is logged again.
    if (managerInstance()) return;
    managerInstance() = std::make_unique<ManagerClientLocal>();
}

void TelemonManager::LogEvent(const std::string& name) { forward(name, ""); }
// Overloads without a parameter name send the bare value, with no "id=" in front.
void TelemonManager::LogEvent(const std::string& name, const std::string& value) { forward(name, value); }
void TelemonManager::LogEvent(const std::string& name, int value) { forward(name, std::to_string(value)); }
void TelemonManager::LogEvent(const std::string& name, float value) { forward(name, GameCulture::FormatFloat(value)); }
void TelemonManager::LogEvent(const std::string& name, TLParameterName p, const std::string& value) {
    forward(name, named(p, value));
}
void TelemonManager::LogEvent(const std::string& name, TLParameterName p, int value) {
    forward(name, named(p, std::to_string(value)));
}
void TelemonManager::LogEvent(const std::string& name, TLParameterName p, float value) {
    forward(name, named(p, GameCulture::FormatFloat(value)));
}
void TelemonManager::LogEvent(const std::string& name, std::span<const TLAnalyticsParameter> params) {
    std::string text;
    // Joins the pairs in the order given: Level 3 and Currency "EUR" give "6=3, 4=EUR". The
    // separator depends on text being empty, which holds just for the first pair, and an empty
    // list sends empty text.
    for (const auto& p : params) text += (text.empty() ? "" : ", ") + named(p.key, p.value);
    forward(name, text);
}

bool TelemonManager::Created() { return managerInstance() != nullptr; }
void TelemonManager::Reset() { managerInstance().reset(); }

}  // namespace Telemon
