#pragma once
// Known phone models and what they need: the DPI to scale touch thresholds by, whether
// the phone is high end, whether it needs its frame rate throttled. A model is matched by
// its exact model text as the platform reports it; the first matching row wins.
#include <span>
#include <string>

class DeviceProfiles {
public:
    struct Device {
        std::string Name;
        float DPI = 0.0f;
        bool IsDeviceHighEnd = false;
        bool ThrottleLowFrameRate = false;

        Device(std::string name, float dpi) : Name(std::move(name)), DPI(dpi) {}
        Device(std::string name, float dpi, bool highEnd)
            : Name(std::move(name)), DPI(dpi), IsDeviceHighEnd(highEnd) {}
        Device(std::string name, float dpi, bool highEnd, bool throttle)
            : Name(std::move(name)), DPI(dpi), IsDeviceHighEnd(highEnd), ThrottleLowFrameRate(throttle) {}
    };

    static std::span<const Device> Profiles();

    // The table's DPI for this model, else the screen DPI the platform reports (0 for none).
    static float GetDeviceDPI();
    static bool IsCurrentDeviceHighEnd();
    static bool IsCurrentDeviceRequiringFPSThrottle();

private:
    static const Device* Find();
};
