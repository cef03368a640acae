#pragma once
// The plug-in layer's settings assets ("AdMobSettings", "FirebaseSettings", ...): JSON
// resources loaded once by name. A missing or bad asset is logged naming it, and the bridge
// runs on its built-in defaults.
#include <string_view>

#include <nlohmann/json.hpp>

namespace PluginInterface {

class SettingsAsset {
public:
    // The asset's object, or an empty object when it can't be read (logged).
    static nlohmann::json Load(std::string_view name);

    // Typed optional reads; a wrong type is logged with the asset and key, and `out` is kept.
    template <typename T>
    static void Read(const nlohmann::json& asset, std::string_view name, const char* key, T& out);
};

}  // namespace PluginInterface
