/*
 * Answers what the device's model and screen dpi are, reading platform.json on the first question.
 * Setting a value, or applying a document with a "device" object, marks the settings as read, so a
 * later question doesn't load the file over it. reset() restores the defaults and lets the next
 * question read the file again.
 */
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
    // Set before the load and kept when it fails, so a broken file is reported once and not at
    // every question.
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
    // Only a negative value means "not set"; a stored 0 is returned as it is.
    return dpiStorage() < 0 ? engine::Screen::dpi() : dpiStorage();
}
void DeviceInfo::setModel(std::string_view model) {
    // One setter is enough to keep the file from being read on a question: after setModel() alone,
    // the dpi stays the screen's own.
    settingsRead() = true;
    modelStorage() = std::string(model);
}
void DeviceInfo::setScreenDpi(float dpi) {
    settingsRead() = true;
    // NaN, infinity, zero and negative values all become 0, so a bad value can't turn into the
    // negative "not set" mark.
    dpiStorage() = (std::isfinite(dpi) && dpi > 0) ? dpi : 0.0f;
}

void DeviceInfo::applySettings(const nlohmann::json& platformJson, std::string_view origin) {
    if (!platformJson.is_object() || !platformJson.contains("device")) return;
    const auto warn = [origin](const std::string& problem) {
        engine::Log::warning("DeviceInfo: " + std::string(origin) + ": " + problem);
    };
    // The contains() check above is required: operator[] on a const document must not be given an
    // absent key.
    const nlohmann::json& device = platformJson["device"];
    if (!device.is_object()) {
        warn("\"device\" must be an object; read as absent");
        return;
    }
    settingsRead() = true;
    if (auto model = device.find("model"); model != device.end()) {
        if (model->is_string())
            setModel(model->get<std::string>());
        else
            warn("\"device.model\" must be a text; read as absent");
    }
    if (auto dpi = device.find("dpi"); dpi != device.end()) {
        // A screen of a million dpi, or of none, would wreck every size derived from it.
        constexpr double kLeastDpi = 1.0, kMostDpi = 2000.0;
        // The range is tested on the double, before it is narrowed, and in a form that NaN fails
        // too. 300 is stored; 0 or 5000 is logged and leaves the stored value alone.
        if (!dpi->is_number())
            warn("\"device.dpi\" must be a number; read as absent");
        else if (const double asked = dpi->get<double>(); !(asked >= kLeastDpi && asked <= kMostDpi))
            warn("\"device.dpi\" " + dpi->dump() + " is outside 1 to 2000; the screen's own dpi is kept");
        else
            setScreenDpi(static_cast<float>(asked));
    }
}

engine::Status DeviceInfo::loadSettings(const std::filesystem::path& file) {
    auto doc = ServiceFile::readObject(file);
    // Nothing has been applied at this point, so earlier values stand after a failure.
    if (!doc) return engine::Status::failure(doc.error());
    applySettings(*doc, file.string());
    return engine::success();
}

void DeviceInfo::reset() {
    modelStorage() = kDefaultModel;
    dpiStorage() = -1.0f;
    settingsRead() = false;
}

}  // namespace platform
