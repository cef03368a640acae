#pragma once
// How the simulated phone services behave, from platform.json in the data folder when it
// exists, else defaults that let the game run at once. Every key is optional:
//   {
//     "callbackDelaySeconds": 0.05,            // how long a service takes to call back
//     "online": true,                          // the device's internet connection
//     "ads": { "fillRate": 1.0, "loadSeconds": 0.5, "showSeconds": 3.0,
//              "closeEarly": false, "failToShow": false, "bannerHeightDp": 50, "seed": 1 },
//     "analytics": { "available": true, "fetch": "success", "fetchDelaySeconds": 0.3,
//                    "remoteValues": { "KnownCharacter": true } },
//     "consent": { "required": true, "answerSeconds": 2.0, "accept": true },
//     "notifications": { "apiLevel": 33, "answer": "granted" },
//     "device": { "model": "...", "dpi": 300 }
//   }
// "fetch" is one of "success", "failure", "throttled", "pending"; "answer" one of "granted",
// "denied", "deniedDontAskAgain". Headless runs answer the consent form and close adverts
// by themselves after answerSeconds / showSeconds.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace platform {

struct PlatformSettings {
    double callbackDelaySeconds = 0.05;
    bool online = true;

    struct Ads {
        double fillRate = 1.0;
        double loadSeconds = 0.5;
        double showSeconds = 3.0;
        bool closeEarly = false;
        bool failToShow = false;
        int bannerHeightDp = 50;
        uint32_t seed = 1;
    } ads;

    struct Analytics {
        bool available = true;
        std::string fetch = "success";
        double fetchDelaySeconds = 0.3;
        nlohmann::json remoteValues = nlohmann::json::object();
    } analytics;

    struct Consent {
        bool required = true;
        double answerSeconds = 2.0;
        bool accept = true;
    } consent;

    struct Notifications {
        int apiLevel = 33;
        std::string answer = "granted";
    } notifications;

    static const PlatformSettings& get();
    static void set(PlatformSettings settings);
    // Reads `file` (platform.json); a missing file keeps the defaults, and a file that can't
    // be read or is no JSON object is an error naming it, changing nothing. Within the
    // document a key of the wrong type (or a text that is none of its choices) is logged
    // naming `origin` and the key and read as absent: the other keys still apply. Numbers
    // outside their ranges (delays 0 to 600 s, the callback delay 0 to 60 s, the fill rate
    // 0 to 1, the banner 0 to 500 dp, the API level 1 to 1000) are clamped and logged the same way.
    static engine::Status load(const std::filesystem::path& file);
    static engine::Status apply(const nlohmann::json& json, std::string_view origin = "platform.json");
    static void reset();
};

}  // namespace platform
