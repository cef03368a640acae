/*
 * Loads a JSON settings asset and copies single fields over a caller's defaults. Load always
 * returns an object, so Read can look keys up without checking the type first.
 */
#include "game/PluginInterface/SettingsAsset.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace PluginInterface {

nlohmann::json SettingsAsset::Load(std::string_view name) {
    auto text = engine::Resources::loadText(name);
    if (!text) return nlohmann::json::object();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches along with valid JSON of another kind, such as an array.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::error("Settings asset '" + std::string(name) + "' is not a JSON object; using defaults");
        return nlohmann::json::object();
    }
    return json;
}

template <typename T>
void SettingsAsset::Read(const nlohmann::json& asset, std::string_view name, const char* key, T& out) {
    auto it = asset.find(key);
    // An absent key is normal and leaves the default without a log line.
    if (it == asset.end()) return;
    try {
        // The conversion throws before the assignment, so a wrong type leaves out untouched.
        out = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::error("Settings asset '" + std::string(name) + "': field '" + key + "' has the wrong type");
    }
}

// The template's body is visible only here, so each field type needs its own instantiation;
// reading a new type without one fails at link time.
template void SettingsAsset::Read<bool>(const nlohmann::json&, std::string_view, const char*, bool&);
template void SettingsAsset::Read<int>(const nlohmann::json&, std::string_view, const char*, int&);
template void SettingsAsset::Read<std::string>(const nlohmann::json&, std::string_view, const char*, std::string&);
template void SettingsAsset::Read<std::vector<std::string>>(const nlohmann::json&, std::string_view, const char*,
                                                            std::vector<std::string>&);

}  // namespace PluginInterface
