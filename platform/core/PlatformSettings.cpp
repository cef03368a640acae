/*
 * Turns a JSON document into the one global PlatformSettings. load reads the file and passes it to
 * apply, which copies the current settings, lets a Section for each part of the document overwrite
 * the copy key by key, and publishes it with set at the end. Section collects complaints instead
 * of logging them, and apply logs them with the document's origin. DeviceInfo gets the same
 * document. As apply starts from the current values, an absent key keeps what was set before,
 * which is the default only if nothing else was applied earlier.
 */
#include "platform/core/PlatformSettings.h"

#include <mutex>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "platform/core/ServiceFile.h"
#include "platform/device/DeviceInfo.h"

namespace platform {

namespace {
std::mutex gMutex;
PlatformSettings gSettings;

// Reads optional keys of one object of the document. A key of the wrong type, or a text
// that is none of its choices, is reported with the key's full name and read as absent, so
// one slip of the hand costs that key only, not the rest of the file.
class Section {
public:
    // An absent or wrong-typed object leaves json_ null, and then each read does nothing and its
    // out keeps its value. Otherwise json_ points into parent, so the document must outlive the
    // Section.
    Section(const nlohmann::json& parent, const char* name) {
        prefix_.append(name).append(".");
        auto it = parent.find(name);
        if (it == parent.end()) return;
        if (!it->is_object()) {
            problems_.push_back("\"" + std::string(name) + "\" must be an object; read as absent");
            return;
        }
        json_ = &*it;
    }
    // For keys at the top level: the prefix stays empty, so a message says "online" where a nested
    // key gives "ads.fillRate".
    explicit Section(const nlohmann::json& root) : json_(&root) {}

    template <typename T>
    Section& read(const char* key, T& out) {
        // out is written only when the key is there with the right type, so the caller's value
        // serves as the fallback.
        const nlohmann::json* value = find<T>(key);
        if (value) out = value->template get<T>();
        return *this;
    }
    Section& readObject(const char* key, nlohmann::json& out) {
        if (!json_) return *this;
        auto it = json_->find(key);
        if (it == json_->end()) return *this;
        if (!it->is_object()) {
            problems_.push_back("\"" + prefix_ + key + "\" must be an object; read as absent");
            return *this;
        }
        // Replaces the whole object; keys of the earlier one aren't merged in.
        out = *it;
        return *this;
    }
    Section& readOneOf(const char* key, std::string& out, std::initializer_list<const char*> allowed) {
        const nlohmann::json* value = find<std::string>(key);
        if (!value) return *this;
        const std::string& text = value->get_ref<const std::string&>();
        for (const char* a : allowed)
            if (text == a) {
                out = text;
                return *this;
            }
        problems_.push_back("\"" + prefix_ + key + "\" can't be \"" + text + "\"; read as absent");
        return *this;
    }
    // A number outside [lo, hi] is clamped into it and the clamp reported: a negative delay
    // or a fill rate of 7 would otherwise reach the services as it is, and an integer read
    // straight into a narrower type would wrap.
    template <typename T>
    Section& read(const char* key, T& out, double lo, double hi) {
        const nlohmann::json* found = find<T>(key);
        if (!found) return *this;
        // Compared as a double, which holds every 32-bit integer exactly, before narrowing to T. A
        // fillRate of 7 is reported and becomes 1; a seed of -1 becomes 0, where a direct cast to
        // uint32_t would give 4294967295.
        const double value = found->template get<double>();
        const double clamped = value < lo ? lo : (value > hi ? hi : value);
        if (clamped != value)
            problems_.push_back("\"" + prefix_ + key + "\" " + found->dump() + " is outside " + number(lo) + " to " +
                                number(hi) + "; using " + number(clamped));
        out = static_cast<T>(clamped);
        return *this;
    }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    // The key's value when present and of T's JSON type; a wrong type is a problem.
    template <typename T>
    const nlohmann::json* find(const char* key) {
        if (!json_) return nullptr;
        auto it = json_->find(key);
        if (it == json_->end()) return nullptr;
        // A floating-point key takes any JSON number, so 1 is fine for fillRate. An integer key
        // takes only a number written as an integer, so 50.0 for bannerHeightDp is refused, not
        // rounded.
        bool ok;
        if constexpr (std::is_same_v<T, bool>)
            ok = it->is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            ok = it->is_string();
        else if constexpr (std::is_floating_point_v<T>)
            ok = it->is_number();
        else
            ok = it->is_number_integer();
        if (ok) return &*it;
        problems_.push_back("\"" + prefix_ + key + "\" must be " + kind<T>() + "; read as absent");
        return nullptr;
    }
    // Has to follow the type checks in find, or a message would ask for something find refuses.
    template <typename T>
    static const char* kind() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        if constexpr (std::is_same_v<T, std::string>) return "a text";
        if constexpr (std::is_floating_point_v<T>) return "a number";
        return "a whole number";
    }
    static std::string number(double v) {
        // A stream prints 600 as 600, where std::to_string would give 600.000000.
        std::ostringstream out;
        out << v;
        return out.str();
    }
    std::string prefix_;
    const nlohmann::json* json_ = nullptr;
    std::vector<std::string> problems_;
};
}  // namespace

