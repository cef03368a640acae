#include "platform/device/DeviceInfo.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "platform/core/ServiceFile.h"
#include "engine/render/Screen.h"

namespace platform {

namespace {
std::string& modelStorage() {
    static std::string model = DeviceInfo::kDefaultModel;
    return model;
}
// Negative: not set by platform.json, so the screen's own report stands.
float& dpiStorage() {
    static float dpi = -1.0f;
    return dpi;
}
bool& settingsRead() {
    static bool read = false;
    return read;
}

// platform.json in the data folder is read on the first question, unless values were set
// before that (tests, tools).
void ensureSettings() {
    if (settingsRead()) return;
    settingsRead() = true;
    engine::Status s = DeviceInfo::loadSettings(engine::DataFolder::path() / "platform.json");
    if (!s) engine::Log::error("DeviceInfo: " + s.error() + "; using the default device");
}
}  // namespace

const std::string& DeviceInfo::model() {
    ensureSettings();
    return modelStorage();
}
float DeviceInfo::screenDpi() {
    ensureSettings();
    return dpiStorage() < 0 ? engine::Screen::dpi() : dpiStorage();
}
void DeviceInfo::setModel(std::string_view model) {
    settingsRead() = true;
    modelStorage() = std::string(model);
}
void DeviceInfo::setScreenDpi(float dpi) {
    settingsRead() = true;
    dpiStorage() = (std::isfinite(dpi) && dpi > 0) ? dpi : 0.0f;
}

engine::Status DeviceInfo::applySettings(const nlohmann::json& platformJson) {
    if (!platformJson.is_object() || !platformJson.contains("device")) return engine::success();
    const nlohmann::json& device = platformJson["device"];
    if (!device.is_object()) return engine::Status::failure("\"device\" must be an object");
    settingsRead() = true;
    std::string model = modelStorage();
    float dpi = dpiStorage();
    if (device.contains("model")) {
        if (!device["model"].is_string()) {
            return engine::Status::failure("\"device.model\" must be a text");
        }
        model = device["model"].get<std::string>();
    }
    if (device.contains("dpi")) {
        if (!device["dpi"].is_number()) {
            return engine::Status::failure("\"device.dpi\" must be a number");
        }
        // A screen of a million dpi, or of none, would wreck every size derived from it.
        constexpr double kMostDpi = 2000.0;
        const double asked = device["dpi"].get<double>();
        if (!(asked > 0.0 && asked <= kMostDpi)) {
            engine::Log::warning("DeviceInfo: \"device.dpi\" " + device["dpi"].dump() +
                                 " is outside 1 to 2000; the screen's own dpi is kept");
            dpi = dpiStorage();
        } else {
            dpi = static_cast<float>(asked);
        }
    }
    setModel(model);
    if (device.contains("dpi") && dpi >= 0.0f) setScreenDpi(dpi);
    return engine::success();
}

engine::Status DeviceInfo::loadSettings(const std::filesystem::path& file) {
    auto doc = ServiceFile::readObject(file);
    if (!doc) return engine::Status::failure(doc.error());
    engine::Status s = applySettings(*doc);
    if (!s) return engine::Status::failure(file.string() + ": " + s.error());
    return s;
}

void DeviceInfo::reset() {
    modelStorage() = kDefaultModel;
    dpiStorage() = -1.0f;
    settingsRead() = false;
}

}  // namespace platform
