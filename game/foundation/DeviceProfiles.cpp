/*
 * Looks the reported model up in a small fixed table and answers from the row found; an unlisted
 * model is neither high end nor throttled.
 */
#include "game/foundation/DeviceProfiles.h"

#include <vector>

#include "platform/device/DeviceInfo.h"

std::span<const DeviceProfiles::Device> DeviceProfiles::Profiles() {
    // Built on first use and never changed afterwards, so the pointers Find returns stay valid.
    static const std::vector<Device> kProfiles = {
        Device("Macmini5,1", 0.0f, true),
        Device("asus Nexus 7", 75.0f, true),
        Device("Sony Ericsson ST25i", 282.622f),
        Device("samsung GT-I9000", 235.3703f),
        Device("motorola MotoA953", 144.0f, false, true),
        Device("samsung GT-I9300", 200.0f, true),
        Device("samsung GT-I9100", 300.0f, true),
    };
    return kProfiles;
}

const DeviceProfiles::Device* DeviceProfiles::Find() {
    const std::string& model = platform::DeviceInfo::model();
    for (const Device& d : Profiles()) {
        if (d.Name == model) return &d;
    }
    return nullptr;
}

float DeviceProfiles::GetDeviceDPI() {
    const Device* d = Find();
    // A found row wins even when its DPI is 0, as in the first row; the platform is asked only for
    // unlisted models.
    return d ? d->DPI : platform::DeviceInfo::screenDpi();
}

bool DeviceProfiles::IsCurrentDeviceHighEnd() {
    const Device* d = Find();
    return d && d->IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle() {
    const Device* d = Find();
    return d && d->ThrottleLowFrameRate;
}