// Gives the global itself, not a snapshot: a later set shows through a reference kept from here.
const PlatformSettings& PlatformSettings::get() { return gSettings; }

void PlatformSettings::set(PlatformSettings settings) {
    std::lock_guard lock(gMutex);
    gSettings = std::move(settings);
}

engine::Status PlatformSettings::apply(const nlohmann::json& json, std::string_view origin) {
    // The one failure apply returns; problems with single keys are logged and the result is still
    // success.
    if (!json.is_object()) return engine::Status::failure("the document must be a JSON object");
    PlatformSettings s = get();
    std::vector<std::string> problems;
    // The Section passed in is a temporary that is gone at the end of the statement, so its
    // problems are copied out here.
    auto check = [&](const Section& section) {
        problems.insert(problems.end(), section.problems().begin(), section.problems().end());
    };
    constexpr double kLongest = 600.0;  // seconds: no simulated service takes longer
    check(Section(json).read("callbackDelaySeconds", s.callbackDelaySeconds, 0.0, 60.0).read("online", s.online));
    check(Section(json, "ads")
              .read("fillRate", s.ads.fillRate, 0.0, 1.0)
              .read("loadSeconds", s.ads.loadSeconds, 0.0, kLongest)
              .read("showSeconds", s.ads.showSeconds, 0.0, kLongest)
              .read("closeEarly", s.ads.closeEarly)
              .read("failToShow", s.ads.failToShow)
              .read("bannerHeightDp", s.ads.bannerHeightDp, 0.0, 500.0)
              .read("seed", s.ads.seed, 0.0, 4294967295.0));
    check(Section(json, "analytics")
              .read("available", s.analytics.available)
              .readOneOf("fetch", s.analytics.fetch, {"success", "failure", "throttled", "pending"})
              .read("fetchDelaySeconds", s.analytics.fetchDelaySeconds, 0.0, kLongest)
              .readObject("remoteValues", s.analytics.remoteValues));
    check(Section(json, "consent")
              .read("required", s.consent.required)
              .read("answerSeconds", s.consent.answerSeconds, 0.0, kLongest)
              .read("accept", s.consent.accept));
    check(Section(json, "notifications")
              .read("apiLevel", s.notifications.apiLevel, 1.0, 1000.0)
              .readOneOf("answer", s.notifications.answer, {"granted", "denied", "deniedDontAskAgain"}));
    for (const std::string& problem : problems)
        engine::Log::warning("PlatformSettings: " + std::string(origin) + ": " + problem);
    DeviceInfo::applySettings(json, origin);
    set(std::move(s));
    return engine::success();
}

engine::Status PlatformSettings::load(const std::filesystem::path& file) {
    auto doc = ServiceFile::readObject(file);
    // A missing file isn't an error at this point: it arrives as an empty object, in which every
    // key is absent, and these settings stay as they are.
    if (!doc) return engine::Status::failure(doc.error());
    return apply(*doc, file.string());
}

void PlatformSettings::reset() {
    set(PlatformSettings{});
    // apply feeds DeviceInfo as well, so both go back together.
    DeviceInfo::reset();
}

}  // namespace platform
