#pragma once
// The phone's model text and screen DPI. There is no phone here: the simulated device's
// values come from the "device" object of platform.json ({"model": "...", "dpi": 300}),
// else a model the game's table doesn't know and the DPI the screen reports.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"

namespace platform {

class DeviceInfo {
public:
    static constexpr const char* kDefaultModel = "Linux Desktop";

    static const std::string& model();
    static float screenDpi();  // 0 when the device reports none

    static void setModel(std::string_view model);
    static void setScreenDpi(float dpi);

    // Applies the "device" object of a platform.json document; absent keys keep their
    // values. A key of the wrong type is logged naming `origin` and the key, and read as absent.
    static void applySettings(const nlohmann::json& platformJson, std::string_view origin = "platform.json");
    // Reads platform.json at `file`; a missing file is not an error (defaults stay), one that
    // can't be read or is no JSON object is one naming it.
    static engine::Status loadSettings(const std::filesystem::path& file);

    static void reset();
};

}  // namespace platform
