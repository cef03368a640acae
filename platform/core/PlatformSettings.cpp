#include "platform/core/PlatformSettings.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/device/DeviceInfo.h"

namespace platform {

namespace {
std::mutex gMutex;
PlatformSettings gSettings;

// Reads optional keys of one object of the document; the first wrong type is reported with
// the key's full name.
class Section {
public:
    Section(const nlohmann::json& parent, const char* name) {
        prefix_.append(name).append(".");
        auto it = parent.find(name);
        if (it == parent.end()) return;
        if (!it->is_object()) {
            error_.append("\"").append(name).append("\" must be an object");
            return;
        }
        json_ = &*it;
    }
    explicit Section(const nlohmann::json& root) : json_(&root) {}

    template <typename T>
    Section& read(const char* key, T& out) {
        if (!json_ || !error_.empty()) return *this;
        auto it = json_->find(key);
        if (it == json_->end()) return *this;
        bool ok;
        if constexpr (std::is_same_v<T, bool>)
            ok = it->is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            ok = it->is_string();
        else if constexpr (std::is_floating_point_v<T>)
            ok = it->is_number();
        else
            ok = it->is_number_integer();
        if (!ok) {
            error_ = "\"" + prefix_ + key + "\" must be " + kind<T>();
            return *this;
        }
        out = it->template get<T>();
        return *this;
    }
    Section& readObject(const char* key, nlohmann::json& out) {
        if (!json_ || !error_.empty()) return *this;
        auto it = json_->find(key);
        if (it == json_->end()) return *this;
        if (!it->is_object()) {
            error_ = "\"" + prefix_ + key + "\" must be an object";
            return *this;
        }
        out = *it;
        return *this;
    }
    Section& oneOf(const char* key, const std::string& value, std::initializer_list<const char*> allowed) {
        if (!error_.empty() || !json_ || !json_->contains(key)) return *this;
        for (const char* a : allowed)
            if (value == a) return *this;
        error_ = "\"" + prefix_ + key + "\" can't be \"" + value + "\"";
        return *this;
    }
    const std::string& error() const { return error_; }

private:
    template <typename T>
    static const char* kind() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        if constexpr (std::is_same_v<T, std::string>) return "a text";
        if constexpr (std::is_floating_point_v<T>) return "a number";
        return "a whole number";
    }
    std::string prefix_;
    const nlohmann::json* json_ = nullptr;
    std::string error_;
};
}  // namespace

const PlatformSettings& PlatformSettings::get() { return gSettings; }

void PlatformSettings::set(PlatformSettings settings) {
    std::lock_guard lock(gMutex);
    gSettings = std::move(settings);
}

engine::Status PlatformSettings::apply(const nlohmann::json& json) {
    if (!json.is_object()) return engine::Status::failure("the document must be a JSON object");
    PlatformSettings s = get();
    std::string error;
    auto check = [&](const Section& section) {
        if (error.empty()) error = section.error();
    };
    check(Section(json).read("callbackDelaySeconds", s.callbackDelaySeconds).read("online", s.online));
    check(Section(json, "ads")
              .read("fillRate", s.ads.fillRate)
              .read("loadSeconds", s.ads.loadSeconds)
              .read("showSeconds", s.ads.showSeconds)
              .read("closeEarly", s.ads.closeEarly)
              .read("failToShow", s.ads.failToShow)
              .read("bannerHeightDp", s.ads.bannerHeightDp)
              .read("seed", s.ads.seed));
    check(Section(json, "analytics")
              .read("available", s.analytics.available)
              .read("fetch", s.analytics.fetch)
              .oneOf("fetch", s.analytics.fetch, {"success", "failure", "throttled", "pending"})
              .read("fetchDelaySeconds", s.analytics.fetchDelaySeconds)
              .readObject("remoteValues", s.analytics.remoteValues));
    check(Section(json, "consent")
              .read("required", s.consent.required)
              .read("answerSeconds", s.consent.answerSeconds)
              .read("accept", s.consent.accept));
    check(Section(json, "notifications")
              .read("apiLevel", s.notifications.apiLevel)
              .read("answer", s.notifications.answer)
              .oneOf("answer", s.notifications.answer, {"granted", "denied", "deniedDontAskAgain"}));
    if (!error.empty()) return engine::Status::failure(error);
    if (engine::Status device = DeviceInfo::applySettings(json); !device) return device;
    set(std::move(s));
    return engine::success();
}

engine::Status PlatformSettings::load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return engine::success();
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Status::failure("can't read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return engine::Status::failure(file.string() + ": not valid JSON");
    engine::Status s = apply(doc);
    if (!s) return engine::Status::failure(file.string() + ": " + s.error());
    return s;
}

void PlatformSettings::reset() {
    set(PlatformSettings{});
    DeviceInfo::reset();
}

}  // namespace platform
