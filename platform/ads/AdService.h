#pragma once
// The simulated advert service: initialisation and the request configuration. Adverts fill,
// fail and show as platform.json's "ads" object says.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AdService {
public:
    // `onInitialised` is called once on the service thread.
    static void initialise(bool verbose, std::function<void()> onInitialised);
    static bool initialised();
    static void setRequestConfig(bool isInEEA, int userAge, const std::vector<std::string>& testDevices);
    static void setVolume(float volume);
    static void setMute(bool mute);

    struct RequestConfig {
        bool isInEEA = false;
        int userAge = 0;
        std::vector<std::string> testDevices;
        int updates = 0;
    };
    static RequestConfig requestConfig();
    static void reset();
};

}  // namespace platform
